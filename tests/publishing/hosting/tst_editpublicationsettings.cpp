/*
 * Calls PublicationSettingsEditor::edit() and lets a ModalDialogWatcher handler answer the dialogs
 * it opens. The checks then cover the returned value, the dialogs seen, the settings held by
 * UserSettings and the files below the data folder. That folder and the current WebProject are
 * application-wide state: init() points the first at a fresh temporary folder, and cleanup()
 * clears the second. The handler must be set before edit() is called, because edit() returns only
 * when its dialogs are done.
 */
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/resources/sitemapresource.h"
#include "model/resources/generationresource.h"
#include "model/site/webproject.h"
#include "publishing/hosting/publicationsettingseditor.h"
#include "publishing/hosting/uichoosehost.h"
#include "publishing/hosting/uiwebsiteproperties.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "support/hostchooserclicks.h"
#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"
#include "support/webspacepropertiesfiller.h"
#include "support/testfiles.h"
#include "testpaths.h"

class TestEditPublicationSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void providerChoice_data();
    void providerChoice();
    void cancellingTheDialogStoresNothing();
    void touchedFiles_data();
    void touchedFiles();
    void failedSaveIsShown();

private:
    // Without an argument this is the data folder itself, with a trailing slash. A file of the web
    // space is reached as data("Shop/user.xml").
    QString data(const QString &relative = QString()) const
    {
        return m_data->filePath("data/" + relative);
    }
    // The order is fixed as site map, then the two PHP libraries, matching the "touched" column
    // index by index.
    QStringList touchedIds() const;

    // Lives as long as the test object, since the environment variable set in initTestCase() keeps
    // pointing at it.
    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<WebProject> m_project;
};

void TestEditPublicationSettings::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Done once before any test, so that configuration looked up through this variable comes from
    // an empty folder and not from the user's own.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    QVERIFY(QDir::setCurrent(QString::fromUtf8(TestPaths::BinaryDir)));
}

void TestEditPublicationSettings::init()
{
    // The new folder is created and handed over for each data row, so a user.xml found later can
    // only come from that row.
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(data()));
    ApplicationSettings::instance().setCustomDataFolder(data());
}

void TestEditPublicationSettings::cleanup()
{
    // Runs after failed tests too. The current-project pointer is cleared before the project is
    // deleted, so it never refers to a destroyed object.
    if (m_project) {
        m_project->close(0);
        WebProject::setCurrent(nullptr);
        m_project.reset();
    }
}

// An empty "host" column means that the stored host code must remain as it was. A tabIndex of -1
// is expected where the hint names no page: "WPRESTASHOP" skips the chooser just as "wPrestaShop"
// does, but only the exact spelling also selects tab 4.
void TestEditPublicationSettings::providerChoice_data()
{
    QTest::addColumn<QString>("storedHost");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("chooserAccepted");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("tabIndex");

    const QString chooser = "UIChooseHost: Choose a host";
    const QString properties = "UIWebSiteProperties: Modify publishing information";
    QTest::newRow("shop hint, any case") << "" << "WPRESTASHOP" << false
                                         << QStringList{properties} << true << "custom" << -1;
    QTest::newRow("shop page name") << "" << "wPrestaShop" << false << QStringList{properties}
                                    << true << "custom" << 4;
    QTest::newRow("chooser cancelled") << "" << "" << false << QStringList{chooser} << false << ""
                                       << -1;
    QTest::newRow("chooser accepted") << "" << "" << true << QStringList{chooser, properties}
                                      << true << "custom" << -1;
    QTest::newRow("host set") << "custom" << "wMail" << false << QStringList{properties} << true
                              << "custom" << 3;
}

void TestEditPublicationSettings::providerChoice()
{
    QFETCH(QString, storedHost);
    QFETCH(QString, hint);
    QFETCH(bool, chooserAccepted);
    QFETCH(QStringList, dialogs);
    QFETCH(bool, result);
    QFETCH(QString, host);
    QFETCH(int, tabIndex);

    UserSettings user("Shop");
    CustomConnexionSettings stored;
    stored.setHostCode(storedHost);
    // Serves as a marker: whether it survives shows if the stored record was edited or replaced.
    stored.setDefaultEmail("kept@example.org");
    user.setPublicationSettings(stored);

    // A value no row expects, so a properties dialog that was never handled cannot pass for one
    // showing tab -1.
    int shownTab = -2;
    ModalDialogWatcher watcher;
    // Returning false leaves a dialog unaccepted, which is how the "chooser cancelled" row gets
    // its cancellation.
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        if (qobject_cast<UIChooseHost *>(dialog))
            return chooserAccepted && HostChooserClicks::acceptManual(dialog);
        if (auto *properties = qobject_cast<UIWebSiteProperties *>(dialog)) {
            shownTab = properties->property("tabIndex").toInt();
            return WebSpacePropertiesFiller::typeConnection(dialog, "ftp.example", "joe")
                   && ModalDialogWatcher::clickButton(dialog, "OK");
        }
        return false;
    });
    QCOMPARE(PublicationSettingsEditor::edit(user, nullptr, hint), result);
    QCOMPARE(watcher.seen(), dialogs);
    QCOMPARE(user.publicationSettings().hostCode(), host.isEmpty() ? storedHost : host);
    // The tab is compared only in rows where the properties dialog opens; shownTab is not set
    // otherwise.
    if (dialogs.contains("UIWebSiteProperties: Modify publishing information"))
        QCOMPARE(shownTab, tabIndex);
    // A chosen provider starts from a default record; a set host keeps it.
    const bool replaced = storedHost.isEmpty() && result;
    // In the "chooser accepted" row the stored host is empty and the edit succeeds, so the email
    // ends up empty. In "host set" the host is "custom", and in "chooser cancelled" the result is
    // false; both keep the email.
    QCOMPARE(user.publicationSettings().defaultEmail(),
             replaced ? QString() : QStringLiteral("kept@example.org"));
    // The settings reach the disk exactly when edit() returns true.
    QCOMPARE(QFileInfo::exists(data("Shop/user.xml")), result);
}

