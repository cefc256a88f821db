/*
 * Walks a host change from the main window to the stored user file and reads that file back.
 * initTestCase builds a private installation below a temporary directory, makes it the working
 * directory and stores a web space "Shop" with host code "custom". The test slot depends on that
 * state, which sits in the environment and in process-wide singletons. Its dialogs are answered by
 * a handler that ModalDialogWatcher calls while editPublicationSettings is still running, so
 * results found there are collected and asserted after the call returns.
 */
#include "app/settings/webspaceactions.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "app/shell/mainwindow.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/webspacesession.h"
#include "publishing/hosting/uichoosehost.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "model/publication/customconnexionsettings.h"
#include "core/foundation/applicationlinks.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "support/hostchooserclicks.h"
#include "support/modaldialogwatcher.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/webspacepropertiesfiller.h"
#include "testpaths.h"

// From the main window to the stored web space: a provider chosen by
// country in the publication information dialog, its pages filled, OK.
class TestMainWindowHostChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void providerChosenByCountryIsStored();

private:
    // The trailing slash matters: the test appends "Shop/user.xml" to this path directly.
    QString data() const { return m_dir.path() + "/data/"; }

    QTemporaryDir m_config;
    QTemporaryDir m_dir;
};

void TestMainWindowHostChoice::initTestCase()
{
    QVERIFY(m_config.isValid());
    // On Unix, QStandardPaths looks at XDG_CONFIG_HOME and HOME when it is asked for a path. Both
    // are redirected before the first request, or the test would work in the real home directory.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    QVERIFY(m_dir.isValid());
    qputenv("HOME", m_dir.path().toLocal8Bit());
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));

    // The installation data of this build, with a catalogue of providers of
    // the test's own.
    const QDir built(QString::fromLatin1(TestPaths::DatasDir));
    QDir root(m_dir.path());
    QVERIFY(root.mkpath("install/datas/products"));
    // Everything except "products" is linked as a whole. That folder is rebuilt entry by entry
    // below, because replacing one file inside a linked folder would change the build's own data.
    for (const QString &entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != QLatin1String("products"))
            QVERIFY(QFile::link(built.filePath(entry), root.filePath("install/datas/" + entry)));
    }
    const QDir products(built.filePath("products"));
    for (const QString &entry : products.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != QLatin1String("host_config.xml"))
            QVERIFY(QFile::link(products.filePath(entry),
                                root.filePath("install/datas/products/" + entry)));
    }
    // QFile::copy refuses to overwrite, so this succeeds only because the loop above left
    // host_config.xml out.
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/hostchoice.xml"),
                        root.filePath("install/datas/products/host_config.xml")));
    QVERIFY(QDir::setCurrent(root.filePath("install")));

    QCoreApplication::setApplicationName("Quillora4");
    // A loopback address keeps the version link from pointing at an outside server.
    setApplicationLink("version", "http://127.0.0.1:9/version.xml");
    QVERIFY(QDir().mkpath(data()));
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.setCustomDataFolder(data());
    settings.load();
    settings.setApplicationLanguage("en");
    settings.showWelcomeDialogAtStartup = true;
    settings.setLastSuccessfulCheckingUpdate(QDateTime::currentDateTime());

    // A web space configured by hand so far.
    CustomConnexionSettings publication;
    // Any code other than "maple" would do here: the dialog handler compares against "maple" to
    // tell whether the provider has been changed yet.
    publication.setHostCode("custom");
    publication.ftpSettings.host = "ftp.example";
    publication.ftpSettings.login = "joe";
    UserSettings *user = settings.userSettings("Shop", true);
    user->setPublicationSettings(publication);
    QVERIFY(user->save());
    // The session is loaded first because the next line takes its descriptor from it.
    QVERIFY(WebSpaceSession::instance().loadWebSpaceIntoSession("Shop"));
    QVERIFY(CurrentWebSpace::instance().assign("Shop", WebSpaceSession::instance().descriptor()));
}

