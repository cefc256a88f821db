#include "shop/installer/prestashopstepconfiguration.h"
#include "ui_prestashopstepconfiguration.h"

#include "shop/installer/mysqlnamevalidator.h"
#include "shop/installer/prestashopcountrymodel.h"
#include "shop/installer/prestashoplanguagemodel.h"
#include "shop/installer/prestashopresources.h"
#include "shop/installer/prestashoptimezonemodel.h"
#include "shop/installer/publicationsettingsprestashop.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QEvent>
#include <QLocale>
#include <QRegExpValidator>

namespace {

void selectByData(QComboBox *combo, const QString &value, int role)
{
    combo->setCurrentIndex(
        combo->findData(value, role, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

PrestaShopStepConfiguration::PrestaShopStepConfiguration(QWidget *parent)
    : PrestaShopStepPage(parent)
    , ui(std::make_unique<Ui::PrestaShopStepConfiguration>())
    , mLanguages(new PrestaShopLanguageModel(this))
    , mCountries(new PrestaShopCountryModel(this))
    , mTimeZones(new PrestaShopTimeZoneModel(this))
{
    const QString name = objectName();
    ui->setupUi(this);
    if (!name.isEmpty())
        setObjectName(name);
    ui->cbPrestaLanguage->setModel(mLanguages);
    ui->cbPrestaShopCountry->setModel(mCountries);
    ui->cbPrestaShopTimeZone->setModel(mTimeZones);
    ui->leMySQLPrefix->setValidator(new MySqlNameValidator(this));
    // Names: word characters, hyphens and spaces; empty is incomplete.
    const QRegExp namePattern(QStringLiteral("[\\w- ]+"), Qt::CaseSensitive, QRegExp::RegExp);
    ui->lePrestaFirstName->setValidator(new QRegExpValidator(namePattern, this));
    ui->lePrestaLastName->setValidator(new QRegExpValidator(namePattern, this));
    for (QLineEdit *name : {ui->lePrestaFirstName, ui->lePrestaLastName})
        RefusedInputNotice::watch(name, tr("A name takes letters, digits, hyphens and spaces."));

    mLanguages->setStringList({QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
                               QStringLiteral("fr"), QStringLiteral("it")});
    // A list that can't be read stays empty and says why itself.
    mCountries->load(PrestaShopResources::installerXmlPath(QStringLiteral("country.xml")));
    mTimeZones->load(PrestaShopResources::installerXmlPath(QStringLiteral("timezone.xml")));
    mCountryToTimeZone.load(
        PrestaShopResources::installerXmlPath(QStringLiteral("iso_to_timezone.xml")));
}

PrestaShopStepConfiguration::~PrestaShopStepConfiguration() = default;

QString PrestaShopStepConfiguration::fieldWidgetName(Field field)
{
    switch (field) {
    case FieldDbEngine: return QStringLiteral("cbMySQLEngine");
    case FieldDbTablePrefix: return QStringLiteral("leMySQLPrefix");
    case FieldShopName: return QStringLiteral("lePrestaShopName");
    case FieldShopActivity: return QStringLiteral("lePrestaShopActivity");
    case FieldFirstName: return QStringLiteral("lePrestaFirstName");
    case FieldLastName: return QStringLiteral("lePrestaLastName");
    case FieldAdminPassword: return QStringLiteral("lePrestaAdminPassword");
    case FieldLanguage: return QStringLiteral("cbPrestaLanguage");
    case FieldCountry: return QStringLiteral("cbPrestaShopCountry");
    case FieldTimeZone: return QStringLiteral("cbPrestaShopTimeZone");
    case FieldEmail: return QStringLiteral("lePrestaAdminEmail");
    }
    return QString();
}

QString PrestaShopStepConfiguration::value(Field field) const
{
    switch (field) {
    case FieldDbEngine:
        return ui->cbMySQLEngine->currentText();
    case FieldAdminPassword:
        // Blanks may be part of a password: it is kept as typed.
        return ui->lePrestaAdminPassword->text();
    case FieldLanguage:
    case FieldCountry:
    case FieldTimeZone:
        return findChild<QComboBox *>(fieldWidgetName(field))->currentData(Qt::UserRole).toString();
    case FieldDbTablePrefix:
    case FieldShopName:
    case FieldShopActivity:
    case FieldFirstName:
    case FieldLastName:
    case FieldEmail:
        return findChild<QLineEdit *>(fieldWidgetName(field))->text().trimmed();
    }
    return QString();
}

void PrestaShopStepConfiguration::setValue(Field field, const QString &value)
{
    switch (field) {
    case FieldDbEngine:
        ui->cbMySQLEngine->setCurrentIndex(
            ui->cbMySQLEngine->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    case FieldLanguage:
    case FieldCountry:
    case FieldTimeZone:
        selectByData(fieldWidget<QComboBox *>(this, field), value, Qt::UserRole);
        return;
    case FieldDbTablePrefix:
    case FieldShopName:
    case FieldShopActivity:
    case FieldFirstName:
    case FieldLastName:
    case FieldAdminPassword:
    case FieldEmail:
        fieldWidget<QLineEdit *>(this, field)->setText(value);
        return;
    }
}

int PrestaShopStepConfiguration::languageIndex(const QString &code) const
{
    return ui->cbPrestaLanguage->findData(code, Qt::UserRole,
                                          Qt::MatchExactly | Qt::MatchCaseSensitive);
}

QString PrestaShopStepConfiguration::summary() const
{
    const std::pair<const QLabel *, Field> lines[] = {
        {ui->lDBEngine, FieldDbEngine},        {ui->lDBTablePrefix, FieldDbTablePrefix},
        {ui->lAdminEmail, FieldEmail},         {ui->lShopName, FieldShopName},
        {ui->lShopActivity, FieldShopActivity}, {ui->lFirstName, FieldFirstName},
        {ui->lLastName, FieldLastName},        {ui->lAdminPassword, FieldAdminPassword},
        {ui->lLanguage, FieldLanguage},        {ui->lCountry, FieldCountry},
        {ui->lTimeZone, FieldTimeZone},
    };
    QStringList result;
    for (const auto &[label, field] : lines) {
        // The same mask whatever the password, so that not even its length shows.
        const QString shown =
            field == FieldAdminPassword ? QStringLiteral("********") : value(field);
        result << QStringLiteral("* %1 %2").arg(label->text(), shown);
    }
    return result.join(QLatin1Char('\n'));
}

void PrestaShopStepConfiguration::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    PrestaShopStepPage::changeEvent(event);
}

void PrestaShopStepConfiguration::on_cbPrestaLanguage_currentIndexChanged(int index)
{
    const QString code = ui->cbPrestaLanguage->itemData(index, Qt::UserRole).toString();
    const QString localeName = QLocale(code).name();
    const int separator = localeName.indexOf(QLatin1Char('_'));
    const QString country = separator < 0 ? QString() : localeName.mid(separator + 1);
    selectByData(ui->cbPrestaShopCountry, country, Qt::UserRole);
}

void PrestaShopStepConfiguration::on_cbPrestaShopCountry_currentIndexChanged(int index)
{
    const QString iso = ui->cbPrestaShopCountry->itemData(index, Qt::UserRole).toString();
    selectByData(ui->cbPrestaShopTimeZone, mCountryToTimeZone.timeZone(iso), Qt::DisplayRole);
}

void PrestaShopStepConfiguration::on_cbPrestaShopTimeZone_currentIndexChanged(int)
{
}

void PrestaShopStepConfiguration::on_pbInstall_clicked()
{
    PublicationSettingsPrestaShop *page = settingsPage();
    if (!page || !page->validateInstallSettings(false))
        return;
    if (page->isUpdatingApi())
        page->uploadInstaller();
    else
        page->uploadAutotests();
}