void TestEditPublicationSettings::cancellingTheDialogStoresNothing()
{
    UserSettings user("Shop");
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &) {
        // The provider is chosen, then the properties dialog cancelled.
        return qobject_cast<UIChooseHost *>(dialog) && HostChooserClicks::acceptManual(dialog);
    });
    QVERIFY(!PublicationSettingsEditor::edit(user, nullptr, QString()));
    // Two dialogs prove that the properties dialog was reached. A chooser cancelled at once would
    // satisfy the other checks as well.
    QCOMPARE(watcher.seen().size(), 2);
    QVERIFY(user.publicationSettings().hostCode().isEmpty());
    QVERIFY(!QFileInfo::exists(data("Shop/user.xml")));
}

QStringList TestEditPublicationSettings::touchedIds() const
{
    QStringList ids;
    ids << m_project->siteMap()->modificationId();
    for (const char *name : {"zuCommonFunction.php", "htZuGlobalFunction.php"}) {
        GenerationResource *resource = m_project->globalResource(QLatin1String(name));
        // The placeholder keeps the list at three entries when a library is missing, so the
        // indexes still line up.
        ids << (resource ? resource->modificationId() : QStringLiteral("<none>"));
    }
    return ids;
}

// Each row edits one field and lists which generated files must get a new modification id. The
// connection data is typed in every row, so "nothing" also shows that a new server and login alone
// touch none of them.
void TestEditPublicationSettings::touchedFiles_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<bool>>("touched"); // site map, the two PHP libraries

    QTest::newRow("address") << "address" << QList<bool>{true, false, false};
    QTest::newRow("default email") << "email" << QList<bool>{false, true, true};
    QTest::newRow("nothing") << "" << QList<bool>{false, false, false};
}

void TestEditPublicationSettings::touchedFiles()
{
    QFETCH(QString, change);
    QFETCH(QList<bool>, touched);

    const QString root = data("Shop/web_sites/site_1/");
    QVERIFY(TestFiles::writeText(root + "web_pages/index.wpml",
                                 "<?xml version=\"1.0\"?><web_page><virtual_name val=\"page\"/>"
                                 "</web_page>"));
    m_project = std::make_unique<WebProject>();
    // edit() is not handed the project, so this pointer is what ties the two together.
    WebProject::setCurrent(m_project.get());
    QVERIFY(m_project->load(root, true));
    QVERIFY(m_project->save()); // gives the generated files their first ids
    const QStringList before = touchedIds();
    // A library missing both before and after would compare as equal and pass for untouched.
    QVERIFY(!before.contains("<none>"));
    QTest::qWait(5); // a new id differs from the one made at load

    UserSettings user("Shop");
    CustomConnexionSettings stored;
    stored.setHostCode("custom");
    // The "address" row types a different address over this one; the other rows leave it alone, so
    // the site map must keep its id.
    stored.setInternetAdress("http://example.org");
    // As the dialog stores it: its Database page always turns the database on.
    stored.sqlSettings.enabled = true;
    user.setPublicationSettings(stored);
    ModalDialogWatcher watcher;
    watcher.setHandler([&](QWidget *dialog, const QString &) {
        auto *properties = qobject_cast<UIWebSiteProperties *>(dialog);
        if (!properties)
            return false;
        WebSpacePropertiesFiller::typeConnection(dialog, "ftp.example", "joe");
        if (change == "address")
            WebSpacePropertiesFiller::typeInto(dialog, "leGeneralManualImposedUrl",
                                               "http://example.net/");
        else if (change == "email")
            WebSpacePropertiesFiller::typeInto(dialog, "leDefaultEmail", "new@example.org");
        return ModalDialogWatcher::clickButton(dialog, "OK");
    });
    QVERIFY(PublicationSettingsEditor::edit(user, nullptr, QString()));

    const QStringList after = touchedIds();
    // Checks both directions: an id that should change must differ, and one that should not must
    // be identical.
    for (int i = 0; i < touched.size(); ++i)
        QCOMPARE(after.at(i) != before.at(i), touched.at(i));
    QVERIFY(QFileInfo::exists(root + "web_project.xml"));
}

void TestEditPublicationSettings::failedSaveIsShown()
{
    // A file where the web space's folder should be.
    QVERIFY(TestFiles::writeText(data("Shop"), "in the way"));
    UserSettings user("Shop");
    CustomConnexionSettings stored;
    // With a host code already set the chooser is skipped, which makes the properties dialog the
    // first one seen.
    stored.setHostCode("custom");
    user.setPublicationSettings(stored);
    ModalDialogWatcher watcher;
    watcher.setHandler([](QWidget *dialog, const QString &) {
        return qobject_cast<UIWebSiteProperties *>(dialog)
               && WebSpacePropertiesFiller::typeConnection(dialog, "ftp.example", "joe")
               && ModalDialogWatcher::clickButton(dialog, "OK");
    });
    // The result is true although nothing could be written: it tells that the dialog was accepted,
    // not that the save worked.
    QVERIFY(PublicationSettingsEditor::edit(user, nullptr, QString()));
    // The message box is the second dialog, index 1. value() yields an empty string if it never
    // appeared, so the comparison fails cleanly instead of reading past the end.
    QCOMPARE(watcher.seen().value(1),
             QStringLiteral("StylizedMessageBox: The publishing information can't be saved"));
}

QUILLORA_TEST_MAIN(TestEditPublicationSettings)
#include "tst_editpublicationsettings.moc"
