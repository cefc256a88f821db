#include "support/testcomponentdata.h"
#include "e2e/wholesite.h"

#include "support/messageboxanswerer.h"
#include "support/phpmailserver.h"
#include "support/publishedsitenames.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/vsftpdserver.h"
#include "testpaths.h"

#include "app/settings/backupmanager.h"
#include "components/text/richtextconversion.h"
#include "app/settings/uitrelmaticbackupmanager.h"
#include "core/foundation/filesystemutil.h"
#include "core/language/languagesupport.h"
#include "model/output/projectgeneration.h"
#include "model/output/protectedpagesgate.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/publisherinformations.h"
#include "model/resources/librariesresource.h"
#include "model/resources/filereference.h"
#include "model/resources/imageresource.h"
#include "model/resources/resourcereferential.h"
#include "model/resources/sitemapresource.h"
#include "model/resources/virtualfolder.h"
#include "model/search/searchindexresource.h"
#include "model/site/pagelinkremoval.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>
#include <QWaitCondition>
#include <QtTest>

#include <functional>

namespace {

enum class Target { Folder, Ftp, Sftp };

const QString WebSpace = QStringLiteral("space");

// Every file below folder (dot files and the writers' hidden temporaries
// included) with a digest of its bytes, by relative path.
QMap<QString, QByteArray> filesOf(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    const QString root = QDir(folder).absolutePath() + QLatin1Char('/');
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
        tree.insert(path.mid(root.size()),
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
    }
    return tree;
}

// A file the generation is still writing: ".<name>.<random>.part" beside
// its target.
bool isTemporary(const QString &name)
{
    return QFileInfo(name).fileName().startsWith(QLatin1Char('.'))
           && name.endsWith(QLatin1String(".part"));
}

QString targetOfTemporary(const QString &name)
{
    const QFileInfo info(name);
    const QString file = info.fileName().mid(1).section(QLatin1Char('.'), 0, -3);
    return info.path() == QLatin1String(".") ? file : info.path() + QLatin1Char('/') + file;
}

QStringList temporariesOf(const QMap<QString, QByteArray> &tree)
{
    QStringList names;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        if (isTemporary(it.key()))
            names << it.key();
    }
    return names;
}

// The shop's part of the published settings script: everything the
// settings script holds before the site's look.
QString publishedShopSettings(const QString &folder)
{
    const QString text = QString::fromUtf8(
        TestFiles::readText(folder + QStringLiteral("zu_site_global_settings.js")));
    const QString start = QStringLiteral("var CONST_ZU_GLOBAL_SETTINGS={");
    const int from = text.indexOf(start);
    const int to = text.indexOf(QLatin1String("\"theme\":"), from);
    if (from < 0 || to < 0)
        return QStringLiteral("<no shop settings in %1>").arg(folder);
    return text.mid(from + start.size(), to - from - start.size());
}

QString settingOf(const QString &settings, const QString &key)
{
    const QRegularExpression entry(QStringLiteral("\"?") + QRegularExpression::escape(key)
                                   + QStringLiteral("\"?:(\\[[^\\]]*\\]|[^,]*)"));
    return entry.match(settings).captured(1);
}

// --- a stop in the middle of the pages ---------------------------------------------

// What the stop components of the test's pages share: the run to stop, and
// what the output held when the stop was asked for. In a run with several
// page threads, the stop waits until a second thread is inside the page
// after the stop's page, and holds it there until the stop is made: that
// page's first language is then being written as the stop comes.
struct StopProbe
{
    Publisher *publisher = nullptr;
    QString output;
    bool waitForSecondThread = false;

    QMutex mutex;
    QWaitCondition changed;
    bool secondThreadInside = false;
    bool stopped = false;
    QMap<QString, QByteArray> outputAtStop;
    QString problem;

    void stopHere()
    {
        QMutexLocker lock(&mutex);
        if (stopped)
            return;
        if (waitForSecondThread) {
            QDeadlineTimer deadline(30000);
            while (!secondThreadInside && !deadline.hasExpired())
                changed.wait(&mutex, deadline);
            if (!secondThreadInside)
                problem = QStringLiteral("no second page thread entered the next page");
        }
        publisher->abort();
        outputAtStop = filesOf(output);
        stopped = true;
        changed.wakeAll();
    }

    void holdUntilStopped()
    {
        QMutexLocker lock(&mutex);
        secondThreadInside = true;
        changed.wakeAll();
        QDeadlineTimer deadline(30000);
        while (!stopped && !deadline.hasExpired())
            changed.wait(&mutex, deadline);
    }

    static inline StopProbe *current = nullptr;
};

