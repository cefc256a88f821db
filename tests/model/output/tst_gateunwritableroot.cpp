#include "model/output/gatedsite.h"

#include "support/curlrequest.h"
#include "support/daemonprocess.h"
#include "support/discardingsendmail.h"
#include "support/mariadbserver.h"
#include "support/nobodyphpserver.h"
#include "support/othersreading.h"
#include "support/phpwebserver.h"
#include "support/smallfilesystem.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include "components/forms/formfieldrecord.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "model/market/marketitem.h"
#include "model/market/marketproducttexts.h"
#include "model/output/protectedpagesgate.h"
#include "publishing/publisher/privatefoldernotice.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace GateUnwritableRoot {

using Reply = CurlReply;

const char TryLater[] = "Too many posts, try again later";
const char CannotTakeMessages[] = "Site cannot take messages now";
const char CannotTakeComments[] = "Site cannot take comments now";

using GatedSite::replyJson;

// Where a refusal of the gate sends the visitor: the query of its
// "Location", "" for none.
QString redirectQuery(const Reply &reply)
{
    static const QRegularExpression location(QStringLiteral("(?im)^location: *([^\\r\\n]*)"));
    const QString target = location.match(QString::fromLatin1(reply.headers)).captured(1);
    const int query = target.indexOf(QLatin1Char('?'));
    return query < 0 ? QString() : target.mid(query + 1);
}

// A site with a protected page, its members' blog on MariaDB, a form and a
// shop, published into a folder by the program's publisher (its files 644,
// its folders 755, all root's) and served by php as "nobody", which cannot
// write in the site's folder: what the site's scripts keep goes to a
// private folder of the server's temporary folder. Wrong passwords wait
// and lock as they do where the site's folder is writable, a logout ends
// the login, a cookie made from what the published files hold opens
// nothing, and each visitor's limits hold. Where the server's temporary
// folder is closed to the scripts too, no password is checked and the
// gate says why; the publication's log told the owner.
class TestGateUnwritableRoot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void siteFolderIsClosedToTheServer();
    void recordsLieInTheTemporaryFolder();
    void rightPasswordOpensThePage();
    void wrongPasswordsWaitThenLock();
    void logoutEndsTheLogin();
    void cookieMadeFromTheDigestOpensNothing();
    void limitsHold_data();
    void limitsHold();
    void membersBlogWorks();
    void publicationToldTheOwner();
    void noPlaceRefusesLoginsAndSaysWhy_data();
    void noPlaceRefusesLoginsAndSaysWhy();
    void fullDiskChecksNothingUncounted_data();
    void fullDiskChecksNothingUncounted();
    void takenNameIsNeverUsed_data();
    void takenNameIsNeverUsed();
    void copiesAtOnePathShareNoLogin();
    void unguardedFolderIsNeverUsed();

private:
    bool publish(QString *error);
    Reply get(const QString &path, const QStringList &extra = {}) const
    {
        return curlRequest(m_php.url(), path, extra);
    }
    Reply postPassword(const QString &password, const QStringList &extra = {}) const
    {
        return get(pageGate(), QStringList{QStringLiteral("--data-urlencode"),
                                           QStringLiteral("zu_password=") + password}
                                   + extra);
    }
    Reply blogPost(const QString &message, const QStringList &extra = {}) const;
    QString pageGate() const { return QStringLiteral("zu_protected.php?page=") + m_page; }
    // The folder the scripts keep their records in; "" before it is made.
    QString privateFolder() const;
    // Forgets what the site's scripts kept of visitors of kind.
    void forget(const QString &kind) const;
    // A new login's cookie; "" when the password opened nothing.
    QString logIn(const QString &jar) const;
    // The form's answers to posts from one address in a row: how many
    // were mailed; each refused one is told to try later or error.
    int formMails(const QString &server, int posts, const QString &error) const;
    // The names the scripts may give their folder in temporary, in order.
    QStringList temporaryNames(const QString &temporary) const;

    QString m_previousFolder;
    GatedSite::Site m_site;
    MariaDbServer m_database;
    QTemporaryDir m_temporary;
    NobodyPhpServer m_php;
    QString m_page;
    QString m_formScript;
    QStringList m_formFields;
    QStringList m_log;
};

