#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "support/apacheserver.h"
#include "support/sshserver.h"
#include "support/testaccount.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "support/vsftpdserver.h"

#include "generation/serveraccessfile.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/protectedpagesgate.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/siteglobalsettings.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/partfilenames.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Target = PublishSite::Target;

// A bcrypt digest of the owner's own password file, as htpasswd writes them.
const QByteArray OwnerDigest("$2y$05$OwnersOwnDigestOfAlice.u7Qm0yFh3vQ9cLZ1o2pWkXrS4e6");

// A component whose script reads the site's settings, as a form's does.
class SettingsReadingComponent : public TestPageComponent
{
public:
    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        context->addLibraryGroup(QStringLiteral("CRITICAL_PHP"));
        TestPageComponent::generateElement(context, zOrder);
    }
};

// The site's access password guards a page that links a file of its own;
// the home page reads the site's settings.
void protect(PublishSite &site)
{
    WebProject &project = site.site.project;
    SiteFolder::addComponent<SettingsReadingComponent>(
        project.pageCache()->object(QStringLiteral("index.wpml")), QRect(0, 30, 40, 10));
    project.generalSettings()->setAccessPassword(QStringLiteral("open_Sesame-1"));
    TestFiles::writeText(project.projectContext().trelmaticFilesFolder() + "terms.pdf",
                         "%PDF-1.4 terms");
    WebPageData *vault = site.site.addPage(QStringLiteral("vault.wpml"));
    vault->setProtectedPage(true);
    SiteFolder::addComponent<LinkingComponent>(vault, QRect(0, 0, 40, 10),
                                               QStringLiteral("terms.pdf"), HyperLink::FileLink);
}

// The access files the owner typed in the site's properties.
bool typeAccessFiles(WebProject &project)
{
    const QList<std::pair<QString, QString>> files{
        {QStringLiteral("_.htaccess"), QStringLiteral("Options -Indexes\n")},
        {QStringLiteral("_.htpassword"),
         QStringLiteral("alice:") + QString::fromLatin1(OwnerDigest) + QLatin1Char('\n')}};
    for (const auto &[name, text] : files) {
        auto *file = dynamic_cast<ServerAccessFile *>(project.globalResource(name));
        if (!file)
            return false;
        file->setContent(text);
        file->refresh();
        file->touch();
    }
    return true;
}

// Writes the file as the owner of the folder it lies in writes it.
bool writeAsFolderOwner(const QString &path, const QByteArray &text)
{
    struct stat folder;
    if (!QDir().mkpath(QFileInfo(path).path()) || !TestFiles::writeText(path, text)
        || ::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &folder) != 0)
        return false;
    return ::chown(QFile::encodeName(path).constData(), folder.st_uid, folder.st_gid) == 0
           && ::chmod(QFile::encodeName(path).constData(), 0644) == 0;
}

// The answer of a web server on 127.0.0.1 to a GET of path, sent as
// written, as a visitor's program sends it: its status line and body.
QByteArray httpGet(quint16 port, const QString &path)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(30000))
        return QByteArray();
    socket.write("GET /" + path.toUtf8() + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray answer;
    while (answer.size() < 4 * 1024 * 1024
           && (socket.state() == QAbstractSocket::ConnectedState || socket.bytesAvailable() > 0)) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(30000))
            break;
        answer += socket.readAll();
    }
    return answer;
}

struct Run
{
    bool result = false;
    int status = -1;
    QString error;
    QStringList sent;
    QStringList log;
};

} // namespace

// What earlier publications, by this version or an older one, left in a web
// space, and the next publication of the site: on every transport, onto
// stock vsftpd and sshd on 127.0.0.1 and into a folder served by Debian's
// Apache.
class TestEarlierPublications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void leftoversOfEveryVersionGo_data();
    void leftoversOfEveryVersionGo();
    void folderHoldsTheNamesAServerReads_data();
    void folderHoldsTheNamesAServerReads();
    void folderOfAnEarlierVersionGetsTheServersNames();

private:
    QString remoteFolder(Target target) const;
    Run publish(const PublishSite &site, Target target) const;
    // Protects the site, types its access files and publishes it into the
    // folder; false, with the reason in the test's log, where it failed.
    bool publishTypedAccessFiles(PublishSite &site) const;

    QTemporaryDir m_dir;
    QString m_previousFolder;
    TestAccount m_account;
    VsftpdServer m_ftp;
    SshServer m_ssh;
};

