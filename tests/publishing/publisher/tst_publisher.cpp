/*
 * Checks how a publisher turns web-space settings into a connection, published names, source paths
 * and a plan of transfers and removals. The planning tests take one path: a copy file records what
 * the web space holds, the local status records what the project now has, and prepareRemoteState()
 * compares the two. Most of them run on a LocalPublication, which places project, output and
 * destination below one temporary folder. initTestCase() has to come first, since it sets the host
 * catalogue, the current directory and the data folder for the whole process. Nothing here
 * contacts a server: the connection tests stop at the computed values.
 */
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/resources/webspacedescriptor.h"
#include "model/publication/customconnexionsettings.h"
#include "model/site/webproject.h"
#include "publishing/publisher/publisher.h"
#include "publishing/publisher/webspaceconnection.h"
#include "model/publication/publisherinformations.h"
#include "publishing/vfs/virtualfilesystem.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "publishing/vfs/vfsconnectioninfo.h"

#include "support/testprogram.h"

#include <QDir>
#include <QSignalSpy>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPublisher : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others and skips them all if it fails, so they may count
    // on the folders and the catalogue it sets up.
    void initTestCase();
    void connectionInfo_data();
    void connectionInfo();
    void unknownPreset();
    void hostKeysFile();
    void publishedName_data();
    void publishedName();
    void sourcePath();
    void plan_data();
    void plan();
    void nothingToDo();
    void queueSendsBeforeRemoving();
    void localFolderTransport();
    void withoutTransport();
    void busyFlagAndRelays();
    void prepareRunReadsTheOutputStatus_data();
    void prepareRunReadsTheOutputStatus();

private:
    // Holds the configuration, catalogue and data folders shared by the whole run. It is also the
    // process's current directory from initTestCase() on, so relative paths resolve inside it.
    QTemporaryDir m_dir;
};

void TestPublisher::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Keeps the data-folder setting of this run away from the user's own.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit());
    // The catalogue gets its place relative to what becomes the current directory further down;
    // the hosts "slashed" and "folder" used by the rows of connectionInfo_data() are looked up by
    // code and not defined in this test.
    QVERIFY(QDir(m_dir.path()).mkpath("datas/products"));
    // Looked up before the current directory changes, because the search for test data may depend
    // on that directory.
    const QString catalogue = QFINDTESTDATA("../data/publisher.xml");
    QVERIFY(!catalogue.isEmpty());
    QVERIFY(QFile::copy(catalogue, m_dir.filePath("datas/products/host_config.xml")));
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // The per-web-space files go below this folder from here on; hostKeysFile() expects
    // data/space/known_hosts for the web space "space".
    ApplicationSettings::instance().setCustomDataFolder(m_dir.filePath("data"));
}

void TestPublisher::connectionInfo_data()
{
    // The first five columns are what the user typed, the others what must come out. Protocols
    // travel as plain integers and are cast to TransferProtocol on both sides in connectionInfo().
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("folder");
    // Expected: protocol, login, password, host, port, path, passive.
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("serverPort");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("passive");

    QTest::newRow("libcurl, server typed with its own scheme")
        << "custom" << 4 << "sftp://h" << 22 << "/www" << 4 << "me" << "pw" << "h" << 22
        << "/www" << true;
    QTest::newRow("libcurl, bare server") << "custom" << 0 << "h" << 21 << "/www" << 0 << "me"
                                          << "pw" << "h" << 21 << "/www" << true;
    // A preset brings its own server, port, folder and passive mode, so the empty host and port 0
    // given here become "h" and 21. It also reshapes the login: the typed "me" becomes "u-me", and
    // the folder is "/me/www".
    QTest::newRow("qt ftp, preset server with final slash")
        << "slashed" << -1 << "" << 0 << "" << -1 << "u-me" << "pw" << "h" << 21 << "/me/www"
        << false;
    QTest::newRow("libcurl, preset server") << "slashed" << 2 << "" << 0 << "" << 2 << "u-me"
                                            << "pw" << "h" << 21 << "/me/www" << false;
    // A folder left empty means the root, so the path is "/" and not an empty string.
    QTest::newRow("empty folder") << "custom" << -1 << "h" << 21 << "" << -1 << "me" << "pw"
                                  << "h" << 21 << "/" << true;
    // A negative port falls back to 21, whereas the 0 of the next row is passed on unchanged.
    QTest::newRow("negative port") << "custom" << -1 << "h" << -1 << "/www" << -1 << "me"
                                   << "pw" << "h" << 21 << "/www" << true;
    QTest::newRow("port 0") << "custom" << 3 << "h" << 0 << "/www" << 3 << "me" << "pw" << "h"
                            << 0 << "/www" << true;
    // A provider reached as a folder: only the web-space address is taken.
    QTest::newRow("local folder provider") << "folder" << 4 << "h" << 22 << "/www" << -1 << ""
                                           << "" << "" << 0 << "/srv/www/($login)/" << true;
    // With no host code the typed server, folder and login are all ignored; what remains is port
    // 21, path "/" and passive mode.
    QTest::newRow("no host chosen") << "" << -1 << "h" << 22 << "/www" << -1 << "" << ""
                                    << "" << 21 << "/" << true;
}

