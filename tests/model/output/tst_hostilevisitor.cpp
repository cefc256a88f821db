/*
 * Publishes one site with a protected page, serves it with php's own server and checks over curl
 * what a stranger and a logged-in member are given. initTestCase publishes, starts the server and
 * logs in once, leaving the session in a cookie jar that asMember() sends with its requests. The
 * tests share that site, server and jar, and some change the site: they post comments, copy files
 * into it or publish again. init() clears the scripts' records of visitors between tests, but
 * comments stay. Expected bytes come from m_site.membersFiles, so a reply is compared with the
 * file published and not merely with its status.
 */
#include "model/output/gateaddressforms.h"
#include "model/output/gatedsite.h"

#include "support/curlrequest.h"
#include "support/discardingsendmail.h"
#include "support/generationrun.h"
#include "support/nginxserver.h"
#include "support/phpwebserver.h"
#include "support/testprogram.h"

#include "model/output/protectedpagesgate.h"
#include "publishing/vfs/partfilenames.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QtTest>

namespace HostileVisitor {

using namespace GateAddressForms;

using Reply = CurlReply;

// The addresses of the pictures an album's first screen shows in a
// document, as the browser reads them: each thumbnail's link and picture,
// or the first slide.
QStringList firstScreenAddresses(const QByteArray &document)
{
    // The class must be the first attribute after the tag name, and the match ends at the first
    // ">", so the captured text is one opening tag and never its content.
    static const QRegularExpression element(
        QStringLiteral("<(?:a|img) class=\"zu-gallery-(?:thumb-link|thumb|slide)\\b[^>]*>"));
    static const QRegularExpression address(QStringLiteral("\\b(?:href|src)=\"([^\"]*)\""));
    QStringList found;
    QRegularExpressionMatchIterator elements = element.globalMatch(QString::fromUtf8(document));
    while (elements.hasNext()) {
        QRegularExpressionMatchIterator addresses = address.globalMatch(elements.next().captured());
        // The attribute is still HTML text here: "a.png?x=1&amp;y=2" has to become
        // "a.png?x=1&y=2", or the request would ask for another address than a browser does.
        while (addresses.hasNext())
            found << QTextDocumentFragment::fromHtml(addresses.next().captured(1)).toPlainText();
    }
    return found;
}

QJsonObject json(const Reply &reply)
{
    // A body that is not a JSON object gives an empty object, whose "success" reads as false and
    // whose "count" is missing. The blog tests rely on this: an error page counts as a refusal.
    return QJsonDocument::fromJson(reply.body).object();
}

// A hostile visitor of a published site with a protected page, served by
// php's own server through the site's router (and by nginx with the rule
// of the hosting notes, where nginx is installed): whatever name or
// address it asks for, it gets none of the page's pictures, files, albums
// and template, nor its blog; a logged-in member gets every one of them,
// byte for byte, at the addresses the page names.
class TestHostileVisitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt runs this before each test function and, for one with data, before each of its rows.
    void init();
    // Qt runs the slots in the order they are declared here, each with the rows of the _data slot
    // of its name. A test therefore meets the comments and files that those above it left in the
    // site.
    void strangerGetsNoFileOfTheMembers_data();
    void strangerGetsNoFileOfTheMembers();
    void memberGetsEveryFileThePageNames_data();
    void memberGetsEveryFileThePageNames();
    void memberSeesTheAlbumsFirstScreen_data();
    void memberSeesTheAlbumsFirstScreen();
    void openFilesStayOpen();
    void strangerNeitherReadsCountsNorPostsToTheMembersBlog();
    void memberReadsAndPostsToTheMembersBlog();
    void blogNoPageNamesAnswersNothing_data();
    void blogNoPageNamesAnswersNothing();
    void gateHoldsNoDigest();
    void gateOfBeforeHandsItsDigestOn();
    void leftoverPartFilesAreRefused_data();
    void leftoverPartFilesAreRefused();
    void storedCopiesAnswerAlikeForEveryName();
    void republishedUnchangedKeepsEveryFileBehindTheGate();
    void nginxRuleRefusesTheSame();

private:
    Reply get(const QString &path, const QStringList &extra = {}) const
    {
        return curlRequest(m_php.url(), path, extra);
    }
    Reply asMember(const QString &path, const QStringList &extra = {}) const
    {
        // curl takes the value after -b as a file to read cookies from only if it holds no "=", so
        // the jar's path must not contain one. The option reads the jar without writing it, and
        // each request starts from the login made in initTestCase.
        return get(path, QStringList{QStringLiteral("-b"), m_jar} + extra);
    }
    // The published file names of the members' page, in each language.
    QStringList membersDocuments() const;
    Reply blog(const QString &query, const QStringList &extra = {}) const
    {
        // The query goes into the address as it stands, so a caller encodes what needs encoding.
        // What extra adds, such as form fields or a cookie, goes to curl as options.
        return get(QStringLiteral("zu_blog/zu_blog.php?") + query, extra);
    }
    Reply post(const QString &blogId, const QString &message, const QStringList &extra = {}) const;
    // Forgets what the site's scripts kept of visitors of kind.
    void forget(const QString &kind) const;