// Asks the run to stop while its page's last language is written. It waits
// for another page thread: it holds none of the locks the page threads take
// turns with on the components they write.
class StopRequestComponent : public TestPageComponent
{
public:
    bool writesOtherComponents() const override { return true; }
    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        if (StopProbe::current && context->isOutputEnabled()
            && context->language() == WholeSite::languages().constLast())
            StopProbe::current->stopHere();
        TestPageComponent::generateElement(context, zOrder);
    }
};

// Holds the thread writing its page's first language until the stop.
class HeldPageComponent : public TestPageComponent
{
public:
    bool writesOtherComponents() const override { return true; }
    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        if (StopProbe::current && StopProbe::current->waitForSecondThread
            && context->isOutputEnabled()
            && context->language() == WholeSite::languages().constFirst())
            StopProbe::current->holdUntilStopped();
        TestPageComponent::generateElement(context, zOrder);
    }
};

// --- publications ----------------------------------------------------------------

struct Outcome
{
    bool result = false;
    int status = -1;
    QString error;
    // Relative to the web space's root.
    QStringList sent;
    QStringList removed;
    // The site as the server must hold it: each generated file's bytes (from
    // the output folder or the site's own files) under its server name.
    QMap<QString, QByteArray> expected;
};

} // namespace

Q_DECLARE_METATYPE(Target)

// One whole site, made as the editor makes it with one component of every
// kind, saved, reopened and published into a folder, onto vsftpd by FTP and
// onto sshd by SFTP on this machine; a stop in the middle of its pages; its
// shop settings through a backup and a restore; and a visitor's round of it
// in headless Chromium, served by php-cli with a sendmail that keeps the
// mails.
class TestWholeSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void reopenedSiteHoldsEveryKind();
    void stockEditorKeepsEverySize();
    void publishes_data();
    void publishes();
    void visitorRound();
    void stopWritesNothingAfterIt_data();
    void stopWritesNothingAfterIt();
    void restoredBackupPublishesTheSameShopSettings();
    void everyEditLeavesAWholeSite_data();
    void everyEditLeavesAWholeSite();

private:
    QString root() const { return m_dir.filePath(QStringLiteral("site/")); }
    QString output() const { return m_project.projectContext().distantFolder(); }
    // The web space's folder on the server, below the account's root: one
    // for each protocol, each a web space of its own.
    static QString serverFolder(Target target)
    {
        return target == Target::Ftp ? QStringLiteral("/ftp/") : QStringLiteral("/sftp/");
    }
    QString remoteFolder(Target target) const;
    PublisherInformations informations(Target target) const;
    // One publication; prepare runs on the publisher before it starts.
    Outcome publish(Target target, const std::function<void(Publisher &)> &prepare = {});
    bool reopen(QString *error);
    // A new modification id on every page: the next run writes them all.
    void touchEveryPage();

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    VsftpdServer m_ftp;
    SshServer m_ssh;
    WebProject m_project;
    QElapsedTimer m_clock;
};

void TestWholeSite::initTestCase()
{
    m_clock.start();
    QVERIFY(m_dir.isValid());
    m_previousFolder = WholeSite::enterInstallation(m_dir.path(), WebSpace);
    QVERIFY(!m_previousFolder.isNull());

    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr,
                         VsftpdServer::ProtocolLog),
             qPrintable(m_ftp.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    // The user accepted the SSH server's key for the web space.
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile(WebSpace)));
    for (Target target : {Target::Ftp, Target::Sftp})
        QVERIFY(!m_account.makeFolder(serverFolder(target).mid(1)).isEmpty());

    QString error;
    QString stock;
    QVERIFY2(WholeSite::write(root(), &stock, &error), qPrintable(error));
    QVERIFY2(!stock.isNull(), "the product editor showed no stock editor");
    QVERIFY2(reopen(&error), qPrintable(error));
}

void TestWholeSite::cleanupTestCase()
{
    WebProject::setCurrent(nullptr);
    m_ftp.stop();
    m_ssh.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
    qInfo("whole site test: %lld ms", m_clock.elapsed());
}

bool TestWholeSite::reopen(QString *error)
{
    if (!m_project.load(root(), false)) {
        *error = QStringLiteral("the saved site does not open");
        return false;
    }
    WebProject::setCurrent(&m_project);
    // What the program does whenever it opens a site.
    m_project.staticFiles()->rebuild();
    // The site's PHP mails to the address of the user's web space.
    const CustomConnexionSettings publication =
        informations(Target::Folder).mWebSpaceEntry.publicationSettings();
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.userSettings(WebSpace, true)->setPublicationSettings(publication);
    settings.setRecentUser(WebSpace);
    return true;
}

QString TestWholeSite::remoteFolder(Target target) const
{
    if (target == Target::Folder)
        return m_dir.filePath(QStringLiteral("www/"));
    return m_account.rootPath() + serverFolder(target);
}

