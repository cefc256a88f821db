// Publishing a site onto vsftpd and sshd on 127.0.0.1.
//
// BM_RepublishAfterOnePageEdit: republishing after one page was edited.
// Besides the time, the counter "sent_per_changed" is the bytes sent over
// the bytes of the output files whose content changed: 1.0 when nothing
// but the changes travels.
//
// BM_FullPublishBesideLftp/ftp, /sftp: a 1,000-page site published whole
// (every file generated, then sent to an empty folder) beside lftp, which
// needs its site made: "lftp mirror -R" of the same files onto the same
// server, after a plain copy of them in place of the generation, in runs
// that alternate. Counters: "to_lftp" is the whole publication's time over
// the copy and lftp's, "transfer_to_lftp" the sending phase's time over
// lftp's alone. Figures only: no time is held to a limit here. Without
// lftp (Debian package "lftp") it is skipped with a message.
//
// BM_FullPublishToFolder: the same 1,000-page site published whole into an
// empty local folder. Counters: "seconds" the whole publication, and
// "transfer_seconds" its sending phase alone.

#include "app/shell/applicationkinds.h"
#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/vsftpdserver.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "benchmarkrun.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int ExtraPages = 40;

struct Servers
{
    QTemporaryDir dir;
    TestAccount account;
    VsftpdServer ftp;
    SshServer ssh;
    bool ready = false;
    bool sshReady = false;

    Servers()
    {
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toLocal8Bit());
        const QString libraries = dir.filePath("datas/resources_project/file_resources/");
        TestFiles::writeText(libraries + "jquery.js", "var jQuery;");
        TestFiles::writeText(libraries + "quillora_core.js", "var core;");
        QDir::setCurrent(dir.path());
        ApplicationSettings::instance().setCustomDataFolder(dir.filePath("data"));
        ready = account.create() && !account.makeFolder("site").isEmpty()
            && ftp.start(account, VsftpdServer::Security::Plain);
        // The user accepted the SSH server's key for the web space.
        sshReady = ready && QDir().mkpath(UserSettings::folderPath(QStringLiteral("space")))
                   && ssh.start(account)
                   && ssh.recordHostKey(
                       WebSpaceConnection::knownHostsFile(QStringLiteral("space")));
    }
};

Servers &servers()
{
    static Servers instance;
    return instance;
}

// Publishes the site; the sizes of the local files sent are added to bytes.
bool publishOnce(const PublishSite &site, qint64 &bytes)
{
    Servers &s = servers();
    PublisherInformations info = site.informations(PublishSite::Target::Ftp, QString(),
                                                   s.ftp.port(), s.account.name(),
                                                   s.account.password());
    Publisher publisher(nullptr, &info);
    QObject::connect(&publisher, &Publisher::transfertFinished,
                     [&](const QString &path, bool ok) {
                         if (ok)
                             bytes += QFileInfo(site.output() + path.mid(6)).size();
                     });
    publisher.prepareRun();
    return publisher.completeRun();
}

void BM_RepublishAfterOnePageEdit(benchmark::State &state)
{
    if (!servers().ready) {
        state.SkipWithError("vsftpd could not be started");
        return;
    }
    PublishSite site;
    for (int i = 0; i < ExtraPages; ++i) {
        WebPageData *page = site.site.addPage(QStringLiteral("p%1.wpml").arg(i));
        PublishSite::setCaption(SiteFolder::addComponent(page, QRect(0, 0, 30, 30)),
                                QStringLiteral("page %1").arg(i));
    }
    qint64 ignored = 0;
    if (!publishOnce(site, ignored)) {
        state.SkipWithError("first publication failed");
        return;
    }

    qint64 sent = 0;
    qint64 changed = 0;
    int edit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QMap<QString, QByteArray> before = publishedTreeOf(site.output());
        site.editPage("a.wpml", QStringLiteral("edit %1").arg(++edit));
        state.ResumeTiming();

        if (!publishOnce(site, sent)) {
            state.SkipWithError("republication failed");
            return;
        }

        state.PauseTiming();
        const QMap<QString, QByteArray> after = publishedTreeOf(site.output());
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (before.value(it.key()) != it.value())
                changed += QFileInfo(site.output() + it.key()).size();
        }
        state.ResumeTiming();
    }
    state.counters["sent_per_changed"] = changed > 0 ? double(sent) / double(changed) : 0.0;
}
BENCHMARK(BM_RepublishAfterOnePageEdit)->Unit(benchmark::kMillisecond)->Iterations(10);

