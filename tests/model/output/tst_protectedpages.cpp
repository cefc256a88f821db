#include "support/crowdrecord.h"
#include "support/curlrequest.h"
#include "support/everycomponentsite.h"
#include "support/phpwebserver.h"
#include "support/testcomponentdata.h"
#include "support/protectedpagesfixture.h"
#include "generation/sitefolderfixture.h"
#include "model/output/protectedeverycomponentsite.h"

#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include "components/photoalbum/photoalbumimagetexts.h"
#include "core/foundation/htmlcsshelpers.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "model/output/projectgeneration.h"
#include "model/publication/websitesynchronizationstatus.h"
#include "publishing/vfs/vfslocal.h"
#include "model/output/protectedpagesgate.h"
#include "model/resources/imageresource.h"
#include "model/resources/librariesresource.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/trelmdatageneric.h"
#include "model/site/webproject.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

namespace {

// Writes text that PHP would run if the document were taken for code.
class PhpLookingComponent : public TestPageComponent
{
public:
    void generateElement(HTMLGenerationContext *context, int zOrder) override
    {
        TestPageComponent::generateElement(context, zOrder);
        context->append(QStringLiteral("<p><?php echo 'ran'; ?></p>"));
    }
};

// Offers a picture of the site to the run and names it, as an image
// component does.
class PicturedComponent : public TestPageComponent
{
public:
    void generateElement(HTMLGenerationContext *context, int) override
    {
        ImageResource image;
        image.setImageName(picture);
        image.setPublishedId(picture);
        image.setModificationId(QStringLiteral("m1"));
        if (context->generation())
            context->generation()->addImage(context, &image);
        if (context->isOutputEnabled())
            context->append(QStringLiteral("<img src=\"%1?v=m1\" alt=\"\"/>").arg(picture));
    }

    QString picture;
};

// Writes the markup it is given, as a menu writes its landmark.
class MarkupComponent : public TrelmDataGeneric
{
public:
    void generateElement(HTMLGenerationContext *context, int) override
    {
        if (context->isOutputEnabled())
            context->append(markup);
    }

    QString markup;
};

// The record the gate keeps of one address's tries: its file and value.
// The tries the gate keeps of the address the test posts from; empty for
// none.
struct Tries
{
    QJsonObject value;
};

} // namespace

// Protected pages of a published site, served by php's own server: the
// page's file asks for the password, the gate checks it and shows the
// page's document.
class TestProtectedPages : public QObject, public ProtectedPagesFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageFileHoldsOnlyTheForm();
    void pageFileKeepsThePageMenusAlone();
    void contentFileRefusesDirectRequests();
    void wrongPasswordGivesNoContent_data();
    void wrongPasswordGivesNoContent();
    void rightPasswordThenCookieAlone();
    void gateServesOnlyItsPages_data();
    void gateServesOnlyItsPages();
    void gateHoldsNoPassword();
    void previewKeepsThePageForm();
    void unprotectedPageKeepsItsBytes();
    void gateKeepsAPasswordHashDigest();
    void eachLoginHasATokenOfItsOwnUntilLogout();
    void wrongPasswordsAreDelayedThenLocked();
    void gateLogsNothingOverAVisit();
    void picturesOfProtectedPagesOnlyThroughTheGate_data();
    void picturesOfProtectedPagesOnlyThroughTheGate();
    void republishedGateKeepsOrUpgradesItsDigest();
    void passwordTheStoreDidNotGiveMakesNoGate();
    void init();

private:
    using ProtectedPagesFixture::get;
    Reply get(const QString &path, const QStringList &extra = {});
    void generate(SiteFolder &site, const QString &output, bool preview);
    // Posts the password to the gate for the protected page, keeping the
    // cookies in jar when given.
    Reply login(const QString &password, const QString &jar = QString());
    QString privateFolder() const;
    Tries tries() const;
    bool setTries(const QJsonObject &value) const;
    // Publishes the site again into the folder the server serves, keeping
    // what the site's scripts keep there, as a server keeps it.
    void republish();

    std::unique_ptr<SiteFolder> m_site;
    QString m_output;
    PhpWebServer m_php;
};

