#include "model/output/gatedsite.h"

#include "support/curlrequest.h"
#include "support/mariadbserver.h"
#include "support/nobodyphpserver.h"
#include "support/othersreading.h"
#include "support/testaccount.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include "components/forms/formfieldrecord.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedataform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace TakenRecordsPlace {

using Reply = CurlReply;

using GatedSite::replyJson;

// The owner of what lies at path, a link's own rather than its target's.
uint ownerOf(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? uint(status.st_uid)
                                                                       : uint(-1);
}

// The server's temporary folder as a test's own: everyone makes folders in
// it and nobody removes another's; emptied as a reboot empties it.
struct Temporary
{
    bool make()
    {
        return folder.isValid()
               && ::chmod(QFile::encodeName(folder.path()).constData(), 01777) == 0;
    }
    void empty() const
    {
        const QStringList entries =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &entry : entries) {
            const QString path = folder.filePath(entry);
            if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                QDir(path).removeRecursively();
            else
                QFile::remove(path);
        }
    }
    QTemporaryDir folder;
};

// A site with a protected page, a form and its blogs on MariaDB, published
// into a folder by the program's publisher (its files 644, its folders
// 755, all root's) and served by php as "nobody", which cannot write in
// the site's folder: the scripts keep their records in the server's
// temporary folder. Its records key is readable by the web server's group
// alone, as a host that gives the web server a group of its own keeps the
// site's files from the other accounts. Another account of the host takes
// first every name of the records' folder it can work out from the
// scripts every site publishes and from stat(); after each visit it lists
// the temporary folder, and whenever the folder is emptied (a reboot, a
// new private temporary folder at the server's start, or in place) it
// takes again every name it saw. Members log in and stay in, the form
// mails and the blog takes comments all along.
class TestTakenRecordsPlace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyNameWorkedOutIsTaken_data();
    void everyNameWorkedOutIsTaken();
    void namesSeenAreTakenAgain_data();
    void namesSeenAreTakenAgain();
    void siteWithoutItsKey_data();
    void siteWithoutItsKey();

private:
    // The names of the records' folder in temporary that the scripts every
    // site publishes and stat() of the site's folder give away.
    QStringList publicNames(const QString &temporary, const QString &site = QString()) const;
    // Runs script (sh) as the other account, with arguments; its standard
    // output.
    QByteArray asOther(const QString &script, const QStringList &arguments = {}) const;
    // What the other account puts at each of names: "folder" (one anyone
    // may write in), "link" (to a folder of the web server's user's own,
    // another site's records) or "file".
    void plant(const QString &kind, const QStringList &names) const;
    // The records' folders the other account sees in temporary.
    QStringList listed(const QString &temporary) const;
    // A member logs in and stays in, the form mails and the blog takes a
    // comment, from a visitor of its own (the address each visit is
    // counted by is one per check).
    void siteWorks(const NobodyPhpServer &server, const QString &jar,
                   const QString &site = QString()) const;

    QString m_previousFolder;
    GatedSite::Site m_site;
    MariaDbServer m_database;
    TestAccount m_other;
    QTemporaryDir m_trap;
    QString m_formScript;
    QStringList m_formFields;
};

