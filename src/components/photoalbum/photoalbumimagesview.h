#pragma once

#include <QImage>
#include <QListWidget>
#include <QSize>
#include <QString>
#include <QStringList>

class AsyncImageLoader;
class PhotoAlbumImageList;
class PhotoAlbumImagesViewItem;

// The list of an album's pictures on its general inspector page: one row
// per picture, a thumbnail and the picture's name. The rows, in their
// order, are the working copy of the album's image list while the page is
// shown. Thumbnails are decoded one at a time off the GUI thread and kept
// in the process-wide pixmap cache, so that showing the album again costs
// no decoding.
class PhotoAlbumImagesView : public QListWidget
{
    Q_OBJECT

public:
    explicit PhotoAlbumImagesView(QWidget *parent = nullptr);
    // Stops the loader and waits for its worker.
    ~PhotoAlbumImagesView() override;

    // Rebuilds the rows from the album's records, unless they already hold
    // equal records in the same order: then the rows only take the records'
    // captions, keeping their thumbnails and the selection.
    void setImages(const PhotoAlbumImageList &images);
    // Cells of n x n, icons of n x (n - 2); the thumbnails are read again.
    void setThumbnailSize(int n);
    void clearImages();
    PhotoAlbumImagesViewItem *findImageItem(const QString &name) const;
    PhotoAlbumImagesViewItem *imageItem(int row) const;
    void moveSelectedImagesUp();
    void moveSelectedImagesDown();
    void selectImages(const QStringList &names);
    QStringList selectedImageNames() const;

    // The loader of the thumbnails; its loaded() signal tells every decoding.
    AsyncImageLoader *loader() const { return mLoader; }

signals:
    void virtualItemSelectionChanged();
    void sig_keyDoubleClic();
    void sig_keyDelete();
    void sig_keyReturn();

public slots:
    void onItemDoubleClicked(QListWidgetItem *item);
    void currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    // One loading pass: rows without thumbnail take it from the cache or are
    // queued, in row order; whatever the loader still had queued is dropped.
    void startLoading();
    void finishLoading();
    void loaded(const QString &name, const QImage &image);
    void onPreviewImagesSelectionChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    AsyncImageLoader *mLoader;
    QSize mIconSize = QSize(-1, -1);
    QSize mCellSize = QSize(-1, -1);
};