void TestProtectedPages::generate(SiteFolder &site, const QString &output, bool preview)
{
    GenerationRun run(&site.project, output, preview);
    run.generation.generate_1();
    QVERIFY(run.generation.generate_2());
}

void TestProtectedPages::initTestCase()
{
    enterInstallation();

    m_site = std::make_unique<SiteFolder>();
    SiteFolder &site = *m_site;
    site.project.staticFiles()->rebuild();
    site.project.generalSettings()->setAccessPassword(QString::fromLatin1(Password));
    for (const char *name : {"index.wpml", "secret.wpml", "other.wpml"}) {
        WebPageData *page = site.addPage(QLatin1String(name));
        auto *component = SiteFolder::addComponent<PhpLookingComponent>(page, QRect(0, 0, 10, 10));
        component->unid = QLatin1String(name).left(5);
        for (const QString &language : {QString(), QStringLiteral("fr")})
            component->captions.insert(language, QString::fromLatin1(Secret));
    }
    site.project.loadPage(QStringLiteral("secret.wpml"))->setProtectedPage(true);
    // A picture only the protected page names, and one it shares with an
    // open page.
    QDir().mkpath(site.project.projectContext().imagesFolder());
    for (const char *name : {"own.png", "shared.png"}) {
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(site.project.projectContext().imagesFolder() + QLatin1String(name)));
    }
    const auto addPicture = [&site](const char *page, const char *picture) {
        auto *component = SiteFolder::addComponent<PicturedComponent>(
            site.project.loadPage(QLatin1String(page)), QRect(0, 20, 30, 20));
        component->picture = QLatin1String(picture);
    };
    addPicture("secret.wpml", "own.png");
    addPicture("secret.wpml", "shared.png");
    addPicture("other.wpml", "shared.png");
    // A menu of the protected page, and a landmark inside another
    // component, which is no menu of the page.
    const auto addMarkup = [&site](const QString &markup) {
        auto *component = SiteFolder::addComponent<MarkupComponent>(
            site.project.loadPage(QStringLiteral("secret.wpml")), QRect(0, 50, 100, 20));
        component->markup = markup;
    };
    addMarkup(QStringLiteral("<div role=\"navigation\" class=\"zu-dynmenu\">"
                             "<a href=\"trelm_other.html\">SITE-MENU-ENTRY</a></div>"));
    addMarkup(QStringLiteral("<div class=\"box\"><div role=\"navigation\">")
              + QLatin1String(Secret) + QStringLiteral("</div></div>"));
    m_output = site.root() + QStringLiteral("$distant/");
    generate(site, m_output, false);

    // The gate is published again while the server runs: it reads it anew
    // at every request.
    QVERIFY2(m_php.start(m_output, QString(), {QStringLiteral("opcache.revalidate_freq=0")}),
             qPrintable(m_php.errorString()));
}

void TestProtectedPages::init()
{
    // Each test tries passwords from an address of its own.
    const QString folder = privateFolder();
    if (!folder.isEmpty())
        QVERIFY(QDir(folder + QStringLiteral("/gate")).removeRecursively());
}

void TestProtectedPages::republish()
{
    const QString kept = privateFolder();
    const QString aside = m_site->dir.path() + QStringLiteral("/kept_private");
    QVERIFY(kept.isEmpty() || QDir().rename(kept, aside));
    generate(*m_site, m_output, false);
    QVERIFY(kept.isEmpty() || QDir().rename(aside, kept));
}

QString TestProtectedPages::privateFolder() const
{
    const QStringList found =
        QDir(m_output).entryList({QStringLiteral("zu_private_*")}, QDir::Dirs);
    return found.isEmpty() ? QString() : m_output + found.first();
}

TestProtectedPages::Reply TestProtectedPages::login(const QString &password, const QString &jar)
{
    QStringList extra{QStringLiteral("--data-urlencode"), QStringLiteral("zu_password=") + password};
    if (!jar.isEmpty())
        extra << QStringLiteral("-c") << jar;
    return get(QStringLiteral("zu_protected.php?page=trelm_secret.html"), extra);
}

Tries TestProtectedPages::tries() const
{
    Tries record;
    record.value = CrowdRecord::value(privateFolder(), QStringLiteral("gate"), QStringLiteral("a"),
                                      "127.0.0.1", CrowdRecord::siteKey(m_output))
                       .toObject();
    return record;
}