// Builds the connection by two routes, from a loaded descriptor and straight from the settings,
// and requires the same result from both apart from the two record files.
void TestPublisher::connectionInfo()
{
    QFETCH(QString, code);
    QFETCH(int, variant);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, folder);
    QFETCH(int, protocol);
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, server);
    QFETCH(int, serverPort);
    QFETCH(QString, path);
    QFETCH(bool, passive);

    CustomConnexionSettings settings;
    settings.setHostCode(code);
    settings.ftpSettings.vfsProtocol = TransferProtocol(variant);
    settings.ftpSettings.host = host;
    settings.ftpSettings.port = port;
    settings.ftpSettings.path = folder;
    // The same login and password are typed for every row, so a row expecting an empty login shows
    // that they were left out on purpose.
    settings.ftpSettings.login = "me";
    settings.ftpSettings.password.setText("pw");

    WebSpaceDescriptor descriptor;
    QVERIFY(descriptor.load("space", settings));
    const VFSConnectionInfo info = WebSpaceConnection::connectionInfoFromSite(descriptor);
    QCOMPARE(info.protocol, TransferProtocol(protocol));
    QCOMPARE(info.login, login);
    QCOMPARE(info.password, password);
    QCOMPARE(info.host, server);
    QCOMPARE(int(info.port), serverPort);
    QCOMPARE(info.path, path);
    QCOMPARE(info.passiveMode, passive);
    QVERIFY(info.knownHostsFile.isEmpty());

    // This route is also given the web space's name, which is what lets it place the host key and
    // certificate records; the descriptor route leaves both paths empty.
    VFSConnectionInfo fromSettings =
        WebSpaceConnection::connectionInfoFromSettings(settings, "space");
    QVERIFY(!fromSettings.knownHostsFile.isEmpty());
    // The accepted certificates are recorded beside the host keys, owned by
    // the same web space.
    QCOMPARE(QFileInfo(fromSettings.acceptedCertificatesFile).path(),
             QFileInfo(fromSettings.knownHostsFile).path());
    // Both records share a folder, so they need different file names or one would overwrite the
    // other.
    QVERIFY(fromSettings.acceptedCertificatesFile != fromSettings.knownHostsFile);
    QVERIFY(info.acceptedCertificatesFile.isEmpty());
    // Clearing the two record paths removes the one expected difference, so the comparison below
    // covers all the other values at once.
    fromSettings.setKnownHostsFile(QString());
    fromSettings.setAcceptedCertificatesFile(QString());
    QVERIFY(fromSettings == info);
}