    QString m_previousFolder;
    GatedSite::Site m_site;
    // Declared after m_site, so it is destroyed before it: the server object goes first, then the
    // site it serves.
    PhpWebServer m_php;
    // Path of curl's cookie file, written by the login in initTestCase and read by requests made
    // as a member. It is empty until the server runs.
    QString m_jar;
};

void TestHostileVisitor::initTestCase()
{
    // The page libraries and the site's scripts come from the installation
    // data of this build.
    m_previousFolder = QDir::currentPath();
    // The working folder belongs to the whole process, so the former one is kept above and put
    // back in cleanupTestCase.
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QString error;
    QVERIFY2(m_site.publishOpenThenProtect(&error), qPrintable(error));
    QVERIFY2(m_site.publish(&error), qPrintable(error));

    // Mail leaves nowhere.
    QVERIFY2(m_php.start(m_site.www(), m_site.www() + QStringLiteral("zu_router.php"),
                         {DiscardingSendmail::phpSetting()}),
             qPrintable(m_php.errorString()));
    m_jar = m_site.folder.dir.path() + QStringLiteral("/member.txt");
    // value(0) gives an empty string when no page matches. The check that follows stops the run
    // there, before a login is tried for a page without a name.
    const QString page = membersDocuments().value(0);
    QVERIFY(!page.isEmpty());
    // --data-urlencode turns the request into a POST and encodes what follows the first "=", so
    // the password may hold any character. -c writes the cookies of the reply to the jar, which
    // later requests hand back with -b.
    const Reply login = get(QStringLiteral("zu_protected.php?page=") + page,
                            {QStringLiteral("--data-urlencode"),
                             QStringLiteral("zu_password=") + GatedSite::password(),
                             QStringLiteral("-c"), m_jar});
    QCOMPARE(login.status, 200);
}

void TestHostileVisitor::cleanupTestCase()
{
    m_php.stop();
    QDir::setCurrent(m_previousFolder);
}

void TestHostileVisitor::init()
{
    // Each test comes from a visitor of its own.
    forget(QStringLiteral("limits"));
    // The login of initTestCase still works after this, as the member tests show, so nothing it
    // rests on may be kept under these two folders.
    forget(QStringLiteral("gate"));
}

void TestHostileVisitor::forget(const QString &kind) const
{
    // The private folder's name has an ending not known here, so it is searched for; each folder
    // that matches is treated.
    const QStringList found =
        QDir(m_site.www()).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
    // A folder that has no entry of this kind yet is no error: removing a missing folder does
    // nothing.
    for (const QString &folder : found)
        QDir(m_site.www() + folder + QLatin1Char('/') + kind).removeRecursively();
}

QStringList TestHostileVisitor::membersDocuments() const
{
    QStringList pages;
    // QDir sorts by name unless told otherwise, so value(0) of the result names the same page in
    // each test as long as the site's pages stay the same.
    for (const QString &name : QDir(m_site.www()).entryList({QStringLiteral("*members*.html")},
                                                            QDir::Files))
        pages << name;
    return pages;
}

Reply TestHostileVisitor::post(const QString &blogId, const QString &message,
                               const QStringList &extra) const
{
    // The action travels in the address and the fields in the POST body. Each field is encoded
    // after its first "=", so accents and spaces in a message arrive unchanged. The url field is
    // sent empty, and extra comes last, usually with the member's cookie.
    return blog(QStringLiteral("action=post"),
                QStringList{QStringLiteral("--data-urlencode"),
                            QStringLiteral("blog_id=") + blogId,
                            QStringLiteral("--data-urlencode"), QStringLiteral("author=Eve"),
                            QStringLiteral("--data-urlencode"), QStringLiteral("url="),
                            QStringLiteral("--data-urlencode"),
                            QStringLiteral("message=") + message}
                    + extra);
}