bool TestProtectedPages::setTries(const QJsonObject &value) const
{
    return CrowdRecord::setValue(privateFolder(), QStringLiteral("gate"), QStringLiteral("a"),
                                 "127.0.0.1", CrowdRecord::siteKey(m_output), value);
}

// The site's settings name the password's entry in a secret store that
// this computer does not have (the tests have none): its password is not
// known. The page is not published open for want of it, nor behind a gate
// of another password such as the empty one.
void TestProtectedPages::passwordTheStoreDidNotGiveMakesNoGate()
{
    SiteFolder site;
    site.project.staticFiles()->rebuild();
    SiteGlobalSettings general;
    QVERIFY(general.fromXmlString(
        QStringLiteral("<general_settings><access_password secret=\"access_password/0f2a\"/>"
                       "</general_settings>"),
        QStringLiteral("general_settings")));
    QVERIFY(general.isAccessPasswordMissing());
    site.project.setGeneralSettings(general);
    WebPageData *page = site.addPage(QStringLiteral("index.wpml"));
    auto *component = SiteFolder::addComponent<PhpLookingComponent>(page, QRect(0, 0, 10, 10));
    for (const QString &language : {QString(), QStringLiteral("fr")})
        component->captions.insert(language, QString::fromLatin1(Secret));
    page->setProtectedPage(true);
    QVERIFY(page->isPasswordProtected());

    const QString output = site.root() + QStringLiteral("$distant/");
    GenerationRun run(&site.project, output, false);
    run.generation.generate_1();
    run.generation.generate_2();
    QVERIFY2(run.generation.failedFiles().contains(ProtectedPagesGate::gateFileName()),
             qPrintable(run.generation.failedFiles().join(QLatin1Char(' '))));
    QVERIFY(!QFileInfo::exists(output + ProtectedPagesGate::gateFileName()));
    QStringList published;
    QDirIterator files(output, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        published << path;
        if (path.endsWith(QLatin1String(".html")))
            QVERIFY2(!TestFiles::readText(path).contains(Secret), qPrintable(path));
    }
    QVERIFY(!published.isEmpty());
}

void TestProtectedPages::cleanupTestCase()
{
    m_php.stop();
    leaveInstallation();
}

TestProtectedPages::Reply TestProtectedPages::get(const QString &path, const QStringList &extra)
{
    return get(m_php, path, extra);
}

void TestProtectedPages::pageFileHoldsOnlyTheForm()
{
    const Reply reply = get(QStringLiteral("trelm_secret.html"));
    QCOMPARE(reply.status, 200);
    QVERIFY(!reply.body.contains(Secret));
    QVERIFY(!reply.body.contains(Password));
    QVERIFY(!reply.body.contains("crc("));
    QVERIFY(reply.body.contains("action='zu_protected.php?page=trelm_secret.html'"));
    QVERIFY(reply.body.contains("name='zu_password'"));
    QVERIFY(reply.body.contains("<meta name=\"robots\" content=\"noindex\"/>"));
    QVERIFY(reply.body.trimmed().endsWith("</html>"));
}

void TestProtectedPages::pageFileKeepsThePageMenusAlone()
{
    const Reply reply = get(QStringLiteral("trelm_secret.html"));
    QCOMPARE(reply.status, 200);
    const int menus = reply.body.indexOf("<div class='zu-gate-navigation'");
    QVERIFY(menus > reply.body.indexOf("<body>"));
    QVERIFY(menus < reply.body.indexOf("id='ov-password-form-layer'"));
    QCOMPARE(reply.body.count("SITE-MENU-ENTRY"), 1);
    QVERIFY(reply.body.indexOf("SITE-MENU-ENTRY") > menus);
    QVERIFY(!reply.body.contains(Secret));
    // The members get both, behind the gate.
    const Reply member = login(QLatin1String(Password), QString());
    QCOMPARE(member.status, 200);
    QVERIFY(member.body.contains("SITE-MENU-ENTRY"));
    QVERIFY(member.body.contains(Secret));
}

void TestProtectedPages::contentFileRefusesDirectRequests()
{
    const Reply reply = get(ProtectedPagesGate::contentFileName(QStringLiteral("trelm_secret.html")));
    QCOMPARE(reply.status, 403);
    QVERIFY(reply.body.isEmpty());
}

