// Publishing a site onto vsftpd on 127.0.0.1.
//
// BM_RepublishAfterOnePageEdit: republishing after one page was edited.
// Besides the time, the counter "sent_per_changed" is the bytes sent over
// the bytes of the output files whose content changed: 1.0 when nothing
// but the changes travels.
//
// BM_FullPublishBesideLftp: the whole output of a 1,000-page site sent to
// an empty folder, beside "lftp mirror -R" of the same folder onto the same
// server; "to_lftp" is the publication's time over lftp's, to stay at most
// 1.5. Without lftp (Debian package "lftp") it is skipped with a message.

#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/vsftpdserver.h"

#include "model/settings/applicationsettings.h"
#include "publishing/publisher/publisher.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int ExtraPages = 40;

struct Servers
{
    QTemporaryDir dir;
    TestAccount account;
    VsftpdServer ftp;
    bool ready = false;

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
    publisher.doTraitment_1();
    return publisher.doTraitment_2();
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

// lftp mirrors folder onto the server's folder named target; its wall time
// in seconds, negative when it failed.
double mirrorWithLftp(const QString &folder, const QString &target)
{
    Servers &s = servers();
    const QString script =
        QStringLiteral("set net:max-retries 1; set ftp:passive-mode on; set ssl:verify-certificate no; "
                       "set ftp:ssl-allow no; mirror -R --only-newer --exclude-glob "
                       "brennmark_synchronization.xml %1 /%2; quit")
            .arg(folder, target);
    QProcess lftp;
    QElapsedTimer timer;
    timer.start();
    lftp.start(QStringLiteral("lftp"),
               {QStringLiteral("-u"), s.account.name() + QLatin1Char(',') + s.account.password(),
                QStringLiteral("-p"), QString::number(s.ftp.port()), QStringLiteral("-e"), script,
                QStringLiteral("127.0.0.1")});
    if (!lftp.waitForFinished(600000) || lftp.exitStatus() != QProcess::NormalExit
        || lftp.exitCode() != 0)
        return -1.0;
    return double(timer.nsecsElapsed()) / 1e9;
}

void BM_FullPublishBesideLftp(benchmark::State &state)
{
    if (!servers().ready) {
        state.SkipWithError("vsftpd could not be started");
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
    // Built once beforehand: the timed runs send, they do not build.
    const QString staging = servers().dir.filePath(QStringLiteral("staging"));
    QDir().mkpath(staging);
    {
        PublisherInformations info = site.informations(PublishSite::Target::Folder, staging);
        Publisher publisher(nullptr, &info);
        publisher.doTraitment_1();
        if (!publisher.doTraitment_2()) {
            state.SkipWithError("the site could not be built");
            return;
        }
    }

    double ours = 0.0;
    double theirs = 0.0;
    int files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every run starts from an empty server folder and no record of it.
        if (!emptyServerFolder(QStringLiteral("site")) || !emptyServerFolder(QStringLiteral("lftp"))) {
            state.SkipWithError("the server folders could not be emptied");
            return;
        }
        QDir(site.site.root() + QStringLiteral("$synchro")).removeRecursively();
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        Servers &s = servers();
        PublisherInformations info = site.informations(PublishSite::Target::Ftp, QString(),
                                                       s.ftp.port(), s.account.name(),
                                                       s.account.password());
        Publisher publisher(nullptr, &info);
        QObject::connect(&publisher, &Publisher::transfertFinished,
                         [&files](const QString &, bool ok) { files += ok ? 1 : 0; });
        publisher.doTraitment_1();
        if (!publisher.doTraitment_2()) {
            state.SkipWithError(qPrintable(QStringLiteral("publication failed: ")
                                           + publisher.lastError()));
            return;
        }
        ours += double(timer.nsecsElapsed()) / 1e9;

        state.PauseTiming();
        const double lftpSeconds = mirrorWithLftp(site.output(), QStringLiteral("lftp"));
        if (lftpSeconds < 0) {
            state.SkipWithError("lftp mirror -R failed");
            return;
        }
        theirs += lftpSeconds;
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["files"] = double(files) / runs;
    state.counters["seconds"] = ours / runs;
    state.counters["lftp_seconds"] = theirs / runs;
    state.counters["to_lftp"] = theirs > 0 ? ours / theirs : 0.0;
    if (theirs > 0 && ours / theirs > 1.5)
        state.SkipWithError("the publication took more than 1.5 times lftp's time");
}
BENCHMARK(BM_FullPublishBesideLftp)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    servers().ftp.stop();
    servers().account.remove();
    return 0;
}