void TestHostileVisitor::strangerGetsNoFileOfTheMembers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    for (const GatedSite::File &file : qAsConst(m_site.membersFiles)) {
        // One row for each file and each way of writing its address. The label joins both, so a
        // failing row tells which spelling got through.
        for (const auto &form : addressForms(file.name))
            QTest::newRow(qPrintable(file.name + QStringLiteral(", ") + form.first))
                << file.name << form.second;
    }
}

void TestHostileVisitor::strangerGetsNoFileOfTheMembers()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    // The row carries only the name; the expected bytes are looked up again in the published list,
    // and a name missing there fails at the next check instead of reading past the end.
    const auto file = std::find_if(m_site.membersFiles.cbegin(), m_site.membersFiles.cend(),
                                   [&name](const GatedSite::File &f) { return f.name == name; });
    QVERIFY(file != m_site.membersFiles.cend());
    const Reply reply = get(path);
    // Either refusal will do, as long as it is one: a 200 with an error text, or a redirect,
    // fails.
    QVERIFY2(reply.status == 403 || reply.status == 404,
             qPrintable(QStringLiteral("%1: %2").arg(path, QString::number(reply.status))));
    // The status alone would not show a refusal that still sends the file, so the body must not
    // hold its beginning either. left(64) gives the whole content of a shorter file, so small
    // files are covered too.
    QVERIFY2(!reply.body.contains(file->bytes.left(64)), qPrintable(path));
    // Nothing of it is left where a server hands files out either.
    QVERIFY2(!QFileInfo::exists(m_site.www() + name), qPrintable(name));
}

void TestHostileVisitor::memberGetsEveryFileThePageNames_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("name");
    // Each language's page is paired with each file: a file reachable from one translation but not
    // named in another fails in the row of that other page.
    for (const QString &document : membersDocuments()) {
        for (const GatedSite::File &file : qAsConst(m_site.membersFiles))
            QTest::newRow(qPrintable(document + QStringLiteral(", ") + file.name))
                << document << file.name;
    }
}

void TestHostileVisitor::memberGetsEveryFileThePageNames()
{
    QFETCH(QString, document);
    QFETCH(QString, name);
    const auto file = std::find_if(m_site.membersFiles.cbegin(), m_site.membersFiles.cend(),
                                   [&name](const GatedSite::File &f) { return f.name == name; });
    QVERIFY(file != m_site.membersFiles.cend());
    const Reply page = asMember(QStringLiteral("zu_protected.php?page=") + document);
    QCOMPARE(page.status, 200);
    // Maps the name of a file, or of an album's folder, to the gate address the page gives for it.
    // The address is taken from the page and not built here, so the test asks for what the page
    // really names.
    const QMap<QString, QString> addresses = gateAddresses(page.body);
    QString address = addresses.value(name);
    // An album's script asks for its files after the folder's address, as
    // a browser writes a name it is given.
    for (const TrelmDataPhotoAlbum *album : qAsConst(m_site.albums)) {
        // For an album folder "album/" and the file "album/a b.png", chop leaves "album", and
        // mid(6) gives "a b.png" to append, encoded, to the folder's address. Comparing with the
        // slash keeps "album2/x.png" out of "album". Without the contains() check, a folder the
        // page does not name would give an address made of the slash and the file alone.
        QString folder = album->imageFolder();
        folder.chop(1);
        if (address.isEmpty() && name.startsWith(folder + QLatin1Char('/')) && addresses.contains(folder))
            address = addresses.value(folder) + QLatin1Char('/')
                      + encoded(name.mid(folder.size() + 1), true, "/+'()");
    }
    QVERIFY2(!address.isEmpty(),
             qPrintable(QStringLiteral("%1 names no gate address of %2 (%3)")
                            .arg(document, name, QStringList(addresses.keys()).join(QLatin1Char(' ')))));
    const Reply member = asMember(address);
    QVERIFY2(member.status == 200, qPrintable(QStringLiteral("%1: %2").arg(address, QString::number(member.status))));
    QCOMPARE(member.body, file->bytes);
    // Saved under its own name, not the gate's: encoded, and as ASCII for
    // the browsers that read no other.
    static const QRegularExpression disposition(
        QStringLiteral("\r\nContent-Disposition: inline; filename=\"([ !#$&-\\[\\]-~]*)\"; "
                       "filename\\*=UTF-8''([A-Za-z0-9%._~-]+)\r\n"));
    // The pattern asks for the whole header line, from line break to line break. Its plain name
    // may hold printable ASCII except the quote, the percent sign and the backslash. Reading the
    // headers as Latin-1 keeps one character for each byte, so a raw accent in the header is seen
    // and does not match.
    const QRegularExpressionMatch named = disposition.match(QString::fromLatin1(member.headers));
    QVERIFY2(named.hasMatch(), member.headers.constData());
    // For a name without a slash lastIndexOf gives -1, and mid(0) keeps the whole name.
    const QString leaf = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    QCOMPARE(QUrl::fromPercentEncoding(named.captured(2).toLatin1()), leaf);
    // The ASCII name has one character for each UTF-8 byte of the real one: "é.png" is 5
    // characters but 6 bytes, so its plain form must be 6 long.
    QCOMPARE(named.captured(1).size(), leaf.toUtf8().size());
    // The gate shows it to a member only.
    QCOMPARE(get(address).status, 403);
}

