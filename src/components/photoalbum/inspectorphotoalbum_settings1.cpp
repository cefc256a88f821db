/*
 * Fills the lists of the page and ties them to an album's design, thumbnail and compression
 * fields. Many controls are bound through the properties manager; the thumbnail sizes and the
 * shadow are instead loaded by hand and stored by slots that notify the manager.
 * initMapProperties() sets mAlbum before it binds anything, because the helpers it calls read it,
 * and itself calls the slots that show or enable widgets. A reported change renews the definition
 * files under a class-wide flag that stops recursion.
 */
#include "components/photoalbum/inspectorphotoalbum_settings1.h"

#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmmodulephotoalbum.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/inspector/wysiwyginspector.h"

#include "ui_inspect_photoalbum_settings1.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>

bool InspectorPhotoAlbum_settings1::sRecording = false;

namespace {

const int SmallestThumbnail = 30;
const int LargestThumbnail = 170;
const int ThumbnailStep = 10;
const int LargestSpacing = 40;
const int CompressionSteps[] = {90, 80, 70, 60, 50, 40, 30, 20, 10};

} // namespace

InspectorPhotoAlbum_settings1::InspectorPhotoAlbum_settings1(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_photoalbum_settings1Class>())
{
    ui->setupUi(this);

    // initMapProperties() hands a gallery type to onTypeGalleryChanged(), which looks it up as an
    // item index, so the order of these entries has to match the enum's values counted from 0.
    ui->cb_gallery_type->addItem(tr("Classic"), int(PhotoAlbumDesign::Classic));
    ui->cb_gallery_type->addItem(tr("Scrolling single image"),
                                 int(PhotoAlbumDesign::ScrollingSingleImage));
    ui->cb_gallery_type->addItem(tr("Diaporama auto"), int(PhotoAlbumDesign::DiaporamaAuto));
    // Connected before any binding: on a user's choice this slot sees the
    // album's type before the manager stores the new one.
    connect(ui->cb_gallery_type, QOverload<int>::of(&QComboBox::activated), this,
            &InspectorPhotoAlbum_settings1::onTypeGalleryChanged);
    ui->slider_transition_effect->setRange(0, 100);

    ui->cb_type_display_page_navigator->addItem(tr("No navigator"), 0);
    ui->cb_type_display_page_navigator->addItem(tr("Inner navigator"), 1);
    ui->cb_type_display_page_navigator->addItem(tr("Outer navigator"), 2);
    // Both ends are included: 0% to 40%, where the index equals the percentage.
    for (int percent = 0; percent <= LargestSpacing; ++percent)
        ui->selector_images_spacing->addItem(QStringLiteral("%1%").arg(percent), percent);

    connect(ui->thumbnail_size, QOverload<int>::of(&QComboBox::activated), this,
            &InspectorPhotoAlbum_settings1::onThumbSizeChanged);
    connect(ui->thumbnail_size_2, QOverload<int>::of(&QComboBox::activated), this,
            &InspectorPhotoAlbum_settings1::onThumbSize2Changed);
    // toggled also fires when code changes the state, so loading thumb_shadow has to block it;
    // otherwise showing an album would store and report a change.
    connect(ui->thumbnail_has_shadow, &QAbstractButton::toggled, this,
            &InspectorPhotoAlbum_settings1::onThumbShadowToggled);
    connect(ui->cb_thumbnail_fullscreen_mode, &QAbstractButton::toggled, this,
            &InspectorPhotoAlbum_settings1::onThumbnailFullscreenToggled);
    connect(ui->cb_dont_open_popup_when_clicking, &QAbstractButton::toggled, this,
            &InspectorPhotoAlbum_settings1::openPopupWhenClickingToggled);

    // The item data is what gets stored: -1 asks for the default, 100 and 0 are the ends of the
    // scale, and the steps between go down from 90 to 10.
    ui->cb_image_compression->addItem(tr("Default compression (recommended)"), -1);
    ui->cb_image_compression->addItem(tr("Better quality"), 100);
    for (const int quality : CompressionSteps)
        ui->cb_image_compression->addItem(QStringLiteral("%1%").arg(quality), quality);
    ui->cb_image_compression->addItem(tr("Lowest quality"), 0);
    connect(ui->cb_image_compression, QOverload<int>::of(&QComboBox::activated), this,
            &InspectorPhotoAlbum_settings1::onCompressionChanged);

    connect(propertiesManager(), &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorPhotoAlbum_settings1::onPropsChanged);
}

