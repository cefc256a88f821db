/*
 * Runs the database page inside a complete site properties dialog, since the dialog decides
 * whether the page gets a tab and feeds it the record. A test builds a record, loads it through
 * LoadedPage, changes child widgets found by object name, then reads the result from
 * validateSettings, which fills a separate target record, or from pageValues, which returns a map.
 * The provider codes used here depend on a host file reached through the current directory, so
 * initTestCase has to succeed before the tests run.
 */
#include "publishing/settings/publicationsettingsdatabase.h"

#include "publishing/hosting/uiwebsiteproperties.h"

#include "support/testprogram.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fills the whole server part whatever the driver, so a test can tell whether hidden fields
// survive. The enabled flag is left as a new record has it, which is false; tests that find it
// true know that the page set it. Driver 0 is MySQL and 1, the default here, hides the server
// fields.
CustomConnexionSettings record(const QString &hostCode, int driver = 1)
{
    CustomConnexionSettings settings;
    settings.setHostCode(hostCode);
    settings.sqlSettings.sqlDriver = driver;
    settings.sqlSettings.sqlHost = QStringLiteral("db.example");
    // Differs from the 3306 that a new record shows, so a port that was not loaded would be
    // noticed.
    settings.sqlSettings.sqlPort = 3307;
    settings.sqlSettings.sqlDatabase = QStringLiteral("shop");
    settings.sqlSettings.sqlLogin = QStringLiteral("joe");
    settings.sqlSettings.sqlPassword.setText(QStringLiteral("secret"));
    return settings;
}

// Holds the dialog and a pointer to the page inside it. The page belongs to the dialog's object
// tree, so the pointer must not be used after this object is gone.
class LoadedPage
{
public:
    explicit LoadedPage(const CustomConnexionSettings &settings)
        : dialog(nullptr, QStringLiteral("Space"), settings, 1)
    {
        dialog.show();
        // Delivers what was queued while the dialog was built and shown, so that tests start from
        // a settled page.
        QCoreApplication::processEvents();
        page = dialog.findChild<PublicationSettingsDatabase *>(QStringLiteral("wDB"));
    }
    template<typename T>
    T *child(const QString &name)
    {
        return page->findChild<T *>(name);
    }
    // Reads the widget's own hidden flag. isVisible would be false for the whole page while
    // another tab is in front. In return, a field inside a hidden wSQL does not count as hidden
    // here, so tests check wSQL separately. The name must exist, because the lookup result is used
    // directly.
    bool shown(const QString &name) { return !child<QWidget>(name)->isHidden(); }
    // Unlike the hidden flag, the enabled state includes the ancestors: a disabled container makes
    // its children report false.
    bool enabled(const QString &name) { return child<QWidget>(name)->isEnabled(); }
    // Lists the object names of the pages that have a tab at this moment, in tab order. A page
    // without a tab can still be found as a child of the dialog, so only this list shows what the
    // user can reach.
    QStringList tabs()
    {
        QStringList names;
        QTabWidget *tabWidget = dialog.tabWidget();
        for (int i = 0; i < tabWidget->count(); ++i)
            names << tabWidget->widget(i)->objectName();
        return names;
    }

    UIWebSiteProperties dialog;
    PublicationSettingsDatabase *page = nullptr;
};

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, which Qt Test then runs
// once per row. Each run builds its own LoadedPage, so widget state never passes from one test to
// another.
class TestPublicationSettingsDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newRecordIsSQLite();
    void everyFieldWrittenWhateverTheDriver();
    void textsTrimmedButNotThePassword_data();
    void textsTrimmedButNotThePassword();
    void portRange();
    void presetRulesRightAfterLoading_data();
    void presetRulesRightAfterLoading();
    void presetRulesFollowTheDriver();
    void availability_data();
    void availability();
    void pageValuesLeaveTheRecord();
    void languageChange();

private:
    // The process works inside this folder from initTestCase on. It is deleted with the test
    // object, so it has to be a member and not a local variable.
    QTemporaryDir m_dir;
};

// Qt Test calls this before the other slots and skips them if it fails. The order matters: the
// folders must exist before the copy, as QFile::copy creates none, and the current directory moves
// only after the source file has been found.
void TestPublicationSettingsDatabase::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("datas/products")));
    QVERIFY(QFile::copy(QFINDTESTDATA("../data/hostdatabase.xml"),
                        m_dir.filePath(QStringLiteral("datas/products/host_config.xml"))));
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

