#include "model/output/gatedsite.h"

#include "support/curlrequest.h"
#include "support/earlierblogdatabase.h"
#include "support/nobodyphpserver.h"
#include "support/othersreading.h"
#include "support/testaccount.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace OwnerRecordsFolder {

using Reply = CurlReply;

using GatedSite::replyJson;

// Every file and folder below folder with its owner, mode and bytes, as
// one text that changes with any of them.
QByteArray stateOf(const QString &folder)
{
    QStringList lines;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        struct stat status = {};
        ::lstat(QFile::encodeName(path).constData(), &status);
        QByteArray bytes;
        if (S_ISREG(status.st_mode))
            bytes = TestFiles::readText(path);
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(path)
                     .arg(status.st_uid)
                     .arg(status.st_mode, 0, 8)
                     .arg(QString::fromLatin1(
                         QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    }
    lines.sort();
    return lines.join(QLatin1Char('\n')).toUtf8();
}

// A site with a protected page and its blogs' comments kept as records,
// published into a folder by the program's publisher (its files 644,
// its folders 755, all root's) and served by php as "nobody", which cannot
// write in the site's folder; in it the records' folder the site's owner
// made as the publication's notice says, in each of the modes it gives.
// Another account of the host, before the first visit and between visits,
// makes sub-folders in it under every name the scripts use or it can work
// out, renames what it may, and puts links at the names of the files the
// scripts keep there, to another site's files that the web server's user
// may write. Members log in and stay in, the blog keeps its comments, and
// nothing outside the site's records is written.
class TestOwnerRecordsFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void otherAccountGetsNothing_data();
    void otherAccountGetsNothing();
    void recordsOutliveWhatHostsDo_data();
    void recordsOutliveWhatHostsDo();

private:
    // Runs script (sh) as the other account, with arguments.
    void asOther(const QString &script, const QStringList &arguments) const;
    // What the other account does to the records' folder: folders of its
    // own at the names the scripts use or the published scripts give away,
    // links to the other site's files at the names of the log and its lock,
    // and (again) the same after renaming whatever it may rename there.
    void meddle(const QString &folder, const QString &other) const;
    QStringList publicNames(const QString &folder) const;

    QString m_previousFolder;
    GatedSite::Site m_site;
    TestAccount m_other;
    QString m_page;
};

void TestOwnerRecordsFolder::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QString error;
    QVERIFY2(m_site.build(&error), qPrintable(error));
    m_site.protectMembersPage();
    QVERIFY2(m_site.publish(&error), qPrintable(error));
    for (QString path = QDir(m_site.www()).absolutePath(); path.size() > 1;
         path = QFileInfo(path).path()) {
        const mode_t mode = OthersReading::modeOf(path);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode | 0011) == 0);
    }
    m_page = QDir(m_site.www()).entryList({QStringLiteral("*members*.html")}, QDir::Files).value(0);
    QVERIFY(!m_page.isEmpty());
    QVERIFY2(m_other.create(), qPrintable(m_other.errorString()));
    QVERIFY(m_other.uid() != 0 && m_other.gid() != UnprivilegedProcess::NobodyId);
}

void TestOwnerRecordsFolder::cleanupTestCase()
{
    m_other.remove();
    QDir::setCurrent(m_previousFolder);
}

void TestOwnerRecordsFolder::asOther(const QString &script, const QStringList &arguments) const
{
    UnprivilegedProcess other(m_other.uid(), m_other.gid());
    QVERIFY(other.run(QStringLiteral("sh"),
                      QStringList{QStringLiteral("-c"), script, QStringLiteral("sh")} + arguments));
}

QStringList TestOwnerRecordsFolder::publicNames(const QString &folder) const
{
    struct stat where = {};
    const QByteArray path = QFileInfo(folder).canonicalFilePath().toUtf8();
    if (::stat(path.constData(), &where) != 0)
        return {};
    QStringList names;
    for (int i = 0; i < 8; ++i) {
        QByteArray identity = "zu_records|" + path + '|' + QByteArray::number(quint64(where.st_dev))
                              + '|' + QByteArray::number(quint64(where.st_ino));
        if (i > 0)
            identity += '|' + QByteArray::number(i);
        names << QStringLiteral("zu_private_")
                     + QString::fromLatin1(
                         QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(32));
    }
    return names;
}