PublisherInformations TestWholeSite::informations(Target target) const
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    // No database server ("SQLite"): the blog keeps its comments in the
    // site's private folder; the site's scripts mail the owner.
    settings.sqlSettings.enabled = true;
    settings.sqlSettings.sqlDriver = 1;
    settings.setDefaultEmail(WholeSite::ownerAddress());
    if (target == Target::Folder) {
        settings.setTypePublication(1);
        settings.setLocalPath(remoteFolder(target));
    } else {
        // The own FTP client, or SFTP through libcurl.
        settings.ftpSettings.vfsProtocol =
            target == Target::Ftp ? TransferProtocol::Ftp : TransferProtocol::Sftp;
        settings.ftpSettings.host = QStringLiteral("127.0.0.1");
        settings.ftpSettings.port = target == Target::Ftp ? m_ftp.port() : m_ssh.port();
        settings.ftpSettings.path = serverFolder(target);
        settings.ftpSettings.login = m_account.name();
        settings.ftpSettings.password.setText(m_account.password());
        settings.ftpSettings.passiveMode = true;
    }
    PublisherInformations info;
    info.mWebSpace.load(WebSpace, settings);
    info.mWebSpace.siteAt(0, info.mWebSpaceEntry);
    info.User = WebSpace;
    info.WorkPath = m_project.projectContext().distantFolder();
    info.WebSiteUrl = QStringLiteral("http://example.test/");
    info.mProject = const_cast<WebProject *>(&m_project);
    return info;
}

Outcome TestWholeSite::publish(Target target, const std::function<void(Publisher &)> &prepare)
{
    Outcome outcome;
    PublisherInformations info = informations(target);
    Publisher publisher(nullptr, &info);
    // The transports name a file by its whole path on this machine or from
    // the server's root.
    const QStringList bases{remoteFolder(target), serverFolder(target)};
    const auto relative = [&bases](const QString &path) {
        for (const QString &base : bases) {
            if (path.startsWith(base))
                return path.mid(base.size());
        }
        return path;
    };
    QObject::connect(&publisher, &Publisher::transfertFinished, [&](const QString &path, bool ok) {
        if (ok)
            outcome.sent << relative(path);
    });
    QObject::connect(&publisher, &Publisher::resourceRemoved, [&](const QString &path, bool ok) {
        if (ok)
            outcome.removed << relative(path);
    });
    if (prepare)
        prepare(publisher);
    publisher.prepareRun();
    outcome.result = publisher.completeRun();
    outcome.status = publisher.status();
    outcome.error = publisher.lastError();
    outcome.sent.sort();
    // Page templates are rendered for the preview only.
    static const QRegularExpression templateRendering(
        QRegularExpression::anchoredPattern(QStringLiteral(".*\\.wtml.*\\.html")));
    for (const QString &name : publisher.generatedFiles()) {
        if (templateRendering.match(name).hasMatch())
            continue;
        const QByteArray bytes = TestFiles::readText(publisher.sourcePath(name));
        outcome.expected.insert(publisher.publishedName(name),
                                QCryptographicHash::hash(bytes, QCryptographicHash::Sha1));
    }
    return outcome;
}

void TestWholeSite::touchEveryPage()
{
    for (const QString &name : m_project.pageFileNames(WebProject::PagesAndTemplates)) {
        if (WebPageData *page = m_project.loadPage(name))
            page->publicationReference().setModificationId(QUuid::createUuid().toString());
    }
}

void TestWholeSite::reopenedSiteHoldsEveryKind()
{
    QSet<QString> kinds;
    for (const QString &name : m_project.pageFileNames(WebProject::Pages)) {
        WebPageData *page = m_project.loadPage(name);
        QVERIFY2(page, qPrintable(name));
        for (int i = 0; i < page->components().size(); ++i)
            kinds.insert(page->components().at(i)->className());
    }
    const QStringList offered = WholeSite::insertableKinds();
    QVERIFY(offered.size() >= 15);
    for (const QString &kind : offered)
        QVERIFY2(kinds.contains(kind), qPrintable("the site holds no " + kind));
    QCOMPARE(m_project.languageSettings().languageCodes(), WholeSite::languages());
    QVERIFY(m_project.loadPage(WholeSite::vaultPage())->isPasswordProtected());
    QCOMPARE(m_project.generalSettings()->accessPassword(), WholeSite::password());
}