void TestHostileVisitor::memberSeesTheAlbumsFirstScreen_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("folder");
    // The members' album on the page, the template's through its frame;
    // both show a picture whose name holds an accent.
    for (const QString &document : membersDocuments()) {
        // Each page is paired with each album, so an album missing from one translation's first
        // screen fails by itself.
        for (const TrelmDataPhotoAlbum *album : qAsConst(m_site.albums))
            QTest::newRow(qPrintable(document + QStringLiteral(", ") + album->imageFolder()))
                << document << album->imageFolder();
    }
}

void TestHostileVisitor::memberSeesTheAlbumsFirstScreen()
{
    QFETCH(QString, document);
    QFETCH(QString, folder);
    const Reply page = asMember(QStringLiteral("zu_protected.php?page=") + document);
    QCOMPARE(page.status, 200);
    const QString gate = QStringLiteral("zu_protected.php?file=");
    // Counts the pictures of this album that were found. A page showing none would otherwise run
    // through the loop without a single check and pass.
    int shown = 0;
    for (const QString &address : firstScreenAddresses(page.body)) {
        const bool gated = address.startsWith(gate);
        // Brings both kinds of address to a published file name: the gate's prefix is cut off if
        // there is one, then the percent codes are decoded.
        QString name = QUrl::fromPercentEncoding((gated ? address.mid(gate.size()) : address).toUtf8());
        // Drops a query after the name. Without a "?" indexOf gives -1, and left(-1) keeps the
        // whole string.
        name = name.left(name.indexOf(QLatin1Char('?')));
        // The page also shows pictures of the other album; those belong to another row.
        if (!name.startsWith(folder))
            continue;
        ++shown;
        // Every picture of a protected album is asked of the gate.
        QVERIFY2(gated, qPrintable(address));
        const auto file = std::find_if(m_site.membersFiles.cbegin(), m_site.membersFiles.cend(),
                                       [&name](const GatedSite::File &f) { return f.name == name; });
        QVERIFY2(file != m_site.membersFiles.cend(), qPrintable(name));
        const Reply member = asMember(address);
        QVERIFY2(member.status == 200,
                 qPrintable(QStringLiteral("%1: %2").arg(address, QString::number(member.status))));
        QCOMPARE(member.body, file->bytes);
    }
    // At least a thumbnail's link and picture.
    QVERIFY2(shown >= 2, qPrintable(QString::number(shown)));
}

void TestHostileVisitor::openFilesStayOpen()
{
    // What the open page shows, and the picture both pages show, stay at
    // their public names for everyone.
    for (const QString &name : {QStringLiteral("partag\u00e9.png"),
                                QStringLiteral("ouvert \u00e9t\u00e9.png"),
                                QStringLiteral("zu_files/horaires ouverts.pdf"),
                                QStringLiteral("zu_files/a b.pdf")}) {
        // Asked without the cookie, since these files must reach a visitor who never logged in.
        const Reply reply = get(encoded(name));
        QVERIFY2(reply.status == 200, qPrintable(name));
        QCOMPARE(reply.body, TestFiles::readText(m_site.www() + name));
    }
    const Reply page = asMember(QStringLiteral("zu_protected.php?page=") + membersDocuments().value(0));
    // The quote right before the name shows that the page asks for the picture at its public
    // address and not through the gate. Both ways of encoding the accent are accepted, and the
    // closing quote is left out so that something may follow the name.
    QVERIFY(page.body.contains(("src=\"" + encoded(QStringLiteral("partag\u00e9.png"))).toUtf8())
            || page.body.contains(("src=\"" + encoded(QStringLiteral("partag\u00e9.png"), false)).toUtf8()));
}