void TestGateUnwritableRoot::initTestCase()
{
    // The page libraries and the site's scripts come from the installation
    // data of this build.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY2(m_database.start(), qPrintable(m_database.errorString()));
    QVERIFY2(m_database.execute(QStringLiteral("CREATE DATABASE gated;")),
             qPrintable(m_database.errorString()));
    QString error;
    QVERIFY2(m_site.build(&error), qPrintable(error));
    m_site.useMariaDb(m_database.port(), QStringLiteral("gated"));

    // A form and a shop on the open home page.
    WebProject &project = m_site.folder.project;
    WebPageData *home = project.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(home);
    auto *form = GatedSite::Folder::addComponent<TrelmDataForm>(home, QRect(400, 20, 400, 300));
    for (int type : {FormFieldRecord::TextInput, FormFieldRecord::TextArea}) {
        FormFieldRecord field;
        field.type = type;
        form->form_items.append(field);
    }
    form->nb_form_fields = 2;
    form->form_email = QStringLiteral("owner@example.org");
    form->form_email_title = QStringLiteral("Form title");
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")})
        form->languageData(language)->setLabels({QStringLiteral("Name"), QStringLiteral("Message")});
    auto *market = GatedSite::Folder::addComponent<TrelmDataMarketPlace>(home,
                                                                         QRect(400, 400, 400, 300));
    market->setPageFileName(home);
    MarketItem pot;
    pot.price = 12;
    pot.renewId();
    market->market_items.append(pot);
    MarketProductTexts texts;
    texts.title = QStringLiteral("Tea pot");
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")})
        market->languageData(language)->items.append(texts);

    m_site.protectMembersPage();
    QVERIFY2(publish(&error), qPrintable(error));

    // The server's user enters the folders down to the site, as it would
    // the account's home.
    for (QString path = m_site.www(); path.size() > 1; path = QFileInfo(path).path()) {
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const mode_t mode = OthersReading::modeOf(path);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode | 0011) == 0);
        if (path == m_site.folder.dir.path())
            break;
    }
    // A temporary folder as the system's: everyone makes folders in it,
    // and nobody removes another's.
    QVERIFY(::chmod(QFile::encodeName(m_temporary.path()).constData(), 01777) == 0);
    QVERIFY2(m_php.start(m_site.www(), m_temporary.path()), qPrintable(m_php.errorString()));

    const QStringList pages =
        QDir(m_site.www()).entryList({QStringLiteral("*members*.html")}, QDir::Files);
    QVERIFY(!pages.isEmpty());
    m_page = pages.first();
    m_formScript = m_site.formScript(&m_formFields);
    QVERIFY(!m_formScript.isEmpty());
    QVERIFY(!m_formFields.isEmpty());
}

void TestGateUnwritableRoot::cleanupTestCase()
{
    m_database.stop();
    QDir::setCurrent(m_previousFolder);
}

void TestGateUnwritableRoot::init()
{
    // Each test comes from a visitor of its own.
    forget(QStringLiteral("limits"));
    forget(QStringLiteral("gate"));
}

bool TestGateUnwritableRoot::publish(QString *error)
{
    WebProject::setCurrent(&m_site.folder.project);
    PublisherInformations info;
    info.mWebSpace.load(QStringLiteral("gated"), m_site.publication);
    info.mWebSpace.siteAt(0, info.mWebSpaceEntry);
    info.User = QStringLiteral("gated");
    info.WorkPath = m_site.folder.project.projectContext().distantFolder();
    info.WebSiteUrl = QStringLiteral("http://example.test/");
    info.mProject = &m_site.folder.project;
    Publisher publisher(nullptr, &info);
    connect(&publisher, &Publisher::consoleInformations, this,
            [this](const QString &line) { m_log << line; });
    publisher.prepareRun();
    const bool done = publisher.completeRun();
    WebProject::setCurrent(nullptr);
    if (!done)
        *error = publisher.lastError();
    return done;
}

QString TestGateUnwritableRoot::privateFolder() const
{
    const QStringList found = QDir(m_temporary.path())
                                  .entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
    return found.size() == 1 ? m_temporary.path() + QLatin1Char('/') + found.first() : QString();
}

void TestGateUnwritableRoot::forget(const QString &kind) const
{
    const QString folder = privateFolder();
    if (!folder.isEmpty())
        QDir(folder + QLatin1Char('/') + kind).removeRecursively();
}

QString TestGateUnwritableRoot::logIn(const QString &jar) const
{
    const Reply login = postPassword(GatedSite::password(), {QStringLiteral("-c"), jar});
    return login.status == 200 ? GatedSite::sessionIn(jar) : QString();
}

int TestGateUnwritableRoot::formMails(const QString &server, int posts,
                                      const QString &error) const
{
    QStringList formFields;
    for (const QString &field : qAsConst(m_formFields))
        formFields << QStringLiteral("--data-urlencode") << field + QStringLiteral("=Hello");
    int mailed = 0;
    for (int i = 0; i < posts; ++i) {
        const QJsonObject answer = replyJson(curlRequest(server, m_formScript, formFields));
        if (answer.value(QStringLiteral("success")).toBool()) {
            ++mailed;
            continue;
        }
        const QString said = answer.value(QStringLiteral("error")).toString();
        if (said != QLatin1String(TryLater) && said != error) {
            qWarning("post %d: %s", i, qPrintable(said));
            return posts + 1;
        }
    }
    return mailed;
}