// A record with nothing but a host code shows SQLite, hides the server part and still holds port
// 3306, so switching to MySQL starts from a usable port.
void TestPublicationSettingsDatabase::newRecordIsSQLite()
{
    CustomConnexionSettings fresh;
    fresh.setHostCode(QStringLiteral("custom"));
    LoadedPage loaded(fresh);
    auto *driver = loaded.child<QComboBox>("cbDBDriver");
    QCOMPARE(driver->count(), 2);
    QCOMPARE(driver->itemData(0).toInt(), 0);
    QCOMPARE(driver->itemText(0), QStringLiteral("MySQL"));
    QCOMPARE(driver->currentText(), QStringLiteral("SQLite"));
    QVERIFY(!loaded.shown("wSQL"));
    QCOMPARE(loaded.child<QSpinBox>("sbDBPort")->value(), 3306);

    // Choosing MySQL shows the server fields.
    driver->setCurrentIndex(0);
    QVERIFY(loaded.shown("wSQL"));
}

// Hiding the server fields must not lose them: with driver 1 they are out of sight, yet host,
// port, database, login and password all reach the target. A user can thus switch to SQLite and
// back without typing them again.
void TestPublicationSettingsDatabase::everyFieldWrittenWhateverTheDriver()
{
    LoadedPage loaded(record(QStringLiteral("custom"), 1));
    QVERIFY(!loaded.shown("wSQL"));
    // Starts blank, so a matching value can only have come from the page.
    CustomConnexionSettings target;
    QVERIFY(!target.sqlSettings.enabled);
    QVERIFY(loaded.page->validateSettings(&target, false));
    const SqlSettings &sql = target.sqlSettings;
    QVERIFY(sql.enabled);
    QCOMPARE(sql.sqlDriver, 1);
    QCOMPARE(sql.sqlHost, QStringLiteral("db.example"));
    QCOMPARE(sql.sqlPort, 3307);
    QCOMPARE(sql.sqlDatabase, QStringLiteral("shop"));
    QCOMPARE(sql.sqlLogin, QStringLiteral("joe"));
    QCOMPARE(sql.sqlPassword.text(), QStringLiteral("secret"));
}

// Blanks and tabs around host, database and login are dropped, and a database name made only of
// blanks becomes empty. A password may begin or end with a blank, so it is stored exactly as
// typed.
void TestPublicationSettingsDatabase::textsTrimmedButNotThePassword_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("host") << "leDBHost" << " db.example " << "db.example";
    QTest::newRow("database, blanks only") << "leDBDatabase" << "   " << "";
    QTest::newRow("login") << "leDBLogin" << "\tjoe " << "joe";
    QTest::newRow("password") << "leDBPassword" << " s3 " << " s3 ";
}

void TestPublicationSettingsDatabase::textsTrimmedButNotThePassword()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    LoadedPage loaded(record(QStringLiteral("custom"), 0));
    loaded.child<QLineEdit>(field)->setText(typed);
    CustomConnexionSettings target;
    QVERIFY(loaded.page->validateSettings(&target, true));
    const SqlSettings &sql = target.sqlSettings;
    // Maps the widget name of the row to the record value it ends up in, which lets one test body
    // serve the four fields.
    const QMap<QString, QString> written{{"leDBHost", sql.sqlHost},
                                         {"leDBDatabase", sql.sqlDatabase},
                                         {"leDBLogin", sql.sqlLogin},
                                         {"leDBPassword", sql.sqlPassword.text()}};
    QCOMPARE(written.value(field), stored);
}

// A spin box clamps what it is given: 65536 is one above the maximum, becomes 65535, and that is
// the port written to the target.
void TestPublicationSettingsDatabase::portRange()
{
    LoadedPage loaded(record(QStringLiteral("custom"), 0));
    auto *port = loaded.child<QSpinBox>("sbDBPort");
    QCOMPARE(port->minimum(), 1);
    QCOMPARE(port->maximum(), 65535);
    port->setValue(65536);
    CustomConnexionSettings target;
    loaded.page->validateSettings(&target, true);
    QCOMPARE(target.sqlSettings.sqlPort, 65535);
}

// The three cases are a provider that asks only for a database name, one that asks only for the
// account, and a custom host where everything is open. With a provider, host and port are locked.
void TestPublicationSettingsDatabase::presetRulesRightAfterLoading_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("hostOpen");
    QTest::addColumn<bool>("databaseShown");
    QTest::addColumn<bool>("accountShown");
    QTest::newRow("database name only") << "named" << false << true << false;
    QTest::newRow("account only") << "accounts" << false << false << true;
    QTest::newRow("custom host") << "custom" << true << true << true;
}