void TestHostileVisitor::strangerNeitherReadsCountsNorPostsToTheMembersBlog()
{
    // A member's comment is there to be read.
    QVERIFY(json(post(GatedSite::membersBlog(), QStringLiteral("Entre nous"),
                      {QStringLiteral("-b"), m_jar}))
                .value(QStringLiteral("success"))
                .toBool());
    // The member's post above came from the same machine as the requests below. What it left under
    // "limits" could refuse them for another reason than the missing login.
    forget(QStringLiteral("limits"));
    const QString id = QStringLiteral("blog_id=") + GatedSite::membersBlog();
    for (const QString &query : {QStringLiteral("action=list&") + id,
                                 QStringLiteral("action=count&") + id}) {
        const Reply reply = blog(query);
        QVERIFY2(!json(reply).value(QStringLiteral("success")).toBool(), reply.body.constData());
        QVERIFY(!reply.body.contains("Entre nous"));
        QVERIFY(!reply.body.contains("\"count\""));
    }
    const Reply posted = post(GatedSite::membersBlog(), QStringLiteral("Intrus"));
    QVERIFY2(!json(posted).value(QStringLiteral("success")).toBool(), posted.body.constData());
    // The refusal's reply does not tell whether the comment was stored all the same, so the list
    // is read as a member, who would see it.
    const Reply list = blog(QStringLiteral("action=list&") + id, {QStringLiteral("-b"), m_jar});
    QVERIFY(!list.body.contains("Intrus"));
    // A forged cookie is no login.
    const Reply forged = blog(QStringLiteral("action=list&") + id,
                              {QStringLiteral("-b"), QStringLiteral("zu_protected_session=1.")
                                                         + QString(64, QLatin1Char('a'))
                                                         + QLatin1Char('.')
                                                         + QString(64, QLatin1Char('b'))});
    // The value given to -b above holds an "=", so curl sends it as the cookie itself and does not
    // look for a file of that name.
    QVERIFY(!json(forged).value(QStringLiteral("success")).toBool());
}

void TestHostileVisitor::memberReadsAndPostsToTheMembersBlog()
{
    const QStringList cookie{QStringLiteral("-b"), m_jar};
    const QString id = QStringLiteral("blog_id=") + GatedSite::membersBlog();
    // A missing count reads as -1 and fails the next check, while a blog without comments gives a
    // valid 0. The starting number is read because other tests post to this blog too: with 1
    // comment before, 2 are expected after.
    const int before = json(blog(QStringLiteral("action=count&") + id, cookie))
                           .value(QStringLiteral("count"))
                           .toInt(-1);
    QVERIFY(before >= 0);
    const Reply posted = post(GatedSite::membersBlog(), QStringLiteral("Bonjour les membres"), cookie);
    QVERIFY2(json(posted).value(QStringLiteral("success")).toBool(), posted.body.constData());
    QCOMPARE(json(blog(QStringLiteral("action=count&") + id, cookie)).value(QStringLiteral("count")).toInt(),
             before + 1);
    const Reply list = blog(QStringLiteral("action=list&") + id, cookie);
    QVERIFY2(json(list).value(QStringLiteral("success")).toBool(), list.body.constData());
    QVERIFY(list.body.contains("Bonjour les membres"));
    // The open blog answers everyone, as ever.
    const QString open = QStringLiteral("blog_id=") + GatedSite::openBlog();
    QVERIFY(json(post(GatedSite::openBlog(), QStringLiteral("Public"))).value(QStringLiteral("success")).toBool());
    QVERIFY(blog(QStringLiteral("action=list&") + open).body.contains("Public"));
    QVERIFY(json(blog(QStringLiteral("action=count&") + open)).value(QStringLiteral("count")).toInt() >= 1);
}

void TestHostileVisitor::blogNoPageNamesAnswersNothing_data()
{
    QTest::addColumn<QString>("query");
    // Two actions and four ids give eight rows. The ids go into the query unencoded, so a closing
    // parenthesis reaches the script as written.
    for (const char *action : {"list", "count"}) {
        for (const char *blog : {"nulle-part", "MEMBRES", "ouvert)", "membres)"})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(action), QLatin1String(blog))))
                << QStringLiteral("action=%1&blog_id=%2").arg(QLatin1String(action), QLatin1String(blog));
    }
}

