#include "support/testcomponentdata.h"
#include "generation/sitefolderfixture.h"

#include "support/daemonprocess.h"
#include "support/generationrun.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "model/output/protectedpagesgate.h"
#include "model/site/siteglobalsettings.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

const char Secret[] = "SECRET-COMPONENT-TEXT";
const char Password[] = "open_Sesame-1";

// What curl got: status line, headers and body.
struct Reply
{
    int status = 0;
    QByteArray headers;
    QByteArray body;
};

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

} // namespace

// Protected pages of a published site, served by php's own server: the
// page's file asks for the password, the gate checks it and shows the
// page's document.
class TestProtectedPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageFileHoldsOnlyTheForm();
    void contentFileRefusesDirectRequests();
    void wrongPasswordGivesNoContent_data();
    void wrongPasswordGivesNoContent();
    void rightPasswordThenCookieAlone();
    void gateServesOnlyItsPages_data();
    void gateServesOnlyItsPages();
    void gateHoldsNoPassword();
    void previewKeepsThePageForm();
    void unprotectedPageKeepsItsBytes();

private:
    Reply get(const QString &path, const QStringList &extra = {});
    void generate(SiteFolder &site, const QString &output, bool preview);

    QTemporaryDir m_installation;
    QString m_previousFolder;
    std::unique_ptr<SiteFolder> m_site;
    QString m_output;
    DaemonProcess m_php;
    quint16 m_port = 0;
};

void TestProtectedPages::generate(SiteFolder &site, const QString &output, bool preview)
{
    GenerationRun run(&site.project, output, preview);
    run.generation.generate_1();
    QVERIFY(run.generation.generate_2());
}

void TestProtectedPages::initTestCase()
{
    const QString libraries =
        m_installation.path() + QStringLiteral("/datas/resources_project/file_resources/");
    QVERIFY(TestFiles::writeText(libraries + QStringLiteral("jquery.js"), "var jQuery;"));
    QVERIFY(TestFiles::writeText(libraries + QStringLiteral("quillora_core.js"), "var core;"));
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_installation.path()));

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
    m_output = site.root() + QStringLiteral("$distant/");
    generate(site, m_output, false);

    m_port = DaemonProcess::freePort();
    QVERIFY2(m_php.start(QStringLiteral("php"),
                         {QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(m_port),
                          QStringLiteral("-t"), m_output},
                         m_port),
             qPrintable(m_php.errorString()));
}

void TestProtectedPages::cleanupTestCase()
{
    m_php.stop();
    QDir::setCurrent(m_previousFolder);
}

Reply TestProtectedPages::get(const QString &path, const QStringList &extra)
{
    QProcess curl;
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("-i")};
    arguments += extra;
    arguments << QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(path);
    curl.start(QStringLiteral("curl"), arguments);
    Reply reply;
    if (!curl.waitForFinished(20000))
        return reply;
    const QByteArray all = curl.readAllStandardOutput();
    const int split = all.indexOf("\r\n\r\n");
    reply.headers = all.left(split);
    reply.body = split < 0 ? QByteArray() : all.mid(split + 4);
    const QList<QByteArray> status = reply.headers.split(' ');
    reply.status = status.size() > 1 ? status.at(1).toInt() : 0;
    return reply;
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
}

void TestProtectedPages::wrongPasswordGivesNoContent()
{
    QFETCH(QString, password);
    const Reply reply = get(QStringLiteral("zu_protected.php?page=trelm_secret.html"),
                            {QStringLiteral("--data-urlencode"),
                             QStringLiteral("zu_password=") + password});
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
    const QString output = plain.root() + QStringLiteral("$distant/");
    generate(plain, output, false);
    // The date line and the version marks of the site's files differ from
    // site to site.
    const auto withoutDate = [](const QByteArray &text) {
        QString page = QString::fromUtf8(text);
        page.remove(QRegularExpression(QStringLiteral("<!-- 20[^>]*-->")));
        page.replace(QRegularExpression(QStringLiteral("\\?v=[A-Za-z0-9]+")), QStringLiteral("?v="));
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

QUILLORA_TEST_GUILESS_MAIN(TestProtectedPages)
#include "tst_protectedpages.moc"