void TestProtectedPages::wrongPasswordGivesNoContent_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong") << QStringLiteral("open_sesame-1");
    QTest::newRow("empty") << QString();
    QTest::newRow("prefix") << QStringLiteral("open_Sesame");
    QTest::newRow("longer") << QStringLiteral("open_Sesame-12");
    // bcrypt compares up to a U+0000 only.
    QTest::newRow("the password, U+0000 and more")
        << QLatin1String(Password) + QChar(0) + QStringLiteral("anything");
}

void TestProtectedPages::wrongPasswordGivesNoContent()
{
    QFETCH(QString, password);
    const Reply reply = get(QStringLiteral("zu_protected.php?page=trelm_secret.html"),
                            {QStringLiteral("--data"),
                             QStringLiteral("zu_password=") + QString::fromLatin1(QUrl::toPercentEncoding(password))});
    QVERIFY(!reply.body.contains(Secret));
    QCOMPARE(reply.status, 303);
    // Back to the page's form, marked so that the page shows the refusal.
    QVERIFY(reply.headers.contains("Location: trelm_secret.html?zu_refused=1"));
    QVERIFY(!reply.headers.contains("Set-Cookie"));
}

void TestProtectedPages::rightPasswordThenCookieAlone()
{
    const QString jar = m_site->dir.path() + QStringLiteral("/cookies.txt");
    const Reply admitted = get(QStringLiteral("zu_protected.php?page=trelm_secret.html"),
                               {QStringLiteral("--data-urlencode"),
                                QStringLiteral("zu_password=") + QLatin1String(Password),
                                QStringLiteral("-c"), jar});
    QCOMPARE(admitted.status, 200);
    QVERIFY(admitted.body.contains(Secret));
    // The document is shown as written, without running what looks like PHP.
    const int at = admitted.body.indexOf(Secret);
    QVERIFY2(admitted.body.contains("<p><?php echo 'ran'; ?></p>"),
             admitted.body.mid(at, 120).constData());
    QVERIFY(admitted.body.contains("initializeZU_JQuery()"));
    QVERIFY(!admitted.body.contains("display:none;;text-align"));
    QVERIFY(admitted.headers.contains("HttpOnly"));
    QVERIFY(!TestFiles::readText(jar).contains(Password));

    const Reply again = get(QStringLiteral("zu_protected.php?page=trelm_secret.html"),
                            {QStringLiteral("-b"), jar});
    QCOMPARE(again.status, 200);
    QVERIFY(again.body.contains(Secret));
    // Kept by no cache: after a logout, Back asks the gate again.
    QVERIFY(again.headers.contains("no-store"));

    const Reply forged = get(QStringLiteral("zu_protected.php?page=trelm_secret.html"),
                             {QStringLiteral("-b"), QStringLiteral("zu_protected_access=1")});
    QCOMPARE(forged.status, 303);
    QVERIFY(!forged.body.contains(Secret));
    // No password was sent: nothing to refuse.
    QVERIFY(forged.headers.contains("Location: trelm_secret.html"));
    QVERIFY(!forged.headers.contains("zu_refused"));
}

void TestProtectedPages::gateServesOnlyItsPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("project file") << QStringLiteral("../web_project.xml");
    QTest::newRow("unprotected page") << QStringLiteral("trelm_other.html");
    QTest::newRow("content file") << QStringLiteral("zu_protected/trelm_secret.html.php");
    QTest::newRow("gate itself") << QStringLiteral("zu_protected.php");
    QTest::newRow("none") << QString();
}

void TestProtectedPages::gateServesOnlyItsPages()
{
    QFETCH(QString, page);
    const Reply reply = get(QStringLiteral("zu_protected.php?page=")
                                + QString::fromLatin1(QUrl::toPercentEncoding(page)),
                            {QStringLiteral("--data-urlencode"),
                             QStringLiteral("zu_password=") + QLatin1String(Password)});
    QCOMPARE(reply.status, 403);
    QVERIFY(reply.body.isEmpty());
}

