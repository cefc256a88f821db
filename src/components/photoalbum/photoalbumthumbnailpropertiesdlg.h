#pragma once

#include "components/photoalbum/photoalbumimagerecord.h"

#include <QDialog>
#include <QGraphicsScene>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class ComboBoxLanguages;
class CropZoneItem;
class QGraphicsPixmapItem;
class QListWidget;
class Ui_PhotoAlbumThumbnailPropertiesDlgClass;

// Edits the pictures of an album's images list one at a time: the square
// zone that becomes the thumbnail, quarter turns, the description and
// tooltip per language, the custom tooltip flag and the link. The dialog
// works on a copy of the current row's record and writes it back into the
// row when the user leaves the picture (Previous, Next, OK); the album
// itself is the caller's to update.
class PhotoAlbumThumbnailPropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    // images is the list whose current row is edited first; language is
    // the site language whose texts are shown (empty on a site with one).
    PhotoAlbumThumbnailPropertiesDlg(QWidget *parent, const QString &language,
                                     QListWidget *images);
    ~PhotoAlbumThumbnailPropertiesDlg() override;

public slots:
    void accept() override;
    void onLangChanged(const QString &code);
    void onResetCropSize();
    void onPercentCropSizeChanged();
    void refreshCroppingZone();
    void rotateAntiClockwise();
    void rotateClockwise();
    void updatePreview();
    void on_pbLinkEdit_clicked();
    void onNext();
    void onPrevious();

private:
    void loadCurrentImage();
    void saveCurrentImage();
    void storeCropZone();
    void applyCropPercent(int percentage);
    void rotateBy(int angle);
    void loadTexts(const QString &language);
    void saveTexts(const QString &language);
    void goToRow(int row);
    void updateNavigationButtons();

    std::unique_ptr<Ui_PhotoAlbumThumbnailPropertiesDlgClass> ui;
    PhotoAlbumImageRecord mEditedImage;
    QString mCurrentLanguage;
    QPointer<ComboBoxLanguages> mLanguageChooser;
    QGraphicsScene mScene;
    int mCropPercent = -1;
    QGraphicsPixmapItem *mPictureItem = nullptr;
    CropZoneItem *mCropZone = nullptr;
    QPixmap mPreview;
    QSize mPictureSize = QSize(-1, -1);
    QListWidget *mImages = nullptr;
};
