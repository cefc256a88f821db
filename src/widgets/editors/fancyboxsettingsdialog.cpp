/*
 * Fills three combo boxes and a check box from the current site's lightbox settings and writes
 * them back on OK. Each combo entry carries the value to store as its user data, and accept()
 * reads that data, not the visible text. The settings are read once, in the constructor; accept()
 * asks again for the current site and changes only that one.
 */
#include "widgets/editors/fancyboxsettingsdialog.h"

#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "ui_fancyboxsettingsdialog.h"

#include <QIcon>

namespace {

// Selects the entry holding value; a value no entry holds leaves the
// first entry selected.
void selectValue(QComboBox *comboBox, const QVariant &value)
{
    const int index = comboBox->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    comboBox->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

FancyBoxSettingsDialog::FancyBoxSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::FancyBoxSettingsDialog>())
{
    ui->setupUi(this);

    // Makes eleven entries, 200 to 1200. The data is the int itself, so that selectValue() finds
    // the stored size and accept() gets it back with toInt().
    for (int size = 200; size <= 1200; size += 100)
        ui->cbImageSize->addItem(QIcon(), QStringLiteral("%1 x %1").arg(size), size);
    ui->cbAnimationType->addItem(QIcon(), tr("fancybox_animation_fade"), QStringLiteral("fade"));
    // The stored words do not follow the label keys: the translation entry holds "elastic" and the
    // elastic entry "elastic_1". If a word changed here, a site that stored the old one would show
    // the first entry.
    ui->cbAnimationType->addItem(QIcon(), tr("fancybox_animation_translation"),
                                 QStringLiteral("elastic"));
    ui->cbAnimationType->addItem(QIcon(), tr("fancybox_animation_elastic"),
                                 QStringLiteral("elastic_1"));
    ui->cbAnimationType->addItem(QIcon(), tr("fancybox_animation_none"), QStringLiteral("none"));
    ui->cbTitlePosition->addItem(QIcon(), tr("fancybox_title_float"), QStringLiteral("float"));
    ui->cbTitlePosition->addItem(QIcon(), tr("fancybox_title_inside"), QStringLiteral("inside"));
    ui->cbTitlePosition->addItem(QIcon(), tr("fancybox_title_over"), QStringLiteral("over"));

    // Without a site the dialog shows the settings of a new site.
    FancyBoxSettings settings;
    if (WebProject *project = WebProject::current())
        settings = project->generalSettings()->fancybox_settings;
    selectValue(ui->cbImageSize, settings.sizemax_images);
    selectValue(ui->cbAnimationType, settings.transitionIn);
    selectValue(ui->cbTitlePosition, settings.title_position);
    ui->cb_enable_cyclic_mode->setChecked(settings.cyclic_mode);

    setFixedSize(size());
}

FancyBoxSettingsDialog::~FancyBoxSettingsDialog() = default;

void FancyBoxSettingsDialog::accept()
{
    if (WebProject *project = WebProject::current()) {
        // The edit is made on a copy of the whole general settings, so the values that this dialog
        // does not show go back as they were.
        SiteGlobalSettings settings = *project->generalSettings();
        FancyBoxSettings &fancyBox = settings.fancybox_settings;
        fancyBox.sizemax_images = ui->cbImageSize->currentData().toInt();
        // The lightbox closes the way it opens.
        fancyBox.transitionOut = ui->cbAnimationType->currentData().toString();
        fancyBox.transitionIn = fancyBox.transitionOut;
        fancyBox.title_position = ui->cbTitlePosition->currentData().toString();
        fancyBox.cyclic_mode = ui->cb_enable_cyclic_mode->isChecked();
        project->setGeneralSettings(settings);
        project->save();
    }
    // Without a current site nothing is stored, but the dialog still closes as accepted.
    QDialog::accept();
}