void TestProtectedPages::gateHoldsNoPassword()
{
    const QByteArray gate = TestFiles::readText(m_output + ProtectedPagesGate::gateFileName());
    QVERIFY(gate.contains("hash_equals"));
    QVERIFY(!gate.contains(Password));
    const Reply reply = get(ProtectedPagesGate::gateFileName());
    QCOMPARE(reply.status, 403);
}

void TestProtectedPages::previewKeepsThePageForm()
{
    const QString preview = m_site->preview();
    generate(*m_site, preview, true);
    const QByteArray page = TestFiles::readText(preview + QStringLiteral("trelm_secret.html"));
    QVERIFY(page.contains("zuInputPassword"));
    QVERIFY(page.contains(Secret));
    QVERIFY(!QFileInfo::exists(preview + ProtectedPagesGate::gateFileName()));
    QVERIFY(!QFileInfo::exists(preview + QStringLiteral("zu_protected")));
}

void TestProtectedPages::unprotectedPageKeepsItsBytes()
{
    // Written by a run that knows no gate, an unprotected page is the same
    // file: its date line aside, nothing of it depends on protected pages.
    SiteFolder plain;
    plain.project.staticFiles()->rebuild();
    plain.project.generalSettings()->setAccessPassword(QString::fromLatin1(Password));
    WebPageData *page = plain.addPage(QStringLiteral("other.wpml"));
    auto *component = SiteFolder::addComponent<PhpLookingComponent>(page, QRect(0, 0, 10, 10));
    component->unid = QStringLiteral("other");
    for (const QString &language : {QString(), QStringLiteral("fr")})
        component->captions.insert(language, QString::fromLatin1(Secret));
    SiteFolder::addComponent<PicturedComponent>(page, QRect(0, 20, 30, 20))->picture =
        QStringLiteral("shared.png");
    const QString output = plain.root() + QStringLiteral("$distant/");
    generate(plain, output, false);
    // The date line and the version marks of the site's files differ from
    // site to site.
    const auto withoutDate = [](const QByteArray &text) {
        QString page = QString::fromUtf8(text);
        page.remove(QRegularExpression(QStringLiteral("<!-- 20[^>]*-->")));
        page.replace(QRegularExpression(QStringLiteral("\\?v=[A-Za-z0-9]+")), QStringLiteral("?v="));
        // The loader's list writes ".js?v=" as "*".
        page.replace(QRegularExpression(QStringLiteral("\\*[A-Za-z0-9]+")), QStringLiteral("*"));
        return page.toUtf8();
    };
    const QByteArray withGate = withoutDate(TestFiles::readText(m_output + "trelm_other.html"));
    const QByteArray alone = withoutDate(TestFiles::readText(output + "trelm_other.html"));
    int differs = 0;
    while (differs < withGate.size() && differs < alone.size()
           && withGate.at(differs) == alone.at(differs))
        ++differs;
    QVERIFY2(withGate == alone, (withGate.mid(differs - 40, 120) + "\n--\n"
                                 + alone.mid(differs - 40, 120)).constData());
    QVERIFY(!QFileInfo::exists(output + ProtectedPagesGate::gateFileName()));
}

void TestProtectedPages::gateKeepsAPasswordHashDigest()
{
    const QByteArray gate = TestFiles::readText(m_output + ProtectedPagesGate::gateFileName());
    const QString digest = ProtectedPagesGate::digestOf(
        TestFiles::readText(m_output + ProtectedPagesGate::digestFileName()));
    QVERIFY2(digest.startsWith(QLatin1String("$2y$10$")), qPrintable(digest));
    QVERIFY(gate.contains("password_verify("));
    // What PHP itself takes for one of the password.
    QProcess php;
    php.start(QStringLiteral("php"),
              {QStringLiteral("-r"),
               QStringLiteral("echo password_verify($argv[1], $argv[2]) ? 'right' : 'wrong',"
                              " password_verify($argv[1] . 'x', $argv[2]) ? 'right' : 'wrong';"),
               QLatin1String(Password), digest});
    QVERIFY(php.waitForFinished(20000));
    QCOMPARE(php.readAllStandardOutput(), QByteArray("rightwrong"));
    // No digest of the older form: one round of SHA-256.
    QVERIFY(!QRegularExpression(QStringLiteral("'[0-9a-f]{64}'"))
                 .match(QString::fromUtf8(gate)).hasMatch());
}

