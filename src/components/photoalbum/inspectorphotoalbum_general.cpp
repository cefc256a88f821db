/*
 * Edits a photo album's picture list and its general settings. initMapProperties() reads the album
 * into the rows through reloadImageList(); removing, moving and editing then change the rows, and
 * commitImageList() writes them back, so the two methods are inverses and must treat pictures and
 * texts in the same order. Adding pictures goes the other way: the album is changed first and the
 * rows are reloaded. Slots that change the album return at once while none is bound, and report
 * their changes to the properties manager.
 */
#include "components/photoalbum/inspectorphotoalbum_general.h"

#include "editor/resources/resourcesmanagerdialog.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "components/photoalbum/photoalbumimagesview.h"
#include "components/photoalbum/photoalbumimagesviewitem.h"
#include "components/photoalbum/photoalbumthumbnailpropertiesdlg.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/photoalbum/trelmmodulephotoalbum.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/view/wysiwygview.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/widgethelpers.h"

#include "ui_inspect_photoalbum_general.h"

#include <QKeySequence>
#include <QPixmap>

namespace {

const QString ButtonImages = QStringLiteral(":/styled_button-new");
const int Resolutions[] = {320, 600, 800, 1024, 1240, 1600};

// The list's thumbnail side for a slider position of 0 to 100: 30 to 160.
int thumbnailSide(int sliderValue)
{
    // Multiplied before the division, because integer arithmetic would turn 50 / 100 into 0.
    // Position 50 gives 95, and 33 gives 72, the fraction being dropped.
    return sliderValue * 130 / 100 + 30;
}

} // namespace

InspectorPhotoAlbum_general::InspectorPhotoAlbum_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_photoalbum_generalClass>())
    , mChooser([](QWidget *chooserParent) {
        // Used until setImageChooser() replaces it, which lets addImage() run without this dialog.
        return ResourcesManagerDialog::chooseImages(chooserParent, QString(), QString());
    })
{
    ui->setupUi(this);

    ui->cb_gallery_source->addItem(tr("Quillora"), QString());
    ui->cb_gallery_source->addItem(tr("Flickr"), QStringLiteral("flickr"));
    // QComboBox::activated reports a user's choice and not a change made in code, so
    // initMapProperties() has to call onGallerySourceChanged() itself.
    connect(ui->cb_gallery_source, QOverload<int>::of(&QComboBox::activated), this,
            QOverload<int>::of(&InspectorPhotoAlbum_general::onGallerySourceChanged));

    ui->grp_button_images_treview->setOrientation(Qt::Vertical);
    mAddButton = makeButton(QStringLiteral(":/normal_mac_icones/add.png"), tr("Add photo(s)"));
    mRemoveButton = makeButton(QStringLiteral(":/normal_mac_icones/minus.png"), tr("Remove photo(s)"));
    mUpButton = makeButton(QStringLiteral(":/normal_mac_icones/up.png"), tr("Move photo(s) up"));
    mDownButton = makeButton(QStringLiteral(":/normal_mac_icones/down.png"), tr("Move photo(s) down"));
    mEditButton = makeButton(QStringLiteral(":/normal_mac_icones/edit.png"), tr("Photo properties"));
    connect(mAddButton, &QAbstractButton::clicked, this, &InspectorPhotoAlbum_general::addImage);
    connect(mRemoveButton, &QAbstractButton::clicked, this, &InspectorPhotoAlbum_general::removeImage);
    connect(mUpButton, &QAbstractButton::clicked, this, &InspectorPhotoAlbum_general::upCurrentImage);
    connect(mDownButton, &QAbstractButton::clicked, this,
            &InspectorPhotoAlbum_general::downCurrentImage);
    connect(mEditButton, &QAbstractButton::clicked, this,
            &InspectorPhotoAlbum_general::editCurrentPhotoProperties);
    // Nothing is selected yet; on_treeview_images_itemSelectionChanged() enables these four as the
    // selection allows. Adding needs no selection and stays enabled.
    for (StylizedButton *button : {mRemoveButton, mEditButton, mUpButton, mDownButton})
        button->setEnabled(false);
    for (StylizedButton *button : {mAddButton, mRemoveButton, mEditButton, mUpButton, mDownButton})
        ui->grp_button_images_treview->addButton(button);

    setWidgetFontPixelSize(ui->treeview_images, 11, false);
    connect(ui->treeview_images, &PhotoAlbumImagesView::sig_keyDoubleClic, this,
            &InspectorPhotoAlbum_general::editCurrentPhotoProperties);
    connect(ui->treeview_images, &PhotoAlbumImagesView::sig_keyDelete, this,
            &InspectorPhotoAlbum_general::removeImage);

    // The side is kept as item data and is what onResolutionChanged() stores: 800 for "800x800",
    // or -1 for the original size.
    for (const int side : Resolutions)
        ui->cb_images_maximum_resolution->addItem(QStringLiteral("%1x%2").arg(side).arg(side), side);
    ui->cb_images_maximum_resolution->addItem(tr("Original size"), -1);
    connect(ui->cb_images_maximum_resolution, QOverload<int>::of(&QComboBox::activated), this,
            &InspectorPhotoAlbum_general::onResolutionChanged);
    // Unlike activated, valueChanged is also emitted for changes made in code, hence the blocker
    // in initMapProperties().
    connect(ui->slider_thumbnail, &QSlider::valueChanged, this,
            &InspectorPhotoAlbum_general::valueSliderThumbnailChanged);

    // With Qt::WidgetShortcut the key works while the list itself has the focus, so Delete still
    // edits text in the page's line edits.
    installDeleteShortcuts(ui->treeview_images, this, &InspectorPhotoAlbum_general::removeImage,
                           Qt::WidgetShortcut);
    connect(propertiesManager(), &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorPhotoAlbum_general::onPropsChanged);
}

