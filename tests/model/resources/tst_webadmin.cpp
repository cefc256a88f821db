/*
 * Checks the address built for a site's administration page and how it is handed to the system's
 * browser. init() makes a new project current for each test, and its "htZuGlobalFunction" resource
 * supplies the identifier whose MD5 digest is the token in the address. The tests turn a bare
 * address into a web space, pass it to the static WebAdmin functions and compare the resulting
 * text. Opened http addresses land in a catcher and host checks are counted, both starting from
 * nothing before each test.
 */
#include "core/serialization/md5.h"
#include "generation/globalfunctionfile.h"
#include "model/resources/webadmin.h"
#include "model/resources/currentwebspace.h"
#include "model/site/webproject.h"
#include "model/resources/webspacedescriptor.h"
#include "model/publication/customconnexionsettings.h"

#include "support/testprogram.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

// Takes the addresses the application hands to the system's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    // QDesktopServices calls this by the name "open", so it must stay a slot with that name,
    // taking one QUrl.
    void open(const QUrl &url) { urls.append(url); }
};

class TestWebAdmin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageName();
    void pageUrl_data();
    void pageUrl();
    void tokenFollowsTheSettingsFile();
    void nothingToOpen_data();
    void nothingToOpen();
    void opensThePage();

private:
    static CurrentWebSpace webSpaceAt(const QString &address);
    GlobalFunctionFile *settingsFile() const;

    std::unique_ptr<WebProject> m_project;
    UrlCatcher m_catcher;
    int m_hostChecks = 0;
};

// Fills in only the host code and the address, which is all these tests vary. Site 0 is selected,
// so the result stands for an open site's space.
CurrentWebSpace TestWebAdmin::webSpaceAt(const QString &address)
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setInternetAdress(address);
    WebSpaceDescriptor descriptor;
    descriptor.load(QStringLiteral("alice"), settings);
    CurrentWebSpace webSpace;
    webSpace.assign(QStringLiteral("alice"), descriptor);
    webSpace.selectSite(0);
    return webSpace;
}

// The cast gives null for a resource of another type, and the callers use the result at once, so
// createGlobalResources() must have run on m_project.
GlobalFunctionFile *TestWebAdmin::settingsFile() const
{
    return dynamic_cast<GlobalFunctionFile *>(
        m_project->globalResource(QStringLiteral("htZuGlobalFunction")));
}

void TestWebAdmin::initTestCase()
{
    // Only the http scheme is diverted, so the test addresses have to begin with "http:".
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_catcher, "open");
    WebAdmin::setHostCheck([this] { ++m_hostChecks; });
}

void TestWebAdmin::init()
{
    m_project = std::make_unique<WebProject>();
    m_project->createGlobalResources();
    // m_project keeps ownership; the current project is only a plain pointer to it.
    WebProject::setCurrent(m_project.get());
    m_catcher.urls.clear();
    m_hostChecks = 0;
}

void TestWebAdmin::cleanup()
{
    // Cleared before the project is destroyed, so the current pointer never outlives it.
    WebProject::setCurrent(nullptr);
    m_project.reset();
}

void TestWebAdmin::pageName()
{
    QCOMPARE(WebAdmin::adminPageName(0), QStringLiteral("blog"));
    QCOMPARE(WebAdmin::adminPageName(1), QString());
    QCOMPARE(WebAdmin::adminPageName(-1), QString());
}