QStringList TestGateUnwritableRoot::temporaryNames(const QString &temporary) const
{
    // What an account that reads the site's files, its records key among
    // them, works out: the key, where the site and the temporary folder
    // lie, and this boot.
    struct stat where = {};
    struct stat folder = {};
    const QByteArray site = QFileInfo(m_site.www()).canonicalFilePath().toUtf8();
    const QByteArray key = TestFiles::readText(m_site.www() + QStringLiteral(".htZuPrivateKey.php"))
                               .trimmed()
                               .split('\n')
                               .last();
    const QByteArray boot = TestFiles::readText(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed();
    if (::stat(site.constData(), &where) != 0
        || ::stat(QFile::encodeName(temporary).constData(), &folder) != 0 || key.size() != 64)
        return {};
    QStringList names;
    for (int i = 0; i < 32; ++i) {
        QByteArray identity = "zu_private|" + site + '|' + QByteArray::number(quint64(where.st_dev))
                              + '|' + QByteArray::number(quint64(where.st_ino)) + '|' + boot + '|'
                              + QByteArray::number(quint64(folder.st_dev)) + '|'
                              + QByteArray::number(quint64(folder.st_ino));
        if (i > 0)
            identity += '|' + QByteArray::number(i);
        names << temporary + QStringLiteral("/zu_private_")
                     + QString::fromLatin1(
                         QMessageAuthenticationCode::hash(identity, key, QCryptographicHash::Sha256)
                             .toHex()
                             .left(32));
    }
    return names;
}

Reply TestGateUnwritableRoot::blogPost(const QString &message, const QStringList &extra) const
{
    return get(QStringLiteral("zu_blog/zu_blog.php?action=post"),
               QStringList{QStringLiteral("--data-urlencode"),
                           QStringLiteral("blog_id=") + GatedSite::membersBlog(),
                           QStringLiteral("--data-urlencode"), QStringLiteral("author=Ann"),
                           QStringLiteral("--data-urlencode"), QStringLiteral("url="),
                           QStringLiteral("--data-urlencode"), QStringLiteral("message=") + message}
                   + extra);
}

void TestGateUnwritableRoot::siteFolderIsClosedToTheServer()
{
    QCOMPARE(OthersReading::modeOf(m_site.www()), mode_t(0755));
    QCOMPARE(OthersReading::modeOf(m_site.www() + ProtectedPagesGate::gateFileName()),
             mode_t(0644));
    QCOMPARE(OthersReading::modeOf(m_site.www() + QStringLiteral("zuPrivateData.php")),
             mode_t(0644));
    UnprivilegedProcess probe;
    QVERIFY(probe.run(QStringLiteral("test"), {QStringLiteral("-w"), m_site.www()}));
    QVERIFY(probe.exitCode() != 0);
    // The server answers.
    QCOMPARE(get(m_page).status, 200);
}

void TestGateUnwritableRoot::recordsLieInTheTemporaryFolder()
{
    QCOMPARE(postPassword(QStringLiteral("faux")).status, 303);
    QVERIFY(QDir(m_site.www()).entryList({QStringLiteral("zu_private_*")}, QDir::AllEntries).isEmpty());
    const QString folder = privateFolder();
    QVERIFY2(!folder.isEmpty(), qPrintable(m_temporary.path()));
    QVERIFY(PrivateFolderNotice::isPrivateFolderName(QFileInfo(folder).fileName()));
    // The server's user's alone.
    QCOMPARE(OthersReading::modeOf(folder), mode_t(0700));
    QCOMPARE(QFileInfo(folder).ownerId(), uint(UnprivilegedProcess::NobodyId));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/gate")));
}

void TestGateUnwritableRoot::rightPasswordOpensThePage()
{
    const QString jar = m_temporary.filePath(QStringLiteral("right.txt"));
    QVERIFY(!logIn(jar).isEmpty());
    const Reply page = get(pageGate(), {QStringLiteral("-b"), jar});
    QCOMPARE(page.status, 200);
    QVERIFY(page.body.contains("zu_protected.php?file="));
}

void TestGateUnwritableRoot::wrongPasswordsWaitThenLock()
{
    // The first four are checked at once; the next ones wait longer and
    // longer; the tenth locks the address for a quarter of an hour.
    for (int attempt = 1; attempt <= 12; ++attempt) {
        const Reply reply = postPassword(QStringLiteral("devine-%1").arg(attempt));
        QCOMPARE(reply.status, 303);
        QVERIFY(!reply.headers.contains("zu_protected_session="));
        const QString query = redirectQuery(reply);
        if (attempt <= 4) {
            QVERIFY2(query == QLatin1String("zu_refused=1"), qPrintable(query));
            continue;
        }
        QVERIFY2(query.startsWith(QLatin1String("zu_wait=")), qPrintable(query));
        const int wait = query.mid(8).toInt();
        if (attempt < 10)
            QVERIFY2(wait >= 1 && wait <= 64, qPrintable(query));
        else
            QVERIFY2(wait > 600, qPrintable(query));
    }
    // While locked, the right password opens nothing either.
    const Reply right = postPassword(GatedSite::password());
    QCOMPARE(right.status, 303);
    QVERIFY(redirectQuery(right).startsWith(QLatin1String("zu_wait=")));
    QVERIFY(!right.headers.contains("zu_protected_session="));
}

void TestGateUnwritableRoot::logoutEndsTheLogin()
{
    const QString jar = m_temporary.filePath(QStringLiteral("leaving.txt"));
    const QString session = logIn(jar);
    QVERIFY(!session.isEmpty());
    const QStringList cookie{QStringLiteral("-b"),
                             QStringLiteral("zu_protected_session=") + session};
    QCOMPARE(get(pageGate(), cookie).status, 200);
    QCOMPARE(get(pageGate(), cookie + QStringList{QStringLiteral("--data"),
                                                  QStringLiteral("zu_logout=1")})
                 .status,
             303);
    // The cookie kept from before opens nothing any more.
    const Reply after = get(pageGate(), cookie);
    QCOMPARE(after.status, 303);
    QVERIFY(!after.body.contains("zu_protected.php?file="));
    const Reply blog = get(QStringLiteral("zu_blog/zu_blog.php?action=count&blog_id=")
                               + GatedSite::membersBlog(),
                           cookie);
    QVERIFY2(!replyJson(blog).value(QStringLiteral("success")).toBool(), blog.body.constData());
}

void TestGateUnwritableRoot::cookieMadeFromTheDigestOpensNothing()
{
    // Whoever reads the published files (another account of the host, a
    // copy of them) has the digest: a cookie signed with it is no login.
    const QString digest = ProtectedPagesGate::digestOf(
        TestFiles::readText(m_site.www() + ProtectedPagesGate::digestFileName()));
    QVERIFY2(digest.startsWith(QLatin1String("$2y$")), qPrintable(digest));
    // A member's login, and a file of the page the member gets.
    const QString jar = m_temporary.filePath(QStringLiteral("member.txt"));
    QVERIFY(!logIn(jar).isEmpty());
    const Reply members = get(pageGate(), {QStringLiteral("-b"), jar});
    static const QRegularExpression address(QStringLiteral("zu_protected\\.php\\?file=[^\"'\\s)<>&]+"));
    const QString file = address.match(QString::fromUtf8(members.body)).captured();
    QVERIFY2(!file.isEmpty(), members.body.left(2000).constData());
    const Reply memberFile = get(file, {QStringLiteral("-b"), jar});
    QCOMPARE(memberFile.status, 200);
    QVERIFY(memberFile.body.size() > 16);

    QByteArray random(32, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(random.data()), 8);
    const QByteArray body =
        QByteArray::number(QDateTime::currentSecsSinceEpoch() + 3600) + '.' + random.toHex();
    const QByteArray signature =
        QMessageAuthenticationCode::hash(body, digest.toLatin1(), QCryptographicHash::Sha256).toHex();
    const QStringList cookie{QStringLiteral("-b"), QStringLiteral("zu_protected_session=")
                                                       + QString::fromLatin1(body + '.' + signature)};
    const Reply page = get(pageGate(), cookie);
    QCOMPARE(page.status, 303);
    QVERIFY(!page.body.contains("zu_protected.php?file="));
    const Reply stored = get(file, cookie);
    QCOMPARE(stored.status, 403);
    QVERIFY(!stored.body.contains(memberFile.body.left(16)));
    const Reply blog = get(QStringLiteral("zu_blog/zu_blog.php?action=list&blog_id=")
                               + GatedSite::membersBlog(),
                           cookie);
    QVERIFY2(!replyJson(blog).value(QStringLiteral("success")).toBool(), blog.body.constData());
}

void TestGateUnwritableRoot::limitsHold_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("posts");
    QTest::addColumn<int>("perMinute");
    QTest::newRow("form") << QStringLiteral("form") << 10 << 3;
    QTest::newRow("order") << QStringLiteral("order") << 10 << 3;
    QTest::newRow("blog comment") << QStringLiteral("blog") << 10 << 3;
    QTest::newRow("blog count") << QStringLiteral("count") << 70 << 60;
    QTest::newRow("blog list") << QStringLiteral("list") << 70 << 60;
}

