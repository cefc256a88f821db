#include "app/dialogs/sitepropertiesactions.h"
#include "app/shell/mainwindow.h"
#include "app/shell/sitesession.h"
#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"
#include "components/image/trelmdataimage.h"
#include "model/publication/customconnexionsettings.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/webspacedescriptor.h"
#include "model/site/projectcontext.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"
#include "support/curlrequest.h"
#include "support/modaldialogwatcher.h"
#include "support/phpwebserver.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// One word: a label's blanks are published as "&nbsp;".
const char MembersText[] = "Members-only-minutes";
const QString Password = QStringLiteral("members-only");

QString encoded(const QString &name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name, "/"));
}

} // namespace

// A page the owner protected while the site had no password went out open;
// the password typed later in the site's properties takes it behind the
// gate at the next publication, and removing the password brings it back
// out.
class TestSitePasswordPublication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void passwordSetLaterTakesThePageBehindTheGate_data();
    void passwordSetLaterTakesThePageBehindTheGate();

private:
    // The site's password as the owner changes it in the site's
    // properties: the dialog, its password typed, OK; or, with
    // throughDialog off, only what the dialog runs for a new password.
    void setPassword(MainWindow &window, const QString &password, bool throughDialog);
    // Publishes the open site into the folder www() as the owner does, by
    // the window's command; false when the run does not end.
    bool publish(MainWindow &window);
    QString www() const { return m_run->path() + QStringLiteral("/www/"); }
    // The published file of the members' page.
    QString membersDocument() const;
    CurlReply get(const QString &path, const QStringList &extra = {}) const
    {
        return curlRequest(m_php.url(), path, extra);
    }

    QTemporaryDir m_home;
    // The site and its publication of the test running.
    std::unique_ptr<QTemporaryDir> m_run;
    QString m_previousFolder;
    PhpWebServer m_php;
};

void TestSitePasswordPublication::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(".config").toLocal8Bit());
    // The page libraries and the site's scripts come from the installation
    // data of this build.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void TestSitePasswordPublication::init()
{
    m_php.stop();
    m_run = std::make_unique<QTemporaryDir>();
    QVERIFY(m_run->isValid());
}

void TestSitePasswordPublication::cleanupTestCase()
{
    m_php.stop();
    QDir::setCurrent(m_previousFolder);
}

void TestSitePasswordPublication::setPassword(MainWindow &window, const QString &password,
                                              bool throughDialog)
{
    WebProject *site = WebProject::current();
    if (!throughDialog) {
        SiteGlobalSettings settings = *site->generalSettings();
        settings.setAccessPassword(password);
        site->setGeneralSettings(settings);
        site->resaveProtectedPages();
        QVERIFY(site->save());
        return;
    }
    ModalDialogWatcher watcher;
    bool typed = false;
    watcher.setHandler([&](QWidget *dialog, const QString &description) {
        if (!description.startsWith(QLatin1String("WebSitePropertiesDlg")))
            return false;
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("edit_protection_password"));
        if (!field)
            return false;
        field->setText(password);
        typed = true;
        return ModalDialogWatcher::clickButton(dialog, QStringLiteral("OK"));
    });
    window.siteProperties().editSiteProperties(QString());
    QVERIFY(typed);
    QCOMPARE(site->generalSettings()->accessPassword(), password);
}

bool TestSitePasswordPublication::publish(MainWindow &window)
{
    // The publication's dialog closes once its run has ended.
    QPointer<UIPublisher> shown;
    bool ended = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<UIPublisher *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (dialog != shown) {
            shown = dialog;
            connect(dialog, &QObject::destroyed, this, [&ended] { ended = true; });
        }
        QPushButton *close =
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
        if (close && close->isEnabled())
            close->click();
    });
    closer.start(20);
    window.findChild<QAction *>(QStringLiteral("actionPublish_Website"))->trigger();
    return QTest::qWaitFor([&ended] { return ended; }, 120000);
}

QString TestSitePasswordPublication::membersDocument() const
{
    return QDir(www()).entryList({QStringLiteral("*members*.html")}, QDir::Files).value(0);
}

void TestSitePasswordPublication::passwordSetLaterTakesThePageBehindTheGate_data()
{
    QTest::addColumn<bool>("throughDialog");
    QTest::addColumn<bool>("membersPageOpen");
    QTest::newRow("dialog, another page open") << true << false;
    QTest::newRow("dialog, the members' page open") << true << true;
    // The other settings the dialog changes save every page again: the
    // password's own command must not count on it.
    QTest::newRow("password alone, another page open") << false << false;
    QTest::newRow("password alone, the members' page open") << false << true;
}