void TestWholeSite::stockEditorKeepsEverySize()
{
    WebPageData *shop = m_project.loadPage(QStringLiteral("shop.wpml"));
    QVERIFY(shop);
    const TrelmDataMarketPlace *market = nullptr;
    for (int i = 0; i < shop->components().size() && !market; ++i)
        market = dynamic_cast<const TrelmDataMarketPlace *>(shop->components().at(i));
    QVERIFY(market);
    QCOMPARE(market->market_items.count(), 1);
    const MarketItem &shirt = market->market_items.items.at(0);
    QVERIFY(shirt.managed_stock);
    // Small: 20; Large: sold out, as the seller set it.
    QStringList lines = shirt.info_quantity.split(MarketStockEntry::stockSeparator());
    lines.sort();
    QCOMPARE(lines.join(MarketStockEntry::stockSeparator()),
             QStringLiteral("0/-1/-1=20|1/-1/-1=-1"));
}

void TestWholeSite::publishes_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("folder") << Target::Folder;
    QTest::newRow("ftp") << Target::Ftp;
    QTest::newRow("sftp") << Target::Sftp;
}

void TestWholeSite::publishes()
{
    QFETCH(Target, target);
    const QString remote = remoteFolder(target);

    const Outcome first = publish(target);
    QVERIFY2(first.result, qPrintable(first.error));
    QCOMPARE(first.status, int(Publisher::Published));
    const QStringList missing = PublishedSiteNames::missingNamedFiles(remote);
    QVERIFY2(missing.isEmpty(), qPrintable("named but not on the server: " + missing.join(", ")));
    const QMap<QString, QByteArray> published = filesOf(remote);
    QCOMPARE(published.keys(), first.expected.keys());
    QCOMPARE(published, first.expected);
    // The protected page's own picture and file are kept behind the gate only.
    for (const QString &name : {WholeSite::vaultPicture(),
                                ApplicationSettings::generatedFilesFolderName() + "/"
                                    + WholeSite::vaultFile()}) {
        QVERIFY2(!published.contains(name), qPrintable(name));
        QVERIFY2(published.contains(ProtectedPagesGate::storedFileName(name)), qPrintable(name));
    }

    // Unchanged: nothing sent, nothing removed, every byte kept.
    m_ftp.markLog();
    const Outcome second = publish(target);
    QVERIFY2(second.result, qPrintable(second.error));
    QCOMPARE(second.status, int(Publisher::NothingToPublish));
    QCOMPARE(second.sent, QStringList());
    QCOMPARE(second.removed, QStringList());
    QCOMPARE(filesOf(remote), published);
    if (target == Target::Ftp) {
        for (const QString &command : m_ftp.loggedCommands()) {
            for (const char *verb : {"STOR ", "RNTO ", "DELE ", "RMD "})
                QVERIFY2(!command.startsWith(QLatin1String(verb)), qPrintable(command));
        }
    }
}

void TestWholeSite::visitorRound()
{
    publish(Target::Folder);
    QVERIFY(QFileInfo::exists(remoteFolder(Target::Folder) + QStringLiteral("index.html")));
    // A copy: what the site's scripts keep of visitors stays out of the
    // publication's folder.
    const QString served = m_dir.filePath(QStringLiteral("served"));
    QDir(served).removeRecursively();
    QVERIFY(FileSystemUtil::copyDirectory(remoteFolder(Target::Folder), served, QString()));
    PhpMailServer server;
    QVERIFY2(server.start(served, served + QStringLiteral("/zu_router.php")),
             qPrintable(server.errorString()));

    QProcess visitor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLORA_SITE_URL"), server.url(QString()));
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    visitor.setProcessEnvironment(environment);
    visitor.setProcessChannelMode(QProcess::MergedChannels);
    visitor.start(QStringLiteral("/usr/bin/python3"),
                  {QFINDTESTDATA("wholesite_visitor.py"), QStringLiteral("-v")});
    QVERIFY(visitor.waitForStarted());
    QVERIFY(visitor.waitForFinished(240000));
    const bool visited = visitor.exitStatus() == QProcess::NormalExit && visitor.exitCode() == 0;
    // The whole report: a failure message is cut short.
    if (!visited)
        qInfo().noquote() << QString::fromUtf8(visitor.readAll());

    // What the seller and the owner were mailed.
    const QStringList mails = server.mails();
    const auto mailTo = [&mails](const QString &address, const QString &text) {
        for (const QString &mail : mails) {
            if (PhpMailServer::headers(mail).contains(QStringLiteral("To: ") + address)
                && mail.contains(text))
                return mail;
        }
        return QString();
    };
    // The seller reads the order in the site's own French.
    const QString order = mailTo(WholeSite::sellerAddress(), QStringLiteral("Bon de commande"));
    QVERIFY2(!order.isEmpty(), qPrintable(mails.join("\n----\n")));
    const QStringList lines = PhpMailServer::body(order).split(QLatin1Char('\n'));
    // Two small ones at their own price, the code's tenth off, shipping on top.
    for (const char *line : {"- Tee-shirt (Taille: Petit): 2 x 6,50 \u20ac = 13,00 \u20ac",
                             "Frais de port: 5,00 \u20ac", "R\u00e9duction: 1,30 \u20ac",
                             "Total: 16,70 \u20ac", "Code promotionnel: spring"})
        QVERIFY2(lines.contains(QString::fromUtf8(line)),
                 qPrintable(line + QStringLiteral(" in:\n") + order));
    QVERIFY2(!order.contains(QStringLiteral("Grand")), qPrintable(order));
    QVERIFY2(!mailTo(WholeSite::ownerAddress(), QStringLiteral("Hello from a visitor")).isEmpty(),
             qPrintable(mails.join("\n----\n")));
    QVERIFY2(!mailTo(WholeSite::ownerAddress(), QStringLiteral("A first comment")).isEmpty(),
             qPrintable(mails.join("\n----\n")));
    QVERIFY2(visited, "the visitor's round failed: see its report above");
}