// Posted from one address in a row: at most the limit goes through, the
// rest is told to try later, and nothing but the limit refuses them.
void TestGateUnwritableRoot::limitsHold()
{
    QFETCH(QString, kind);
    QFETCH(int, posts);
    QFETCH(int, perMinute);
    const QString jar = m_temporary.filePath(QStringLiteral("limits.txt"));
    QVERIFY(!logIn(jar).isEmpty());
    const QStringList member{QStringLiteral("-b"), jar};
    QStringList formFields;
    for (const QString &field : qAsConst(m_formFields))
        formFields << QStringLiteral("--data-urlencode") << field + QStringLiteral("=Hello");
    QElapsedTimer clock;
    clock.start();
    int taken = 0;
    int refused = 0;
    for (int i = 0; i < posts; ++i) {
        Reply reply;
        bool took = false;
        bool later = false;
        if (kind == QLatin1String("order")) {
            // A refused order counts as one.
            reply = get(QStringLiteral("zu_market_print_form.php"),
                        {QStringLiteral("--data-urlencode"),
                         QStringLiteral("ID_ORDER=QO-%1").arg(i, 15, 10, QLatin1Char('0'))});
            took = reply.status == 400;
            later = reply.status == 429;
        } else {
            if (kind == QLatin1String("form"))
                reply = get(m_formScript, formFields);
            else if (kind == QLatin1String("blog"))
                reply = blogPost(QStringLiteral("Message %1").arg(i), member);
            else
                reply = get(QStringLiteral("zu_blog/zu_blog.php?action=%1&blog_id=%2")
                                .arg(kind, GatedSite::membersBlog()),
                            member);
            const QJsonObject answer = replyJson(reply);
            took = answer.value(QStringLiteral("success")).toBool();
            later = answer.value(QStringLiteral("error")).toString() == QLatin1String(TryLater);
        }
        QVERIFY2(took || later, qPrintable(QStringLiteral("%1: %2 %3")
                                               .arg(i)
                                               .arg(reply.status)
                                               .arg(QString::fromUtf8(reply.body.left(300)))));
        took ? ++taken : ++refused;
    }
    const qint64 minutes = 1 + clock.elapsed() / 60000;
    QVERIFY2(taken >= 1, qPrintable(kind));
    QVERIFY2(taken <= perMinute * minutes, qPrintable(QStringLiteral("%1: %2").arg(kind).arg(taken)));
    QCOMPARE(taken + refused, posts);
}