void TestOwnerRecordsFolder::meddle(const QString &folder, const QString &other) const
{
    // Whatever it may list or knows of renamed away, then its own in place.
    asOther(QStringLiteral("cd \"$1\" || exit 0; o=\"$2\"; shift 2;"
                           " for e in * .htaccess index.html; do"
                           "  [ -e \"$e\" ] || [ -L \"$e\" ] || continue;"
                           "  mv \"$e\" \"$e.gone\" 2>/dev/null || rm -rf \"$e\" 2>/dev/null; done;"
                           " for n; do mkdir -m 777 \"$n\" 2>/dev/null && chmod 777 \"$n\"; done;"
                           " for n in refused-orders.log.php refused-orders-old.log.php .htaccess; do"
                           "  ln -s \"$o\"page.html \"$n\" 2>/dev/null; done;"
                           " ln -s \"$o\"made.php refused-orders.lock.php 2>/dev/null;"
                           " ln -s \"$o\" index.html 2>/dev/null; exit 0"),
            QStringList{folder, other, QStringLiteral("gate"), QStringLiteral("sessions"),
                        QStringLiteral("keys"), QStringLiteral("limits"), QStringLiteral("blog"),
                        QStringLiteral("orders")}
                + publicNames(folder));
}

void TestOwnerRecordsFolder::otherAccountGetsNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("serversGroup");
    QTest::newRow("0730, the web server's group") << 0730 << true;
    QTest::newRow("0770, the web server's group") << 0770 << true;
    QTest::newRow("1733, every account") << 01733 << false;
    QTest::newRow("1777, every account") << 01777 << false;
}

