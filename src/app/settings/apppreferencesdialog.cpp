/*
 * Loads the application settings into the widgets of a dialog with several pages and writes them
 * back when the user accepts; until accept() runs, edits live only in the widgets and members. The
 * constructor fills the pages and calls the slots that bring dependent fields in line. Flags
 * record whether the displayed image size and grid step came from the settings or from the user,
 * so that accepting doesn't replace a stored value the widgets couldn't show. The tool bar's
 * actions choose the visible page through changePage().
 */
#include "app/settings/apppreferencesdialog.h"

#include "model/settings/applicationsettings.h"
#include "help/helplauncher.h"
#include "model/settings/imagesettings.h"
#include "core/language/languagesupport.h"
#include "model/settings/magneticgridsettings.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "core/foundation/systemutil.h"
#include "editor/panels/fontcombobox.h"
#include "ui_apppreferencesdialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLayout>
#include <QPointer>

namespace {

const int ImportSizes[] = {800, 1024, 1240, 1600};

QString sizeText(int size)
{
    return QStringLiteral("%1x%2").arg(size).arg(size);
}

QString percentText(int value)
{
    return QString::number(value) + QStringLiteral(" %");
}

} // namespace

AppPreferencesDialog::AppPreferencesDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_AppPreferencesDialogClass>())
{
    ui->setupUi(this);
    // The tool bar leaves the page area for the place of a menu bar.
    layout()->removeWidget(ui->toolBar);
    layout()->setMenuBar(ui->toolBar);
    ui->toolBar->layout()->setContentsMargins(5, 5, 5, 5);

    for (QGroupBox *group : findChildren<QGroupBox *>())
        setWidgetFontPixelSize(group, 11, true);
    ui->tbDataFolder->setText(QStringLiteral("..."));
    ui->tbCustomBrowser->setText(QStringLiteral("..."));

    ApplicationSettings &settings = ApplicationSettings::instance();
    m_customDataFolder = settings.customDataFolder();

    for (const QString &code : LanguageSupport::availableLanguages())
        ui->cbLanguages->addItem(LanguageSupport::languageName(code, code), code);
    const int currentLanguage = ui->cbLanguages->findData(LanguageSupport::currentLanguage());
    if (currentLanguage >= 0)
        ui->cbLanguages->setCurrentIndex(currentLanguage);

    ui->cb_disable_html_preview->setChecked(settings.disableHtmlPreview);

    m_storedBrowser = settings.internetBrowser();
    m_editedBrowser = m_storedBrowser;
    connect(ui->gbNavigator, &QGroupBox::toggled, this, &AppPreferencesDialog::onCheckBrowser);
    connect(ui->tbCustomBrowser, &QAbstractButton::clicked, this,
            &AppPreferencesDialog::onBrowseFile);
    if (m_storedBrowser.isEmpty())
        ui->gbNavigator->setChecked(true);
    // setChecked() emits toggled only on a change, so the slot is also called directly. A second
    // run with the box ticked finds the field disabled and doesn't take its text for the user's.
    onCheckBrowser(ui->gbNavigator->isChecked());

    connect(ui->gbDataFolder, &QGroupBox::toggled, this,
            &AppPreferencesDialog::onCustomDataFolder);
    connect(ui->tbDataFolder, &QAbstractButton::clicked, this,
            &AppPreferencesDialog::onBrowseDataFolder);
    const bool hasCustomFolder = !m_customDataFolder.isEmpty();
    ui->gbDataFolder->setChecked(hasCustomFolder);
    onCustomDataFolder(hasCustomFolder);

    for (int size : ImportSizes)
        ui->cbImageSurface->addItem(sizeText(size), size);
    // The -1 is a real item value: a stored -1 is found again by findData().
    ui->cbImageSurface->addItem(tr("original size"), -1);
    // activated comes only from the user, not from setCurrentIndex(), so loading doesn't count as
    // a touch.
    connect(ui->cbImageSurface, QOverload<int>::of(&QComboBox::activated), this,
            [this] { m_imageSizeTouched = true; });

    // The list has to be filled before loadImageSettings() looks up the stored format in it.
    ui->lwImageFormat->addItems(ApplicationSettings::draggedImageFormats());
    connect(ui->sQuality, &QSlider::valueChanged, this,
            &AppPreferencesDialog::onQualitySliderChanged);
    loadImageSettings(*settings.imageSettings());

    ui->gbSpellChecker->hide();

    const MagneticGridSettings grid = *settings.frameworkComponentSettings();
    ui->gbGrid->setChecked(grid.isMagneticGridEnabled());
    ui->sStep->setValue(grid.magneticGridStep());
    ui->cbAttraction->setChecked(grid.interComponentAttraction());
    // Connected after setValue(), so the loaded step doesn't count as the user's change.
    connect(ui->sStep, &QSlider::valueChanged, this, [this] { m_gridStepTouched = true; });

    for (QAction *action : ui->toolBar->actions())
        connect(action, &QAction::triggered, this, &AppPreferencesDialog::changePage);
    connect(ui->dbbButtons, &QDialogButtonBox::helpRequested, this,
            &AppPreferencesDialog::onHelp);
    // Opens the first page by way of changePage(), so it has to follow the connections above.
    ui->aGeneral->activate(QAction::Trigger);

    fixWidgetSize(this);
    centerWidget(this, parent ? parent->window() : nullptr);
}