void TestGateUnwritableRoot::membersBlogWorks()
{
    const QString jar = m_temporary.filePath(QStringLiteral("blog.txt"));
    QVERIFY(!logIn(jar).isEmpty());
    const QStringList member{QStringLiteral("-b"), jar};
    const Reply posted = blogPost(QStringLiteral("Entre nous"), member);
    QVERIFY2(replyJson(posted).value(QStringLiteral("success")).toBool(), posted.body.constData());
    const Reply list = get(QStringLiteral("zu_blog/zu_blog.php?action=list&blog_id=")
                               + GatedSite::membersBlog(),
                           member);
    QVERIFY2(replyJson(list).value(QStringLiteral("success")).toBool(), list.body.constData());
    QVERIFY(list.body.contains("Entre nous"));
    // A stranger reads nothing of it.
    const Reply stranger = get(QStringLiteral("zu_blog/zu_blog.php?action=list&blog_id=")
                               + GatedSite::membersBlog());
    QVERIFY(!stranger.body.contains("Entre nous"));
}

void TestGateUnwritableRoot::publicationToldTheOwner()
{
    const QString notice = m_log.filter(QStringLiteral("zu_private_")).value(0);
    QVERIFY2(notice.contains(QLatin1String("temporary folder"))
                 && notice.contains(QLatin1String("refuse every login")),
             qPrintable(m_log.join(QLatin1Char('\n'))));
}

void TestGateUnwritableRoot::noPlaceRefusesLoginsAndSaysWhy_data()
{
    QTest::addColumn<bool>("basedir");
    QTest::newRow("temporary folder closed") << false;
    QTest::newRow("open_basedir limited to the site") << true;
}

// A server that gives the scripts no private place (its temporary folder
// closed to them, or PHP kept to the site's folder): the right password
// opens nothing, and the gate's page says why. A form, a blog and the shop
// take nothing they could not count, and say that the site cannot take it
// now: too much was sent by no one.
void TestGateUnwritableRoot::noPlaceRefusesLoginsAndSaysWhy()
{
    QFETCH(bool, basedir);
    QTemporaryDir temporary;
    QVERIFY(::chmod(QFile::encodeName(temporary.path()).constData(), basedir ? 01777 : 0755) == 0);
    NobodyPhpServer server;
    const QStringList settings = basedir ? QStringList{QStringLiteral("open_basedir=") + m_site.www()}
                                         : QStringList();
    QVERIFY2(server.start(m_site.www(), temporary.path(), settings), qPrintable(server.errorString()));
    QCOMPARE(curlRequest(server.url(), m_page).status, 200);
    const Reply login = curlRequest(server.url(), pageGate(),
                                    {QStringLiteral("--data-urlencode"),
                                     QStringLiteral("zu_password=") + GatedSite::password()});
    QCOMPARE(login.status, 503);
    QVERIFY(!login.headers.contains("zu_protected_session="));
    QVERIFY2(login.body.contains("no place to keep logins and password tries"), login.body.constData());
    QVERIFY(!login.body.contains("zu_protected.php?file="));

    QCOMPARE(formMails(server.url(), 2, QLatin1String(CannotTakeMessages)), 0);
    const QJsonObject comment = replyJson(curlRequest(
        server.url(), QStringLiteral("zu_blog/zu_blog.php?action=post"),
        {QStringLiteral("--data-urlencode"), QStringLiteral("blog_id=") + GatedSite::membersBlog(),
         QStringLiteral("--data-urlencode"), QStringLiteral("author=Ann"),
         QStringLiteral("--data-urlencode"), QStringLiteral("message=Bonjour")}));
    QCOMPARE(comment.value(QStringLiteral("error")).toString(), QLatin1String(CannotTakeComments));
    const Reply order = curlRequest(server.url(), QStringLiteral("zu_market_print_form.php"),
                                    {QStringLiteral("--data-urlencode"),
                                     QStringLiteral("ID_ORDER=QO-000000000000001")});
    QCOMPARE(order.status, 503);
    QVERIFY2(order.body.contains("This site cannot take orders at the moment."), order.body.constData());
    QVERIFY(!order.body.contains("Too much"));
    QVERIFY(QDir(temporary.path()).isEmpty());
    QVERIFY(QDir(m_site.www()).entryList({QStringLiteral("zu_private_*")}, QDir::AllEntries).isEmpty());
}