void TestTakenRecordsPlace::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY2(m_database.start(), qPrintable(m_database.errorString()));
    QVERIFY2(m_database.execute(QStringLiteral("CREATE DATABASE taken;")),
             qPrintable(m_database.errorString()));
    QString error;
    QVERIFY2(m_site.build(&error), qPrintable(error));
    m_site.useMariaDb(m_database.port(), QStringLiteral("taken"));
    WebPageData *home = m_site.folder.project.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(home);
    auto *form = GatedSite::Folder::addComponent<TrelmDataForm>(home, QRect(400, 20, 400, 300));
    FormFieldRecord field;
    field.type = FormFieldRecord::TextInput;
    form->form_items.append(field);
    form->nb_form_fields = 1;
    form->form_email = QStringLiteral("owner@example.org");
    form->form_email_title = QStringLiteral("Form title");
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")})
        form->languageData(language)->setLabels({QStringLiteral("Name")});
    m_site.protectMembersPage();
    QVERIFY2(m_site.publish(&error), qPrintable(error));

    const QString www = QDir(m_site.www()).absolutePath();
    for (QString path = www; path.size() > 1; path = QFileInfo(path).path()) {
        const mode_t mode = OthersReading::modeOf(path);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode | 0011) == 0);
        if (path == m_site.folder.dir.path())
            break;
    }
    const QByteArray key = QFile::encodeName(m_site.www() + QStringLiteral(".htZuPrivateKey.php"));
    QCOMPARE(OthersReading::modeOf(QFile::decodeName(key)), mode_t(0644));
    QVERIFY(::chown(key.constData(), 0, UnprivilegedProcess::NobodyId) == 0
            && ::chmod(key.constData(), 0640) == 0);

    QVERIFY2(m_other.create(), qPrintable(m_other.errorString()));
    QVERIFY(m_other.uid() != 0 && m_other.gid() != UnprivilegedProcess::NobodyId);
    // The other account reads the scripts and stats the site's folder, but
    // reads no key.
    QVERIFY(!asOther(QStringLiteral("stat -c %i \"$1\" && head -c 5 \"$1\"/zuPrivateData.php"),
                     {www})
                 .isEmpty());
    QVERIFY(asOther(QStringLiteral("cat \"$1\" 2>/dev/null"), {QFile::decodeName(key)}).isEmpty());

    // Another site's records, where a link would lead the web server.
    QVERIFY(::chmod(QFile::encodeName(m_trap.path()).constData(), 0700) == 0
            && ::chown(QFile::encodeName(m_trap.path()).constData(), UnprivilegedProcess::NobodyId,
                       UnprivilegedProcess::NobodyId) == 0);

    m_formScript = m_site.formScript(&m_formFields);
    QVERIFY(!m_formScript.isEmpty());
    QVERIFY(!m_formFields.isEmpty());
}

void TestTakenRecordsPlace::cleanupTestCase()
{
    m_other.remove();
    m_database.stop();
    QDir::setCurrent(m_previousFolder);
}

QStringList TestTakenRecordsPlace::publicNames(const QString &temporary, const QString &folder) const
{
    struct stat where = {};
    const QByteArray site =
        QFileInfo(folder.isEmpty() ? m_site.www() : folder).canonicalFilePath().toUtf8();
    if (::stat(site.constData(), &where) != 0)
        return {};
    QStringList names;
    for (int i = 0; i < 8; ++i) {
        QByteArray identity = "zu_private|" + site + '|' + QByteArray::number(quint64(where.st_dev))
                              + '|' + QByteArray::number(quint64(where.st_ino));
        if (i > 0)
            identity += '|' + QByteArray::number(i);
        names << temporary + QStringLiteral("/zu_private_")
                     + QString::fromLatin1(
                         QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(32));
    }
    return names;
}

QByteArray TestTakenRecordsPlace::asOther(const QString &script, const QStringList &arguments) const
{
    UnprivilegedProcess other(m_other.uid(), m_other.gid());
    if (!other.run(QStringLiteral("sh"), QStringList{QStringLiteral("-c"), script,
                                                     QStringLiteral("sh")} + arguments))
        return QByteArray();
    return other.standardOutput();
}

void TestTakenRecordsPlace::plant(const QString &kind, const QStringList &names) const
{
    QString script;
    if (kind == QLatin1String("folder"))
        script = QStringLiteral("for n; do mkdir -m 777 \"$n\" && chmod 777 \"$n\"; done");
    else if (kind == QLatin1String("link"))
        script = QStringLiteral("t=\"$1\"; shift; for n; do ln -s \"$t\" \"$n\"; done");
    else
        script = QStringLiteral("for n; do : > \"$n\"; done");
    asOther(script, kind == QLatin1String("link") ? QStringList{m_trap.path()} + names : names);
}

QStringList TestTakenRecordsPlace::listed(const QString &temporary) const
{
    QStringList names;
    const QList<QByteArray> lines = asOther(QStringLiteral("ls -a \"$1\""), {temporary}).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("zu_private_"))
            names << temporary + QLatin1Char('/') + QString::fromLatin1(line);
    }
    return names;
}

