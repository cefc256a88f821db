/*
 * Opens the properties dialog of a web space on small made-up records and checks its tabs, public
 * address, validation, closing, help and change of host. record() makes the settings, OpenDialog
 * shows the dialog and lets its event loop fill it, and ScriptedPage adds pages whose answers the
 * test controls. The tests then act on child widgets found by object name and compare the dialog's
 * record, often as XML, before and after. initTestCase sets up a temporary home, host presets and
 * help that the tests share, and init() turns the shop features off again before each run.
 */
#include "publishing/hosting/uiwebsiteproperties.h"

#include "core/language/languagesupport.h"
#include "model/settings/applicationsettings.h"
#include "publishing/hosting/uichoosehost.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/settings/publicationsettingspage.h"
#include "shop/installer/publicationsettingsprestashop.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "support/helpcollectionfixture.h"
#include "support/interfacetexts.h"
#include "support/messageboxanswerer.h"
#include "support/hostchooserclicks.h"
#include "support/modaldialogwatcher.h"
#include "support/shownhelp.h"
#include "support/testprogram.h"
#include "support/webspacepropertiesfiller.h"
#include "testpaths.h"

namespace {

// Smallest record a test needs. An empty host code stands for a web space without a host, and just
// "custom" gets an FTP host here. Without a login the General page refuses to validate, which
// silentValidationKeepsTheTab relies on.
CustomConnexionSettings record(const QString &hostCode, const QString &login = QString())
{
    CustomConnexionSettings settings;
    settings.setHostCode(hostCode);
    settings.ftpSettings.login = login;
    if (hostCode == QLatin1String("custom"))
        settings.ftpSettings.host = QStringLiteral("ftp.example");
    return settings;
}

// The dialog as it stands once its event loop has filled it.
class OpenDialog
{
public:
    explicit OpenDialog(const CustomConnexionSettings &settings, const QString &page = QString())
        : dialog(nullptr, QStringLiteral("Space"), settings, 1)
    {
        // A null name means that no page was asked for, so setInitialPage is left out and the
        // dialog picks its first tab by itself.
        if (!page.isNull())
            dialog.setInitialPage(page);
        // Watches before show(), so that tab changes made while the dialog fills itself are
        // counted as well; offeredTabs needs them.
        spy = std::make_unique<QSignalSpy>(tabs(), &QTabWidget::currentChanged);
        dialog.show();
        // The filling waits for the event loop, so without this the tests would look at a dialog
        // that is not filled yet.
        QCoreApplication::processEvents();
    }

    // Gives null when nothing has that name. It also finds pages whose tab was taken out, since
    // these are still children of the dialog.
    template<typename T>
    T *child(const QString &name)
    {
        return dialog.findChild<T *>(name);
    }
    QTabWidget *tabs() { return dialog.findChild<QTabWidget *>(QStringLiteral("twProperties")); }
    // Object names of the tabs on offer, from left to right; a page that was taken out of the tab
    // widget does not appear.
    QStringList tabNames()
    {
        QStringList names;
        for (int i = 0; i < tabs()->count(); ++i)
            names << tabs()->widget(i)->objectName();
        return names;
    }
    QPushButton *button(QDialogButtonBox::StandardButton which)
    {
        return child<QDialogButtonBox>(QStringLiteral("dbbButtons"))->button(which);
    }
    // The raw text with its markup, so a comparison covers the colour as well as the address.
    QString label() { return child<QLabel>(QStringLiteral("lPublicUrl"))->text(); }

    // Declared before spy, so it is built first and destroyed last: the spy listens to a tab
    // widget that belongs to this dialog.
    UIWebSiteProperties dialog;
    std::unique_ptr<QSignalSpy> spy;
};

// A page of the dialog whose answers the test decides.
class ScriptedPage : public PublicationSettingsPage
{
public:
    using PublicationSettingsPage::PublicationSettingsPage;

    // Reports success without reading anything, so loading the dialog is not disturbed by the
    // extra page.
    bool loadSettings(CustomConnexionSettings *) override { return true; }
    bool validateSettings(CustomConnexionSettings *, bool) override
    {
        // Counted even when the answer is no, so a test can tell a page that refused from one that
        // was not reached.
        ++asked;
        return accepts;
    }
    bool canClose() override
    {
        ++closeAsked;
        return closable;
    }

    // Both answers start as yes: an added page changes nothing until a test sets one of them to
    // false.
    bool accepts = true;
    bool closable = true;
    int asked = 0;
    int closeAsked = 0;
};

} // namespace

class TestUIWebSiteProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void opensAtItsDesignedSize();
    void offeredTabs_data();
    void offeredTabs();
    void reloadingAddsNoTab();
    void withoutHostOnlyCancelWorks();
    void hostLabels();
    void disabledButtonsHoldTheDialog();
    void publicAddress_data();
    void publicAddress();
    void publicAddressFollowsTyping();
    void refusedPageKeepsTheRecord();
    void acceptedDialogGivesBackTheRecord();
    void sshKeyFileOfSftpOnly_data();
    void sshKeyFileOfSftpOnly();
    void silentValidationKeepsTheTab();
    void validationStopsAtTheFirstRefusal();
    void shopAddressWithoutShopClient();
    void closingWaitsForEveryPage_data();
    void closingWaitsForEveryPage();
    void helpPerTab_data();
    void helpPerTab();
    void hostLinkOpensTheHostsHelp();
    void changeOfHost_data();
    void changeOfHost();
    void cancelledChooserWithoutHostRejects();
    void textsAreTranslated();

private:
    // Holds the home folder, the presets, the help and the linked folders, and is the current
    // folder during the tests.
    QTemporaryDir m_dir;
};

// The names, the two variables and the test mode decide where standard paths lead, so they are set
// before a dialog is opened.
void TestUIWebSiteProperties::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("Brennmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));
    qputenv("HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("home/.config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("datas/products")));
    // Copied while the starting folder is still current, as QFINDTESTDATA may search from there;
    // setCurrent comes afterwards and makes "datas/..." resolve inside m_dir.
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/hostpresets.xml"),
                        m_dir.filePath(QStringLiteral("datas/products/host_config.xml"))));
    QVERIFY(HelpCollectionFixture::build(m_dir.filePath(QStringLiteral("datas/doc")),
                                         QStringLiteral("quillora4"), {QStringLiteral("en")}));
    QVERIFY(QDir::setCurrent(m_dir.path()));
    LanguageSupport::setCurrentLanguage(QStringLiteral("en"));
    // A local folder named through a link, then "..".
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out/deep/inner"))));
    // "linked/../www" is therefore out/deep/www for the file system, while cancelling the letters
    // would give www in m_dir. A row of publicAddress_data uses this.
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("out/deep/inner")),
                        m_dir.filePath(QStringLiteral("linked"))));
}

// Qt Test calls this before each test function and each data row, so a row that turned the shop
// features on does not leave them on for the next one.
void TestUIWebSiteProperties::init()
{
    setDevelopmentDataFolderForTesting(false);
}

// The last step asks for 200 by 100: QWidget::resize() does not go below the minimum size, so the
// dialog stops at 750 by 640.
void TestUIWebSiteProperties::opensAtItsDesignedSize()
{
    UIWebSiteProperties dialog(nullptr, QStringLiteral("Space"), record("custom"), 1);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(850, 660));
    QCOMPARE(dialog.minimumSize(), QSize(750, 640));
    dialog.resize(200, 100);
    QCOMPARE(dialog.size(), QSize(750, 640));
}

// The page column is the one asked for at opening. If it exists but is not offered, the last tab
// comes up; if the name is unknown or missing, the first one does. So "wPrestaShop" with the shop
// off ends on "wMail", and "wNothing" on "wGeneral".
void TestUIWebSiteProperties::offeredTabs_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("shopFeatures");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("current");

    const QStringList all{"wGeneral", "wFolder", "wDB", "wMail", "wPrestaShop"};
    const QStringList noShop{"wGeneral", "wFolder", "wDB", "wMail"};
    QTest::newRow("shop page, shop on") << "custom" << true << "wPrestaShop" << all
                                        << "wPrestaShop";
    QTest::newRow("shop page, shop off: last tab") << "custom" << false << "wPrestaShop"
                                                   << noShop << "wMail";
    // The provider leaves none of the database values to the user.
    QTest::newRow("shop page under a provider")
        << "alpha" << true << "wPrestaShop" << QStringList{"wGeneral", "wFolder", "wMail"}
        << "wMail";
    QTest::newRow("mail page") << "custom" << true << "wMail" << all << "wMail";
    QTest::newRow("no page") << "custom" << true << QString() << all << "wGeneral";
    QTest::newRow("unknown page") << "custom" << true << "wNothing" << all << "wGeneral";
}