void TestGateUnwritableRoot::fullDiskChecksNothingUncounted_data()
{
    QTest::addColumn<bool>("ownFolder");
    QTest::newRow("temporary folder full") << false;
    QTest::newRow("site's private folder full") << true;
}

// Where the disk that holds the records is full (anyone may fill the
// server's temporary folder), before the first visit and again after a
// login: no password is checked that was not counted, a login lasts or is
// refused with the gate's closed page, and a form mails no more than its
// limit.
void TestGateUnwritableRoot::fullDiskChecksNothingUncounted()
{
    QFETCH(bool, ownFolder);
    QTemporaryDir copy;
    QString url;
    NobodyPhpServer nobody;
    PhpWebServer owner;
    std::unique_ptr<SmallFileSystem> disk;
    if (ownFolder) {
        // Served as the account that owns the site: the records lie in the
        // site's own private folder, here a small disk of its own.
        const QString site = copy.path() + QStringLiteral("/site/");
        QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), m_site.www(), site}) == 0);
        const QString folder = site + QStringLiteral("zu_private_00112233445566778899aabbccddeeff");
        QVERIFY(QDir().mkpath(folder));
        disk = std::make_unique<SmallFileSystem>(1 << 20, folder);
        QVERIFY2(disk->mount(), qPrintable(disk->errorString()));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0700) == 0);
        QVERIFY2(owner.start(site, site + QStringLiteral("zu_router.php"),
                             {DiscardingSendmail::phpSetting()}),
                 qPrintable(owner.errorString()));
        url = owner.url();
    } else {
        disk = std::make_unique<SmallFileSystem>(1 << 20);
        QVERIFY2(disk->mount(), qPrintable(disk->errorString()));
        QVERIFY(::chmod(QFile::encodeName(disk->path()).constData(), 01777) == 0);
        QVERIFY2(nobody.start(m_site.www(), disk->path()), qPrintable(nobody.errorString()));
        url = nobody.url();
    }
    const auto post = [&](const QString &password, const QStringList &extra = {}) {
        return curlRequest(url, pageGate(),
                           QStringList{QStringLiteral("--data-urlencode"),
                                       QStringLiteral("zu_password=") + password}
                               + extra);
    };
    // Wrong passwords from one address: at most the free ones are checked
    // at once, those checked before counting, then they wait or lock; or
    // none is checked at all.
    const auto guess = [&](const char *round, int checkedBefore) {
        int checked = checkedBefore;
        for (int attempt = 1; attempt <= 12; ++attempt) {
            const Reply reply = post(QStringLiteral("devine-%1").arg(attempt));
            QVERIFY(!reply.headers.contains("zu_protected_session="));
            if (reply.status == 503) {
                QVERIFY2(reply.body.contains("its disk may be full"), reply.body.constData());
                continue;
            }
            QCOMPARE(reply.status, 303);
            if (redirectQuery(reply) == QLatin1String("zu_refused=1"))
                ++checked;
        }
        QVERIFY2(checked <= 4, qPrintable(QStringLiteral("%1: %2 checked").arg(QLatin1String(round)).arg(checked)));
    };
    const QString jar = copy.filePath(QStringLiteral("member.txt"));
    const auto member = [&]() { return curlRequest(url, pageGate(), {QStringLiteral("-b"), jar}); };

    QVERIFY(disk->fill());
    guess("full before the first visit", 0);
    if (QTest::currentTestFailed())
        return;
    const Reply refused = post(GatedSite::password(), {QStringLiteral("-c"), jar});
    QCOMPARE(refused.status, 503);
    QVERIFY(GatedSite::sessionIn(jar).isEmpty());
    QVERIFY(formMails(url, 10, QLatin1String(CannotTakeMessages)) <= 3);

    // With room again a member logs in, two passwords are wrong and one
    // message goes; the disk fills up after them: what was counted still
    // counts.
    QVERIFY(disk->release());
    const Reply login = post(GatedSite::password(), {QStringLiteral("-c"), jar});
    QCOMPARE(login.status, 200);
    QVERIFY(!GatedSite::sessionIn(jar).isEmpty());
    for (int attempt = 1; attempt <= 2; ++attempt)
        QCOMPARE(redirectQuery(post(QStringLiteral("faux-%1").arg(attempt))), QStringLiteral("zu_refused=1"));
    QCOMPARE(formMails(url, 1, QLatin1String(CannotTakeMessages)), 1);
    QVERIFY(disk->fill());
    QCOMPARE(member().status, 200);
    guess("full after a login", 2);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(member().status, 200);
    const QString again = copy.filePath(QStringLiteral("again.txt"));
    const Reply second = curlRequest(url, pageGate(),
                                     {QStringLiteral("--data-urlencode"),
                                      QStringLiteral("zu_password=") + GatedSite::password(),
                                      QStringLiteral("-c"), again});
    if (second.status == 200)
        QCOMPARE(curlRequest(url, pageGate(), {QStringLiteral("-b"), again}).status, 200);
    else
        QVERIFY2(second.status == 503 || second.status == 303, second.body.constData());
    QVERIFY(formMails(url, 10, QLatin1String(CannotTakeMessages)) <= 2);
}