void TestTakenRecordsPlace::siteWorks(const NobodyPhpServer &server, const QString &jar,
                                     const QString &site) const
{
    const QString gate = QStringLiteral("zu_protected.php?page=")
                         + QDir(site.isEmpty() ? m_site.www() : site)
                               .entryList({QStringLiteral("*members*.html")}, QDir::Files)
                               .value(0);
    const Reply login = curlRequest(server.url(), gate,
                                    {QStringLiteral("--data-urlencode"),
                                     QStringLiteral("zu_password=") + GatedSite::password(),
                                     QStringLiteral("-c"), jar});
    QVERIFY2(login.status == 200, login.body.left(400).constData());
    QVERIFY(!GatedSite::sessionIn(jar).isEmpty());
    QCOMPARE(curlRequest(server.url(), gate, {QStringLiteral("-b"), jar}).status, 200);

    QStringList fields;
    for (const QString &name : m_formFields)
        fields << QStringLiteral("--data-urlencode") << name + QStringLiteral("=Bonjour");
    const Reply mailed = curlRequest(server.url(), m_formScript, fields);
    QVERIFY2(replyJson(mailed).value(QStringLiteral("success")).toBool(), mailed.body.constData());

    const QString message = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const Reply comment = curlRequest(
        server.url(), QStringLiteral("zu_blog/zu_blog.php?action=post"),
        {QStringLiteral("--data-urlencode"), QStringLiteral("blog_id=") + GatedSite::openBlog(),
         QStringLiteral("--data-urlencode"), QStringLiteral("author=Ann"),
         QStringLiteral("--data-urlencode"), QStringLiteral("url="),
         QStringLiteral("--data-urlencode"), QStringLiteral("message=") + message});
    QVERIFY2(replyJson(comment).value(QStringLiteral("success")).toBool(), comment.body.constData());
    const Reply list = curlRequest(server.url(), QStringLiteral("zu_blog/zu_blog.php?action=list&blog_id=")
                                                     + GatedSite::openBlog());
    QVERIFY2(list.body.contains(message.toLatin1()), list.body.left(400).constData());
}

void TestTakenRecordsPlace::everyNameWorkedOutIsTaken_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("folders anyone may write in") << QStringLiteral("folder");
    QTest::newRow("links to the web server's user's folder") << QStringLiteral("link");
    QTest::newRow("files") << QStringLiteral("file");
}

