/*
 * Edits whether one web space holds several sites, how many there are, and the sub-folder name
 * they share. loadSettings fills the widgets from the settings, on_cbMultisiteCount_activated
 * keeps the site number placeholder in the folder field in step with the count, and
 * validateSettings writes the widgets back and refuses unusable names. pageValues runs that same
 * validation on a copy, so the dialog's own settings stay as they are. Changing the folder text or
 * the group box emits updatePublicUrlRequested.
 */
#include "publishing/settings/publicationsettingsfolder.h"

#include "model/publication/customconnexionsettings.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "ui_publicationsettingsfolder.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace {

// Folder names of the sub-folder: never "." nor "..", so that no site is
// published outside the web space's folder, and never a "|", which the
// transfer commands use as separator.
const QString SubFolderPattern = QStringLiteral(
    "(?!\\.\\.?(?:/|$))[A-Za-z0-9._()-]+(?:/(?!\\.\\.?(?:/|$))[A-Za-z0-9._()-]+)*");

} // namespace

PublicationSettingsFolder::PublicationSettingsFolder(QWidget *parent)
    : PublicationSettingsPage(parent)
    , ui(new Ui::PublicationSettingsFolder)
{
    ui->setupUi(this);
    ui->cbMultisiteCount->clear();
    // The row index plus one is the number of sites; loading and validation both convert by this
    // rule.
    for (int count = 1; count <= CustomConnexionSettings::MaximumSiteCount; ++count)
        ui->cbMultisiteCount->addItem(QString::number(count));
    connect(ui->leMultisitePath, &QLineEdit::textChanged, this,
            &PublicationSettingsPage::updatePublicUrlRequested);
    connect(ui->gbMultisiteEnabled, &QGroupBox::toggled, this,
            &PublicationSettingsPage::updatePublicUrlRequested);
}

PublicationSettingsFolder::~PublicationSettingsFolder()
{
    delete ui;
}

bool PublicationSettingsFolder::isValidSubFolder(const QString &name)
{
    // The pattern has to cover the whole name: "www/shop(x)" passes, while "/www", "www/" and
    // "www/../shop" fail.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(SubFolderPattern));
    return pattern.match(name).hasMatch();
}

// loadSettings calls this too, because setCurrentIndex does not emit activated. Choosing several
// sites turns "shop" into "shop(x)", and going back to one site turns it into "shop" again.
void PublicationSettingsFolder::on_cbMultisiteCount_activated(int index)
{
    const bool severalSites = index > 0;
    const QString placeholder = CustomConnexionSettings::siteNumberPlaceholder();
    QString text = ui->leMultisitePath->text();
    if (!severalSites)
        text.remove(placeholder);
    else if (!text.contains(placeholder))
        text += placeholder;
    ui->leMultisitePath->setText(text);
    ui->label_multisite_more_than_one_site->setVisible(severalSites);
}

bool PublicationSettingsFolder::loadSettings(CustomConnexionSettings *settings)
{
    int index = settings->nbSites() - 1;
    ui->gbMultisiteEnabled->setChecked(settings->enabledMultisite());
    // A stored count beyond the end of the list falls back to the first row, which is one site.
    if (index >= ui->cbMultisiteCount->count())
        index = 0;
    ui->cbMultisiteCount->setCurrentIndex(index);
    // This runs before the stored name is set below, so its edit of the field is overwritten and
    // only the label's visibility lasts.
    on_cbMultisiteCount_activated(index);

    QString name = settings->extendedSitePath();
    ui->leMultisitePath->setValidator(new QRegularExpressionValidator(
        QRegularExpression(SubFolderPattern), this));
    RefusedInputNotice::watch(
        ui->leMultisitePath,
        tr("A folder's name takes letters A to Z, digits, \".\", \"_\", \"(\", \")\" and \"-\", "
           "folders parted by \"/\", at most %1 characters.")
            .arg(ui->leMultisitePath->maxLength()));
    if (name.isEmpty())
        name = QStringLiteral("trelmatic") + CustomConnexionSettings::siteNumberPlaceholder();
    // setText is not held back by the validator: a stored name that breaks the pattern still
    // appears in the field.
    ui->leMultisitePath->setText(name);
    return true;
}

// The values are written before they are checked, so after a false result settings already holds
// the switch, the count and the trimmed name.
bool PublicationSettingsFolder::validateSettings(CustomConnexionSettings *settings, bool silent)
{
    settings->setEnabledMultisite(ui->gbMultisiteEnabled->isChecked());
    settings->setNbSites(ui->cbMultisiteCount->currentIndex() + 1);
    const QString name = ui->leMultisitePath->text().trimmed();
    settings->setExtendedSitePath(name);
    if (settings->enabledMultisite() && !checkNotEmpty(ui->leMultisitePath, silent))
        return false;

    // The field refuses such names as they are typed; a name that came from
    // a stored record is refused here, before it can lead outside the web
    // space. Unused while multisite is off, it is then left for the user to
    // correct once the field can be edited.
    if (settings->enabledMultisite() && !isValidSubFolder(name)) {
        if (!silent) {
            // The page's tab comes to the front first, so that the field given the focus below is
            // visible.
            if (properties())
                dialogTabWidget()->setCurrentWidget(this);
            QWidget *top = window();
            StylizedMessageBox::warning(top, top->windowTitle(),
                                        tr("This sub folder name is not valid."), QString(),
                                        QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
            ui->leMultisitePath->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

    const QString placeholder = CustomConnexionSettings::siteNumberPlaceholder();
    // Several sites need distinct folders: with a count of 3, "shop" is stored as "shop(x)". The
    // field itself keeps the text as typed.
    if (settings->nbSites() > 1 && !settings->extendedSitePath().contains(placeholder))
        settings->setExtendedSitePath(settings->extendedSitePath() + placeholder);
    return true;
}

QVariantMap PublicationSettingsFolder::pageValues(bool silent)
{
    CustomConnexionSettings copy(*dialogSettings());
    // The result is ignored on purpose of the copy: a refused name is still reported, only without
    // an added placeholder.
    validateSettings(&copy, silent);
    QVariantMap values;
    values.insert(QStringLiteral("enabled"), copy.enabledMultisite());
    values.insert(QStringLiteral("count"), copy.nbSites());
    values.insert(QStringLiteral("path"), copy.extendedSitePath());
    return values;
}

void PublicationSettingsFolder::retranslateUi()
{
    // The form's own retranslation leaves the sub-folder field as it is.
    ui->retranslateUi(this);
}

void PublicationSettingsFolder::changeEvent(QEvent *event)
{
    PublicationSettingsPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