void TestProtectedPages::eachLoginHasATokenOfItsOwnUntilLogout()
{
    const QString first = m_site->dir.path() + QStringLiteral("/first.txt");
    const QString second = m_site->dir.path() + QStringLiteral("/second.txt");
    QCOMPARE(login(QLatin1String(Password), first).status, 200);
    QCOMPARE(login(QLatin1String(Password), second).status, 200);
    const auto token = [](const QString &jar) {
        const QByteArray text = TestFiles::readText(jar);
        const int at = text.indexOf("zu_protected_session\t");
        return at < 0 ? QByteArray() : text.mid(at).split('\t').value(1).trimmed();
    };
    QVERIFY(!token(first).isEmpty());
    QVERIFY(token(first) != token(second));
    // The session cookie ends with the browser; the server ends it sooner.
    QVERIFY(TestFiles::readText(first).contains("\t0\tzu_protected_session"));

    const QString page = QStringLiteral("zu_protected.php?page=trelm_secret.html");
    QCOMPARE(get(page, {QStringLiteral("-b"), first}).status, 200);
    // A link or a redirect from another site, which any page can make a
    // browser follow, ends no login.
    const Reply followed = get(page + QStringLiteral("&zu_logout=1"), {QStringLiteral("-b"), first});
    QVERIFY(!followed.headers.contains("zu_protected_session=deleted"));
    QCOMPARE(get(page, {QStringLiteral("-b"), first}).status, 200);
    // Logging out (posted by the page's own form) ends that login, even for
    // a copy of its cookie, and no other.
    const Reply out = get(page, {QStringLiteral("-b"), first, QStringLiteral("--data"),
                                 QStringLiteral("zu_logout=1")});
    QCOMPARE(out.status, 303);
    QVERIFY(out.headers.contains("Set-Cookie: zu_protected_session=deleted"));
    const Reply replayed = get(page, {QStringLiteral("-b"), first});
    QCOMPARE(replayed.status, 303);
    QVERIFY(!replayed.body.contains(Secret));
    QCOMPARE(get(page, {QStringLiteral("-b"), second}).status, 200);
    // A token the gate did not give, however well formed, opens nothing.
    QByteArray forged = token(second);
    forged[forged.size() - 1] = forged.endsWith('0') ? '1' : '0';
    QCOMPARE(get(page, {QStringLiteral("-b"), "zu_protected_session=" + forged}).status, 303);
}

void TestProtectedPages::wrongPasswordsAreDelayedThenLocked()
{
    // Ten wrong passwords in a row: the first few are checked, then each
    // must wait, and the tenth locks the address for 15 minutes.
    QStringList locations;
    const auto wrong = [&](int i) {
        const Reply reply = login(QStringLiteral("wrong-%1").arg(i));
        QVERIFY(reply.status == 303 && !reply.body.contains(Secret));
        locations << QString::fromLatin1(reply.headers).section(QLatin1String("Location: "), 1)
                         .section(QLatin1Char('\r'), 0, 0);
    };
    for (int i = 0; i < 10; ++i)
        wrong(i);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(locations.at(i), QStringLiteral("trelm_secret.html?zu_refused=1"));
    QCOMPARE(locations.at(4), QStringLiteral("trelm_secret.html?zu_wait=2"));
    QVERIFY2(locations.at(9).startsWith(QLatin1String("trelm_secret.html?zu_wait=")),
             qPrintable(locations.join(QLatin1Char('\n'))));
    QVERIFY(locations.at(9).section(QLatin1Char('='), 1).toInt() > 800);

    // Ten minutes later (the record says so), a stranger behind the same
    // address keeps trying and a member tries too: none of it is checked,
    // and the lock still ends 15 minutes after the tenth try.
    Tries record = tries();
    QVERIFY(!record.value.isEmpty());
    QCOMPARE(record.value.value("tries").toInt(), 10);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const auto rewrite = [this, &record](qint64 last, qint64 until) {
        record.value.insert("last", last);
        record.value.insert("until", until);
        return setTries(record.value);
    };
    QVERIFY(rewrite(now - 600, now + 300));
    for (int i = 10; i < 20; ++i)
        wrong(i);
    Reply right = login(QLatin1String(Password));
    QCOMPARE(right.status, 303);
    QVERIFY(right.headers.contains("zu_wait="));
    QVERIFY(!right.headers.contains("Set-Cookie"));
    QVERIFY(QString::fromLatin1(right.headers).section(QLatin1String("zu_wait="), 1).toInt() <= 300);
    record = tries();
    QCOMPARE(record.value.value("tries").toInt(), 10);
    QCOMPARE(record.value.value("until").toVariant().toLongLong(), now + 300);

    // Once the lock has ended, the right password opens the page.
    QVERIFY(rewrite(now - 900, now - 1));
    right = login(QLatin1String(Password));
    QCOMPARE(right.status, 200);
    QVERIFY(right.body.contains(Secret));
    // A right password forgets the tries.
    QVERIFY(tries().value.isEmpty());
}