void TestHostileVisitor::blogNoPageNamesAnswersNothing()
{
    QFETCH(QString, query);
    // A comment kept for a blog no page names (one removed since), in the
    // database of an earlier version, which the blog takes in.
    const QString folder = QDir(m_site.www()).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs).value(0);
    QVERIFY(!folder.isEmpty());
    // Needs the sqlite3 program in the path. This runs again for each row on the same site, so the
    // table may be there already, and each run adds one more comment.
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {m_site.www() + folder + QStringLiteral("/blog.sqlite"),
                  QStringLiteral("CREATE TABLE IF NOT EXISTS zu_blog_comments (id INTEGER PRIMARY KEY"
                                 " AUTOINCREMENT, blog_id VARCHAR(100) NOT NULL, author VARCHAR(100)"
                                 " NOT NULL, url VARCHAR(200) NOT NULL, message TEXT NOT NULL,"
                                 " created INTEGER NOT NULL, visible INTEGER NOT NULL DEFAULT 1);"
                                 " INSERT INTO zu_blog_comments (blog_id, author, url, message, created)"
                                 " VALUES ('nulle-part', 'Ann', '', 'Ancien secret', 1);")});
    // Also false when the program could not be started, so a missing sqlite3 fails here and not
    // later as a puzzling reply.
    QVERIFY(sqlite.waitForFinished(20000));
    QCOMPARE(sqlite.exitCode(), 0);
    // First as a stranger, then with the member's cookie: a login to the protected page does not
    // open a blog that no page names.
    for (const QStringList &cookie : {QStringList(), QStringList{QStringLiteral("-b"), m_jar}}) {
        const Reply reply = blog(query, cookie);
        QVERIFY2(!json(reply).value(QStringLiteral("success")).toBool(), reply.body.constData());
        QVERIFY(!reply.body.contains("Ancien secret"));
    }
}

void TestHostileVisitor::gateHoldsNoDigest()
{
    // The gate's script is what a cut upload leaves beside it, under a
    // name a server may hand out as text: no digest is in it.
    const QByteArray gate = TestFiles::readText(m_site.www() + ProtectedPagesGate::gateFileName());
    // An empty text would pass both searches below without having been looked at.
    QVERIFY(!gate.isEmpty());
    QVERIFY(!gate.contains("$2y$"));
    // bcrypt digests begin with "$2a$", "$2b$" or "$2y$" depending on what made them; the pattern
    // covers all three.
    QVERIFY(!QRegularExpression(QStringLiteral("\\$2[aby]\\$")).match(QString::fromLatin1(gate)).hasMatch());
}

// A gate of before held its digest itself: published again, the digest
// goes to the gate's folder as it was, and the logins made with it go on.
void TestHostileVisitor::gateOfBeforeHandsItsDigestOn()
{
    WebProject &project = m_site.folder.project;
    WebProject::setCurrent(&project);
    // A failing check returns from the function at once, so the guard, and not a last line, makes
    // sure that the project does not stay current for later tests.
    const auto noLongerCurrent = qScopeGuard([] { WebProject::setCurrent(nullptr); });
    const QString output = project.projectContext().distantFolder();
    const QString gate = output + ProtectedPagesGate::gateFileName();
    const QString kept = output + ProtectedPagesGate::digestFileName();
    // Read before anything is changed: this is the value that must come back after the generation.
    const QString digest = ProtectedPagesGate::digestOf(TestFiles::readText(kept));
    QVERIFY2(digest.startsWith(QLatin1String("$2y$")), qPrintable(digest));
    QByteArray before = TestFiles::readText(gate);
    // indexOf gives -1 when the gate has no such line, and the check stops before the insertion.
    // The digest goes in as a PHP statement of its own, just ahead of this one.
    const int settings = before.indexOf("$zuFolders = ");
    QVERIFY(settings > 0);
    before.insert(settings, "$zuDigest = '" + digest.toLatin1() + "';\n");
    QVERIFY(TestFiles::writeText(gate, before));
    // With its own file gone, the digest is left only in the gate's script, so the generation has
    // no other place to take it from.
    QVERIFY(QFile::remove(kept));

    GenerationRun run(&project, output);
    QVERIFY(run.generate());
    // A bcrypt digest made afresh from the same password has a new random salt and would differ.
    // Equality therefore shows that the old one was carried over.
    QCOMPARE(ProtectedPagesGate::digestOf(TestFiles::readText(kept)), digest);
    QVERIFY(!TestFiles::readText(gate).contains("$2y$"));
}