constexpr int FullSitePages = 1000;

// The server folder of a run, emptied.
bool emptyServerFolder(const QString &name)
{
    Servers &s = servers();
    QDir(s.account.rootPath() + QLatin1Char('/') + name).removeRecursively();
    return !s.account.makeFolder(name).isEmpty();
}

// Seconds the command takes, negative when it failed.
double timedRun(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return -1.0;
    return double(timer.nsecsElapsed()) / 1e9;
}

// lftp mirrors folder onto the server's folder named target; its wall time
// in seconds, negative when it failed.
double mirrorWithLftp(PublishSite::Target target, const QString &folder, const QString &name)
{
    Servers &s = servers();
    const bool sftp = target == PublishSite::Target::Sftp;
    const QString script =
        QStringLiteral("set net:max-retries 1; set ftp:passive-mode on; set ssl:verify-certificate no; "
                       "set ftp:ssl-allow no; set sftp:auto-confirm yes; mirror -R --only-newer "
                       "--exclude-glob brennmark_synchronization.xml %1 /%2; quit")
            .arg(folder, name);
    const QString host = sftp ? QStringLiteral("sftp://127.0.0.1") : QStringLiteral("127.0.0.1");
    const quint16 port = sftp ? s.ssh.port() : s.ftp.port();
    return timedRun(QStringLiteral("lftp"),
                    {QStringLiteral("-u"), s.account.name() + QLatin1Char(',') + s.account.password(),
                     QStringLiteral("-p"), QString::number(port), QStringLiteral("-e"), script, host});
}

// The site lftp sends: a copy of the generated files, made in copy's place
// as a generation that needs none would write them; its wall time in
// seconds.
double copySite(const QString &from, const QString &copy)
{
    QDir(copy).removeRecursively();
    return timedRun(QStringLiteral("cp"), {QStringLiteral("-a"), from, copy});
}

