#pragma once

#include "editor/resources/previewimageentry.h"

#include <QListWidget>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <QVector>

class AsyncImageLoader;
class PreviewImageItem;
class VirtualTreeView;
class VirtualTreeViewItem;

// A grid of thumbnails with a caption under each. Paired with a
// VirtualTreeView it shows the entries of the tree's current folder and keeps
// both selections in step; the side that has the keyboard focus drives the
// other. Images are decoded in the background, at the icon size, and appear
// one by one.
class PreviewImagesWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit PreviewImagesWidget(QWidget *parent = nullptr);
    ~PreviewImagesWidget() override;

    // The cell size; the icon is the cell less 20 pixels in height. Items
    // already shown keep their size.
    void setThumbnailSize(const QSize &size);
    QSize thumbnailSize() const { return mThumbnailSize; }
    void setSynchronizedTreeView(VirtualTreeView *tree);
    VirtualTreeView *synchronizedTreeView() const;

    // The next setImages() rebuilds the grid whatever folder it is given.
    void forgetShownFolder();
    // Shows entries, the content of folder (an identity compared for
    // equality only); false, and nothing changes, when that folder is shown.
    bool setImages(const QVector<PreviewImageEntry> &entries, const void *folder);
    // The first item whose key is key, or null.
    PreviewImageItem *findItemByKey(const QString &key) const;
    QStringList selectedKeys() const;
    // Makes the selection exactly the items of keys.
    void selectKeys(const QStringList &keys);
    // Whether the grid paints its cells itself: thumbnail above, caption
    // box below, highlighted when selected.
    void setCustomPaint(bool on);
    bool customPaint() const { return mCustomPaint; }
    // Loads handed to the loader and loads it has finished, since the last
    // reset.
    void resetCounters();
    int startedLoads() const { return mStartedLoads; }
    int finishedLoads() const { return mFinishedLoads; }

signals:
    // The user changed the grid's selection.
    void virtualItemSelectionChanged();
    void sig_keyDoubleClic();
    void sig_keyDelete();
    void sig_keyReturn();

public slots:
    virtual void refreshImageItem(const QString &key);
    // Shows the entries of the paired tree's current folder and its
    // selection; force rebuilds the grid even when that folder is shown.
    void onSynchronizedTreeViewSelectionChanged(bool force = false);

protected slots:
    void onTemporizedItemDoubleClicked();
    void onItemDoubleClicked(QListWidgetItem *item);
    void currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void startLoading();
    void finishLoading();
    // Gives the item of key its thumbnail made of image.
    void loaded(const QString &key, const QImage &image);
    void onPreviewImagesSelectionChanged();

protected:
    // Fills a new item from its entry.
    virtual void fillItem(const PreviewImageEntry &entry, PreviewImageItem *item);
    // Fills entry from an entry of the paired tree.
    virtual void fillEntry(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    void setMousePressed(bool pressed);
    AsyncImageLoader *loader() const { return mLoader; }

private:
    void paintItems(const QRect &area);

    QTimer mLoadTimer;
    bool mMousePressed = false;
    AsyncImageLoader *mLoader = nullptr;
    QVector<PreviewImageEntry> mEntries;
    const void *mShownFolder = nullptr;
    bool mShownFolderValid = false;
    QPointer<VirtualTreeView> mSynchronizedTreeView;
    QSize mIconSize;
    QSize mThumbnailSize;
    bool mCustomPaint = false;
    int mStartedLoads = 0;
    int mFinishedLoads = 0;
};