void TestWholeSite::stopWritesNothingAfterIt_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one page thread") << 1;
    QTest::newRow("two page threads") << 2;
}

void TestWholeSite::stopWritesNothingAfterIt()
{
    QFETCH(int, threads);
    const QString remote = remoteFolder(Target::Folder);
    publish(Target::Folder);

    // The stop comes while "team" is written; "terms" follows it, and more
    // pages follow "terms".
    const QStringList pages = m_project.pageFileNames(WebProject::PagesAndTemplates);
    const int stopPage = pages.indexOf(QStringLiteral("team.wpml"));
    QVERIFY(stopPage > 0);
    QCOMPARE(pages.value(stopPage + 1), QStringLiteral("terms.wpml"));
    QVERIFY(pages.size() > stopPage + 2);
    WebPageData *team = m_project.loadPage(QStringLiteral("team.wpml"));
    WebPageData *terms = m_project.loadPage(QStringLiteral("terms.wpml"));
    WholeSite::add<StopRequestComponent>(team, QRect(20, 300, 10, 10));
    WholeSite::add<HeldPageComponent>(terms, QRect(20, 300, 10, 10));
    const auto removeProbes = qScopeGuard([&] {
        StopProbe::current = nullptr;
        team->components().removeAt(team->components().size() - 1);
        terms->components().removeAt(terms->components().size() - 1);
    });
    touchEveryPage();

    const QMap<QString, QByteArray> before = filesOf(remote);
    StopProbe probe;
    probe.output = output();
    probe.waitForSecondThread = threads > 1;
    StopProbe::current = &probe;
    const Outcome stopped = publish(Target::Folder, [&](Publisher &publisher) {
        probe.publisher = &publisher;
        publisher.generator()->setPageThreadCount(threads);
    });
    StopProbe::current = nullptr;
    QVERIFY2(probe.stopped, "the run never wrote the stop's page");
    QVERIFY2(probe.problem.isEmpty(), qPrintable(probe.problem));
    QVERIFY(!stopped.result);
    QCOMPARE(stopped.status, int(Publisher::Aborted));

    // Only the files whose writing had begun when the stop came may change
    // after it; nothing is written, replaced or removed besides.
    const QMap<QString, QByteArray> after = filesOf(output());
    QSet<QString> begun;
    for (const QString &temporary : temporariesOf(probe.outputAtStop))
        begun.insert(targetOfTemporary(temporary));
    QStringList written;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!isTemporary(it.key()) && probe.outputAtStop.value(it.key()) != it.value()
            && !begun.contains(it.key()))
            written << it.key();
    }
    for (auto it = probe.outputAtStop.cbegin(); it != probe.outputAtStop.cend(); ++it) {
        if (!isTemporary(it.key()) && !after.contains(it.key()))
            written << it.key() + QStringLiteral(" (removed)");
    }
    QVERIFY2(written.isEmpty(), qPrintable("written after the stop: " + written.join(", ")));
    // Whole files only, and nothing went to the web space.
    QCOMPARE(temporariesOf(after), QStringList());
    QCOMPARE(stopped.sent, QStringList());
    QCOMPARE(filesOf(remote), before);

    // The next run completes the site.
    const Outcome next = publish(Target::Folder);
    QVERIFY2(next.result, qPrintable(next.error));
    QCOMPARE(next.status, int(Publisher::Published));
    QVERIFY(next.sent.contains(QStringLiteral("trelm_terms_en.html")));
    QCOMPARE(filesOf(remote), next.expected);
    const QStringList missing = PublishedSiteNames::missingNamedFiles(remote);
    QVERIFY2(missing.isEmpty(), qPrintable("named but not on the server: " + missing.join(", ")));
}