void TestOwnerRecordsFolder::otherAccountGetsNothing()
{
    QFETCH(int, mode);
    QFETCH(bool, serversGroup);
    QTemporaryDir copy;
    QVERIFY(::chmod(QFile::encodeName(copy.path()).constData(), 0755) == 0);
    const QString site = copy.path() + QStringLiteral("/site/");
    QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), m_site.www(), site}) == 0);
    const QString folder = site + QStringLiteral("zu_private_8a1f0c3e5b7d92e4f6a0b1c2d3e4f5a6");
    const QByteArray path = QFile::encodeName(folder);
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(::chown(path.constData(), 0, serversGroup ? UnprivilegedProcess::NobodyId : 0) == 0);
    QVERIFY(::chmod(path.constData(), mode_t(mode)) == 0);
    // Another site of the host, whose files the web server's user writes.
    const QString other = copy.path() + QStringLiteral("/other/");
    QVERIFY(QDir().mkpath(other) && TestFiles::writeText(other + QStringLiteral("page.html"), "<p>Ours</p>"));
    QVERIFY(UnprivilegedProcess::handOver(other));
    const QByteArray before = stateOf(other);
    meddle(folder, other);
    // And a blog database of an earlier version's form, which the blog
    // would take in on its first request were it the web server's own.
    const QString plantedDatabase = copy.path() + QStringLiteral("/planted.sqlite");
    QString error;
    QVERIFY2(EarlierBlogDatabase::write(plantedDatabase, GatedSite::openBlog(), 0, 3, QStringLiteral("Planted"), &error),
             qPrintable(error));
    QVERIFY(::chmod(QFile::encodeName(plantedDatabase).constData(), 0644) == 0);
    asOther(QStringLiteral("cp \"$1\" \"$2/blog.sqlite\" 2>/dev/null; exit 0"), {plantedDatabase, folder});
    // Where every account may write in the folder, it did.
    struct stat planted = {};
    QCOMPARE(::lstat(QFile::encodeName(folder + QStringLiteral("/gate")).constData(), &planted) == 0
                 && planted.st_uid == m_other.uid(),
             !serversGroup);

    QTemporaryDir temporary;
    QVERIFY(::chmod(QFile::encodeName(temporary.path()).constData(), 01777) == 0);
    NobodyPhpServer server;
    QVERIFY2(server.start(site, temporary.path()), qPrintable(server.errorString()));
    const QString gate = QStringLiteral("zu_protected.php?page=") + m_page;
    const QString jar = temporary.filePath(QStringLiteral("member.txt"));
    const auto comment = [&](const QString &message) {
        return replyJson(curlRequest(
                             server.url(), QStringLiteral("zu_blog/zu_blog.php?action=post"),
                             {QStringLiteral("--data-urlencode"),
                              QStringLiteral("blog_id=") + GatedSite::openBlog(),
                              QStringLiteral("--data-urlencode"), QStringLiteral("author=Ann"),
                              QStringLiteral("--data-urlencode"), QStringLiteral("url="),
                              QStringLiteral("--data-urlencode"), QStringLiteral("message=") + message}))
            .value(QStringLiteral("success"))
            .toBool();
    };
    const auto comments = [&]() {
        const QJsonObject list = replyJson(curlRequest(
            server.url(), QStringLiteral("zu_blog/zu_blog.php?action=list&blog_id=") + GatedSite::openBlog()));
        QStringList messages;
        for (const QJsonValue &entry : list.value(QStringLiteral("comments")).toArray())
            messages << entry.toObject().value(QStringLiteral("message")).toString();
        messages.sort();
        return messages;
    };

    const Reply login = curlRequest(server.url(), gate,
                                    {QStringLiteral("--data-urlencode"),
                                     QStringLiteral("zu_password=") + GatedSite::password(),
                                     QStringLiteral("-c"), jar});
    QVERIFY2(login.status == 200, login.body.left(400).constData());
    QCOMPARE(curlRequest(server.url(), gate, {QStringLiteral("-b"), jar}).status, 200);
    QVERIFY(comment(QStringLiteral("Premier")));
    QVERIFY(comment(QStringLiteral("Second")));
    QCOMPARE(comments(), QStringList({QStringLiteral("Premier"), QStringLiteral("Second")}));

    meddle(folder, other);
    QCOMPARE(curlRequest(server.url(), gate, {QStringLiteral("-b"), jar}).status, 200);
    QCOMPARE(comments(), QStringList({QStringLiteral("Premier"), QStringLiteral("Second")}));
    QVERIFY(comment(QStringLiteral("Troisi\u00e8me")));
    QCOMPARE(comments().size(), 3);
    const QString again = temporary.filePath(QStringLiteral("again.txt"));
    QCOMPARE(curlRequest(server.url(), gate,
                         {QStringLiteral("--data-urlencode"),
                          QStringLiteral("zu_password=") + GatedSite::password(),
                          QStringLiteral("-c"), again})
                 .status,
             200);

    // Nothing went where the links lead, nor into the temporary folder:
    // the owner's folder kept everything.
    QCOMPARE(stateOf(other), before);
    QVERIFY(QDir(temporary.path()).entryList({QStringLiteral("zu_private_*")}, QDir::AllEntries).isEmpty());
    const QStringList warnings = server.takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

// What a host does to the records' folder or to the whole site, after which
// the scripts must find what they kept.
enum class HostDoes {
    // A copy with "cp -a" (name, owner, group and mode kept, a new inode)
    // put in place of the folder, as a restore from the host's backup.
    RestoreFolder,
    // The same of the whole site's folder, to its path.
    RestoreSite,
    // The site copied to another path and disk, and served from there.
    MoveSite,
    // The site published again from a new copy of its project, which drew
    // another records key.
    ChangeKey,
    // Nothing: the scripts' folder in it has the name the version before
    // gave it (from the folder's path, device and inode), and no note.
    KeepEarlierName,
};

} // namespace OwnerRecordsFolder

Q_DECLARE_METATYPE(OwnerRecordsFolder::HostDoes)