// Checks which tabs are offered and which one is current, and that the shop tab is brought up once
// at most while the dialog fills.
void TestUIWebSiteProperties::offeredTabs()
{
    QFETCH(QString, host);
    QFETCH(bool, shopFeatures);
    QFETCH(QString, page);
    QFETCH(QStringList, tabs);
    QFETCH(QString, current);
    setDevelopmentDataFolderForTesting(shopFeatures);

    OpenDialog open(record(host, "joe"), page);
    QCOMPARE(open.tabNames(), tabs);
    QCOMPARE(open.tabs()->currentWidget()->objectName(), current);
    // The shop page checks its installation each time its tab comes up, and
    // only then: the check replaces the step label's placeholder.
    auto *shopSteps = open.child<QWidget>("wPrestaShop")->findChild<QLabel *>("lSteps");
    // A label starting with "Step " shows that the installation check has run, so it must agree
    // with the shop tab being the current one.
    const bool shopShown = current == "wPrestaShop";
    QCOMPARE(shopSteps->text().startsWith("Step "), shopShown);
    int shopActivations = 0;
    // The signal carries the index of the new tab. In rows without a shop tab indexOf gives -1,
    // which a change to a real tab does not carry, so the count stays 0.
    for (const QList<QVariant> &change : qAsConst(*open.spy))
        shopActivations += change.first().toInt() == tabs.indexOf("wPrestaShop") ? 1 : 0;
    // Exactly one activation: a second one during the filling would run the installation check
    // twice.
    QCOMPARE(shopActivations, shopShown ? 1 : 0);
}

// Fills an open dialog twice more. Tabs must be neither doubled nor lost, and the current tab must
// survive the reload.
void TestUIWebSiteProperties::reloadingAddsNoTab()
{
    setDevelopmentDataFolderForTesting(true);
    OpenDialog open(record("custom", "joe"), "wMail");
    const QStringList before = open.tabNames();
    open.dialog.initializeProperties();
    open.dialog.initializeProperties();
    QCOMPARE(open.tabNames(), before);
    QCOMPARE(open.tabs()->currentWidget()->objectName(), QStringLiteral("wMail"));
    // The pages of the tabs taken out stay the dialog's.
    QVERIFY(open.dialog.page("wPrestaShop"));
    // The five tabs of a custom host with the shop on have the indexes 0 to 4, so 5 is the first
    // one out of range and gives null.
    QCOMPARE(open.dialog.pageAt(5), nullptr);
    // An unknown page name gives an empty result.
    QVERIFY(open.dialog.pageProperties("wNothing", true).isEmpty());
}

// The record has no host code, so there is nothing to edit or to accept: the central part is
// hidden and OK is disabled, but the user must still be able to leave and to ask for help.
void TestUIWebSiteProperties::withoutHostOnlyCancelWorks()
{
    OpenDialog open(record(QString()));
    QVERIFY(!open.child<QWidget>("wCentral")->isVisible());
    QVERIFY(!open.button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(open.button(QDialogButtonBox::Cancel)->isEnabled());
    QVERIFY(open.button(QDialogButtonBox::Help)->isEnabled());
    open.button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(open.dialog.result(), int(QDialog::Rejected));
    QVERIFY(!open.dialog.isVisible());
}

// A provider is named in the dialog, while a custom host has no name to show and both host labels
// are hidden.
void TestUIWebSiteProperties::hostLabels()
{
    {
        // In a block of its own, so that this dialog is gone before the second one opens.
        OpenDialog open(record("alpha", "joe"));
        QCOMPARE(open.child<QLabel>("lHostName")->text(), QStringLiteral("Alpha Hosting"));
        QVERIFY(open.child<QLabel>("lHostName")->isVisible());
        QVERIFY(open.child<QLabel>("lPublicUrlInformations")->isVisible());
    }
    OpenDialog open(record("custom", "joe"));
    QVERIFY(!open.child<QLabel>("lCurrentHost")->isVisible());
    QVERIFY(!open.child<QLabel>("lHostName")->isVisible());
    QVERIFY(open.child<QLabel>("lPublicUrl")->isVisible());
    QCOMPARE(open.child<QLineEdit>("leWebSpaceName")->text(), QStringLiteral("Space"));
}

// A page can ask for the button box to be switched off, for instance wFolder here. While it is off
// the dialog must not close by another way either.
void TestUIWebSiteProperties::disabledButtonsHoldTheDialog()
{
    OpenDialog open(record("custom", "joe"));
    PublicationSettingsPage *page = open.dialog.page("wFolder");
    emit page->setDialogButtonBoxEnabledRequested(false);
    for (auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Help})
        QVERIFY(!open.button(which)->isEnabled());
    // Three ways out that do not use the buttons: the Escape key, reject() and close(), which is
    // what the window's own close button calls.
    QTest::keyClick(&open.dialog, Qt::Key_Escape);
    open.dialog.reject();
    open.dialog.close();
    QVERIFY(open.dialog.isVisible());

    // Switching the buttons on must lift the hold too: the same Escape that did nothing before now
    // rejects the dialog.
    emit page->setDialogButtonBoxEnabledRequested(true);
    QTest::keyClick(&open.dialog, Qt::Key_Escape);
    QVERIFY(!open.dialog.isVisible());
    QCOMPARE(open.dialog.result(), int(QDialog::Rejected));
}