InspectorPhotoAlbum_general::~InspectorPhotoAlbum_general() = default;

StylizedButton *InspectorPhotoAlbum_general::makeButton(const QString &icon, const QString &toolTip)
{
    auto *button = new StylizedButton(this);
    button->setImagePath(ButtonImages);
    setEmbossedButtonIcon(button, QPixmap(icon));
    button->setToolTip(toolTip);
    return button;
}

bool InspectorPhotoAlbum_general::processShortcut(const QKeySequence &sequence)
{
    if (!ui->treeview_images->hasFocus())
        return false;
    if (sequence == QKeySequence(QKeySequence::Delete)) {
        removeImage();
        return true;
    }
    if (sequence == QKeySequence(QKeySequence::SelectAll)) {
        ui->treeview_images->selectAll();
        return true;
    }
    return false;
}

int InspectorPhotoAlbum_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorPhotoAlbum_general::iconName() const
{
    return QStringLiteral("inspect_photoalbum_general.png");
}

bool InspectorPhotoAlbum_general::acceptsMultipleSelection() const
{
    return false;
}

PhotoAlbumImagesView *InspectorPhotoAlbum_general::imagesView() const
{
    return ui->treeview_images;
}

void InspectorPhotoAlbum_general::setImageChooser(ImageChooser chooser)
{
    mChooser = std::move(chooser);
}

void InspectorPhotoAlbum_general::initMapProperties(WysiwygDataGeneric *data,
                                                    WysiwygModuleGeneric *module)
{
    // Slots that run before the album is set again find null and leave the data alone.
    mAlbum = nullptr;
    auto *albumModule = qobject_cast<TrelmModulePhotoAlbum *>(module);
    auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(data);
    if (!albumModule || !album)
        return;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindComboBoxString(ui->cb_gallery_source, &album->gallery_source_key);
    onGallerySourceChanged(album->gallery_source_key);
    manager->bindLineEdit(ui->edit_user_gallery_id, &album->gallery_third_party_user_id);
    manager->bindLineEdit(ui->edit_album_gallery_id, &album->gallery_third_party_album_id);
    mCurrentLanguage = albumModule->getCurrentLangCode();
    // Needed before the reload below, which fetches the texts for each of these languages.
    mEditedLanguages = albumModule->editedLanguages();
    mAlbum = album;
    {
        // Showing the stored position is no change of the album.
        const QSignalBlocker blocker(ui->slider_thumbnail);
        ui->slider_thumbnail->setValue(album->UI_ThumbnailSize);
    }
    // The blocked slider signal would have done this, so the list is resized by hand.
    applyThumbnailSize(album->UI_ThumbnailSize);
    reloadImageList(album);
    manager->bindComboBox(ui->cb_images_maximum_resolution, &album->images_max_resolution);
    manager->bindCheckBox(ui->cb_optimize_with_jpeg, &album->optim_images_with_jpeg);
}