namespace OwnerRecordsFolder {

void TestOwnerRecordsFolder::recordsOutliveWhatHostsDo_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("serversGroup");
    QTest::addColumn<HostDoes>("does");
    QTest::addColumn<QString>("name");
    const QString name = QStringLiteral("zu_private_5e0c1a9b7d3f42e68a0b1c2d3e4f5a6b");
    const QList<QPair<const char *, HostDoes>> doings{
        {"folder restored", HostDoes::RestoreFolder},
        {"site restored", HostDoes::RestoreSite},
        {"site moved", HostDoes::MoveSite},
        {"key changed", HostDoes::ChangeKey},
        {"named by the version before", HostDoes::KeepEarlierName}};
    for (const auto &[what, does] : doings) {
        QTest::addRow("0730, the web server's group, %s", what) << 0730 << true << does << name;
        QTest::addRow("1733, every account, %s", what) << 01733 << false << does << name;
        QTest::addRow("0770, the web server's group, %s", what) << 0770 << true << does << name;
    }
    // As an owner may type the name's digits.
    QTest::newRow("1733, upper-case digits, folder restored")
        << 01733 << false << HostDoes::RestoreFolder
        << QStringLiteral("zu_private_") + name.mid(11).toUpper();
}

// The records' folder the owner made as the publication's notice says,
// served by php as "nobody": a member logs in and the blog takes comments;
// then the host restores the folder or the site from a copy, moves the
// site, or the site gets another records key. The comments are all there,
// and the member is still logged in (after a move, the comments at least).
void TestOwnerRecordsFolder::recordsOutliveWhatHostsDo()
{
    QFETCH(int, mode);
    QFETCH(bool, serversGroup);
    QFETCH(HostDoes, does);
    QFETCH(QString, name);
    QTemporaryDir copy;
    QVERIFY(::chmod(QFile::encodeName(copy.path()).constData(), 0755) == 0);
    QString site = copy.path() + QStringLiteral("/site/");
    QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), m_site.www(), site}) == 0);
    const QByteArray path = QFile::encodeName(site + name);
    QVERIFY(QDir().mkdir(site + name));
    QVERIFY(::chown(path.constData(), 0, serversGroup ? UnprivilegedProcess::NobodyId : 0) == 0);
    QVERIFY(::chmod(path.constData(), mode_t(mode)) == 0);
    QTemporaryDir temporary;
    QVERIFY(::chmod(QFile::encodeName(temporary.path()).constData(), 01777) == 0);
    const QString gate = QStringLiteral("zu_protected.php?page=") + m_page;
    const QString jar = temporary.filePath(QStringLiteral("member.txt"));
    auto server = std::make_unique<NobodyPhpServer>();
    const auto comments = [&server]() {
        const QJsonObject list = replyJson(curlRequest(
            server->url(), QStringLiteral("zu_blog/zu_blog.php?action=list&blog_id=") + GatedSite::openBlog()));
        QStringList messages;
        for (const QJsonValue &entry : list.value(QStringLiteral("comments")).toArray())
            messages << entry.toObject().value(QStringLiteral("message")).toString();
        messages.sort();
        return messages;
    };
    QVERIFY2(server->start(site, temporary.path()), qPrintable(server->errorString()));
    const Reply login = curlRequest(server->url(), gate,
                                    {QStringLiteral("--data-urlencode"),
                                     QStringLiteral("zu_password=") + GatedSite::password(),
                                     QStringLiteral("-c"), jar});
    QVERIFY2(login.status == 200, login.body.left(400).constData());
    QStringList posted;
    for (int i = 0; i < 3; ++i) {
        posted << QStringLiteral("Commentaire %1").arg(i);
        const QJsonObject answer = replyJson(curlRequest(
            server->url(), QStringLiteral("zu_blog/zu_blog.php?action=post"),
            {QStringLiteral("--data-urlencode"), QStringLiteral("blog_id=") + GatedSite::openBlog(),
             QStringLiteral("--data-urlencode"), QStringLiteral("author=Ann"),
             QStringLiteral("--data-urlencode"), QStringLiteral("url="),
             QStringLiteral("--data-urlencode"), QStringLiteral("message=") + posted.last()}));
        QVERIFY2(answer.value(QStringLiteral("success")).toBool(),
                 QJsonDocument(answer).toJson().constData());
    }
    QCOMPARE(comments(), posted);
    server->stop();

    // The copy exists beside the original before it takes its place: its
    // inode is another.
    struct stat before = {};
    QVERIFY(::stat(path.constData(), &before) == 0);
    const auto restore = [](const QString &from, const QString &to) {
        const QString aside = to + QStringLiteral(".restored");
        return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, aside}) == 0
               && QDir(from).removeRecursively() && QDir().rename(aside, to);
    };
    switch (does) {
    case HostDoes::RestoreFolder:
        QVERIFY(restore(site + name, site + name));
        break;
    case HostDoes::RestoreSite:
        QVERIFY(restore(QDir::cleanPath(site), QDir::cleanPath(site)));
        break;
    case HostDoes::MoveSite: {
        const QString moved = copy.path() + QStringLiteral("/hosts/other/site/");
        QVERIFY(QDir().mkpath(QFileInfo(QDir::cleanPath(moved)).path()));
        QVERIFY(restore(QDir::cleanPath(site), QDir::cleanPath(moved)));
        site = moved;
        break;
    }
    case HostDoes::KeepEarlierName: {
        const QStringList made = QDir(site + name).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
        QCOMPARE(made.size(), 1);
        const QString root = QFileInfo(site).canonicalFilePath() + QLatin1Char('/') + name;
        const QByteArray key = TestFiles::readText(site + QStringLiteral(".htZuPrivateKey.php"))
                                   .trimmed().split('\n').last();
        const QByteArray identity = "zu_records|" + QFile::encodeName(root) + '|'
                                    + QByteArray::number(quint64(before.st_dev)) + '|'
                                    + QByteArray::number(quint64(before.st_ino));
        const QString earlier = QStringLiteral("zu_private_")
                                + QString::fromLatin1(QMessageAuthenticationCode::hash(
                                                          identity, key, QCryptographicHash::Sha256)
                                                          .toHex()
                                                          .left(32));
        QVERIFY(QDir(site + name).rename(made.first(), earlier));
        QVERIFY(QFile::remove(site + name + QStringLiteral("/zu_records_folder.php")));
        break;
    }
    case HostDoes::ChangeKey: {
        const QString key = site + QStringLiteral(".htZuPrivateKey.php");
        const QByteArray text = TestFiles::readText(key);
        QVERIFY(text.size() > 65);
        QVERIFY(TestFiles::writeText(key, text.left(text.size() - 65) + QByteArray(64, 'c') + '\n'));
        QVERIFY(::chmod(QFile::encodeName(key).constData(), 0644) == 0);
        break;
    }
    }
    struct stat after = {};
    QVERIFY(::stat(QFile::encodeName(site + name).constData(), &after) == 0);
    QCOMPARE(after.st_ino != before.st_ino,
             does != HostDoes::ChangeKey && does != HostDoes::KeepEarlierName);
    QCOMPARE(OthersReading::modeOf(site + name), mode_t(mode));

    server = std::make_unique<NobodyPhpServer>();
    QVERIFY2(server->start(site, temporary.path()), qPrintable(server->errorString()));
    QCOMPARE(comments(), posted);
    if (does != HostDoes::MoveSite)
        QCOMPARE(curlRequest(server->url(), gate, {QStringLiteral("-b"), jar}).status, 200);
    // Everything lies in the owner's folder still: one folder of the web
    // server's user's own, nothing in the temporary folder.
    QCOMPARE(QDir(site + name).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs).size(), 1);
    QVERIFY(QDir(temporary.path()).entryList({QStringLiteral("zu_private_*")}, QDir::AllEntries).isEmpty());
    const QStringList warnings = server->takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

} // namespace OwnerRecordsFolder

using OwnerRecordsFolder::TestOwnerRecordsFolder;
QUILLORA_TEST_MAIN(TestOwnerRecordsFolder)
#include "tst_ownerrecordsfolder.moc"