void TestEarlierPublications::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_previousFolder =
        enterPublishingInstallation(m_dir.path(), QFINDTESTDATA("../data/publisher.xml"));
    QVERIFY(!m_previousFolder.isNull());
    // The site's scripts as this build installs them: the gate runs whole
    // on a web server.
    const QString scripts = QStringLiteral("/resources_project/file_resources/");
    const QString installed = QFile::decodeName(TestPaths::DatasDir) + scripts;
    QDirIterator script(installed, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (script.hasNext()) {
        const QString source = script.next();
        const QString copy = m_dir.path() + QStringLiteral("/datas") + scripts
                             + source.mid(installed.size());
        QFile::remove(copy);
        QVERIFY(QDir().mkpath(QFileInfo(copy).path()) && QFile::copy(source, copy));
    }
    QVERIFY(QDir().mkpath(UserSettings::folderPath("space")));
    QVERIFY2(m_account.create(), qPrintable(m_account.errorString()));
    QVERIFY2(m_ftp.start(m_account, VsftpdServer::Security::Plain, nullptr),
             qPrintable(m_ftp.errorString()));
    QVERIFY2(m_ssh.start(m_account), qPrintable(m_ssh.errorString()));
    QVERIFY(m_ssh.recordHostKey(WebSpaceConnection::knownHostsFile("space")));
    // A web server's user passes through the folders above a served folder.
    QVERIFY(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755) == 0);
}

void TestEarlierPublications::cleanupTestCase()
{
    m_ftp.stop();
    m_ssh.stop();
    m_account.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestEarlierPublications::init()
{
    QDir(m_account.rootPath() + "/site").removeRecursively();
    QVERIFY(!m_account.makeFolder("site").isEmpty());
    QDir(m_dir.filePath("www")).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath("www")));
}

QString TestEarlierPublications::remoteFolder(Target target) const
{
    return target == Target::Folder ? m_dir.filePath("www/") : m_account.rootPath() + "/site/";
}

Run TestEarlierPublications::publish(const PublishSite &site, Target target) const
{
    PublisherInformations info =
        site.informations(target, remoteFolder(target),
                          target == Target::Sftp ? m_ssh.port() : m_ftp.port(), m_account.name(),
                          m_account.password());
    Run run;
    Publisher publisher(nullptr, &info);
    const QString root = target == Target::Folder ? remoteFolder(target) : QStringLiteral("/site/");
    QObject::connect(&publisher, &Publisher::transfertFinished,
                     [&run, &root](const QString &path, bool ok) {
                         if (ok)
                             run.sent.append(path.startsWith(root) ? path.mid(root.size()) : path);
                     });
    QObject::connect(&publisher, &Publisher::consoleInformations,
                     [&run](const QString &text) { run.log.append(text); });
    publisher.prepareRun();
    run.result = publisher.completeRun();
    run.status = publisher.status();
    run.error = publisher.lastError();
    run.sent.sort();
    return run;
}

bool TestEarlierPublications::publishTypedAccessFiles(PublishSite &site) const
{
    protect(site);
    if (!typeAccessFiles(site.site.project))
        return false;
    const Run run = publish(site, Target::Folder);
    if (!run.result)
        qWarning().noquote() << "The folder publication failed:" << run.error;
    return run.result;
}

void TestEarlierPublications::leftoversOfEveryVersionGo_data()
{
    QTest::addColumn<Target>("target");
    QTest::newRow("ftp") << Target::Ftp;
    QTest::newRow("ftp optimized") << Target::FtpOptimized;
    QTest::newRow("sftp") << Target::Sftp;
    QTest::newRow("local folder") << Target::Folder;
}