InspectorPhotoAlbum_settings1::~InspectorPhotoAlbum_settings1() = default;

int InspectorPhotoAlbum_settings1::minimumSheetHeight() const
{
    return 0;
}

QString InspectorPhotoAlbum_settings1::iconName() const
{
    return QStringLiteral("inspect_photoalbum_settings1.png");
}

bool InspectorPhotoAlbum_settings1::acceptsMultipleSelection() const
{
    return true;
}

void InspectorPhotoAlbum_settings1::initMapProperties(WysiwygDataGeneric *data,
                                                      WysiwygModuleGeneric *module)
{
    // A failed check below leaves the page without an album, and the slots then change no data.
    mAlbum = nullptr;
    auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(data);
    if (!qobject_cast<TrelmModulePhotoAlbum *>(module) || !album)
        return;
    mAlbum = album;
    WysiwygPropertiesManager *manager = propertiesManager();
    PhotoAlbumDesign &design = album->design;

    manager->bindComboBox(ui->cb_gallery_type, &design.gallery_type);
    // Choosing an entry in code does not emit activated, so the widgets are adapted to the type by
    // this direct call.
    onTypeGalleryChanged(design.gallery_type);
    manager->bindComboBox(ui->cb_type_display_page_navigator, &design.type_display_page_navigator);
    manager->bindCheckBox(ui->cb_dont_open_popup_when_clicking, &design.open_popup_when_clicking);
    openPopupWhenClickingToggled(design.open_popup_when_clicking);
    manager->bindCheckBox(ui->cb_always_display_nav_elements, &design.always_display_nav_elements);
    manager->bindCheckBox(ui->cb_display_nav_arrows, &design.display_nav_arrows);
    manager->bindCheckBox(ui->cb_thumbnail_fullscreen_mode, &album->has_fullscreen_thumbnail_mode);
    // toggled stays silent when the box already has the bound state, so the size list is set here
    // in each case.
    onThumbnailFullscreenToggled(album->has_fullscreen_thumbnail_mode);
    {
        const QSignalBlocker blocker(ui->thumbnail_has_shadow);
        ui->thumbnail_has_shadow->setChecked(album->config.thumb_shadow);
    }
    fillThumbnailSizes(ui->thumbnail_size, album->config);
    manager->bindComboBox(ui->selector_images_spacing, &album->config.selector_images_spacing_percent);
    fillThumbnailSizes(ui->thumbnail_size_2, album->config_fullpage);
    manager->bindCustomValue(ui->slider_transition_effect, &design.transition_effect);
    manager->bindComboBox(ui->cb_image_compression, &album->custom_image_compression);
    manager->bindCheckBox(ui->cb_crop_slideshow_image, &design.fit_image_to_slideshow);
}

void InspectorPhotoAlbum_settings1::fillThumbnailSizes(QComboBox *sizes,
                                                       const PhotoAlbumModeConfig &mode)
{
    // Clearing and refilling would otherwise announce each change of the current entry.
    const QSignalBlocker blocker(sizes);
    sizes->clear();
    int matched = -1;
    for (int size = SmallestThumbnail; size <= LargestThumbnail; size += ThumbnailStep) {
        // The count before adding is the index the entry is about to get: for a stored size of 60,
        // the entries 30, 40 and 50 are present, so matched becomes 3.
        if (size == mode.thumbn_size)
            matched = sizes->count();
        sizes->addItem(QString::number(size), size);
    }
    // A stored size off the steps, such as 75, matches no entry and stays unchanged in the album
    // until the user picks one.
    if (matched >= 0)
        sizes->setCurrentIndex(matched);
    mAlbum->refreshDefinitionFile();
}