// A host code missing from the catalogue must not let the typed server through. The routes differ
// here: the descriptor reports a failed load yet still yields path "/", while the settings route
// returns an empty connection whose path is empty too.
void TestPublisher::unknownPreset()
{
    CustomConnexionSettings settings;
    settings.setHostCode("gone");
    settings.ftpSettings.host = "h";
    settings.ftpSettings.login = "me";

    WebSpaceDescriptor descriptor;
    QVERIFY(!descriptor.load("space", settings));
    const VFSConnectionInfo fromSite = WebSpaceConnection::connectionInfoFromSite(descriptor);
    QCOMPARE(fromSite.path, QStringLiteral("/"));
    QCOMPARE(fromSite.host, QString());

    // Has to precede the call that logs the warning. Qt Test also fails the test if the message
    // does not appear, so this line checks the warning as well.
    QTest::ignoreMessage(QtWarningMsg, "can't read customsettings");
    const VFSConnectionInfo info =
        WebSpaceConnection::connectionInfoFromSettings(settings, "space");
    QVERIFY(info == VFSConnectionInfo(QString(), QString()));
    QCOMPARE(info.path, QString());
    QCOMPARE(info.protocol, TransferProtocol::Ftp);
    QCOMPARE(int(info.port), 0);
}

// The record's path follows from the data folder set in initTestCase() and the web space's name.
void TestPublisher::hostKeysFile()
{
    CustomConnexionSettings settings;
    settings.setHostCode("custom");
    settings.ftpSettings.vfsProtocol = TransferProtocol::Sftp;
    settings.ftpSettings.host = "h";
    QCOMPARE(WebSpaceConnection::connectionInfoFromSettings(settings, "space").knownHostsFile,
             m_dir.filePath("data/space/known_hosts"));
    // Without a web space no record is shared: SFTP is then refused.
    QCOMPARE(WebSpaceConnection::connectionInfoFromSettings(settings, QString()).knownHostsFile,
             QString());
}

void TestPublisher::publishedName_data()
{
    QTest::addColumn<bool>("preview");
    // The protocol setting; 99: a local folder.
    QTest::addColumn<int>("transport");
    // Names are relative to the output folder; the expected name keeps the folder part and changes
    // at most the file name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("published");

    QTest::newRow("access file at the top") << false << 3 << "_.htaccess" << ".htaccess";
    QTest::newRow("access file in a folder") << false << -1 << "a/b/_.htaccess"
                                             << "a/b/.htaccess";
    QTest::newRow("password file at the top") << false << 3 << "_.htpasswd" << ".htpasswd";
    // Unlike the access file and the shop configuration, the password file is renamed at the top
    // level alone.
    QTest::newRow("password file in a folder keeps its name")
        << false << 3 << "a/_.htpasswd" << "a/_.htpasswd";
    QTest::newRow("shop configuration in a folder") << false << -1 << "shop/zu/_.config.php"
                                                    << "shop/zu/.config.php";
    QTest::newRow("shop configuration at the top") << false << 3 << "_.config.php"
                                                   << ".config.php";
    // The name ends with "_.config.php" but is not equal to it, so a match on the ending would
    // wrongly rename it.
    QTest::newRow("only the whole file name") << false << 3 << "x_.config.php"
                                              << "x_.config.php";
    QTest::newRow("ordinary page") << false << 3 << "a/index.html" << "a/index.html";
    QTest::newRow("preview keeps names") << true << 3 << "_.htaccess" << "_.htaccess";
    // A folder publication is served, or uploaded, as it stands.
    QTest::newRow("local folder takes a server's names") << false << 99 << "a/_.htaccess"
                                                         << "a/.htaccess";
    QTest::newRow("preview into a local folder keeps names") << true << 99 << "_.htpassword"
                                                             << "_.htpassword";
}

void TestPublisher::publishedName()
{
    QFETCH(bool, preview);
    QFETCH(int, transport);
    QFETCH(QString, name);
    QFETCH(QString, published);

    CustomConnexionSettings settings;
    settings.setHostCode("custom");
    // 99 is a marker of this test and not a protocol: it is swapped for protocol 0, and the next
    // line selects the local folder through publication type 1.
    settings.ftpSettings.vfsProtocol = TransferProtocol(transport == 99 ? 0 : transport);
    settings.setTypePublication(transport == 99 ? 1 : 0);
    settings.ftpSettings.host = "h";
    PublisherInformations info;
    QVERIFY(info.mWebSpace.load("space", settings));
    info.Preview = preview;

    // No project is set and no run prepared: the published name depends on the web space and the
    // preview flag alone.
    const Publisher publisher(nullptr, &info);
    QCOMPARE(publisher.publishedName(name), published);
}