void TestUIWebSiteProperties::publicAddress_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("multisite");
    QTest::addColumn<QString>("localFolder");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("withoutSitePath");

    const QString format = "<b><font color=\"%1\">%2</font></b>";
    QTest::newRow("typed part of a provider's address")
        << "alpha" << "shop" << QString() << QString()
        << format.arg("#008000", "http://shop.alpha.example/") << "http://shop.alpha.example/";
    QTest::newRow("typed part missing") << "alpha" << "" << QString() << QString()
                                        << format.arg("#ff0000", "[please type adress]") << "";
    // The "joe" in this address is the login that publicAddress puts into the record.
    QTest::newRow("provider's own address") << "beta" << "" << QString() << QString()
                                            << format.arg("#000000", "http://beta.example/joe/")
                                            << "http://beta.example/joe/";
    QTest::newRow("custom host with sub-folders")
        << "custom" << "http://a.example" << "s(x)" << QString()
        << format.arg("#000000", "http://a.example/s(x)/") << "http://a.example/";
    QTest::newRow("custom host without address")
        << "custom" << "" << QString() << QString() << format.arg("#000000", "http://")
        << "http://";
    // With a local folder the label shows the folder and not the internet address, with the ".."
    // resolved and a slash at the end: "/data/a/../b" becomes "/data/b/".
    QTest::newRow("local folder") << "custom" << "http://a.example" << QString() << "/data/a/../b"
                                  << format.arg("#000000", "/data/b/") << "/data/b/";
    // The ".." leads beside the link's target, where its letters do not.
    const QString real = QFileInfo(m_dir.path()).canonicalFilePath();
    // The expected path starts from the canonical one because the temporary folder may itself be
    // reached through a link, and the dialog shows the path with its links followed.
    QTest::newRow("local folder, a link then ..")
        << "custom" << "http://a.example" << QString() << m_dir.filePath("linked/../www")
        << format.arg("#000000", real + "/out/deep/www/") << real + "/out/deep/www/";
    // A local folder does not hide the missing part of the address: the request in red comes
    // first.
    QTest::newRow("local folder, typed part missing")
        << "alpha" << "" << QString() << "/data/b" << format.arg("#ff0000", "[please type adress]")
        << "";
}

void TestUIWebSiteProperties::publicAddress()
{
    QFETCH(QString, host);
    QFETCH(QString, url);
    QFETCH(QString, multisite);
    QFETCH(QString, localFolder);

    CustomConnexionSettings settings = record(host, "joe");
    settings.setInternetAdress(url);
    // An empty column leaves multisite or local publication untouched in the record, so a row
    // tests one feature at a time.
    if (!multisite.isEmpty()) {
        settings.setEnabledMultisite(true);
        settings.setExtendedSitePath(multisite);
    }
    if (!localFolder.isEmpty()) {
        // Type 1 is publication into a local folder; the path alone would not select it.
        settings.setTypePublication(1);
        settings.setLocalPath(localFolder);
    }
    OpenDialog open(settings);
    // QTEST compares with the column of that name in the current row, which is why these two
    // columns are not fetched above.
    QTEST(open.label(), "label");
    QTEST(open.dialog.publicUrl(true, false), "withoutSitePath");
}

void TestUIWebSiteProperties::publicAddressFollowsTyping()
{
    OpenDialog open(record("beta", "joe"));
    // The login is part of this provider's address, so the label must change from joe to ann as it
    // is typed, without OK.
    WebSpacePropertiesFiller::typeInto(&open.dialog, "leGeneralManualLogin", "ann");
    QCOMPARE(open.label(), QStringLiteral("<b><font color=\"#000000\">http://beta.example/ann/</font></b>"));
    // Not yet stored: only OK takes the login.
    QCOMPARE(open.dialog.publicationSettings().ftpSettings.login, QStringLiteral("joe"));
}