void TestWholeSite::restoredBackupPublishesTheSameShopSettings()
{
    const QString remote = remoteFolder(Target::Folder);
    publish(Target::Folder);
    const QString original = publishedShopSettings(remote);
    QCOMPARE(settingOf(original, QStringLiteral("list_type_payment")),
             QStringLiteral("['check','wire']"));

    // A backup as the main window makes it: the site without its work folders.
    const QString archive = m_dir.filePath(QStringLiteral("backup/site.zip"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("backup"))));
    {
        BackupManager zip(root(), archive, BackupManager::Zip, nullptr);
        zip.setExcludedFolderPattern(QStringLiteral("$"));
        QSignalSpy finished(&zip, &BackupManager::taskFinished);
        zip.start();
        QVERIFY(zip.wait(60000));
        QCOMPARE(finished.size(), 1);
        QVERIFY(finished.at(0).at(0).toBool());
    }
    const QByteArray backedUp = TestFiles::readText(MarketOptions::settingsFilePath(&m_project));

    // The seller changes the shop's settings and publishes them.
    MarketOptions *shop = MarketOptions::options(&m_project);
    shop->list_type_payment = QStringList{QStringLiteral("wire")};
    shop->list_promotional_codes = QStringList{QStringLiteral("HALF=50%")};
    QVERIFY(MarketOptions::save());
    // What the settings dialog's OK does besides.
    m_project.globalSettingsContainer()->touch();
    QVERIFY(m_project.touchGlobalResource(QStringLiteral("zu_market_print_form.php")));
    QVERIFY(m_project.save());
    publish(Target::Folder);
    QCOMPARE(settingOf(publishedShopSettings(remote), QStringLiteral("list_type_payment")),
             QStringLiteral("['wire']"));

    // The backup restored in place of the site, which opens again.
    {
        MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
        UITrelmaticBackupManager restore(archive, m_dir.filePath(QStringLiteral("restore/")),
                                         BackupManager::UnZip, nullptr, &m_project, nullptr);
        restore.show();
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QString state = restore.findChild<QLabel *>(QStringLiteral("lState"))->text();
                return !restore.isRunning() && !state.isEmpty()
                       && !state.endsWith(QLatin1String("in progress..."));
            },
            60000));
        QCOMPARE(restore.findChild<QLabel *>(QStringLiteral("lState"))->text(),
                 QStringLiteral("Restore succesfully done."));
        QCOMPARE(answerer.boxes(), QStringList());
    }
    QCOMPARE(TestFiles::readText(MarketOptions::settingsFilePath(&m_project)), backedUp);
    QString error;
    QVERIFY2(reopen(&error), qPrintable(error));

    publish(Target::Folder);
    const QString republished = publishedShopSettings(remote);
    QVERIFY2(republished == original,
             qPrintable(QStringLiteral("published after the restore: list_type_payment %1, "
                                       "list_promo_codes %2; the restored site holds %3, %4")
                            .arg(settingOf(republished, QStringLiteral("list_type_payment")),
                                 settingOf(republished, QStringLiteral("list_promo_codes")),
                                 settingOf(original, QStringLiteral("list_type_payment")),
                                 settingOf(original, QStringLiteral("list_promo_codes")))));
}

namespace {

enum class Edit { DeletePage, RenamePage, MovePage, DeletePicture, DeleteFile, ProtectPage,
                  OpenPage, RemoveMenuEntry, DropLanguage };

} // namespace

Q_DECLARE_METATYPE(Edit)

void TestWholeSite::everyEditLeavesAWholeSite_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QList<Target>>("targets");

    // Each on what the home page's menu, a button or a frame leads to; one
    // after the other on the same site, so the last is the widest.
    const QList<Target> every{Target::Folder, Target::Ftp, Target::Sftp};
    const QList<Target> folder{Target::Folder};
    QTest::newRow("page deleted") << Edit::DeletePage << "history.wpml" << every;
    QTest::newRow("page renamed") << Edit::RenamePage << "visit.wpml" << folder;
    QTest::newRow("page moved into a folder") << Edit::MovePage << "team.wpml" << folder;
    QTest::newRow("picture deleted") << Edit::DeletePicture << "street.png" << folder;
    QTest::newRow("file deleted") << Edit::DeleteFile << "movie.swf" << folder;
    QTest::newRow("page protected") << Edit::ProtectPage << "about.wpml" << folder;
    QTest::newRow("page opened") << Edit::OpenPage << "about.wpml" << folder;
    QTest::newRow("menu entry removed") << Edit::RemoveMenuEntry << "contact.wpml" << folder;
    QTest::newRow("language switched off") << Edit::DropLanguage << "en" << every;
}