// Generated pages are read from the output folder, but a name with a "zu_files" folder in it is
// read from the project's resource folder, using just what follows that folder.
void TestPublisher::sourcePath()
{
    WebProject project;
    PublisherInformations info;
    info.WorkPath = "/out/$distant/";
    info.mProject = &project;
    const Publisher publisher(nullptr, &info);
    const QString resources = project.projectContext().trelmaticFilesFolder();
    QCOMPARE(publisher.sourcePath("a/page.html"), QString("/out/$distant/a/page.html"));
    // The folders in a generated resource's name are not the project's.
    QCOMPARE(publisher.sourcePath("a/zu_files/photo.jpg"), resources + "photo.jpg");
    QCOMPARE(publisher.sourcePath("zu_files/photo.jpg"), resources + "photo.jpg");
    // "zu_filesx" merely begins like the resource folder; the whole folder name has to match, so
    // this file stays in the output folder.
    QCOMPARE(publisher.sourcePath("zu_filesx/photo.jpg"),
             QString("/out/$distant/zu_filesx/photo.jpg"));
}

namespace {

// A site published into a local folder, below dir.
struct LocalPublication
{
    // Only the project's root is created. The output and destination folders are named but not
    // made, so a test that needs files there writes them, and prepareRun() can be seen creating
    // the output folder.
    explicit LocalPublication(const QString &dir)
    {
        QDir().mkpath(dir + "/site/");
        project.projectContext().setRootFolder(dir + "/site/");
        CustomConnexionSettings settings;
        settings.setHostCode("custom");
        settings.setTypePublication(1);
        settings.setLocalPath(dir + "/www/");
        info.mWebSpace.load("space", settings);
        // Fills the entry from the web space's first site, so it has to follow the load above.
        info.mWebSpace.siteAt(0, info.mWebSpaceEntry);
        info.WorkPath = dir + "/out/";
        // Points into this same object. A copied LocalPublication would still refer to the first
        // one's project, so tests create it in place and keep it alive longer than the publisher.
        info.mProject = &project;
    }

    // Declared before info, so it is destroyed after it and the pointer held there stays valid
    // until then.
    WebProject project;
    PublisherInformations info;
};

// Creates missing parent folders and writes exactly size bytes, since plan() checks both the order
// by size and the byte total. Returns false if the file cannot be opened or is written short.
bool writeFile(const QString &path, int size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, 'x')) == size;
}

} // namespace

void TestPublisher::plan_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("copyProject");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<qint64>("bytes");
    // Four in each row: the names in the copy written by plan(), because nothing has been sent or
    // removed when the copy is saved. Counting the local names would give five for the preview.
    QTest::addColumn<int>("publishedElements");

    // Deepest folder first, by size inside a folder; a missing file weighs
    // nothing; page template renderings are not published.
    QTest::newRow("publication") << false << "p1"
                                 << QStringList{"a/b/x.html", "a/b/z.html", "a/y.html"}
                                 << qint64(3030) << 4;
    // The rendering adds its 7 bytes to the 3030 of the first row. That figure holds 10 for
    // x.html, 20 for z.html and 0 for the unwritten a/y.html; the other 3000 is the same in every
    // row, as are the three removals.
    QTest::newRow("preview sends template renderings")
        << true << "p1"
        << QStringList{"a/b/x.html", "a/b/z.html", "a/y.html", "t.wtml_fr.html"}
        << qint64(3037) << 4;
    // The copy carries the id "p0" while the project is "p1", so an equal element id proves
    // nothing and same.html goes again, adding its 3 bytes.
    QTest::newRow("copy of another project sends all again")
        << false << "p0" << QStringList{"a/b/x.html", "a/b/z.html", "a/y.html", "same.html"}
        << qint64(3030 + 3) << 4;
}

