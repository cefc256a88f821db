#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class PhotoAlbumImagesView;
class StylizedButton;
class TrelmDataPhotoAlbum;
class Ui_inspect_photoalbum_generalClass;

// The first inspector page of a photo album: where its pictures come from
// (the site's own images or a Flickr album), the ordered list of its
// pictures with their captions, the size of the list's thumbnails, the
// largest published size and the JPEG option.
//
// While bound, the list's rows are the working copy of the album's
// pictures, each with its texts in every edited language; removing,
// moving or editing rows is followed by a commit that rewrites the album's
// pictures and the captions of every edited language from the rows, as one
// undoable change.
class InspectorPhotoAlbum_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    // The names of the site images the user picks for the album; empty
    // when cancelled.
    using ImageChooser = std::function<QStringList(QWidget *parent)>;

    explicit InspectorPhotoAlbum_general(QWidget *parent = nullptr);
    ~InspectorPhotoAlbum_general() override;

    bool processShortcut(const QKeySequence &sequence) override;
    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // Writes the rows back into the album: its pictures, and the captions
    // of every edited language (other languages are left alone).
    void commitImageList(bool reselectCurrent);
    void reloadImageList();
    void reloadImageList(TrelmDataPhotoAlbum *album);

    PhotoAlbumImagesView *imagesView() const;
    TrelmDataPhotoAlbum *editedAlbum() const { return mAlbum; }
    QString currentLanguage() const { return mCurrentLanguage; }
    QStringList editedLanguages() const { return mEditedLanguages; }
    // The resource manager's image chooser unless replaced.
    void setImageChooser(ImageChooser chooser);

public slots:
    void onPropsChanged();
    void onGallerySourceChanged(int index);
    void onGallerySourceChanged(const QString &key);
    void valueSliderThumbnailChanged(int value);
    void onResolutionChanged(int index);
    void addImage();
    void removeImage();
    void upCurrentImage();
    void downCurrentImage();
    void editCurrentPhotoProperties();
    void on_treeview_images_itemSelectionChanged();

private:
    void applyThumbnailSize(int sliderValue);
    void reselectCurrentImage();
    StylizedButton *makeButton(const QString &icon, const QString &toolTip);

    std::unique_ptr<Ui_inspect_photoalbum_generalClass> ui;
    StylizedButton *mAddButton = nullptr;
    StylizedButton *mRemoveButton = nullptr;
    StylizedButton *mEditButton = nullptr;
    StylizedButton *mUpButton = nullptr;
    StylizedButton *mDownButton = nullptr;
    QString mCurrentLanguage;
    QStringList mEditedLanguages;
    TrelmDataPhotoAlbum *mAlbum = nullptr;
    ImageChooser mChooser;
};