// A login with an "@" is refused by the General page. The record must then be the same as before,
// including the parts that other pages could have stored.
void TestUIWebSiteProperties::refusedPageKeepsTheRecord()
{
    CustomConnexionSettings settings = record("beta", "joe");
    settings.setDefaultEmail("kept@example.org");
    OpenDialog open(settings);
    const QString before = open.dialog.publicationSettings().toXmlString("settings", false);
    WebSpacePropertiesFiller::typeInto(&open.dialog, "leGeneralManualLogin", "jo@e");
    // Leaves the General tab first, so that finding it current afterwards proves that the refusal
    // brought the user back to the faulty page.
    open.tabs()->setCurrentWidget(open.child<QWidget>("wFolder"));

    // Created before the click, which would otherwise hang in the warning's own event loop.
    MessageBoxAnswerer answerer(QDialogButtonBox::Ok);
    open.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(answerer.boxes().size(), 1);
    QVERIFY(answerer.boxes().first().contains("login is not valid sample=jules"));
    QVERIFY(open.dialog.isVisible());
    QCOMPARE(open.tabs()->currentWidget()->objectName(), QStringLiteral("wGeneral"));
    QCOMPARE(open.dialog.publicationSettings().toXmlString("settings", false), before);
}

void TestUIWebSiteProperties::acceptedDialogGivesBackTheRecord()
{
    CustomConnexionSettings settings = record("custom");
    settings.setDefaultEmail("owner@example.org");
    OpenDialog open(settings);
    // A copy taken before OK, for the check at the end that accepting gives the record a new id.
    const QString id = open.dialog.publicationSettings().dynamicPageIdModification();
    WebSpacePropertiesFiller::typeConnection(&open.dialog, " FTP://Files.Example/web ", " joe ");
    WebSpacePropertiesFiller::typeInto(&open.dialog, "leGeneralManualPassword", " s3 ");
    WebSpacePropertiesFiller::typeInto(&open.dialog, "leGeneralManualImposedUrl",
                                       "http://www.example/");
    open.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(open.dialog.result(), int(QDialog::Accepted));
    const CustomConnexionSettings &edited = open.dialog.publicationSettings();
    QCOMPARE(edited.ftpSettings.host, QStringLiteral("files.example"));
    QCOMPARE(edited.ftpSettings.login, QStringLiteral("joe"));
    QCOMPARE(edited.ftpSettings.password.text(), QStringLiteral(" s3 "));
    QCOMPARE(edited.internetAdress(), QStringLiteral("http://www.example"));
    QCOMPARE(edited.defaultEmail(), QStringLiteral("owner@example.org"));
    QVERIFY(edited.dynamicPageIdModification() != id);
}

// The numbers are values of TransferProtocol: 4 is SFTP and 2 is FTPS, as the row names say.
void TestUIWebSiteProperties::sshKeyFileOfSftpOnly_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("kept");
    QTest::newRow("sftp") << 4 << true;
    QTest::newRow("ftps") << 2 << false;
}

// A key file belongs to SFTP alone. With another protocol its field and browse button are hidden,
// and an old key in the record must reach neither the stored XML nor the connection.
void TestUIWebSiteProperties::sshKeyFileOfSftpOnly()
{
    QFETCH(int, protocol);
    QFETCH(bool, kept);
    CustomConnexionSettings settings = record("custom", "joe");
    settings.ftpSettings.vfsProtocol = TransferProtocol(protocol);
    // A key left from an earlier choice of SFTP.
    settings.ftpSettings.sshKeyFile = QStringLiteral("/keys/earlier");
    OpenDialog open(settings);
    auto *field = open.child<QLineEdit>("leGeneralManualSshKeyFile");
    QVERIFY(field);
    QCOMPARE(field->isVisible(), kept);
    QCOMPARE(open.child<QPushButton>("pbGeneralManualSshKeyFileBrowse")->isVisible(), kept);
    if (kept)
        QCOMPARE(field->text(), QStringLiteral("/keys/earlier"));
    WebSpacePropertiesFiller::typeInto(&open.dialog, "leGeneralManualImposedUrl",
                                       "http://www.example/");
    // The blanks around the path are dropped and the one inside it is kept, so the stored path is
    // "/keys/space key".
    WebSpacePropertiesFiller::typeInto(&open.dialog, "leGeneralManualSshKeyFile",
                                       " /keys/space key ");
    open.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(open.dialog.result(), int(QDialog::Accepted));

    // As stored and read again, and as the transport is given it.
    const QString xml = open.dialog.publicationSettings().ftpSettings.toXmlString(
        QStringLiteral("ftp_settings"), false);
    QCOMPARE(xml.contains(QLatin1String("ssh_key_file")), kept);
    CustomConnexionSettings stored = open.dialog.publicationSettings();
    // Emptied before reading, so that a key found afterwards can only have come from the XML and
    // not from the copied record.
    stored.ftpSettings = FtpSettings();
    QVERIFY(stored.ftpSettings.fromXmlString(xml, QStringLiteral("ftp_settings")));
    const QString expected = kept ? QStringLiteral("/keys/space key") : QString();
    QCOMPARE(stored.ftpSettings.sshKeyFile, expected);
    // The transport gets its data from the record read again, so this covers the whole way from
    // the field to the connection.
    QCOMPARE(
        WebSpaceConnection::connectionInfoFromSettings(stored, QStringLiteral("Space")).sshKeyFile,
        expected);
}