// PHP, reporting everything, logs nothing while a visitor meets the
// prompt, types a wrong password, logs in, comes back and logs out.
void TestProtectedPages::gateLogsNothingOverAVisit()
{
    const QString jar = m_site->dir.path() + QStringLiteral("/visit.txt");
    const QStringList member{QStringLiteral("-b"), jar};
    const QString gate = QStringLiteral("zu_protected.php?page=trelm_secret.html");
    QCOMPARE(get(QStringLiteral("trelm_secret.html")).status, 200);
    QCOMPARE(get(gate + QStringLiteral("&zu_session=1")).body, QByteArray("{\"member\":false}"));
    QCOMPARE(get(gate).status, 303);
    QCOMPARE(login(QStringLiteral("wrong"), jar).status, 303);
    QCOMPARE(login(QLatin1String(Password), jar).status, 200);
    QCOMPARE(get(gate + QStringLiteral("&zu_session=1"), member).body,
             QByteArray("{\"member\":true}"));
    QVERIFY(get(gate, member).body.contains(Secret));
    QCOMPARE(get(gate, member + QStringList{QStringLiteral("--data"), QStringLiteral("zu_logout=1")})
                 .status,
             303);
    QCOMPARE(get(gate, member).status, 303);
    const QStringList logged = m_php.takePhpFaults();
    QVERIFY2(logged.isEmpty(), qPrintable(logged.join(QLatin1Char('\n'))));
}

void TestProtectedPages::picturesOfProtectedPagesOnlyThroughTheGate_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("own");
    QTest::newRow("named only by the protected page") << QStringLiteral("own.png") << true;
    QTest::newRow("named by an open page too") << QStringLiteral("shared.png") << false;
}

void TestProtectedPages::picturesOfProtectedPagesOnlyThroughTheGate()
{
    QFETCH(QString, picture);
    QFETCH(bool, own);
    const QString jar = m_site->dir.path() + QStringLiteral("/pictures.txt");
    const Reply page = login(QLatin1String(Password), jar);
    QCOMPARE(page.status, 200);
    const QString throughGate = QStringLiteral("zu_protected.php?file=") + picture;
    // The version mark inside the gate's one query part.
    QCOMPARE(page.body.contains(("src=\"" + throughGate + "%3Fv%3Dm1\"").toUtf8()), own);
    QCOMPARE(page.body.contains(("src=\"" + picture + "?v=m1\"").toUtf8()), !own);

    const Reply plain = get(picture);
    const Reply stranger = get(throughGate);
    const Reply member = get(throughGate + QStringLiteral("%3Fv%3Dm1"), {QStringLiteral("-b"), jar});
    const Reply stored = get(ProtectedPagesGate::storedFileName(picture));
    if (own) {
        QCOMPARE(plain.status, 404);
        QCOMPARE(stranger.status, 403);
        QVERIFY(stranger.body.isEmpty());
        QCOMPARE(member.status, 200);
        QVERIFY(member.headers.contains("Content-Type: image/png"));
        QVERIFY(QImage::fromData(member.body).size() == QSize(30, 20));
        // Its guarded file, asked for itself, gives nothing.
        QCOMPARE(stored.status, 403);
        QVERIFY(stored.body.isEmpty());
    } else {
        QCOMPARE(plain.status, 200);
        QVERIFY(QImage::fromData(plain.body).size() == QSize(30, 20));
        QCOMPARE(stranger.status, 403);
        QCOMPARE(stored.status, 404);
    }
    // The gate's folder carries a deny rule for Apache.
    QVERIFY(TestFiles::readText(m_output + ProtectedPagesGate::accessFileName())
                .contains("Require all denied"));
}