void TestHostileVisitor::leftoverPartFilesAreRefused_data()
{
    QTest::addColumn<QString>("source");
    // The name the leftover has in the site's folder.
    QTest::addColumn<QString>("left");
    // The address asked for. It differs from the name on disk where a row tries another spelling
    // of it, such as "%2E" for the dot.
    QTest::addColumn<QString>("path");
    const QString gate = ProtectedPagesGate::gateFileName();
    const QString page = QStringLiteral("index.html");
    const QString form = QStringLiteral("trelm_members.html");
    const QString settings = QStringLiteral(".htZuGlobalFunction.php");
    const QString part = QStringLiteral(".quillora-part");
    const QString aside = QStringLiteral(".quillora-old");
    // The names earlier versions gave every file.
    QTest::newRow("the gate's") << gate << gate + part << gate + part;
    QTest::newRow("the gate's, escaped dot") << gate << gate + part << gate + QStringLiteral("%2Equillora-part");
    QTest::newRow("the gate's, two slashes") << gate << gate + part << QStringLiteral("/") + gate + part;
    QTest::newRow("the gate's, set aside") << gate << gate + aside << gate + aside;
    QTest::newRow("a page's") << page << page + part << page + part;
    QTest::newRow("a page's, trailing dot") << page << page + part << page + part + QStringLiteral(".");
    QTest::newRow("a page's, set aside") << page << page + aside << page + aside;
    QTest::newRow("a protected page's") << form << form + part << form + part;
    QTest::newRow("the settings'") << settings << settings + part << settings + part;
    // A PHP file's names of today, which end in ".php".
    QTest::newRow("the gate's, today") << gate << PartFileNames::part(gate) << PartFileNames::part(gate);
    QTest::newRow("the gate's, today, escaped dot")
        << gate << PartFileNames::part(gate)
        << PartFileNames::part(gate).replace(QStringLiteral(".php"), QStringLiteral("%2Ephp"));
    QTest::newRow("the gate's, today, set aside")
        << gate << PartFileNames::aside(gate) << PartFileNames::aside(gate);
    QTest::newRow("the settings', today") << settings << PartFileNames::part(settings)
                                          << PartFileNames::part(settings);
    // A server's upload's, under its mark.
    const QString mark = PartFileNames::uploadMark();
    // The mark was taken once above, so the name put on disk and the one asked for agree within
    // each of these rows.
    QTest::newRow("the gate's, marked") << gate << PartFileNames::part(gate, mark)
                                        << PartFileNames::part(gate, mark);
    QTest::newRow("a page's, marked") << page << PartFileNames::part(page, mark)
                                      << PartFileNames::part(page, mark);
    QTest::newRow("the settings', marked") << settings << PartFileNames::part(settings, mark)
                                           << PartFileNames::part(settings, mark);
}

void TestHostileVisitor::leftoverPartFilesAreRefused()
{
    QFETCH(QString, source);
    QFETCH(QString, left);
    QFETCH(QString, path);
    // What a cut upload leaves: the file's whole text under its part name.
    const QString copy = m_site.www() + left;
    // QFile::copy refuses to overwrite, so a copy still there from another row would fail here.
    // The guard on the next line removes it however the test ends.
    QVERIFY(QFile::copy(m_site.www() + source, copy));
    const auto removed = qScopeGuard([&copy] { QFile::remove(copy); });
    const Reply reply = get(path);
    // The status matters for names ending in ".php": a server that ran such a copy would answer
    // without showing its source, and the text checks below would not notice.
    QVERIFY2(reply.status == 403 || reply.status == 404,
             qPrintable(QStringLiteral("%1: %2").arg(path, QString::number(reply.status))));
    QVERIFY(!reply.body.contains("<?php"));
    QVERIFY(!reply.body.contains("$2y$"));
}

void TestHostileVisitor::storedCopiesAnswerAlikeForEveryName()
{
    // A kept name and one the gate never kept answer a stranger alike.
    QSet<int> statuses;
    QStringList paths;
    for (const GatedSite::File &file : qAsConst(m_site.membersFiles))
        paths << ProtectedPagesGate::storedFileName(file.name);
    // Added to the stored names of real files: a file that was never published, the folders
    // themselves, their .htaccess, and the stored content of a page that exists and of one that
    // does not.
    paths << ProtectedPagesGate::storedFileName(QStringLiteral("never kept.png"))
          << QStringLiteral("zu_protected/files/") << QStringLiteral("zu_protected/")
          << QStringLiteral("zu_protected/.htaccess")
          << ProtectedPagesGate::contentFileName(membersDocuments().value(0))
          << ProtectedPagesGate::contentFileName(QStringLiteral("trelm_nowhere_fr.html"));
    for (const QString &path : qAsConst(paths)) {
        const Reply reply = get(path);
        statuses.insert(reply.status);
        // These letters stand in the signature at the start of a PNG file, so a picture sent along
        // with a refusal is noticed.
        QVERIFY2(reply.body.isEmpty() || !reply.body.contains("PNG"), qPrintable(path));
    }
    // A set keeps each status once: 403 for kept files and 404 for the others would give two
    // entries and let a stranger find out which names exist.
    QCOMPARE(statuses.size(), 1);
    QVERIFY(statuses.contains(403) || statuses.contains(404));
}