void TestTakenRecordsPlace::everyNameWorkedOutIsTaken()
{
    QFETCH(QString, planted);
    Temporary temporary;
    QVERIFY(temporary.make());
    const QStringList names = publicNames(temporary.folder.path());
    QCOMPARE(names.size(), 8);
    plant(planted, names);
    for (const QString &name : names)
        QCOMPARE(ownerOf(name), m_other.uid());

    NobodyPhpServer server;
    QVERIFY2(server.start(m_site.www(), temporary.folder.path()), qPrintable(server.errorString()));
    siteWorks(server, temporary.folder.filePath(QStringLiteral("member.txt")));
    if (QTest::currentTestFailed())
        return;
    // What the other account made is as it made it, and nothing went
    // where its links lead.
    for (const QString &name : names) {
        QCOMPARE(ownerOf(name), m_other.uid());
        if (planted == QLatin1String("folder"))
            QVERIFY(QDir(name).isEmpty());
    }
    QVERIFY(QDir(m_trap.path()).isEmpty());
    QStringList used = listed(temporary.folder.path());
    for (const QString &name : names)
        used.removeAll(name);
    QCOMPARE(used.size(), 1);
    QCOMPARE(ownerOf(used.first()), uint(UnprivilegedProcess::NobodyId));
    QCOMPARE(OthersReading::modeOf(used.first()), mode_t(0700));
    const QStringList warnings = server.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TestTakenRecordsPlace::namesSeenAreTakenAgain_data()
{
    QTest::addColumn<QString>("emptied");
    QTest::addColumn<int>("times");
    // More times than the scripts have names for one boot and one folder.
    QTest::newRow("by reboots") << QStringLiteral("reboot") << 33;
    QTest::newRow("by new private temporary folders") << QStringLiteral("new folder") << 33;
    QTest::newRow("in place") << QStringLiteral("in place") << 3;
}

void TestTakenRecordsPlace::namesSeenAreTakenAgain()
{
    QFETCH(QString, emptied);
    QFETCH(int, times);
    std::unique_ptr<Temporary> temporary = std::make_unique<Temporary>();
    QVERIFY(temporary->make());
    QTemporaryDir boots;
    const QString boot = boots.filePath(QStringLiteral("boot_id"));
    QVERIFY(TestFiles::writeText(boot, QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '\n'));
    QSet<QString> seen;
    for (int time = 0; time <= times; ++time) {
        // What the other account works out or saw, before the visit.
        QStringList taken = publicNames(temporary->folder.path());
        for (const QString &name : qAsConst(seen))
            taken << temporary->folder.path() + QLatin1Char('/') + QFileInfo(name).fileName();
        plant(QStringLiteral("folder"), taken);
        NobodyPhpServer server;
        QVERIFY2(server.start(m_site.www(), temporary->folder.path(), {},
                              {{boot, QStringLiteral("/proc/sys/kernel/random/boot_id")}}),
                 qPrintable(server.errorString()));
        siteWorks(server, boots.filePath(QStringLiteral("member%1.txt").arg(time)));
        if (QTest::currentTestFailed()) {
            qWarning("after %d emptyings", time);
            return;
        }
        const QStringList warnings = server.takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        for (const QString &name : listed(temporary->folder.path()))
            seen.insert(QFileInfo(name).fileName());
        server.stop();
        if (emptied == QLatin1String("new folder")) {
            temporary = std::make_unique<Temporary>();
            QVERIFY(temporary->make());
            continue;
        }
        temporary->empty();
        if (emptied == QLatin1String("reboot"))
            QVERIFY(TestFiles::writeText(
                boot, QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '\n'));
    }
    QVERIFY(QDir(m_trap.path()).isEmpty());
}

void TestTakenRecordsPlace::siteWithoutItsKey_data()
{
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("gone (a copy that left the dot files out)") << false;
    QTest::newRow("one the web server may not read") << true;
}

// Without the key the scripts can read they keep nothing, and the gate
// says that the web server cannot read the key, naming its file, rather
// than fall back on names any account can work out. Forms and blogs take
// nothing either.
void TestTakenRecordsPlace::siteWithoutItsKey()
{
    QFETCH(bool, unreadable);
    QTemporaryDir copy;
    QVERIFY(::chmod(QFile::encodeName(copy.path()).constData(), 0755) == 0);
    const QString site = copy.path() + QStringLiteral("/site/");
    QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), m_site.www(), site}) == 0);
    const QByteArray key = QFile::encodeName(site + QStringLiteral(".htZuPrivateKey.php"));
    if (unreadable)
        QVERIFY(::chmod(key.constData(), 0600) == 0);
    else
        QVERIFY(QFile::remove(QFile::decodeName(key)));
    Temporary temporary;
    QVERIFY(temporary.make());
    NobodyPhpServer server;
    QVERIFY2(server.start(site, temporary.folder.path()), qPrintable(server.errorString()));
    const Reply login = curlRequest(
        server.url(),
        QStringLiteral("zu_protected.php?page=")
            + QDir(site).entryList({QStringLiteral("*members*.html")}, QDir::Files).value(0),
        {QStringLiteral("--data-urlencode"), QStringLiteral("zu_password=") + GatedSite::password()});
    QCOMPARE(login.status, 503);
    QVERIFY2(login.body.contains("cannot read this site's records key")
                 && login.body.contains(".htZuPrivateKey.php"),
             login.body.constData());
    QStringList fields;
    for (const QString &name : m_formFields)
        fields << QStringLiteral("--data-urlencode") << name + QStringLiteral("=Bonjour");
    const QJsonObject form = replyJson(curlRequest(server.url(), m_formScript, fields));
    QVERIFY2(!form.value(QStringLiteral("success")).toBool(),
             QJsonDocument(form).toJson().constData());
    QVERIFY(QDir(temporary.folder.path()).isEmpty());
    const QStringList warnings = server.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

} // namespace TakenRecordsPlace

using TakenRecordsPlace::TestTakenRecordsPlace;
QUILLORA_TEST_MAIN(TestTakenRecordsPlace)
#include "tst_takenrecordsplace.moc"