void TestWholeSite::everyEditLeavesAWholeSite()
{
    QFETCH(Edit, edit);
    QFETCH(QString, page);
    QFETCH(QList<Target>, targets);

    // The pages the site publishes before the edit.
    const auto publishedPages = [this] {
        QSet<QString> names;
        const QStringList pages = m_project.pageFileNames(WebProject::Pages);
        for (const QString &name : pages) {
            WebPageData *data = m_project.loadPage(name, true);
            for (const QString &language : m_project.languageSettings().languageCodes())
                names.insert(m_project.pageHtmlFileName(data, language, false));
        }
        return names;
    };
    const QSet<QString> before = publishedPages();
    // The site map needs the site's public address.
    const QString siteUrl = QStringLiteral("http://example.test/");
    if (m_project.siteMap()->base() != siteUrl) {
        m_project.siteMap()->setBase(siteUrl);
        m_project.siteMap()->touch();
    }
    if (edit == Edit::DeletePage || edit == Edit::RenamePage) {
        // A button and a text's link lead to the page too.
        WebPageData *terms = m_project.loadPage(QStringLiteral("terms.wpml"), true);
        QVERIFY(terms);
        auto *button = WholeSite::add<TrelmDataButton>(terms, QRect(20, 80, 140, 40));
        WholeSite::setLabels(button, QStringLiteral("Voir"), QStringLiteral("See"));
        button->graphic_props.link = WholeSite::link(HyperLink::PageLink, page);
        auto *text = WholeSite::add<TrelmDataRichText>(terms, QRect(20, 140, 400, 40));
        const QString linked =
            QStringLiteral("<zu_text_04><f=DejaVu%20Sans s=16 c=#000000 lnk=%1 >")
                .arg(linkTextToMarkup(
                    WholeSite::link(HyperLink::PageLink, page).toUrlText(nullptr)));
        text->languageData(QStringLiteral("fr"), true)->text = linked + QStringLiteral("Voir");
        text->languageData(QStringLiteral("en"), true)->text = linked + QStringLiteral("See");
        terms->markModified();
        QVERIFY(terms->save());
        QVERIFY(m_project.pagesLinkingToPage(page).contains(QStringLiteral("terms.wpml")));
    }
    // Each server holds the site as it stands: the run after the edit sends
    // only what the edit changed, as a user's next run does.
    for (Target target : qAsConst(targets)) {
        const Outcome current = publish(target);
        QVERIFY2(current.result, qPrintable(current.error));
    }

    // Each edit as the editor makes it.
    switch (edit) {
    case Edit::DeletePage:
        QVERIFY(!PageLinkRemoval(m_project, page).apply(PageLinkRemoval::DeadEnds::Remove).isEmpty());
        QVERIFY(!m_project.deletePageByName(page, true).startsWith(page));
        QVERIFY(!m_project.loadPage(page, true));
        break;
    case Edit::RenamePage: {
        WebPageData *renamed = m_project.loadPage(page, true);
        QVERIFY(renamed);
        renamed->backgroundProperties()->custom_page_name = QStringLiteral("our-street.html");
        renamed->markModified();
        QVERIFY(renamed->save());
        m_project.siteMap()->touch();
        m_project.searchIndex()->touch();
        const QStringList linking = m_project.pagesLinkingToPage(page);
        QVERIFY(!linking.isEmpty());
        for (const QString &name : linking) {
            WebPageData *other = m_project.loadPage(name, true);
            other->refreshComponents();
            other->markModified();
            QVERIFY(other->save());
        }
        break;
    }
    case Edit::MovePage: {
        // As the page list moves it: its node into a folder of the list,
        // whose folders the program builds as it shows the site.
        if (!m_project.pagesVirtualFolder())
            m_project.buildVirtualFolders(false);
        VirtualFolder *pages = m_project.pagesVirtualFolder();
        QVERIFY(pages);
        VirtualFolder *node = pages->findByPath(page);
        QVERIFY(node && node->parent());
        VirtualFolder *club = pages->ensureFolderPath(QStringLiteral("club/"));
        QVERIFY(club && club != node->parent());
        std::unique_ptr<VirtualFolder> taken = node->parent()->removeChild(node);
        QVERIFY(taken);
        club->appendChild(std::move(taken));
        QCOMPARE(pages->findByPath(page)->parent(), club);
        break;
    }
    case Edit::DeletePicture: {
        ImageResource picture(page);
        ResourceReferenceOperation operation(ResourceReferenceOperation::REMOVE_RESOURCE_REFERENCE);
        operation.setTarget(&picture);
        operation.setProject(&m_project);
        QHash<QString, bool> pages;
        m_project.referential().removeImage(page, &pages);
        QVERIFY(!pages.isEmpty());
        for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
            if (WebPageData *holder = m_project.loadPage(it.key(), true))
                holder->applyOperation(&operation);
        }
        QVERIFY(QFile::remove(m_project.projectContext().imagesFolder() + page));
        break;
    }
    case Edit::DeleteFile: {
        FileReference file(page);
        const HyperLink fileLink = WholeSite::link(HyperLink::FileLink, page);
        QVERIFY(m_project.isResourceReferenced(&fileLink));
        ResourceReferenceOperation operation(ResourceReferenceOperation::REMOVE_RESOURCE_REFERENCE);
        operation.setTarget(&file);
        m_project.applyToAllPages(&operation);
        QVERIFY(!m_project.isResourceReferenced(&fileLink));
        QVERIFY(QFile::remove(m_project.projectContext().trelmaticFilesFolder() + page));
        break;
    }
    case Edit::ProtectPage:
    case Edit::OpenPage: {
        WebPageData *changed = m_project.loadPage(page, true);
        QVERIFY(changed);
        changed->setProtectedPage(edit == Edit::ProtectPage);
        changed->buildSearchIndex();
        changed->markModified();
        QVERIFY(changed->save());
        m_project.siteMap()->touch();
        m_project.searchIndex()->touch();
        break;
    }
    case Edit::RemoveMenuEntry: {
        // As the menu editor leaves the home page: the entry and its label
        // in every language gone, the page edited and saved.
        WebPageData *home = m_project.loadPage(m_project.projectContext().homePageName(), true);
        QVERIFY(home);
        TrelmDataDynMenu *menu = nullptr;
        for (int i = 0; i < home->components().size() && !menu; ++i)
            menu = dynamic_cast<TrelmDataDynMenu *>(home->components().at(i));
        QVERIFY(menu);
        DynMenuItem entries;
        for (const QString &language : m_project.languageSettings().languageCodes()) {
            entries = menu->menu_data;
            TrelmLanguageDataDynMenu *labels = menu->languageData(language);
            entries.loadLabels(labels);
            const int before = entries.children().size();
            for (int i = entries.children().size() - 1; i >= 0; --i) {
                if (entries.children().at(i).nodeData().link().trimmedUrl() == page)
                    entries.children().removeAt(i);
            }
            QCOMPARE(entries.children().size(), before - 1);
            entries.storeLabels(labels);
        }
        menu->menu_data = entries;
        home->markModified();
        QVERIFY(home->save());
        break;
    }
    case Edit::DropLanguage: {
        SiteLanguageSettings languages = m_project.languageSettings();
        QStringList codes = languages.languageCodes();
        QVERIFY(codes.removeAll(page) == 1);
        languages.setLanguages(codes);
        m_project.setLanguageSettings(languages);
        // What the site's settings dialog does besides.
        m_project.touchGlobalResource(QStringLiteral("zu_common_messages.js"));
        m_project.siteMap()->touch();
        m_project.searchIndex()->touch();
        m_project.resaveAllPages(true);
        break;
    }
    }
    QVERIFY(m_project.save());
    const QSet<QString> after = publishedPages();
    const QSet<QString> gone = QSet<QString>(before).subtract(after);
    QCOMPARE(gone.isEmpty(), edit != Edit::DeletePage && edit != Edit::RenamePage
                                 && edit != Edit::DropLanguage);

    for (Target target : qAsConst(targets)) {
        const QString remote = remoteFolder(target);
        const Outcome outcome = publish(target);
        QVERIFY2(outcome.result, qPrintable(outcome.error));
        int read = 0;
        const QStringList missing = PublishedSiteNames::missingAddresses(remote, siteUrl, &read);
        QVERIFY2(missing.isEmpty(),
                 qPrintable("named but not on the server: " + missing.join(", ")));
        // The menu and the site map were read, not passed over.
        QVERIFY(QFileInfo::exists(remote + QStringLiteral("sitemap.xml")));
        QVERIFY2(read > 10, qPrintable(QString::number(read)));
        for (const QString &name : gone)
            QVERIFY2(!QFileInfo::exists(remote + name), qPrintable("still on the server: " + name));
        if (edit == Edit::RemoveMenuEntry) {
            // The page stays, but the home page leads to it no more.
            WebPageData *home = m_project.loadPage(m_project.projectContext().homePageName(), true);
            for (const QString &language : m_project.languageSettings().languageCodes()) {
                const QString published = m_project.pageHtmlFileName(home, language, false);
                const QString linked = m_project.pageHtmlFileName(m_project.loadPage(page, true),
                                                                  language, false);
                QVERIFY2(!TestFiles::readText(remote + published).contains(linked.toUtf8()),
                         qPrintable(published + " still leads to " + linked));
            }
        }
        for (const QString &name : after)
            QVERIFY2(QFileInfo::exists(remote + name), qPrintable("not on the server: " + name));
    }
}

QUILLORA_TEST_MAIN(TestWholeSite)

#include "tst_wholesite.moc"