void TestPublisher::plan()
{
    QFETCH(bool, preview);
    QFETCH(QString, copyProject);
    QFETCH(QStringList, sent);
    QFETCH(qint64, bytes);
    QFETCH(int, publishedElements);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LocalPublication run(dir.path());
    run.info.Preview = preview;
    // a/y.html is left out of these files on purpose: it is planned all the same and counts for no
    // bytes.
    QVERIFY(writeFile(run.info.WorkPath + "a/b/x.html", 10));
    QVERIFY(writeFile(run.info.WorkPath + "a/b/z.html", 20));
    QVERIFY(writeFile(run.info.WorkPath + "t.wtml_fr.html", 7));
    QVERIFY(writeFile(run.info.WorkPath + "same.html", 3));

    Publisher publisher(nullptr, &run.info);
    QVERIFY(publisher.transport());
    QCOMPARE(publisher.transport()->kind(), TransportKind::LocalFolder);
    // A local publication keeps a copy apart from a server publication's.
    QVERIFY(publisher.synchronizationCopyPath().startsWith(dir.path() + "/site/$synchro/"));
    QVERIFY(publisher.synchronizationCopyPath().endsWith("_local_"));

    WebSiteSynchronizationStatus copy;
    copy.setIdModificationProject(copyProject);
    // Recorded out of order, so the removal list checked below shows the plan's own sorting: the
    // deeper d/gone3.html first, then gone1 and gone2 by name.
    for (const char *name : {"same.html", "gone2.html", "d/gone3.html", "gone1.html"})
        copy.recordPublished(name, "1", true);
    QDir().mkpath(dir.path() + "/site/$synchro");
    // The copy must be on disk before prepareRemoteState(), which compares the local status with
    // it.
    QVERIFY(copy.writeToFile(publisher.synchronizationCopyPath()));

    WebSiteSynchronizationStatus &local = publisher.localStatus();
    local.setIdModificationProject("p1");
    // Given in neither folder nor size order, again to show the sorting. These names are absent
    // from the copy, so they count as new.
    for (const char *name : {"a/b/z.html", "a/y.html", "a/b/x.html", "t.wtml_fr.html"})
        local.checkElement(name, "2", true);
    // Same id "1" as in the copy: unchanged, and therefore skipped as long as both belong to the
    // same project.
    local.checkElement("same.html", "1", true);

    QVERIFY(publisher.prepareRemoteState());
    QStringList removed;
    for (const SynchroElement &removal : publisher.removals()) {
        removed.append(removal.name());
        QCOMPARE(removal.id(), removal.name());
        QCOMPARE(removal.remotePath(), dir.path() + "/www/" + removal.name());
    }
    QCOMPARE(removed, QStringList({"d/gone3.html", "gone1.html", "gone2.html"}));

    QStringList transferred;
    for (const SynchroElement &transfer : publisher.transfers()) {
        transferred.append(transfer.name());
        QCOMPARE(transfer.localPath(), run.info.WorkPath + transfer.name());
        QCOMPARE(transfer.remotePath(), dir.path() + "/www/" + transfer.name());
    }
    QCOMPARE(transferred, sent);
    QCOMPARE(publisher.bytesToSend(), bytes);
    QCOMPARE(run.info.mDestinationCompletePath, dir.path() + "/www/");

    // The published status starts from the copy only when it is the same
    // project's, every element kept when it is saved; another's names stay
    // under an id no file has, what the server holds until they are sent.
    QVERIFY(publisher.saveSynchronizationCopy());
    QFile saved(publisher.synchronizationCopyPath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    WebSiteSynchronizationStatus back;
    back.readFromData(saved.readAll());
    // The saved copy takes the current project's id, also in the row where the one read belonged
    // to "p0".
    QCOMPARE(back.idModificationProject(), QString("p1"));
    QStringList notSeen, changed;
    // No element of the status just read has been checked, so all its names come out as not seen
    // and their number is the number of records.
    back.collectChanges(notSeen, changed);
    QCOMPARE(notSeen.size(), publishedElements);
}

// prepareRemoteState() returns true while there is work and false once copy and local status
// agree. No file is transferred: the copy written in between takes the place of a finished run.
void TestPublisher::nothingToDo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LocalPublication run(dir.path());
    Publisher publisher(nullptr, &run.info);
    WebSiteSynchronizationStatus &local = publisher.localStatus();
    local.setIdModificationProject("p1");
    local.recordPublished("index.html", "1", true);
    local.recordPublished("_.config.php", "1", true);
    QVERIFY(publisher.prepareRemoteState());
    // The shop's configuration goes to its own folder.
    QCOMPARE(publisher.transfers().first().remotePath(),
             QString(dir.path() + "/www/zu/.config.php"));
    // What the web space holds once both were sent.
    WebSiteSynchronizationStatus copy;
    copy.setIdModificationProject("p1");
    copy.recordPublished("index.html", "1", true);
    copy.recordPublished("_.config.php", "1", true);
    QVERIFY(copy.writeToFile(publisher.synchronizationCopyPath()));

    // Published unchanged: nothing to send, nothing to remove.
    Publisher again(nullptr, &run.info);
    // A second publisher over the same informations works out the same copy path, and so finds the
    // file written through the first one.
    again.localStatus().setIdModificationProject("p1");
    again.localStatus().checkElement("index.html", "1", true);
    again.localStatus().checkElement("_.config.php", "1", true);
    QVERIFY(!again.prepareRemoteState());
    QVERIFY(again.transfers().isEmpty());
    QVERIFY(again.removals().isEmpty());
}