// Validates with the silent flag set, as code does that needs the edited values without disturbing
// the user. A refusal must neither change the current tab nor give the record a new id, and a
// success gives a new id.
void TestUIWebSiteProperties::silentValidationKeepsTheTab()
{
    OpenDialog open(record("custom"));
    open.tabs()->setCurrentWidget(open.child<QWidget>("wMail"));
    // A copy to validate into, so that the dialog's own record is left alone.
    CustomConnexionSettings scratch = open.dialog.publicationSettings();
    const QString id = scratch.dynamicPageIdModification();
    // No login: the General page refuses, without a word.
    QVERIFY(!open.dialog.validateProperties(true, &scratch));
    QCOMPARE(open.tabs()->currentWidget()->objectName(), QStringLiteral("wMail"));
    QCOMPARE(scratch.dynamicPageIdModification(), id);

    WebSpacePropertiesFiller::typeInto(&open.dialog, "leGeneralManualLogin", "joe");
    QVERIFY(open.dialog.validateProperties(true, &scratch));
    const QString first = scratch.dynamicPageIdModification();
    // Keeps the two validations a little apart in time: the second must give another id although
    // nothing was typed in between.
    QTest::qWait(2);
    QVERIFY(open.dialog.validateProperties(true, &scratch));
    QVERIFY(scratch.dynamicPageIdModification() != first);
}

// Both pages are made as children of the wFolder page, where the dialog finds them, and they are
// asked in the order they were made. With both refusing, just the first may be asked.
void TestUIWebSiteProperties::validationStopsAtTheFirstRefusal()
{
    OpenDialog open(record("custom", "joe"));
    auto *first = new ScriptedPage(open.child<QWidget>("wFolder"));
    auto *second = new ScriptedPage(open.child<QWidget>("wFolder"));
    first->accepts = false;
    second->accepts = false;
    const QString before = open.dialog.publicationSettings().toXmlString("settings", false);
    open.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(first->asked, 1);
    QCOMPARE(second->asked, 0);
    QVERIFY(open.dialog.isVisible());
    // The pages before it were all asked, and the General page accepted.
    second->accepts = true;
    first->accepts = true;
    CustomConnexionSettings scratch = open.dialog.publicationSettings();
    QVERIFY(open.dialog.validateProperties(true, &scratch));
    // Still 1: this is the first time the second page was reached, as the refusal before had
    // stopped ahead of it.
    QCOMPARE(second->asked, 1);
    // Neither the refused OK nor the successful validation into scratch may alter the dialog's own
    // record.
    QCOMPARE(open.dialog.publicationSettings().toXmlString("settings", false), before);
}

// The shop page is on offer here but no synchronizer exists. That gives a warning in the log and
// not a refusal, so the validation still succeeds.
void TestUIWebSiteProperties::shopAddressWithoutShopClient()
{
    setDevelopmentDataFolderForTesting(true);
    OpenDialog open(record("custom", "joe"));
    CustomConnexionSettings scratch = open.dialog.publicationSettings();
    // Announced before the call that logs it. Qt Test also fails the test if the message does not
    // come, so this checks the warning as well as hiding it.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("validateProperties.*: No PrestaShopSynchronizer "
                                            "available\\.$"));
    QVERIFY(open.dialog.validateProperties(true, &scratch));
    // Without an open site the shop has no address.
    QVERIFY(qobject_cast<PublicationSettingsPrestaShop *>(open.dialog.page("wPrestaShop"))
                ->shopUrl()
                .isEmpty());
}

void TestUIWebSiteProperties::closingWaitsForEveryPage_data()
{
    QTest::addColumn<int>("result");
    QTest::newRow("accepted") << int(QDialog::Accepted);
    QTest::newRow("rejected") << int(QDialog::Rejected);
    // Any value other than Accepted and Rejected would do; closingWaitsForEveryPage compares with
    // this 7.
    QTest::newRow("other result") << 7;
}