AppPreferencesDialog::~AppPreferencesDialog() = default;

void AppPreferencesDialog::loadImageSettings(const ImageSettings &settings)
{
    const int maxSize = settings.maxImagesSizeImportation();
    int index = ui->cbImageSurface->findData(maxSize);
    // Set directly as well, because the slider stays silent when the new value equals the one it
    // already has.
    ui->lPercentQuality->setText(percentText(settings.defaultQuality()));
    ui->sQuality->setValue(settings.defaultQuality());
    // A stored 1920 isn't among the offered sizes, so it is appended as 1920x1920 and selected. A
    // stored 0 gets no item: index stays -1, the combo box keeps its own choice and
    // m_imageSizeShown tells storeImageSettings() not to rely on it.
    if (maxSize > 0 && index < 0) {
        ui->cbImageSurface->addItem(sizeText(maxSize), maxSize);
        index = ui->cbImageSurface->findData(maxSize);
    }
    m_imageSizeShown = index >= 0;
    if (index >= 0)
        ui->cbImageSurface->setCurrentIndex(index);

    ui->cbImageAlwaysShowDialog->setChecked(settings.openDialogWhenImageDragging());
    const QList<QListWidgetItem *> formats = ui->lwImageFormat->findItems(
        settings.defaultFormatForImageDragging(), Qt::MatchFixedString);
    int row = formats.isEmpty() ? -1 : ui->lwImageFormat->row(formats.first());
    // An unknown format falls back to the first row, which accept() then stores; an empty list
    // keeps -1, meaning no row.
    if (row < 0 && ui->lwImageFormat->count() > 0)
        row = 0;
    ui->lwImageFormat->setCurrentRow(row);
}

void AppPreferencesDialog::storeImageSettings(ImageSettings &settings)
{
    const QListWidgetItem *format = ui->lwImageFormat->currentItem();
    // Without any format that can be written, the stored one stays.
    settings.setImageDragging(ui->cbImageAlwaysShowDialog->isChecked(),
                              format ? format->text() : settings.defaultFormatForImageDragging());
    settings.setDefaultQuality(ui->sQuality->value());
    // With a stored 0 the box displays a size that isn't the stored one, so it is written only
    // after the user picked an entry.
    if (ui->cbImageSurface->currentIndex() >= 0 && (m_imageSizeShown || m_imageSizeTouched))
        settings.setMaxImagesSizeImportation(ui->cbImageSurface->currentData().toInt());
}