void InspectorPhotoAlbum_general::onPropsChanged()
{
}

void InspectorPhotoAlbum_general::onGallerySourceChanged(int index)
{
    onGallerySourceChanged(ui->cb_gallery_source->itemData(index).toString());
}

void InspectorPhotoAlbum_general::onGallerySourceChanged(const QString &key)
{
    ui->stackedWidget_gallery_source->setCurrentIndex(key.isEmpty() ? 0 : 1);
}

void InspectorPhotoAlbum_general::valueSliderThumbnailChanged(int value)
{
    if (!mAlbum)
        return;
    // The slider position from 0 to 100 is stored, not the side in pixels; initMapProperties()
    // feeds it back to the slider.
    mAlbum->UI_ThumbnailSize = value;
    applyThumbnailSize(value);
    propertiesManager()->notifyPropertyChanged();
}

void InspectorPhotoAlbum_general::applyThumbnailSize(int sliderValue)
{
    ui->treeview_images->setThumbnailSize(thumbnailSide(sliderValue));
}

void InspectorPhotoAlbum_general::onResolutionChanged(int index)
{
    if (!mAlbum || index < 0)
        return;
    mAlbum->images_max_resolution = ui->cb_images_maximum_resolution->itemData(index).toInt();
    commitImageList(true);
}

void InspectorPhotoAlbum_general::addImage()
{
    if (!mAlbum || !mChooser)
        return;
    const QStringList names = mChooser(view());
    if (names.isEmpty())
        return;
    const QString folder = mAlbum->imageFolder();
    for (const QString &name : names) {
        // Skips pictures the album already holds. Records are appended inside the loop, so a name
        // chosen twice is found on its second turn.
        if (mAlbum->img_collection.contains(name))
            continue;
        PhotoAlbumImageRecord record;
        record.setImageName(name);
        record.preparePublication(folder, mAlbum);
        mAlbum->img_collection.append(record);
    }
    mAlbum->refreshDefinitionFile();
    // Kept in a local because the notification may lead to a new binding, and initMapProperties()
    // starts by clearing mAlbum.
    TrelmDataPhotoAlbum *album = mAlbum;
    propertiesManager()->notifyPropertyChanged();
    reloadImageList(album);
}

void InspectorPhotoAlbum_general::removeImage()
{
    PhotoAlbumImagesView *list = ui->treeview_images;
    if (!mAlbum || list->selectedItems().isEmpty())
        return;
    // selectedItems() returns a copy of the list, and deleting a QListWidgetItem takes it out of
    // its widget, so no row needs removing by hand.
    qDeleteAll(list->selectedItems());
    // Read after the deletion, so it is the row of the item that is current now; -1 means the list
    // is empty or has no current item.
    const int current = list->currentItem() ? list->currentRow() : -1;
    commitImageList(false);
    // The count is checked again because the notification in the commit may have refilled the
    // list.
    if (current >= 0 && current < list->count())
        list->setCurrentRow(current);
}

void InspectorPhotoAlbum_general::upCurrentImage()
{
    if (!mAlbum)
        return;
    ui->treeview_images->moveSelectedImagesUp();
    commitImageList(false);
}

void InspectorPhotoAlbum_general::downCurrentImage()
{
    if (!mAlbum)
        return;
    ui->treeview_images->moveSelectedImagesDown();
    commitImageList(false);
}