void TestPublisher::queueSendsBeforeRemoving()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LocalPublication run(dir.path());
    Publisher publisher(nullptr, &run.info);
    // Before: a page "a" where a folder goes now, a page that leaves the
    // site, and the shop's configuration as an element of its own folder.
    WebSiteSynchronizationStatus copy;
    // The same project id as the local status below; with another id, same.html would be sent too
    // and the positions checked at the end would shift.
    copy.setIdModificationProject("p1");
    for (const char *name : {"same.html", "a", "gone.html", "zu/_.config.php"})
        copy.recordPublished(name, "1", true);
    QDir().mkpath(dir.path() + "/site/$synchro");
    QVERIFY(copy.writeToFile(publisher.synchronizationCopyPath()));
    WebSiteSynchronizationStatus &local = publisher.localStatus();
    local.setIdModificationProject("p1");
    local.checkElement("same.html", "1", true);
    for (const char *name : {"a/index.html", "b/x.html", "_.config.php"})
        local.checkElement(name, "2", true);

    QVERIFY(publisher.prepareRemoteState());
    QStringList order;
    for (const PublishedElementInfo &element : publisher.queue())
        order.append((element.operation == PublishedElementInfo::Operation::Remove ? "remove " : "send ") + element.elementName);
    // The file in the way of a folder goes first; what left the site goes
    // once everything is sent; the configuration's old element names the
    // file the new one replaces, which stays.
    QCOMPARE(order.value(0), QString("remove a"));
    // The order among the three sends is left open; what counts is that they fill positions 1 to
    // 3, between the two removals.
    QCOMPARE(order.mid(1, 3).filter("send ").size(), 3);
    // Compared as a whole list, so a removal of "zu/_.config.php" would fail here. That element
    // and the new "_.config.php" both end up at zu/.config.php, and removing the old one last
    // would delete the file just sent.
    QCOMPARE(order.mid(4), QStringList{"remove gone.html"});
}

void TestPublisher::localFolderTransport()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LocalPublication run(dir.path());
    // Names the web space whose folder holds the known hosts record; the path is filled in even
    // though a local folder needs no host key.
    run.info.User = "space";
    const Publisher publisher(nullptr, &run.info);
    QVERIFY(publisher.transport());
    QCOMPARE(publisher.transport()->kind(), TransportKind::LocalFolder);
    QCOMPARE(publisher.connectionInfo().path, dir.path() + "/www/");
    QCOMPARE(publisher.connectionInfo().knownHostsFile,
             UserSettings::folderPath("space") + "known_hosts");
    QVERIFY(publisher.generator());
}

// A publication that cannot start must still report itself: publish() returns false, the state
// changes exactly once, to Failed, and the error tells the user where to look.
void TestPublisher::withoutTransport()
{
    // A web space that names no way of publishing.
    PublisherInformations info;
    Publisher publisher(nullptr, &info);
    QVERIFY(!publisher.transport());
    QSignalSpy states(&publisher, &Publisher::stateChanged);
    QVERIFY(!publisher.publish());
    QCOMPARE(states.count(), 1);
    QCOMPARE(publisher.status(), int(Publisher::Failed));
    QCOMPARE(publisher.lastError(),
             QString("This web space has no way of publishing: check its settings"));
}

