/*
 * Carries the database values between the form and the settings, and opens or closes fields by
 * driver and preset. loadSettings() fills the form and validateSettings() writes it back;
 * pageValues() runs the latter on a copy, so asking for the values leaves the dialog's settings
 * alone. The driver box's slot holds the display rules and must have run once after loading,
 * whether or not the driver changed.
 */
#include "publishing/settings/publicationsettingsdatabase.h"

#include "model/publication/customconnexionsettings.h"

#include "ui_publicationsettingsdatabase.h"

#include <QEvent>
#include <QSignalBlocker>

namespace {

// These numbers are the data of the box's entries and what the settings hold as driver, so
// changing one would make stored settings select another driver.
enum Driver { MySql = 0, SQLite = 1 };

// Keys by which a preset tells which values it leaves to the user; a key it doesn't have closes
// the matching field.
const QString HostField = QStringLiteral("sql_host");
const QString DatabaseField = QStringLiteral("sql_database");
const QString LoginField = QStringLiteral("sql_login");
const QString PasswordField = QStringLiteral("sql_password");

} // namespace

PublicationSettingsDatabase::PublicationSettingsDatabase(QWidget *parent)
    : PublicationSettingsPage(parent)
    , ui(new Ui::PublicationSettingsDatabase)
{
    ui->setupUi(this);
    // The first entry added becomes current and would run the slot, which setupUi() connects by
    // its name. Blocking the signal leaves that to loadSettings().
    const QSignalBlocker blocker(ui->cbDBDriver);
    ui->cbDBDriver->addItem(QStringLiteral("MySQL"), int(MySql));
    ui->cbDBDriver->addItem(QStringLiteral("SQLite"), int(SQLite));
}

PublicationSettingsDatabase::~PublicationSettingsDatabase()
{
    // Frees only the structure of pointers; the widgets are children of the page and go with it.
    delete ui;
}

bool PublicationSettingsDatabase::loadSettings(CustomConnexionSettings *settings)
{
    const SqlSettings &sql = settings->sqlSettings;
    // A number that matches no entry gives -1: the box then shows no entry, and itemData(-1) reads
    // as 0 in the slot, so the MySQL rules apply. validateSettings() would then write 0 as the
    // driver.
    const int index = ui->cbDBDriver->findData(sql.sqlDriver);
    const bool unchanged = index == ui->cbDBDriver->currentIndex();
    ui->cbDBDriver->setCurrentIndex(index);
    // The rules of the preset hold from the start, also when the stored
    // driver's entry was current already and no change was signalled.
    if (unchanged)
        on_cbDBDriver_currentIndexChanged(index);
    ui->leDBHost->setText(sql.sqlHost);
    ui->sbDBPort->setValue(sql.sqlPort);
    ui->leDBDatabase->setText(sql.sqlDatabase);
    ui->leDBLogin->setText(sql.sqlLogin);
    ui->leDBPassword->setText(sql.sqlPassword.text());
    return true;
}

bool PublicationSettingsDatabase::validateSettings(CustomConnexionSettings *settings, bool)
{
    SqlSettings &sql = settings->sqlSettings;
    sql.enabled = true;
    sql.sqlDriver = ui->cbDBDriver->currentData().toInt();
    // Blanks around host, database and login are dropped: " localhost " is stored as "localhost".
    sql.sqlHost = ui->leDBHost->text().trimmed();
    sql.sqlPort = ui->sbDBPort->value();
    sql.sqlDatabase = ui->leDBDatabase->text().trimmed();
    sql.sqlLogin = ui->leDBLogin->text().trimmed();
    // Blanks may belong to a password: it is kept as typed.
    sql.sqlPassword.setText(ui->leDBPassword->text());
    return true;
}

QVariantMap PublicationSettingsDatabase::pageValues(bool silent)
{
    // The copy starts from the dialog's settings and takes the form's values on top.
    CustomConnexionSettings copy(*dialogSettings());
    validateSettings(&copy, silent);
    const SqlSettings &sql = copy.sqlSettings;
    QVariantMap values;
    values.insert(QStringLiteral("enabled"), sql.enabled);
    values.insert(QStringLiteral("driver"), sql.sqlDriver);
    values.insert(QStringLiteral("host"), sql.sqlHost);
    values.insert(QStringLiteral("port"), sql.sqlPort);
    values.insert(QStringLiteral("database"), sql.sqlDatabase);
    values.insert(QStringLiteral("login"), sql.sqlLogin);
    values.insert(QStringLiteral("password"), sql.sqlPassword.text());
    return values;
}

bool PublicationSettingsDatabase::isAvailable()
{
    if (!dialogSettings()->usesHostPreset())
        return true;
    const HostProviderDefinition provider = hostProvider();
    // One field left to the user is enough to offer the page. The port has no key of its own: it
    // follows the host.
    return provider.hasCustomField(HostField) || provider.hasCustomField(DatabaseField)
           || provider.hasCustomField(LoginField) || provider.hasCustomField(PasswordField);
}

void PublicationSettingsDatabase::on_cbDBDriver_currentIndexChanged(int index)
{
    const int driver = ui->cbDBDriver->itemData(index).toInt();
    // Hiding leaves the contents in place, so switching to SQLite and back loses nothing typed.
    ui->wSQL->setVisible(driver != SQLite);

    // Everything is opened first because the steps below only close fields; what an earlier run
    // closed would otherwise stay closed.
    ui->leDBHost->setEnabled(true);
    ui->sbDBPort->setEnabled(true);
    for (QWidget *widget : {static_cast<QWidget *>(ui->lDBDatabase),
                            static_cast<QWidget *>(ui->leDBDatabase),
                            static_cast<QWidget *>(ui->lDBLogin),
                            static_cast<QWidget *>(ui->leDBLogin),
                            static_cast<QWidget *>(ui->lDBPassword),
                            static_cast<QWidget *>(ui->leDBPassword),
                            static_cast<QWidget *>(ui->lDBHelp)})
        widget->setVisible(true);

    // properties() is tested first, so the dialog's settings are not asked for while there are
    // none.
    if (!properties() || !dialogSettings()->usesHostPreset())
        return;
    // The preset supplies every value it does not leave to the user.
    const HostProviderDefinition provider = hostProvider();
    // Host and port are greyed but still show their values, while the other fields vanish with
    // their labels. A preset that has only "sql_login" leaves the login open, greys host and port
    // and hides database and password.
    if (!provider.hasCustomField(HostField)) {
        ui->leDBHost->setEnabled(false);
        ui->sbDBPort->setEnabled(false);
    }
    // The help text goes with the database name, not with the account.
    if (!provider.hasCustomField(DatabaseField)) {
        ui->lDBDatabase->hide();
        ui->leDBDatabase->hide();
        ui->lDBHelp->hide();
    }
    if (!provider.hasCustomField(LoginField)) {
        ui->lDBLogin->hide();
        ui->leDBLogin->hide();
    }
    if (!provider.hasCustomField(PasswordField)) {
        ui->lDBPassword->hide();
        ui->leDBPassword->hide();
    }
}

void PublicationSettingsDatabase::retranslateUi()
{
    // Sets the form's own texts again; the two driver names are not translated and need nothing
    // here.
    ui->retranslateUi(this);
}

void PublicationSettingsDatabase::changeEvent(QEvent *event)
{
    PublicationSettingsPage::changeEvent(event);
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