void TestWebAdmin::pageUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("extra");
    // The token is known only once a project exists, so a row gives the text before and after it.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("blog") << "http://x.com/" << 0 << QString()
                          << "http://x.com/zu_admin.php?page=blog&token=" << QString();
    QTest::newRow("address without slash") << "http://x.com" << 0 << QString()
                                           << "http://x.com/zu_admin.php?page=blog&token="
                                           << QString();
    // A slash is added only when none ends the address; those already there are not merged.
    QTest::newRow("two slashes keep one") << "http://x.com/a//" << 0 << QString()
                                          << "http://x.com/a//zu_admin.php?page=blog&token="
                                          << QString();
    QTest::newRow("list") << "http://x.com/" << 0 << "list_id=3"
                          << "http://x.com/zu_admin.php?page=blog&token=" << "&list_id=3";
    QTest::newRow("list with its &") << "http://x.com/" << 0 << "&list_id=3"
                                     << "http://x.com/zu_admin.php?page=blog&token="
                                     << "&list_id=3";
    QTest::newRow("other kind") << "http://x.com/" << 1 << QString()
                                << "http://x.com/zu_admin.php?page=&token=" << QString();
    // Chained QString::arg() calls would take "%2" and "%3" in the address for their own markers.
    // They must come through unchanged.
    QTest::newRow("placeholder-like address")
        << "http://x.com/%2%3/" << 0 << QString()
        << "http://x.com/%2%3/zu_admin.php?page=blog&token=" << QString();
}

void TestWebAdmin::pageUrl()
{
    QFETCH(QString, address);
    QFETCH(int, kind);
    QFETCH(QString, extra);
    QFETCH(QString, before);
    QFETCH(QString, after);

    const QString token = Md5::hexDigestLatin1(settingsFile()->specialIdentifier());
    // Shows that the digest itself is well formed, since an empty one on both sides would compare
    // equal.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(token).hasMatch());
    QCOMPARE(WebAdmin::adminPageUrl(kind, webSpaceAt(address), extra), before + token + after);
}

void TestWebAdmin::tokenFollowsTheSettingsFile()
{
    const CurrentWebSpace webSpace = webSpaceAt(QStringLiteral("http://x.com/"));
    const QString first = WebAdmin::adminPageUrl(0, webSpace, QString());
    QVERIFY(!first.isEmpty());
    QCOMPARE(WebAdmin::adminPageUrl(0, webSpace, QString()), first);
    // touch() changes the identifier, and the token must follow at once.
    settingsFile()->touch();
    QVERIFY(WebAdmin::adminPageUrl(0, webSpace, QString()) != first);

    // Another site has its own identifier.
    WebProject other;
    other.createGlobalResources();
    WebProject::setCurrent(&other);
    QVERIFY(WebAdmin::adminPageUrl(0, webSpace, QString()) != first);
    // Put back before "other" goes out of scope and leaves the current pointer dangling.
    WebProject::setCurrent(m_project.get());
}

void TestWebAdmin::nothingToOpen_data()
{
    QTest::addColumn<bool>("openSite");
    QTest::addColumn<QString>("address");

    QTest::newRow("no open site") << false << "http://x.com/";
    QTest::newRow("no address") << true << QString();
}

void TestWebAdmin::nothingToOpen()
{
    QFETCH(bool, openSite);
    QFETCH(QString, address);

    if (!openSite)
        WebProject::setCurrent(nullptr);
    const CurrentWebSpace webSpace = webSpaceAt(address);
    QCOMPARE(WebAdmin::adminPageUrl(0, webSpace, QString()), QString());
    WebAdmin::openAdminPage(0, webSpace, QString());
    QVERIFY(m_catcher.urls.isEmpty());
    // One check in all for the two calls above; opensThePage() expects none when there is an
    // address.
    QCOMPARE(m_hostChecks, 1);
}

void TestWebAdmin::opensThePage()
{
    const CurrentWebSpace webSpace = webSpaceAt(QStringLiteral("http://x.com/"));
    WebAdmin::openAdminPage(0, webSpace, QStringLiteral("list_id=7"));
    QCOMPARE(m_catcher.urls.size(), 1);
    QCOMPARE(m_catcher.urls.first().toString(), WebAdmin::adminPageUrl(0, webSpace,
                                                                       QStringLiteral("list_id=7")));
    QCOMPARE(m_hostChecks, 0);
}

QUILLORA_TEST_MAIN(TestWebAdmin)
#include "tst_webadmin.moc"