void AppPreferencesDialog::accept()
{
    ApplicationSettings &settings = ApplicationSettings::instance();
    settings.disableHtmlPreview = ui->cb_disable_html_preview->isChecked();

    if (ui->cbLanguages->currentIndex() >= 0) {
        const QString language = ui->cbLanguages->currentData().toString();
        if (language != LanguageSupport::currentLanguage()) {
            settings.setApplicationLanguage(language);
            LanguageSupport::setCurrentLanguage(language);
            m_languageChanged = true;
            setHelpLanguage(language);
        }
    }

    // The font lists rebuild themselves for the display type in use.
    // Collected first: a rebuild deletes the lists' inner widgets, which the
    // application's widget list still holds.
    const auto fontListType = FontComboBox::Type(settings.fontComboBoxDisplay());
    QList<QPointer<FontComboBox>> fontLists;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *fontList = qobject_cast<FontComboBox *>(widget))
            fontLists.append(fontList);
    }
    // Rebuilding one list may delete another collected one; its QPointer then reads null.
    for (const QPointer<FontComboBox> &fontList : qAsConst(fontLists)) {
        if (fontList)
            fontList->setType(fontListType);
    }

    m_editedBrowser = ui->leCustomBrowser->text();
    // With the default browser ticked the field holds that browser's path, so an empty text is
    // stored instead; the constructor reads empty as the default again.
    m_storedBrowser = ui->gbNavigator->isChecked() ? QString() : m_editedBrowser;
    settings.setInternetBrowser(m_storedBrowser);

    MagneticGridSettings grid = *settings.frameworkComponentSettings();
    // A disabled grid whose step the user left alone keeps its stored step.
    const int step =
        ui->gbGrid->isChecked() || m_gridStepTouched ? ui->sStep->value() : -1;
    // Grid off and slider untouched passes -1; grid off after a move to 12 passes 12; grid on
    // passes the slider's value either way.
    grid.setMagneticGrid(ui->gbGrid->isChecked(), step, -1);
    grid.setInterComponentAttraction(ui->cbAttraction->isChecked());
    settings.setFrameworkComponentSettings(grid);

    // Has to precede save(), which would otherwise run before the image choices are in the
    // settings.
    storeImageSettings(*settings.imageSettings());

    // Written into the data folder in use until now; the main window reads
    // the new folder's settings afterwards.
    settings.save();
    // A ticked box without a chosen folder stores an empty text too, the same as an unticked one.
    settings.setCustomDataFolder(ui->gbDataFolder->isChecked() ? m_customDataFolder : QString());

    QDialog::accept();
}

// Works only as a slot of the actions' signals, since sender() names the chosen page. The other
// actions are unchecked by hand, making the row behave like an exclusive group.
void AppPreferencesDialog::changePage()
{
    auto *page = qobject_cast<QAction *>(sender());
    for (QAction *action : ui->toolBar->actions()) {
        if (action != page)
            action->setChecked(false);
    }
    // The order must match the pages of the stacked widget: aImages is second and shows index 1.
    const QAction *const pages[] = {ui->aGeneral, ui->aImages, ui->aWeb, ui->aLanguages,
                                    ui->aGrid};
    for (int index = 0; index < int(std::size(pages)); ++index) {
        if (pages[index] == page)
            ui->stackedWidget->setCurrentIndex(index);
    }
}

// The field's enabled state tells whose text it holds: enabled means the user's, disabled the
// default browser's. It is therefore read before setEnabled() changes it.
void AppPreferencesDialog::onCheckBrowser(bool checked)
{
    if (checked) {
        // What the user typed comes back when the choice is undone.
        if (ui->leCustomBrowser->isEnabled())
            m_editedBrowser = ui->leCustomBrowser->text();
        ui->leCustomBrowser->setText(SystemUtil::defaultBrowser());
    } else {
        ui->leCustomBrowser->setText(m_editedBrowser);
    }
    ui->leCustomBrowser->setEnabled(!checked);
    ui->tbCustomBrowser->setEnabled(!checked);
}

void AppPreferencesDialog::onBrowseFile()
{
    // Linux programs carry no extension, so every file is offered.
    const QString program = QFileDialog::getOpenFileName(
        this, tr("Choose a file to open"), m_editedBrowser,
        tr("executable_browser_program") + QStringLiteral(" (*)"));
    if (program.isEmpty())
        return;
    m_editedBrowser = program;
    ui->leCustomBrowser->setText(program);
}

void AppPreferencesDialog::onQualitySliderChanged(int value)
{
    ui->lPercentQuality->setText(percentText(value));
}

void AppPreferencesDialog::onHelp()
{
    showHelpTopic(QStringLiteral("trelmatic_settings"));
}

// Unticking shows the default folder but keeps m_customDataFolder, so ticking again brings the
// chosen one back.
void AppPreferencesDialog::onCustomDataFolder(bool checked)
{
    ui->leDataFolder->setText(checked ? m_customDataFolder
                                      : ApplicationSettings::instance().defaultDataFolder());
    ui->leDataFolder->setEnabled(checked);
    ui->tbDataFolder->setVisible(checked);
}

void AppPreferencesDialog::onBrowseDataFolder()
{
    const QString start = m_customDataFolder.isEmpty()
                              ? ApplicationSettings::instance().defaultDataFolder()
                              : m_customDataFolder;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose a global data folder"), start, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    m_customDataFolder = folder;
    ui->leDataFolder->setText(folder);
}