// One page that is not ready keeps the dialog open. For Accepted and Rejected the dialog tries
// again by itself and closes with the result first asked for once all pages agree; for another
// result it stays open.
void TestUIWebSiteProperties::closingWaitsForEveryPage()
{
    QFETCH(int, result);
    OpenDialog open(record("custom", "joe"));
    // Placed on an earlier tab than the ready page, so that the refusal comes first and the count
    // for the ready page shows that the asking went on.
    auto *busy = new ScriptedPage(open.child<QWidget>("wFolder"));
    auto *ready = new ScriptedPage(open.child<QWidget>("wMail"));
    busy->closable = false;
    open.dialog.done(result);
    // Every page is asked, even after one said no.
    QCOMPARE(busy->closeAsked, 1);
    QCOMPARE(ready->closeAsked, 1);
    QVERIFY(open.dialog.isVisible());
    // Long enough for a retry to happen while the page is still busy; it must not close the
    // dialog.
    QTest::qWait(300);
    QVERIFY(open.dialog.isVisible());

    busy->closable = true;
    if (result == 7) {
        // Nothing is retried for another result.
        QTest::qWait(300);
        QCOMPARE(busy->closeAsked, 1);
        QVERIFY(open.dialog.isVisible());
        return;
    }
    // No second done() is called here: the dialog has to close through its own retry.
    QTRY_VERIFY_WITH_TIMEOUT(!open.dialog.isVisible(), 1000);
    QCOMPARE(open.dialog.result(), result);
}

// The General tab has two help pages, one for a provider and one for settings entered by hand. An
// empty section means that the tab has no help and a message says so.
void TestUIWebSiteProperties::helpPerTab_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("section");

    QTest::newRow("general, provider") << "alpha" << "wGeneral" << "generalauto.html";
    QTest::newRow("general, by hand") << "custom" << "wGeneral" << "general_manuelle.html";
    QTest::newRow("database") << "custom" << "wDB" << "database.html";
    QTest::newRow("mail") << "custom" << "wMail" << "general_manuelle_mail.html";
    QTest::newRow("multisite") << "custom" << "wFolder" << "";
}

void TestUIWebSiteProperties::helpPerTab()
{
    QFETCH(QString, host);
    QFETCH(QString, tab);
    QFETCH(QString, section);
    OpenDialog open(record(host, "joe"));
    open.tabs()->setCurrentWidget(open.child<QWidget>(tab));
    if (section.isEmpty()) {
        ModalDialogWatcher watcher;
        // Set before the click, since the message box is modal and click() returns only after the
        // handler has pressed its OK.
        watcher.setHandler([](QWidget *dialog, const QString &) {
            return ModalDialogWatcher::clickButton(dialog, "OK");
        });
        open.button(QDialogButtonBox::Help)->click();
        QCOMPARE(watcher.seen(),
                 QStringList("QMessageBox: No help available for this section."));
    } else {
        // The click happens inside whileRunning, which reports the help shown meanwhile; the
        // comparison uses just the file name of its address.
        const ShownHelp help =
            ShownHelp::whileRunning([&] { open.button(QDialogButtonBox::Help)->click(); });
        QCOMPARE(help.url.fileName(), section);
    }
    // Help must leave the dialog open, whichever way it was answered.
    QVERIFY(open.dialog.isVisible());
}

// The link carries an unrelated address on purpose: the help page has to follow from the record's
// host, alpha, and not from the text of the link.
void TestUIWebSiteProperties::hostLinkOpensTheHostsHelp()
{
    OpenDialog open(record("alpha", "joe"));
    auto *hostName = open.child<QLabel>("lHostName");
    const ShownHelp help = ShownHelp::whileRunning(
        [&] { emit hostName->linkActivated("http://elsewhere.example/"); });
    QCOMPARE(help.url.fileName(), QStringLiteral("alpha.html"));
}

// The chosen column is the name shown in the chooser and the host column the code expected
// afterwards. Picking the current provider again or cancelling asks no question; picking another
// one asks for confirmation, and "No" leaves beta in place.
void TestUIWebSiteProperties::changeOfHost_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QString>("host");

    const QString chooser = "UIChooseHost: Choose a host";
    const QString question = "StylizedMessageBox: are you sure you want to change hosting ?";
    QTest::newRow("same provider") << "Beta Hosting" << "" << QStringList{chooser} << "beta";
    QTest::newRow("cancelled") << "" << "" << QStringList{chooser} << "beta";
    QTest::newRow("other provider, no") << "Alpha Hosting" << "No"
                                        << QStringList{chooser, question} << "beta";
    QTest::newRow("other provider, yes") << "Alpha Hosting" << "Yes"
                                         << QStringList{chooser, question} << "alpha";
}