void TestGateUnwritableRoot::takenNameIsNeverUsed_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("everyName");
    QTest::newRow("a folder") << QStringLiteral("folder") << false;
    QTest::newRow("a link to the server's user's folder") << QStringLiteral("link") << false;
    QTest::newRow("a file") << QStringLiteral("file") << false;
    QTest::newRow("every name, folders") << QStringLiteral("folder") << true;
}

// Another account of the host that may read the site's files works out
// the name of the site's records in the temporary folder and makes it
// first: the scripts use another name, which is the server's user's
// alone; where it took every name, the gate's page says so, and a form or
// an order say that the site cannot take them now.
void TestGateUnwritableRoot::takenNameIsNeverUsed()
{
    QFETCH(QString, planted);
    QFETCH(bool, everyName);
    const uint stranger = 4321;
    QTemporaryDir temporary;
    QVERIFY(::chmod(QFile::encodeName(temporary.path()).constData(), 01777) == 0);
    const QStringList names = temporaryNames(temporary.path());
    QCOMPARE(names.size(), 32);
    // A folder of the server's user's, elsewhere: another site's records.
    QTemporaryDir elsewhere;
    QVERIFY(::chown(QFile::encodeName(elsewhere.path()).constData(), UnprivilegedProcess::NobodyId,
                    UnprivilegedProcess::NobodyId) == 0);
    for (const QString &name : everyName ? names : QStringList(names.mid(0, 1))) {
        const QByteArray path = QFile::encodeName(name);
        if (planted == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(name) && ::chmod(path.constData(), 0700) == 0);
        else if (planted == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere.path(), name));
        else
            QVERIFY(TestFiles::writeText(name, ""));
        QVERIFY(::lchown(path.constData(), stranger, stranger) == 0);
    }
    NobodyPhpServer server;
    QVERIFY2(server.start(m_site.www(), temporary.path()), qPrintable(server.errorString()));
    const QString jar = temporary.filePath(QStringLiteral("taken.txt"));
    const Reply login = curlRequest(server.url(), pageGate(),
                                    {QStringLiteral("--data-urlencode"),
                                     QStringLiteral("zu_password=") + GatedSite::password(),
                                     QStringLiteral("-c"), jar});
    const Reply order = curlRequest(server.url(), QStringLiteral("zu_market_print_form.php"),
                                    {QStringLiteral("--data-urlencode"),
                                     QStringLiteral("ID_ORDER=QO-000000000000002")});
    QVERIFY2(!order.body.contains("Too much"), order.body.constData());
    // Nothing went into what another account holds.
    QVERIFY(QDir(elsewhere.path()).isEmpty());
    if (everyName) {
        QCOMPARE(login.status, 503);
        QVERIFY2(login.body.contains("holds something that is not the web server's own"),
                 login.body.constData());
        QCOMPARE(formMails(server.url(), 2, QLatin1String(CannotTakeMessages)), 0);
        QCOMPARE(order.status, 503);
        QVERIFY(order.body.contains("This site cannot take orders at the moment."));
        return;
    }
    QCOMPARE(login.status, 200);
    QCOMPARE(curlRequest(server.url(), pageGate(), {QStringLiteral("-b"), jar}).status, 200);
    // A refused order, counted as one.
    QCOMPARE(order.status, 400);
    struct stat first = {};
    QVERIFY(::lstat(QFile::encodeName(names.at(0)).constData(), &first) == 0);
    QCOMPARE(uint(first.st_uid), stranger);
    const QFileInfo used(names.at(1));
    QVERIFY(used.isDir() && !used.isSymLink());
    QCOMPARE(used.ownerId(), uint(UnprivilegedProcess::NobodyId));
    QCOMPARE(OthersReading::modeOf(used.filePath()), mode_t(0700));
}