void TestSitePasswordPublication::passwordSetLaterTakesThePageBehindTheGate()
{
    QFETCH(bool, throughDialog);
    QFETCH(bool, membersPageOpen);
    CustomConnexionSettings publication;
    publication.setHostCode(QStringLiteral("custom"));
    publication.setInternetAdress(QStringLiteral("http://example.test/"));
    publication.setTypePublication(1);
    publication.setLocalPath(www());
    WebSpaceDescriptor webSpace;
    QVERIFY(webSpace.load(QStringLiteral("folder"), publication));
    QVERIFY(CurrentWebSpace::instance().assign(QStringLiteral("folder"), webSpace));
    QVERIFY(CurrentWebSpace::instance().selectSite(0));
    MainWindow window;
    const QString root = SiteFiles::writeCurrentSite(m_run->path() + QStringLiteral("/site/"),
                                                     {QStringLiteral("index.wpml"),
                                                      QStringLiteral("members.wpml")});
    QVERIFY(!root.isEmpty());
    QVERIFY(window.sites().open(root, false, false));
    WebProject *site = WebProject::current();
    QVERIFY(site);
    QCOMPARE(site->currentPageName(), QStringLiteral("index.wpml"));

    // The members' page, protected in an earlier session while the site
    // had no password: a picture, a linked file and the members' text.
    const ProjectContext &context = site->projectContext();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    QVERIFY(QDir().mkpath(context.imagesFolder()));
    QVERIFY(picture.save(context.imagesFolder() + QStringLiteral("vue mer.png"), "PNG"));
    const QString fileName = QStringLiteral("compte-rendu r\u00e9union.pdf");
    QVERIFY(TestFiles::writeText(context.trelmaticFilesFolder() + fileName,
                                 "%PDF-1.4\n% members only\n%%EOF\n"));
    WebPageData *members = site->loadPage(QStringLiteral("members.wpml"), true);
    QVERIFY(members);
    auto image = std::make_unique<TrelmDataImage>();
    image->geometry.pos = QPoint(20, 20);
    image->geometry.size = QSize(40, 30);
    image->roll_over.setImage(QStringLiteral("vue mer.png"));
    TrelmDataImage *shown = image.get();
    members->components().append(std::move(image));
    auto button = std::make_unique<TrelmDataButton>();
    button->geometry.pos = QPoint(20, 80);
    button->geometry.size = QSize(300, 40);
    button->languageData(QString())->label = QLatin1String(MembersText);
    button->graphic_props.link.setTypeValue(HyperLink::FileLink);
    button->graphic_props.link.setUrl(fileName);
    members->components().append(std::move(button));
    members->setProtectedPage(true);
    members->markModified();
    QVERIFY(members->save());
    QVERIFY(!members->isPasswordProtected());
    if (membersPageOpen)
        QVERIFY(site->openPage(QStringLiteral("members.wpml"), true));

    QVERIFY(publish(window));
    const QString document = membersDocument();
    QVERIFY(!document.isEmpty());
    QVERIFY(TestFiles::readText(www() + document).contains(MembersText));
    const QString pictureName = shown->roll_over.image().publishedId();
    QVERIFY(!pictureName.isEmpty());
    const QStringList files{pictureName, QStringLiteral("zu_files/") + fileName};
    QMap<QString, QByteArray> bytes;
    for (const QString &name : files) {
        QVERIFY2(QFileInfo::exists(www() + name), qPrintable(name));
        bytes.insert(name, TestFiles::readText(www() + name));
    }

    setPassword(window, Password, throughDialog);
    QVERIFY(publish(window));
    QVERIFY2(m_php.start(www(), www() + QStringLiteral("zu_router.php")),
             qPrintable(m_php.errorString()));
    QCOMPARE(membersDocument(), document);
    const CurlReply form = get(encoded(document));
    QCOMPARE(form.status, 200);
    QVERIFY(form.body.contains("zu_password"));
    QVERIFY(!form.body.contains(MembersText));
    QVERIFY(!TestFiles::readText(www() + document).contains(MembersText));
    for (const QString &name : files) {
        const CurlReply reply = get(encoded(name));
        QVERIFY2(reply.status == 403 || reply.status == 404,
                 qPrintable(QStringLiteral("%1: %2").arg(name).arg(reply.status)));
        QVERIFY(!reply.body.contains(bytes.value(name)));
    }
    // A member reads the page behind the gate.
    const QString jar = m_run->path() + QStringLiteral("/member.txt");
    const CurlReply member =
        get(QStringLiteral("zu_protected.php?page=") + encoded(document),
            {QStringLiteral("--data-urlencode"), QStringLiteral("zu_password=") + Password,
             QStringLiteral("-c"), jar});
    QCOMPARE(member.status, 200);
    QVERIFY(member.body.contains(MembersText));

    // Without a password the page is open again, whole.
    setPassword(window, QString(), throughDialog);
    QVERIFY(publish(window));
    // A site without protected pages has no router.
    m_php.stop();
    QVERIFY2(m_php.start(www()), qPrintable(m_php.errorString()));
    QVERIFY(!QFileInfo::exists(www() + QStringLiteral("zu_protected.php")));
    const CurlReply open = get(encoded(document));
    QCOMPARE(open.status, 200);
    QVERIFY(open.body.contains(MembersText));
    for (const QString &name : files) {
        const CurlReply reply = get(encoded(name));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, bytes.value(name));
    }
}

QUILLORA_TEST_MAIN(TestSitePasswordPublication)
#include "tst_sitepasswordpublication.moc"
