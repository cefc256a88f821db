// Republishing a site onto vsftpd on 127.0.0.1 after one page was edited.
// Besides the time, the counter "sent_per_changed" is the bytes sent over
// the bytes of the output files whose content changed: 1.0 when nothing
// but the changes travels.

#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/vsftpdserver.h"

#include "app/settings/applicationsettings.h"
#include "publishing/publisher/publisher.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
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