// Two containers of one image on one host: each sees its copy of the site
// at one path, its folder of one inode number on a disk of its own, and
// both share the host's temporary folder. A member's login at one is none
// at the other.
void TestGateUnwritableRoot::copiesAtOnePathShareNoLogin()
{
    QTemporaryDir place;
    QVERIFY(::chmod(QFile::encodeName(place.path()).constData(), 0755) == 0);
    const QString site = place.path() + QStringLiteral("/site/");
    const QString shared = place.path() + QStringLiteral("/tmp");
    QVERIFY(QDir().mkpath(site) && QDir().mkpath(shared));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    SmallFileSystem first(64 << 20);
    SmallFileSystem second(64 << 20);
    std::vector<std::unique_ptr<NobodyPhpServer>> servers;
    for (SmallFileSystem *disk : {&first, &second}) {
        QVERIFY2(disk->mount(), qPrintable(disk->errorString()));
        QVERIFY(QProcess::execute(QStringLiteral("cp"),
                                  {QStringLiteral("-a"), m_site.www() + QStringLiteral("."),
                                   disk->path()}) == 0);
        QVERIFY(::chmod(QFile::encodeName(disk->path()).constData(), 0755) == 0);
        servers.push_back(std::make_unique<NobodyPhpServer>());
        QVERIFY2(servers.back()->start(site, shared, {}, {{disk->path(), site}}),
                 qPrintable(servers.back()->errorString()));
    }
    struct stat one = {};
    struct stat other = {};
    QVERIFY(::stat(QFile::encodeName(first.path()).constData(), &one) == 0);
    QVERIFY(::stat(QFile::encodeName(second.path()).constData(), &other) == 0);
    QCOMPARE(quint64(one.st_ino), quint64(other.st_ino));
    const QString jar = place.filePath(QStringLiteral("first.txt"));
    QCOMPARE(curlRequest(servers.at(0)->url(), pageGate(),
                         {QStringLiteral("--data-urlencode"),
                          QStringLiteral("zu_password=") + GatedSite::password(),
                          QStringLiteral("-c"), jar})
                 .status,
             200);
    const QStringList cookie{QStringLiteral("-b"),
                             QStringLiteral("zu_protected_session=") + GatedSite::sessionIn(jar)};
    QCOMPARE(curlRequest(servers.at(0)->url(), pageGate(), cookie).status, 200);
    const Reply atTheOther = curlRequest(servers.at(1)->url(), pageGate(), cookie);
    QCOMPARE(atTheOther.status, 303);
    QVERIFY(!atTheOther.body.contains("zu_protected.php?file="));
}

// The site's owner made the records' folder in the site's folder and let
// everyone write in it without the sticky bit, as the hosting notes once
// advised where a host leaves no other way to let the web server's user
// write there; another account planted sub-folders of its own in it
// first. Any account may rename or replace what lies there: the scripts
// never use it, and keep the records in the temporary folder instead.
void TestGateUnwritableRoot::unguardedFolderIsNeverUsed()
{
    const uint stranger = 4321;
    QTemporaryDir copy;
    QVERIFY(::chmod(QFile::encodeName(copy.path()).constData(), 0755) == 0);
    const QString site = copy.path() + QStringLiteral("/site/");
    QVERIFY(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), m_site.www(), site}) == 0);
    const QString folder = site + QStringLiteral("zu_private_00112233445566778899aabbccddeeff/");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    for (const QString &kind : {QStringLiteral("gate"), QStringLiteral("limits")}) {
        const QByteArray path = QFile::encodeName(folder + kind);
        QVERIFY(QDir().mkdir(folder + kind) && ::chmod(path.constData(), 0777) == 0);
        QVERIFY(::chown(path.constData(), stranger, stranger) == 0);
    }
    QTemporaryDir temporary;
    QVERIFY(::chmod(QFile::encodeName(temporary.path()).constData(), 01777) == 0);
    NobodyPhpServer server;
    QVERIFY2(server.start(site, temporary.path()), qPrintable(server.errorString()));
    const QString jar = temporary.filePath(QStringLiteral("member.txt"));
    const Reply login = curlRequest(server.url(), pageGate(),
                                    {QStringLiteral("--data-urlencode"),
                                     QStringLiteral("zu_password=") + GatedSite::password(),
                                     QStringLiteral("-c"), jar});
    QCOMPARE(login.status, 200);
    QCOMPARE(curlRequest(server.url(), pageGate(), {QStringLiteral("-b"), jar}).status, 200);
    QCOMPARE(formMails(server.url(), 1, QLatin1String(CannotTakeMessages)), 1);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("gate"), QStringLiteral("limits")}));
    QVERIFY(QDir(folder + QStringLiteral("gate")).isEmpty());
    QVERIFY(QDir(folder + QStringLiteral("limits")).isEmpty());
    QCOMPARE(QDir(temporary.path()).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs).size(), 1);
}

} // namespace GateUnwritableRoot

using GateUnwritableRoot::TestGateUnwritableRoot;

// Full disks are small file systems of the test's own, which only a
// process in a mount namespace of its own may mount.
static int run_tst_gateunwritableroot(int argc, char *argv[])
{
    if (!SmallFileSystem::inOwnMountNamespace())
        return SmallFileSystem::runInOwnMountNamespace(argc, argv);
    QApplication app(argc, argv);
    TestGateUnwritableRoot test;
    return QTest::qExec(&test, argc, argv);
}
QUILLORA_TEST_CLASS_MAIN(run_tst_gateunwritableroot)
#include "tst_gateunwritableroot.moc"