void BM_FullPublishBesideLftp(benchmark::State &state, PublishSite::Target target)
{
    const bool sftp = target == PublishSite::Target::Sftp;
    if (!servers().ready || (sftp && !servers().sshReady)) {
        state.SkipWithError("the servers could not be started");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("lftp")).isEmpty()) {
        state.SkipWithError("lftp is not installed (apt-get install lftp): nothing compared");
        return;
    }
    PublishSite site;
    for (int i = 0; i < FullSitePages; ++i) {
        WebPageData *page = site.site.addPage(QStringLiteral("full%1.wpml").arg(i));
        PublishSite::setCaption(SiteFolder::addComponent(page, QRect(0, 0, 30, 30)),
                                QStringLiteral("page %1").arg(i));
    }
    // lftp sends the files the run generated, copied aside.
    const QString copy = servers().dir.filePath(QStringLiteral("copy"));

    Servers &s = servers();
    const quint16 port = sftp ? s.ssh.port() : s.ftp.port();
    double ours = 0.0;
    double oursTransfer = 0.0;
    double copies = 0.0;
    double theirs = 0.0;
    int files = 0;
    for (auto _ : state) {
        // Every run starts from empty server folders, no record of them and
        // no generated file: everything is generated and sent.
        if (!emptyServerFolder(QStringLiteral("site")) || !emptyServerFolder(QStringLiteral("lftp"))) {
            state.SkipWithError("the server folders could not be emptied");
            return;
        }
        QDir(site.site.root() + QStringLiteral("$synchro")).removeRecursively();
        QDir(site.output()).removeRecursively();
        QDir().mkpath(site.output());

        QElapsedTimer timer;
        timer.start();
        qint64 transferStart = -1;
        PublisherInformations info = site.informations(target, QString(), port, s.account.name(),
                                                       s.account.password());
        Publisher publisher(nullptr, &info);
        QObject::connect(&publisher, &Publisher::stateChanged, [&](int phase) {
            if (phase == Publisher::Transferring)
                transferStart = timer.nsecsElapsed();
        });
        QObject::connect(&publisher, &Publisher::transfertFinished,
                         [&files](const QString &, bool ok) { files += ok ? 1 : 0; });
        publisher.prepareRun();
        if (!publisher.completeRun()) {
            state.SkipWithError(qPrintable(QStringLiteral("publication failed: ")
                                           + publisher.lastError()));
            return;
        }
        const qint64 end = timer.nsecsElapsed();
        ours += double(end) / 1e9;
        oursTransfer += transferStart < 0 ? 0.0 : double(end - transferStart) / 1e9;

        const double copySeconds = copySite(site.output(), copy);
        const double lftpSeconds = copySeconds < 0 ? -1.0 : mirrorWithLftp(target, copy, QStringLiteral("lftp"));
        if (lftpSeconds < 0) {
            state.SkipWithError("cp or lftp mirror -R failed");
            return;
        }
        copies += copySeconds;
        theirs += lftpSeconds;
    }
    const double runs = double(state.iterations());
    state.counters["files"] = double(files) / runs;
    state.counters["seconds"] = ours / runs;
    state.counters["transfer_seconds"] = oursTransfer / runs;
    state.counters["copy_seconds"] = copies / runs;
    state.counters["lftp_seconds"] = theirs / runs;
    state.counters["to_lftp"] = theirs > 0 ? ours / (copies + theirs) : 0.0;
    state.counters["transfer_to_lftp"] = theirs > 0 ? oursTransfer / theirs : 0.0;
}
BENCHMARK_CAPTURE(BM_FullPublishBesideLftp, ftp, PublishSite::Target::Ftp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FullPublishBesideLftp, sftp, PublishSite::Target::Sftp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_FullPublishToFolder(benchmark::State &state)
{
    // The site's scripts come from this build, as an installed program's do.
    QTemporaryDir home;
    const QString previous = enterBuildInstallation(home.path());
    if (previous.isNull()) {
        state.SkipWithError("the build's installation could not be entered");
        return;
    }
    const auto leave = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    PublishSite site;
    for (int i = 0; i < FullSitePages; ++i) {
        WebPageData *page = site.site.addPage(QStringLiteral("full%1.wpml").arg(i));
        PublishSite::setCaption(SiteFolder::addComponent(page, QRect(0, 0, 30, 30)),
                                QStringLiteral("page %1").arg(i));
    }
    const QString folder = home.filePath(QStringLiteral("published/"));
    double ours = 0.0;
    double oursTransfer = 0.0;
    int files = 0;
    for (auto _ : state) {
        // Every run starts from an empty folder, no record of it and no
        // generated file: everything is generated and written.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QDir(site.site.root() + QStringLiteral("$synchro")).removeRecursively();
        QDir(site.output()).removeRecursively();
        QDir().mkpath(site.output());

        QElapsedTimer timer;
        timer.start();
        qint64 transferStart = -1;
        PublisherInformations info = site.informations(PublishSite::Target::Folder, folder, 0,
                                                       QString(), QString());
        Publisher publisher(nullptr, &info);
        QObject::connect(&publisher, &Publisher::stateChanged, [&](int phase) {
            if (phase == Publisher::Transferring)
                transferStart = timer.nsecsElapsed();
        });
        QObject::connect(&publisher, &Publisher::transfertFinished,
                         [&files](const QString &, bool ok) { files += ok ? 1 : 0; });
        publisher.prepareRun();
        if (!publisher.completeRun()) {
            state.SkipWithError(qPrintable(QStringLiteral("publication failed: ")
                                           + publisher.lastError()));
            return;
        }
        const qint64 end = timer.nsecsElapsed();
        ours += double(end) / 1e9;
        oursTransfer += transferStart < 0 ? 0.0 : double(end - transferStart) / 1e9;
    }
    const double runs = double(state.iterations());
    state.counters["files"] = double(files) / runs;
    state.counters["seconds"] = ours / runs;
    state.counters["transfer_seconds"] = oursTransfer / runs;
}
BENCHMARK(BM_FullPublishToFolder)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplicationKinds::registerAllOrStop(QStringLiteral(QUILLORA_INSTALLATION_FOLDER));
    const int result = runBenchmarks(argc, argv);
    servers().ftp.stop();
    servers().ssh.stop();
    servers().account.remove();
    return result;
}