// Published again with nothing changed, every page, the template among
// them, is walked without being written: the gate still keeps every file.
void TestHostileVisitor::republishedUnchangedKeepsEveryFileBehindTheGate()
{
    QString error;
    QVERIFY2(m_site.publish(&error), qPrintable(error));
    const QByteArray gate = TestFiles::readText(m_site.www() + ProtectedPagesGate::gateFileName());
    for (const GatedSite::File &file : qAsConst(m_site.membersFiles)) {
        QVERIFY2(!QFileInfo::exists(m_site.www() + file.name), qPrintable(file.name));
        // The gate lists the files as keys of a PHP array in single quotes, where an apostrophe
        // needs a backslash: "l'eau.png" is looked for as 'l\'eau.png' => .
        const QString quoted = QString(file.name).replace(QLatin1Char('\''), QLatin1String("\\'"));
        QVERIFY2(gate.contains(("'" + quoted + "' => ").toUtf8()), qPrintable(file.name));
        // The three checks belong together: the file is gone from its public name, listed in the
        // gate, and still present under its stored name. Listed but not stored, it would be lost
        // to members.
        QVERIFY2(QFileInfo::exists(m_site.www() + ProtectedPagesGate::storedFileName(file.name)),
                 qPrintable(file.name));
    }
    const Reply page = asMember(QStringLiteral("zu_protected.php?page=") + membersDocuments().value(0));
    QCOMPARE(page.status, 200);
    // Rests on the order of the published list: "vue mer.png" has to be its first file.
    QCOMPARE(asMember(gateAddresses(page.body).value(QStringLiteral("vue mer.png"))).body,
             m_site.membersFiles.first().bytes);
}

void TestHostileVisitor::nginxRuleRefusesTheSame()
{
    if (NginxServer::program().isEmpty())
        QSKIP("nginx is not installed");
    NginxServer nginx;
    // Serves the same folder as php's server, but under nginx's own rule and without the router,
    // so the refusals here come from that rule.
    QVERIFY2(nginx.start(m_site.www(), NginxServer::hostingNotesRule()), qPrintable(nginx.errorString()));
    const QString part = m_site.www() + ProtectedPagesGate::gateFileName() + QStringLiteral(".quillora-part");
    QVERIFY(QFile::copy(m_site.www() + ProtectedPagesGate::gateFileName(), part));
    const auto removed = qScopeGuard([&part] { QFile::remove(part); });
    // Today's name of the same leftover.
    const QString digestPart = PartFileNames::part(ProtectedPagesGate::digestFileName());
    QVERIFY(QFile::copy(m_site.www() + ProtectedPagesGate::digestFileName(), m_site.www() + digestPart));
    const auto digestRemoved = qScopeGuard([this, &digestPart] { QFile::remove(m_site.www() + digestPart); });
    QStringList paths{ProtectedPagesGate::gateFileName() + QStringLiteral(".quillora-part"), digestPart,
                      ProtectedPagesGate::storedFileName(QStringLiteral("never kept.png"))};
    // Both the public name, encoded as in an address, and the stored name of each file are asked
    // for.
    for (const GatedSite::File &file : qAsConst(m_site.membersFiles)) {
        paths << encoded(file.name) << ProtectedPagesGate::storedFileName(file.name);
    }
    for (const QString &path : qAsConst(paths)) {
        const Reply reply = curlRequest(nginx.url(), path);
        QVERIFY2(reply.status == 403 || reply.status == 404,
                 qPrintable(QStringLiteral("%1: %2").arg(path, QString::number(reply.status))));
        QVERIFY(!reply.body.contains("$2y$"));
    }
    // A rule that refused everything would pass the loop above; the picture shared with the open
    // page must still be served.
    QCOMPARE(curlRequest(nginx.url(), encoded(QStringLiteral("partag\u00e9.png"))).status, 200);
}

} // namespace HostileVisitor

using HostileVisitor::TestHostileVisitor;
QUILLORA_TEST_MAIN(TestHostileVisitor)
#include "tst_hostilevisitor.moc"