void InspectorPhotoAlbum_settings1::onTypeGalleryChanged(int index)
{
    if (!mAlbum)
        return;
    const int type = ui->cb_gallery_type->itemData(index).toInt();
    // Classic shows the thumbnail geometry and hides the crop and open-image groups; the two other
    // types do the reverse. The full-screen group is hidden for DiaporamaAuto.
    ui->widget_thumbnail_geometry->setVisible(type == PhotoAlbumDesign::Classic);
    ui->widget_thumbnail_fullscreen_mode->setVisible(type != PhotoAlbumDesign::DiaporamaAuto);
    ui->cb_display_nav_arrows->setEnabled(type != PhotoAlbumDesign::DiaporamaAuto);
    ui->cb_display_nav_arrows->setVisible(false);
    ui->widget_crop_slideshow_image->setVisible(type != PhotoAlbumDesign::Classic);
    ui->widget_open_image_when_clicking->setVisible(type != PhotoAlbumDesign::Classic);
    // DiaporamaAuto shows this group greyed out, so ScrollingSingleImage is the one type where it
    // can be used.
    ui->widget_open_image_when_clicking->setEnabled(type == PhotoAlbumDesign::ScrollingSingleImage);
    // Another gallery type starts its slide-show image without margin.
    if (type != mAlbum->design.gallery_type)
        mAlbum->design.inner_slideshow_image_margin = 0;
}

void InspectorPhotoAlbum_settings1::openPopupWhenClickingToggled(bool on)
{
    if (!mAlbum)
        return;
    // For Classic the full-screen group stays enabled whatever the box says; for the other types
    // it follows the box.
    ui->widget_thumbnail_fullscreen_mode->setEnabled(
        mAlbum->design.gallery_type == PhotoAlbumDesign::Classic || on);
}

void InspectorPhotoAlbum_settings1::onThumbnailFullscreenToggled(bool on)
{
    // Disabling the list keeps the album's stored full-page size, which can be edited again once
    // the mode is switched on.
    ui->thumbnail_size_2->setEnabled(on);
}

void InspectorPhotoAlbum_settings1::onThumbSizeChanged(int index)
{
    if (mAlbum)
        storeThumbnailSize(ui->thumbnail_size, index, mAlbum->config);
}

void InspectorPhotoAlbum_settings1::onThumbSize2Changed(int index)
{
    if (mAlbum)
        storeThumbnailSize(ui->thumbnail_size_2, index, mAlbum->config_fullpage);
}

void InspectorPhotoAlbum_settings1::storeThumbnailSize(QComboBox *sizes, int index,
                                                       PhotoAlbumModeConfig &mode)
{
    if (index < 0)
        return;
    mode.thumbn_size = sizes->itemData(index).toInt();
    // The new size has to be in place before this call, and the definition renewed before
    // listeners are told.
    mAlbum->refreshDefinitionFile();
    propertiesManager()->notifyPropertyChanged();
}

void InspectorPhotoAlbum_settings1::onThumbShadowToggled(bool on)
{
    if (mAlbum)
        storeThumbShadow(on, mAlbum->config);
}

void InspectorPhotoAlbum_settings1::onThumbShadow2Toggled(bool on)
{
    if (mAlbum)
        storeThumbShadow(on, mAlbum->config_fullpage);
}

void InspectorPhotoAlbum_settings1::storeThumbShadow(bool on, PhotoAlbumModeConfig &mode)
{
    mode.thumb_shadow = on;
    propertiesManager()->notifyPropertyChanged();
    refreshInspector();
}

void InspectorPhotoAlbum_settings1::onCompressionChanged(int index)
{
    if (!mAlbum || index < 0)
        return;
    mAlbum->custom_image_compression = ui->cb_image_compression->itemData(index).toInt();
    mAlbum->refreshDefinitionFile();
    propertiesManager()->notifyPropertyChanged();
    refreshInspector();
}

void InspectorPhotoAlbum_settings1::refreshInspector()
{
    // Nothing to refresh while the page has no inspector.
    if (WysiwygInspector *pages = inspector())
        pages->refreshSheets();
}

void InspectorPhotoAlbum_settings1::onPropsChanged()
{
    // The renewal below reports through the same manager; without this check it would start itself
    // again.
    if (sRecording || !mAlbum)
        return;
    const QScopedValueRollback<bool> recording(sRecording, true);
    TrelmModulePhotoAlbum::refreshDefinitionFiles(propertiesManager());
}