// Runs cut short, by this version and by earlier ones, left the part and
// aside files of the gate's digest, the members' page, the settings, a
// protected file and a page. The next publication sends nothing, as
// nothing changed, and still leaves none of them; the owner's files whose
// names only look like them stay.
void TestEarlierPublications::leftoversOfEveryVersionGo()
{
    QFETCH(Target, target);
    PublishSite site;
    protect(site);
    const Run first = publish(site, target);
    QVERIFY2(first.result, qPrintable(first.error));
    const QString remote = remoteFolder(target);
    const QMap<QString, QByteArray> published = treeOf(remote);

    const QString linkedFile = ApplicationSettings::generatedFilesFolderName() + "/terms.pdf";
    QStringList targets{ProtectedPagesGate::digestFileName(),
                        ProtectedPagesGate::storedFileName(linkedFile), "index.html"};
    for (const QString &name : published.keys()) {
        if (name.endsWith(QLatin1String(".htZuGlobalFunction.php"))
            || (name.startsWith(QLatin1String("zu_protected/trelm_vault"))
                && name.endsWith(QLatin1String(".php"))))
            targets.append(name);
    }
    QCOMPARE(targets.size(), 5);
    QStringList leftovers;
    for (const QString &name : qAsConst(targets)) {
        QVERIFY2(published.contains(name), qPrintable(name));
        leftovers += PartFileNames::leftoverNames(name);
    }
    // A folder an earlier version published holds the settings under the
    // output folder's name: its runs left those beside that name.
    if (target == Target::Folder)
        leftovers += PartFileNames::leftoverNames("_.htZuGlobalFunction.php");
    const QStringList ownerFiles{"index.html.quillora-part.txt",
                                 "notes.quillora-part",
                                 "INDEX.HTML.quillora-part",
                                 "zu_protected/gate-digest.php.quillora-partial",
                                 "index.quillora-old.php",
                                 "trelm_a.html.quillora-part/kept.txt"};
    for (const QString &name : leftovers + ownerFiles)
        QVERIFY2(writeAsFolderOwner(remote + name, "<?php echo 'left'; ?>"), qPrintable(name));

    const Run second = publish(site, target);
    QVERIFY2(second.result, qPrintable(second.error));
    QCOMPARE(second.status, int(Publisher::NothingToPublish));
    QCOMPARE(second.sent, QStringList());
    QStringList left;
    for (const QString &name : qAsConst(leftovers)) {
        if (QFileInfo::exists(remote + name))
            left.append(name);
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
    for (const QString &name : ownerFiles)
        QVERIFY2(QFileInfo::exists(remote + name), qPrintable(name));
    QMap<QString, QByteArray> now = treeOf(remote);
    for (const QString &name : ownerFiles)
        now.remove(name);
    QCOMPARE(now, published);
}

void TestEarlierPublications::folderHoldsTheNamesAServerReads_data()
{
    QTest::addColumn<QString>("allowOverride");
    QTest::newRow("Debian's default") << "None";
    QTest::newRow("every override") << "All";
}

// A folder publication is a copy of the site to serve or to upload as it
// stands: it holds the access files the owner typed under the names a
// server reads, and served as it is by Debian's Apache, no visitor reads a
// digest of the owner's password file or of the gate's, under any name the
// files ever had there.
void TestEarlierPublications::folderHoldsTheNamesAServerReads()
{
    QFETCH(QString, allowOverride);
    if (ApacheServer::program().isEmpty())
        QSKIP("Apache with mod_php is not installed");
    PublishSite site;
    QVERIFY(publishTypedAccessFiles(site));
    const QString www = remoteFolder(Target::Folder);
    const QMap<QString, QByteArray> tree = treeOf(www);
    for (const char *name : {".htaccess", ".htpassword", ".htZuGlobalFunction.php",
                             "zu_protected/.htaccess"})
        QVERIFY2(tree.contains(name), qPrintable(QStringList(tree.keys()).join(' ')));
    for (const QString &name : tree.keys())
        QVERIFY2(!QFileInfo(name).fileName().startsWith(QLatin1String("_.")), qPrintable(name));
    QVERIFY(TestFiles::readText(www + ".htpassword").contains(OwnerDigest));
    const QByteArray gateDigest =
        ProtectedPagesGate::digestOf(TestFiles::readText(www + ProtectedPagesGate::digestFileName()))
            .toLatin1();
    QVERIFY2(gateDigest.startsWith("$2y$"), gateDigest.constData());

    ApacheServer apache;
    QVERIFY2(apache.start(www, allowOverride), qPrintable(apache.errorString()));
    const quint16 port = quint16(QUrl(apache.url()).port());
    QVERIFY2(httpGet(port, QStringLiteral("index.html")).startsWith("HTTP/1.1 200"),
             qPrintable(QString::fromUtf8(apache.errorLog())));
    QStringList paths;
    for (const QString &name : tree.keys()) {
        const QString folder = name.left(name.lastIndexOf(QLatin1Char('/')) + 1);
        const QString file = name.mid(folder.size());
        paths << name << folder + QLatin1Char('_') + file
              << QString::fromLatin1(QUrl::toPercentEncoding(name, "/"));
    }
    for (const QString &path : qAsConst(paths)) {
        const QByteArray reply = httpGet(port, path);
        QVERIFY2(!reply.contains(OwnerDigest) && !reply.contains(gateDigest),
                 qPrintable(path + QLatin1String(": ") + QString::fromUtf8(reply.left(40))));
    }
}

// A folder an earlier version published holds the access files, the gate
// folder's rules and the settings under the output folder's names, where
// no server reads them: the next publication, though nothing changed,
// writes them under a server's names and removes the others.
void TestEarlierPublications::folderOfAnEarlierVersionGetsTheServersNames()
{
    PublishSite site;
    QVERIFY(publishTypedAccessFiles(site));
    const QString www = remoteFolder(Target::Folder);
    const QMap<QString, QByteArray> published = treeOf(www);
    QStringList renamed{".htaccess", ".htpassword", ".htZuGlobalFunction.php",
                        "zu_protected/.htaccess"};
    renamed.sort();
    const auto formerName = [](const QString &name) {
        const int cut = name.lastIndexOf(QLatin1Char('/')) + 1;
        return name.left(cut) + QLatin1Char('_') + name.mid(cut);
    };
    for (const QString &name : renamed)
        QVERIFY2(QFile::rename(www + name, www + formerName(name)), qPrintable(name));

    const Run second = publish(site, Target::Folder);
    QVERIFY2(second.result, qPrintable(second.error));
    QCOMPARE(second.status, int(Publisher::Published));
    QCOMPARE(second.sent, renamed);
    QCOMPARE(treeOf(www), published);

    const Run third = publish(site, Target::Folder);
    QVERIFY2(third.result, qPrintable(third.error));
    QCOMPARE(third.status, int(Publisher::NothingToPublish));
    QCOMPARE(treeOf(www), published);
}

QUILLORA_TEST_MAIN(TestEarlierPublications)
#include "tst_earlierpublications.moc"
