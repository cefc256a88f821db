#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <QString>

#include <memory>

class PhotoAlbumModeConfig;
class QComboBox;
class TrelmDataPhotoAlbum;
class Ui_inspect_photoalbum_settings1Class;

// The photo album's gallery page: gallery type, navigation, slide-show
// fitting and popup, the thumbnails of the normal and the fullscreen mode,
// the transition and the image compression. Most widgets are bound to the
// fields of every selected album; the thumbnail sizes, the shadow and the
// compression go through the page's own slots, which act on the album
// bound last.
class InspectorPhotoAlbum_settings1 : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorPhotoAlbum_settings1(QWidget *parent = nullptr);
    ~InspectorPhotoAlbum_settings1() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

public slots:
    void openPopupWhenClickingToggled(bool on);
    void onThumbnailFullscreenToggled(bool on);
    void onThumbSizeChanged(int index);
    void onThumbSize2Changed(int index);
    void onTypeGalleryChanged(int index);
    void onPropsChanged();
    void onCompressionChanged(int index);
    void onThumbShadowToggled(bool on);
    void onThumbShadow2Toggled(bool on);

private:
    void fillThumbnailSizes(QComboBox *sizes, const PhotoAlbumModeConfig &mode);
    void storeThumbnailSize(QComboBox *sizes, int index, PhotoAlbumModeConfig &mode);
    void storeThumbShadow(bool on, PhotoAlbumModeConfig &mode);
    void refreshInspector();

    std::unique_ptr<Ui_inspect_photoalbum_settings1Class> ui;
    TrelmDataPhotoAlbum *mAlbum = nullptr;
    // Set while the page records the renewed definition files, so that the
    // manager's report of that recording is not handled again.
    static bool sRecording;
};