// Starts from beta with a login and an e-mail address. As long as the host stays, the record must
// be the same to the last value; after a confirmed change nothing of the old one may remain.
void TestUIWebSiteProperties::changeOfHost()
{
    QFETCH(QString, chosen);
    QFETCH(QString, answer);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, host);

    CustomConnexionSettings settings = record("beta", "joe");
    settings.setDefaultEmail("kept@example.org");
    OpenDialog open(settings);
    const QString before = open.dialog.publicationSettings().toXmlString("settings", false);
    ModalDialogWatcher watcher;
    // Called for the chooser and then for the question, if there is one. chosen and answer are
    // captured by reference, which holds because both outlive the watcher.
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        if (qobject_cast<UIChooseHost *>(dialog)) {
            // The handler picks nothing in this row; the chooser then ends without a choice and
            // the host stays beta.
            if (chosen.isEmpty())
                return false;
            return HostChooserClicks::acceptProvider(dialog, "Display all hosts", chosen);
        }
        return ModalDialogWatcher::clickButton(dialog, answer);
    });
    open.child<QPushButton>("pbChooseHost")->click();
    // The order counts as well: the question may come only after the chooser.
    QCOMPARE(watcher.seen(), dialogs);
    QVERIFY(open.dialog.isVisible());
    const CustomConnexionSettings &now = open.dialog.publicationSettings();
    QCOMPARE(now.hostCode(), host);
    if (host == "beta") {
        QCOMPARE(now.toXmlString("settings", false), before);
        QCOMPARE(open.child<QLineEdit>("leGeneralManualLogin")->text(), QStringLiteral("joe"));
    } else {
        // A fresh record for the new provider, and the pages reloaded from it.
        CustomConnexionSettings fresh;
        fresh.setHostCode(host);
        QCOMPARE(now.toXmlString("settings", false), fresh.toXmlString("settings", false));
        QCOMPARE(open.child<QLabel>("lHostName")->text(), QStringLiteral("Alpha Hosting"));
        QVERIFY(open.child<QLineEdit>("leGeneralManualLogin")->text().isEmpty());
        QVERIFY(open.child<QLineEdit>("leGeneralManualImposedUrl")->isVisible());
    }
}

// Without a host there is nothing to go back to, so cancelling the chooser closes the whole dialog
// as rejected. In changeOfHost, where a host is already set, the dialog stays open after the same
// cancel.
void TestUIWebSiteProperties::cancelledChooserWithoutHostRejects()
{
    OpenDialog open(record(QString()));
    // No handler is set, so the chooser ends without a choice. The watcher is still needed: it
    // notes the chooser and keeps the click from waiting for a user.
    ModalDialogWatcher watcher;
    open.child<QPushButton>("pbChooseHost")->click();
    QCOMPARE(watcher.seen(), QStringList("UIChooseHost: Choose a host"));
    QVERIFY(!open.dialog.isVisible());
    QCOMPARE(open.dialog.result(), int(QDialog::Rejected));
}

void TestUIWebSiteProperties::textsAreTranslated()
{
    QTranslator english;
    QVERIFY(english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
    // Installed before the dialog is built, so that the texts are translated as they are set.
    QCoreApplication::installTranslator(&english);
    OpenDialog open(record("custom", "joe"));
    const QStringList wrong = InterfaceTexts::untranslated(&open.dialog);
    const QString name = open.child<QLabel>("lWebSpaceName")->text();
    const QString test = open.child<QLabel>("lGeneralManualConnectionTest")->text();
    // Entry 4 of the list is SFTP, the same number as its protocol value in
    // sshKeyFileOfSftpOnly_data.
    const QString protocol = open.child<QComboBox>("cbGeneralManualProtocol")->itemText(4);
    // Removed before the first check: a failed check returns at once and would leave the
    // translator installed. That is why the texts are read into variables above.
    QCoreApplication::removeTranslator(&english);
    // The failure message lists the untranslated texts, one on each line.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QCOMPARE(name, QStringLiteral("Web space name:"));
    QCOMPARE(test, QStringLiteral("You can test the access to your web space with the \"Test Connection\" button."));
    QCOMPARE(protocol, QStringLiteral("SFTP"));
}

QUILLORA_TEST_MAIN(TestUIWebSiteProperties)
#include "tst_uiwebsiteproperties.moc"