void TestProtectedPages::republishedGateKeepsOrUpgradesItsDigest()
{
    const QString gate = m_output + ProtectedPagesGate::digestFileName();
    const QString digest = ProtectedPagesGate::digestOf(TestFiles::readText(gate));
    const QString jar = m_site->dir.path() + QStringLiteral("/republished.txt");
    QCOMPARE(login(QLatin1String(Password), jar).status, 200);
    const QString page = QStringLiteral("zu_protected.php?page=trelm_secret.html");

    // Published again with the same password: the same gate, the logins go on.
    republish();
    QCOMPARE(ProtectedPagesGate::digestOf(TestFiles::readText(gate)), digest);
    QCOMPARE(get(page, {QStringLiteral("-b"), jar}).status, 200);
    QCOMPARE(get(QStringLiteral("zu_protected.php?file=own.png"), {QStringLiteral("-b"), jar}).status,
             200);

    // A gate of the older form (one round of SHA-256) is upgraded by the
    // next publication, and the password still opens the pages.
    QByteArray older = TestFiles::readText(gate);
    older.replace(digest.toUtf8(),
                  QCryptographicHash::hash("salt" + QByteArray(Password), QCryptographicHash::Sha256)
                      .toHex());
    QVERIFY(TestFiles::writeText(gate, older));
    republish();
    const QString upgraded = ProtectedPagesGate::digestOf(TestFiles::readText(gate));
    QVERIFY2(upgraded.startsWith(QLatin1String("$2y$")), qPrintable(upgraded));
    QVERIFY(upgraded != digest);
    QCOMPARE(login(QLatin1String(Password)).status, 200);

    // Another password ends every login of the one before.
    m_site->project.generalSettings()->setAccessPassword(QStringLiteral("another-one"));
    republish();
    QCOMPARE(get(page, {QStringLiteral("-b"), jar}).status, 303);
    QCOMPARE(login(QLatin1String(Password)).status, 303);
    QCOMPARE(login(QStringLiteral("another-one")).status, 200);

    // A password whose accents decompose has a digest of that form too:
    // the next password replaces both, one without accents leaves none.
    const auto setPassword = [this](const QString &password) {
        m_site->project.generalSettings()->setAccessPassword(password);
        republish();
        QVERIFY(QDir(privateFolder() + QStringLiteral("/gate")).removeRecursively());
    };
    setPassword(QStringLiteral("Re\u00fcnie-2027"));
    const QString composed = ProtectedPagesGate::digestOf(TestFiles::readText(gate));
    const QString decomposed = ProtectedPagesGate::decomposedDigestOf(TestFiles::readText(gate));
    QVERIFY(!decomposed.isEmpty());
    QCOMPARE(login(QStringLiteral("Reu\u0308nie-2027")).status, 200);
    setPassword(QStringLiteral("\u00c9t\u00e9-2028"));
    QVERIFY(ProtectedPagesGate::digestOf(TestFiles::readText(gate)) != composed);
    const QString next = ProtectedPagesGate::decomposedDigestOf(TestFiles::readText(gate));
    QVERIFY(!next.isEmpty() && next != decomposed);
    QCOMPARE(login(QStringLiteral("Reu\u0308nie-2027")).status, 303);
    QCOMPARE(login(QStringLiteral("E\u0301te\u0301-2028")).status, 200);
    // A long password changed past its 72nd byte is another password.
    const QString long_ = QString(40, QChar(0x44F));
    setPassword(long_ + QStringLiteral("2027"));
    setPassword(long_ + QStringLiteral("2028"));
    QCOMPARE(ProtectedPagesGate::decomposedDigestOf(TestFiles::readText(gate)), QString());
    QCOMPARE(login(long_ + QStringLiteral("2027")).status, 303);
    QCOMPARE(login(long_ + QStringLiteral("2028")).status, 200);

    m_site->project.generalSettings()->setAccessPassword(QString::fromLatin1(Password));
    republish();
}

QUILLORA_TEST_GUILESS_MAIN(TestProtectedPages)
#include "tst_protectedpages.moc"