void InspectorPhotoAlbum_general::editCurrentPhotoProperties()
{
    PhotoAlbumImagesView *list = ui->treeview_images;
    if (!mAlbum || !list->currentItem())
        return;
    PhotoAlbumThumbnailPropertiesDlg dialog(view(), mCurrentLanguage, list);
    if (dialog.exec() == QDialog::Accepted) {
        // Acceptance stores every row, not just the one shown, since Previous and Next can have
        // changed others.
        commitImageList(true);
        return;
    }
    // Previous and Next have already written their pictures into the rows:
    // the rows go back to the album, so that no later commit of the list
    // (a move, a removal) stores what the user cancelled.
    const int current = list->currentRow();
    // The current row is read before this call because refilling the list may lose it.
    reloadImageList();
    if (current >= 0 && current < list->count())
        list->setCurrentRow(current);
}

// Connected by its name: setupUi() runs connectSlotsByName(), so renaming this slot would end the
// button updates without a compile error.
void InspectorPhotoAlbum_general::on_treeview_images_itemSelectionChanged()
{
    const bool selected = !ui->treeview_images->selectedItems().isEmpty();
    bool canMoveUp = false;
    bool canMoveDown = false;
    selectedItemRows(ui->treeview_images, &canMoveUp, &canMoveDown);
    mRemoveButton->setEnabled(selected);
    mEditButton->setEnabled(selected);
    mUpButton->setEnabled(selected && canMoveUp);
    mDownButton->setEnabled(selected && canMoveDown);
}

void InspectorPhotoAlbum_general::commitImageList(bool reselectCurrent)
{
    if (!mAlbum)
        return;
    PhotoAlbumImagesView *list = ui->treeview_images;
    // The rows, not the album, are the source from here on, so the collection can be emptied
    // first.
    mAlbum->img_collection.clear();
    for (const QString &language : qAsConst(mEditedLanguages)) {
        TrelmLanguageDataPhotoAlbum *texts = mAlbum->languageData(language, true);
        if (!texts)
            continue;
        // Texts are matched to pictures by position alone, so each language is emptied and
        // refilled in row order. With rows B, A the texts of B become entry 0 in each edited
        // language, as B becomes picture 0 below.
        texts->clearImageTexts();
        for (int row = 0; row < list->count(); ++row)
            texts->appendImageTexts(list->imageItem(row)->image().texts(language));
    }
    for (int row = 0; row < list->count(); ++row)
        mAlbum->img_collection.append(list->imageItem(row)->image());
    if (reselectCurrent)
        reselectCurrentImage();
    // Renewed before the notification, so that listeners find a definition file that matches the
    // rows.
    mAlbum->refreshDefinitionFile();
    propertiesManager()->notifyPropertyChanged();
}

void InspectorPhotoAlbum_general::reselectCurrentImage()
{
    if (!mAlbum)
        return;
    mAlbum->refreshDefinitionFile();
    PhotoAlbumImagesView *list = ui->treeview_images;
    if (list->currentItem())
        list->setCurrentRow(list->currentRow());
}

void InspectorPhotoAlbum_general::reloadImageList()
{
    reloadImageList(mAlbum);
}

void InspectorPhotoAlbum_general::reloadImageList(TrelmDataPhotoAlbum *album)
{
    if (!album)
        return;
    for (const QString &language : qAsConst(mEditedLanguages)) {
        TrelmLanguageDataPhotoAlbum *record = album->languageData(language, true);
        const QList<PhotoAlbumImageTexts> texts =
            record ? record->imageTexts() : QList<PhotoAlbumImageTexts>();
        // value(i) gives default texts past the end of the list: with 5 pictures and 3 stored
        // texts, pictures 3 and 4 get default ones.
        for (int i = 0; i < album->img_collection.count(); ++i)
            album->img_collection.at(i).setTexts(language, texts.value(i));
    }
    // Texts are set before the rows are built, as each row carries its picture's texts.
    ui->treeview_images->setImages(album->img_collection);
}