void TestMainWindowHostChoice::providerChosenByCountryIsStored()
{
    MainWindow window;
    // QVERIFY expands to a plain return, which does not fit a handler returning bool. Failed
    // checks are therefore noted here and asserted after the dialogs have closed.
    QStringList failures;
    auto check = [&failures](bool done, const char *what) {
        if (!done)
            failures << QString::fromLatin1(what);
        return done;
    };
    bool chooserAsked = false;
    ModalDialogWatcher watcher;
    // Tells the dialogs apart by class, or by text for the question. The properties dialog can
    // arrive several times, before and after the provider changes, and a dialog that is not
    // recognised gives false.
    watcher.setHandler([&](QWidget *dialog, const QString &description) {
        if (qobject_cast<UIChooseHost *>(dialog)) {
            auto *countries = dialog->findChild<QComboBox *>("cbCountries");
            // The country is looked up by its code, and its label is then passed on for the
            // choice. findData gives -1 when the code is absent; the check on it comes first in
            // the && chain, so the chooser is not driven with an invalid index.
            const int canada = countries->findData("ca");
            return check(canada >= 0, "country listed")
                   && check(HostChooserClicks::acceptProvider(dialog, countries->itemText(canada),
                                                              "Maple Hosting"),
                            "provider chosen");
        }
        if (description.contains("are you sure you want to change hosting"))
            return ModalDialogWatcher::clickButton(dialog, "Yes");
        auto *properties = qobject_cast<UIWebSiteProperties *>(dialog);
        if (!properties)
            return false;
        if (properties->publicationSettings().hostCode() != QLatin1String("maple")) {
            // Opened by the main window: the provider is chosen from here,
            // and the pages are filled again from a record of its own. The
            // dialog comes back to this handler once the chooser and the
            // question are answered.
            // The watcher may come back here while the chooser's question is
            // still open: the button is clicked once only.
            if (!chooserAsked) {
                chooserAsked = true;
                auto *choose = properties->findChild<QPushButton *>("pbChooseHost");
                // Queued on the event loop so that this handler returns first. A direct click
                // would run the button's slots, and whatever dialog they open, inside this call.
                // With the button as context, the click is dropped if the button is destroyed
                // before then.
                QTimer::singleShot(0, choose, &QPushButton::click);
            }
            return true;
        }
        // The login "joe" saved in initTestCase belongs to the "custom" host and must not carry
        // over to the new provider.
        check(properties->findChild<QLineEdit *>("leGeneralManualLogin")->text().isEmpty(),
              "pages reloaded");
        WebSpacePropertiesFiller::typeInto(dialog, "leGeneralManualLogin", "ann");
        WebSpacePropertiesFiller::typeInto(dialog, "leGeneralManualPassword", "pw");

        properties->findChild<QGroupBox *>("gbMultisiteEnabled")->setChecked(true);
        auto *count = properties->findChild<QComboBox *>("cbMultisiteCount");
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is emitted by hand. Index 1 is expected to be stored as 2 sites.
        count->setCurrentIndex(1);
        emit count->activated(1);
        WebSpacePropertiesFiller::typeInto(dialog, "leMultisitePath", "blog(x)");

        // isVisibleTo leaves the dialog's own visibility out of the answer.
        check(!properties->findChild<QWidget *>("leDBLogin")->isVisibleTo(properties),
              "login left to the provider");
        auto *driver = properties->findChild<QComboBox *>("cbDBDriver");
        // Selects the entry whose data is 0, wherever it stands in the list; the same 0 is
        // expected in sqlDriver afterwards.
        driver->setCurrentIndex(driver->findData(0));
        // The surrounding spaces are deliberate: the stored name is expected to be "shopdb".
        WebSpacePropertiesFiller::typeInto(dialog, "leDBDatabase", " shopdb ");

        WebSpacePropertiesFiller::typeInto(dialog, "leDefaultEmail",
                                           "ann@example.org; b@example.org");
        WebSpacePropertiesFiller::typeInto(dialog, "edit_additionnal_mail_header",
                                           "-fann@example.org");
        return ModalDialogWatcher::clickButton(dialog, "OK");
    });

    // The empty name leaves the choice of web space to the callee; the change is looked for in
    // "Shop", the one assigned in initTestCase.
    const bool edited = window.webSpaces().editPublicationSettings(QString());
    // Collected failures come first because they name the step that went wrong, while the next
    // line can only list the dialogs seen.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QVERIFY2(edited, qPrintable(watcher.seen().join('\n')));
    const QStringList seen = watcher.seen();
    QCOMPARE(seen.first(), QStringLiteral("UIWebSiteProperties: Modify publishing information"));
    // One chooser and one question show that repeated handler calls did not start a second change.
    QCOMPARE(seen.count("UIChooseHost: Choose a host"), 1);
    QCOMPARE(seen.count("StylizedMessageBox: are you sure you want to change hosting ?"), 1);

    const QByteArray file = TestFiles::readText(data() + "Shop/user.xml");
    QVERIFY(file.contains("maple"));
    // A separate object is loaded from disk, so the comparisons below see what was written and not
    // the settings still held in memory.
    UserSettings written("Shop");
    QVERIFY(written.load("Shop"));
    const CustomConnexionSettings &stored = written.publicationSettings();
    QCOMPARE(stored.hostCode(), QStringLiteral("maple"));
    QCOMPARE(stored.ftpSettings.login, QStringLiteral("ann"));
    QVERIFY(stored.enabledMultisite());
    QCOMPARE(stored.nbSites(), 2);
    QCOMPARE(stored.extendedSitePath(), QStringLiteral("blog(x)"));
    QVERIFY(stored.sqlSettings.enabled);
    QCOMPARE(stored.sqlSettings.sqlDriver, 0);
    QCOMPARE(stored.sqlSettings.sqlDatabase, QStringLiteral("shopdb"));
    // Typed with a semicolon between the two recipients, stored with a comma and a space.
    QCOMPARE(stored.defaultEmail(), QStringLiteral("ann@example.org, b@example.org"));
    QCOMPARE(stored.additionalMailHeader(), QStringLiteral("-fann@example.org"));
    QCOMPARE(stored.emailVariableList().size(), 3);
}

QUILLORA_TEST_MAIN(TestMainWindowHostChoice)
#include "tst_mainwindowhostchoice.moc"