void TestPublisher::busyFlagAndRelays()
{
    PublisherInformations info;
    Publisher publisher(nullptr, &info);
    QSignalSpy busy(&publisher, &Publisher::busyChanged);
    publisher.setBusy(true);
    // Repeats the current value, so it emits nothing: three calls give two signals.
    publisher.setBusy(true);
    publisher.setBusy(false);
    QCOMPARE(busy.count(), 2);
    QCOMPARE(busy.at(0).at(0).toBool(), true);
    QCOMPARE(busy.at(1).at(0).toBool(), false);

    QSignalSpy progress(&publisher, &Publisher::generationProgress);
    // Maximum and value are merely stored; the message that follows sends all three in one signal,
    // hence the count of 0 first and then ("page", 3, 10).
    publisher.progressBarMaximumChanged(10);
    publisher.progressBarValueChanged(3);
    QCOMPARE(progress.count(), 0);
    publisher.progressMessageChanged("page");
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0), (QList<QVariant>{"page", 3, 10}));

    QSignalSpy uploaded(&publisher, &Publisher::bytesUploaded);
    publisher.slot_bytesUploaded("a.html", 1, 2);
    QCOMPARE(uploaded.count(), 1);
    // Nothing is relayed once the run was aborted.
    publisher.abort();
    QCOMPARE(publisher.status(), int(Publisher::Aborted));
    publisher.slot_bytesUploaded("a.html", 2, 2);
    QCOMPARE(uploaded.count(), 1);
}

void TestPublisher::prepareRunReadsTheOutputStatus_data()
{
    QTest::addColumn<QString>("statusFile");
    QTest::newRow("first run: no status file") << "";
    QTest::newRow("status file of the output folder") << "file";
    QTest::newRow("unreadable status file") << "folder";
}

// A missing or unreadable status file must not stop a run: it starts from an empty status, and
// just a readable one contributes its elements.
void TestPublisher::prepareRunReadsTheOutputStatus()
{
    QFETCH(QString, statusFile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LocalPublication run(dir.path());
    const QString path = run.info.WorkPath + "brennmark_synchronization.xml";
    if (statusFile == "file") {
        WebSiteSynchronizationStatus earlier;
        earlier.setIdModificationProject("old");
        earlier.recordPublished("a.html", "1", true);
        QDir().mkpath(run.info.WorkPath);
        QVERIFY(earlier.writeToFile(path));
    } else if (statusFile == "folder") {
        // A folder where the file should be cannot be read as one, which gives a failing read
        // without relying on permissions. It also creates the output folder on the way.
        QVERIFY(QDir().mkpath(path));
    }

    Publisher publisher(nullptr, &run.info);
    QStringList events;
    // Connected before prepareRun(), and both signals write to one list, so their relative order
    // can be checked: busy first, then the state.
    connect(&publisher, &Publisher::busyChanged,
            [&](bool busy) { events.append(QString("busy %1").arg(busy)); });
    connect(&publisher, &Publisher::stateChanged,
            [&](int state) { events.append(QString("state %1").arg(state)); });
    QVERIFY(publisher.prepareRun());
    QCOMPARE(events, (QStringList{"busy 1", "state 1"}));
    QVERIFY(publisher.isBusy());
    QCOMPARE(publisher.state(), int(Publisher::Generating));
    QVERIFY(QFileInfo(run.info.WorkPath).isDir());
    // The project's own id replaces the one read.
    WebSiteSynchronizationStatus &local = publisher.localStatus();
    // Replaces the "old" id of the earlier status, while a.html from that same file is kept, as
    // the next check shows.
    QCOMPARE(local.idModificationProject(), run.project.modificationId());
    QCOMPARE(local.contains("a.html"), statusFile == "file");
}

QUILLORA_TEST_GUILESS_MAIN(TestPublisher)
#include "tst_publisher.moc"