void TestPublicationSettingsDatabase::presetRulesRightAfterLoading()
{
    QFETCH(QString, host);
    QFETCH(bool, hostOpen);
    QFETCH(bool, databaseShown);
    QFETCH(bool, accountShown);
    // MySQL is the entry current before loading: loading changes nothing,
    // and the provider's rules apply all the same.
    LoadedPage loaded(record(host, 0));
    QVERIFY(loaded.shown("wSQL"));
    QCOMPARE(loaded.enabled("leDBHost"), hostOpen);
    QCOMPARE(loaded.enabled("sbDBPort"), hostOpen);
    // A host fixed by the provider is locked but stays in view; the database and account rows, on
    // the contrary, are hidden along with their labels.
    QVERIFY(loaded.shown("lDBHost"));
    QCOMPARE(loaded.shown("lDBDatabase"), databaseShown);
    QCOMPARE(loaded.shown("leDBDatabase"), databaseShown);
    QCOMPARE(loaded.shown("lDBHelp"), databaseShown);
    QCOMPARE(loaded.shown("lDBLogin"), accountShown);
    QCOMPARE(loaded.shown("leDBLogin"), accountShown);
    QCOMPARE(loaded.shown("lDBPassword"), accountShown);
    QCOMPARE(loaded.shown("leDBPassword"), accountShown);
    // Hidden fields are written all the same.
    CustomConnexionSettings target;
    loaded.page->validateSettings(&target, true);
    QCOMPARE(target.sqlSettings.sqlLogin, QStringLiteral("joe"));
}

// Starts with the server part hidden and then switches the driver, so the provider's rules must
// hold after the change as well as after loading. Showing wSQL again must not bring back the
// database field or unlock the host.
void TestPublicationSettingsDatabase::presetRulesFollowTheDriver()
{
    LoadedPage loaded(record(QStringLiteral("accounts"), 1));
    QVERIFY(!loaded.shown("wSQL"));
    loaded.child<QComboBox>("cbDBDriver")->setCurrentIndex(0);
    QVERIFY(loaded.shown("wSQL"));
    QVERIFY(!loaded.enabled("leDBHost"));
    QVERIFY(!loaded.shown("leDBDatabase"));
    QVERIFY(loaded.shown("leDBLogin"));
}

// The page is offered when there is something to fill in: a custom or empty host code, or a
// provider asking for at least the name or the account. A provider asking for neither, and a code
// that is not known, make it unavailable.
void TestPublicationSettingsDatabase::availability_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("available");
    QTest::newRow("custom") << "custom" << true;
    QTest::newRow("no host code") << "" << true;
    QTest::newRow("provider asking for the account") << "accounts" << true;
    QTest::newRow("provider asking for the name") << "named" << true;
    QTest::newRow("provider asking for nothing") << "closed" << false;
    QTest::newRow("unknown provider") << "gone" << false;
}

void TestPublicationSettingsDatabase::availability()
{
    QFETCH(QString, host);
    QFETCH(bool, available);
    LoadedPage loaded(record(host));
    QCOMPARE(loaded.page->isAvailable(), available);
    // With an empty host code only the page's own answer is checked, not the tab list.
    if (!host.isEmpty())
        QCOMPARE(loaded.tabs().contains(QStringLiteral("wDB")), available);
}

// The map gets the same treatment as a validated record: the host is trimmed and the password
// keeps its blanks. The dialog's own record stays as loaded, which shows in enabled being true in
// the map and still false in the record.
void TestPublicationSettingsDatabase::pageValuesLeaveTheRecord()
{
    LoadedPage loaded(record(QStringLiteral("custom"), 0));
    loaded.child<QLineEdit>("leDBPassword")->setText(" new ");
    loaded.child<QLineEdit>("leDBHost")->setText(" other.example ");
    const QVariantMap values = loaded.page->pageValues(true);
    QCOMPARE(values.size(), 7);
    QCOMPARE(values.value("enabled").toBool(), true);
    QCOMPARE(values.value("driver").toInt(), 0);
    QCOMPARE(values.value("host").toString(), QStringLiteral("other.example"));
    QCOMPARE(values.value("port").toInt(), 3307);
    QCOMPARE(values.value("database").toString(), QStringLiteral("shop"));
    QCOMPARE(values.value("login").toString(), QStringLiteral("joe"));
    QCOMPARE(values.value("password").toString(), QStringLiteral(" new "));
    const SqlSettings &kept = loaded.dialog.publicationSettings().sqlSettings;
    QVERIFY(!kept.enabled);
    QCOMPARE(kept.sqlHost, QStringLiteral("db.example"));
}

// sendEvent delivers at once, so the labels are already translated again when they are read. Only
// captions may change: the loaded host has to survive, and the help label stays empty.
void TestPublicationSettingsDatabase::languageChange()
{
    LoadedPage loaded(record(QStringLiteral("custom"), 0));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(loaded.page, &change);
    QCOMPARE(loaded.child<QLabel>("lDBDriver")->text(), QStringLiteral("SQL Driver :"));
    QVERIFY(loaded.child<QLabel>("lDBHelp")->text().isEmpty());
    QCOMPARE(loaded.child<QLineEdit>("leDBHost")->text(), QStringLiteral("db.example"));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QUILLORA_TEST_MAIN(TestPublicationSettingsDatabase)
#include "tst_publicationsettingsdatabase.moc"
