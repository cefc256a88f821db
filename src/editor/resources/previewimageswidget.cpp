/*
 * Shows one folder's pictures as a grid of captioned thumbnails and keeps it on the same folder
 * and selection as a paired tree. A change in the tree collects the current folder's files,
 * rebuilds the grid through setImages() if the folder differs, then applies the tree's selection.
 * The rebuild stops the loader and starts a timer, which hands the new list over once the loader
 * is idle; each decoded image finds its item again by key. The grid moves the tree only while it
 * has the keyboard focus, so a change applied from a focused tree is not sent back.
 */
#include "editor/resources/previewimageswidget.h"

#include "core/foundation/asyncimageloader.h"
#include "core/foundation/containedpath.h"
#include "core/foundation/graphicsutils.h"
#include "editor/resources/virtualtreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "model/site/webproject.h"
#include "widgets/styled/previewimageitem.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// Cut from captions only: an entry named trelm_logo.png is shown as logo.png, while its key and
// file path keep the prefix.
const QString HiddenCaptionPrefix = QStringLiteral("trelm_");

} // namespace

PreviewImagesWidget::PreviewImagesWidget(QWidget *parent)
    : QListWidget(parent)
{
    setThumbnailSize(QSize(100, 100));
    forgetShownFolder();

    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSpacing(2);

    mLoadTimer.setInterval(50);
    connect(&mLoadTimer, &QTimer::timeout, this, &PreviewImagesWidget::startLoading);

    mLoader = new AsyncImageLoader(this);
    connect(mLoader, &AsyncImageLoader::loadingFinished, this, &PreviewImagesWidget::finishLoading);
    connect(mLoader, &AsyncImageLoader::loaded, this, &PreviewImagesWidget::loaded);

    connect(this, &QListWidget::currentItemChanged, this, &PreviewImagesWidget::currentItemChanged);
    connect(this, &QListWidget::itemSelectionChanged, this,
            &PreviewImagesWidget::onPreviewImagesSelectionChanged);
    connect(this, &QListWidget::itemDoubleClicked, this, &PreviewImagesWidget::onItemDoubleClicked);

    QFont gridFont = font();
    gridFont.setPixelSize(11);
    setFont(gridFont);
}

PreviewImagesWidget::~PreviewImagesWidget()
{
    // No decoding outlives the items it is meant for.
    mLoadTimer.stop();
    mLoader->stop();
}

void PreviewImagesWidget::setThumbnailSize(const QSize &size)
{
    mThumbnailSize = size;
    mIconSize = QSize(size.width(), size.height() - 20);
    setIconSize(mIconSize);
}

// Leaves at most one tree driving the grid: the old one is disconnected first, and null just ends
// the pairing. The items stay until the new tree reports a selection change.
void PreviewImagesWidget::setSynchronizedTreeView(VirtualTreeView *tree)
{
    if (mSynchronizedTreeView)
        disconnect(mSynchronizedTreeView, &VirtualTreeView::virtualItemSelectionChanged, this,
                   &PreviewImagesWidget::onSynchronizedTreeViewSelectionChanged);
    mSynchronizedTreeView = tree;
    if (tree)
        connect(tree, &VirtualTreeView::virtualItemSelectionChanged, this,
                &PreviewImagesWidget::onSynchronizedTreeViewSelectionChanged);
}

VirtualTreeView *PreviewImagesWidget::synchronizedTreeView() const
{
    return mSynchronizedTreeView;
}

// Validity has its own flag because null can be a folder identity too: a null pointer alone could
// not tell a shown null folder from no folder shown.
void PreviewImagesWidget::forgetShownFolder()
{
    mShownFolder = nullptr;
    mShownFolderValid = false;
}

// The comparison looks at the folder alone. When the content of the folder already shown has
// changed, a second call with it returns false and keeps the old items; forgetShownFolder() must
// come first.
bool PreviewImagesWidget::setImages(const QVector<PreviewImageEntry> &entries, const void *folder)
{
    if (mShownFolderValid && folder == mShownFolder)
        return false;
    mShownFolder = folder;
    mShownFolderValid = true;

    mLoader->stop();
    mEntries = entries;

    setUpdatesEnabled(false);
    clear();
    for (const PreviewImageEntry &entry : qAsConst(mEntries)) {
        auto *item = new PreviewImageItem(this);
        fillItem(entry, item);
        item->setToolTip(item->text());
    }
    // Starting a running timer begins its 50 ms again, so folders changed in quicker succession
    // lead to one load, for the last of them.
    mLoadTimer.start();
    setUpdatesEnabled(true);
    return true;
}

PreviewImageItem *PreviewImagesWidget::findItemByKey(const QString &key) const
{
    for (int row = 0; row < count(); ++row) {
        auto *item = static_cast<PreviewImageItem *>(this->item(row));
        if (item->key() == key)
            return item;
    }
    return nullptr;
}

QStringList PreviewImagesWidget::selectedKeys() const
{
    QStringList keys;
    for (QListWidgetItem *item : selectedItems())
        keys.append(static_cast<PreviewImageItem *>(item)->key());
    return keys;
}

// Works in two passes, first deselecting, then selecting. With a and b selected and keys b and c,
// the first pass drops a and the second adds c. An empty list deselects everything and leaves the
// current item alone; unknown keys match no row.
void PreviewImagesWidget::selectKeys(const QStringList &keys)
{
    setUpdatesEnabled(false);
    const QSet<QString> wanted(keys.cbegin(), keys.cend());
    for (int row = 0; row < count(); ++row) {
        auto *item = static_cast<PreviewImageItem *>(this->item(row));
        if (!wanted.contains(item->key()))
            item->setSelected(false);
    }
    for (int row = 0; row < count(); ++row) {
        auto *item = static_cast<PreviewImageItem *>(this->item(row));
        if (wanted.contains(item->key())) {
            item->setSelected(true);
            scrollToItem(item, QAbstractItemView::EnsureVisible);
        }
    }
    if (!QListWidget::currentItem() && !keys.isEmpty()) {
        if (PreviewImageItem *item = findItemByKey(keys.last())) {
            // Making it current must not select anything else.
            setCurrentItem(item, QItemSelectionModel::NoUpdate);
            scrollToItem(item, QAbstractItemView::EnsureVisible);
        }
    }
    setUpdatesEnabled(true);
}

void PreviewImagesWidget::refreshImageItem(const QString &key)
{
    Q_UNUSED(key)
}

void PreviewImagesWidget::onSynchronizedTreeViewSelectionChanged(bool force)
{
    if (!mSynchronizedTreeView)
        return;
    if (force)
        forgetShownFolder();

    const void *folder = nullptr;
    const QList<QTreeWidgetItem *> items = mSynchronizedTreeView->currentFolderItems(&folder);
    QVector<PreviewImageEntry> entries;
    for (QTreeWidgetItem *child : items) {
        auto *treeItem = static_cast<VirtualTreeViewItem *>(child);
        // Subfolders get no thumbnail, and their files are not collected either: only the folder's
        // own files are shown.
        if (treeItem->isFolder())
            continue;
        PreviewImageEntry entry;
        fillEntry(treeItem, entry);
        entries.append(entry);
    }
    // Whether or not the grid was rebuilt, the tree's selection still has to be applied below:
    // moving between two files of one folder changes only that.
    setImages(entries, folder);

    QStringList paths;
    for (QTreeWidgetItem *selected : mSynchronizedTreeView->selectedItems())
        paths.append(static_cast<VirtualTreeViewItem *>(selected)->virtualPath());
    selectKeys(paths);
}

void PreviewImagesWidget::onTemporizedItemDoubleClicked()
{
    emit sig_keyDoubleClic();
}

void PreviewImagesWidget::onItemDoubleClicked(QListWidgetItem *item)
{
    if (!item || !hasFocus() || !mSynchronizedTreeView)
        return;
    const QStringList paths = mSynchronizedTreeView->selectedPaths();
    if (!paths.isEmpty() && paths.first() == static_cast<PreviewImageItem *>(item)->key())
        emit sig_keyDoubleClic();
}

// Passes the grid's current item on to the tree. When selectKeys() changes the current item while
// the focus is elsewhere, the focus test ends the chain here. With the button held, the grid is
// not synchronized from inside the click; a keyboard move does it at once.
void PreviewImagesWidget::currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    Q_UNUSED(previous)
    if (!current || !hasFocus() || !mSynchronizedTreeView)
        return;
    mSynchronizedTreeView->selectPath(static_cast<PreviewImageItem *>(current)->key(), true);
    if (!mMousePressed)
        onSynchronizedTreeViewSelectionChanged(false);
}

// Called by the repeating timer. If the loader still runs at the 50 ms tick, the timer goes on and
// the 100 ms tick tries again.
void PreviewImagesWidget::startLoading()
{
    // A new list goes to the loader only once its thread is idle.
    if (mLoader->isRunning())
        return;
    mLoadTimer.stop();

    QVector<AsyncImageLoaderRequest> requests;
    requests.reserve(mEntries.size());
    for (const PreviewImageEntry &entry : qAsConst(mEntries)) {
        AsyncImageLoaderRequest request;
        request.key = entry.key;
        request.filePath = entry.filePath;
        request.size = mIconSize;
        request.aspectRatioMode = Qt::KeepAspectRatio;
        requests.append(request);
    }
    // Counts lists, not images: a folder of 30 pictures adds 1.
    ++mStartedLoads;
    mLoader->load(requests, true);
}

void PreviewImagesWidget::finishLoading()
{
    ++mFinishedLoads;
}

void PreviewImagesWidget::resetCounters()
{
    mStartedLoads = 0;
    mFinishedLoads = 0;
}

// Mouse tracking makes mouseMoveEvent() run with no button held too, not only during a drag.
void PreviewImagesWidget::setCustomPaint(bool on)
{
    mCustomPaint = on;
    setMouseTracking(on);
}

void PreviewImagesWidget::paintEvent(QPaintEvent *event)
{
    if (!mCustomPaint) {
        QListWidget::paintEvent(event);
        return;
    }
    paintItems(event->rect());
}

void PreviewImagesWidget::paintItems(const QRect &area)
{
    QPainter painter(viewport());
    const QFontMetrics metrics(font());
    const QList<QListWidgetItem *> selected = selectedItems();
    const int margin = 10;
    const int textFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;

    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *item = this->item(row);
        const QRect r = visualItemRect(item);
        // A list of a thousand pages paints the few in view only.
        if (!r.intersects(area))
            continue;

        const QIcon icon = item->data(Qt::DecorationRole).value<QIcon>();
        // QIcon scales down and keeps the proportions: for a 100 x 100 cell and a 100 x 80 icon
        // the limit is 90 x 90 and the pixmap 90 x 72, drawn 5 pixels from the left and top.
        const QPixmap pixmap = icon.pixmap(QSize(r.width() - margin, r.height() - margin),
                                           QIcon::Normal, QIcon::Off);
        painter.drawPixmap(r.left() + (r.width() - pixmap.width()) / 2, r.top() + 5, pixmap);

        const QString text = item->text();
        QRect box = metrics.boundingRect(
            QRect(r.left(), r.top(), r.width(), r.height() - pixmap.height()), textFlags, text);
        box.moveBottom(r.bottom() - 7);
        box.adjust(-5, 0, 5, 0);
        QString caption = text;
        if (caption.startsWith(HiddenCaptionPrefix))
            caption.remove(0, HiddenCaptionPrefix.size());

        const bool highlighted =
            selected.contains(item) || (selected.isEmpty() && item == currentItem());
        if (highlighted) {
            if (!style()->objectName().startsWith(QLatin1String("macintosh"))) {
                QStyleOptionFocusRect option;
                option.initFrom(this);
                option.rect = r;
                if (style()->objectName() == QLatin1String("cleanlooks"))
                    option.state |= QStyle::State_KeyboardFocusChange;
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
            } else {
                // This option's rectangle starts at 0,0, so the painter is moved to the cell; it
                // must be moved back because the caption box is in viewport coordinates.
                QStyleOption option;
                option.rect = QRect(QPoint(0, 0), r.size());
                painter.translate(r.topLeft());
                style()->drawControl(QStyle::CE_FocusFrame, &option, &painter, this);
                painter.translate(-r.topLeft());
            }
            painter.setBrush(palette().color(QPalette::Highlight));
            painter.setPen(palette().color(QPalette::Highlight));
            painter.drawRect(box);
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(QPalette::Text));
        }
        painter.drawText(box, textFlags, caption);
        painter.setBrush(palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Text));
    }
}

// An image whose key is no longer in the grid, or which is null, is dropped, and the item keeps
// what it shows.
void PreviewImagesWidget::loaded(const QString &key, const QImage &image)
{
    PreviewImageItem *item = findItemByKey(key);
    if (!item || image.isNull())
        return;

    const QSize icon = iconSize();
    // A 400 x 200 image in a 100 x 80 icon scales to 100 x 50 and lands at x 0, y 15. The canvas
    // has the full icon size, so wide and tall pictures take the same room above their captions.
    const QSize scaled = image.size().scaled(icon, Qt::KeepAspectRatio);

    QImage canvas(1, 1, QImage::Format_RGB32);
    GraphicsUtils::setImageOpacity(canvas, 0);
    canvas = canvas.scaled(icon, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const int x = (canvas.width() - scaled.width()) / 2;
        const int y = (canvas.height() - scaled.height()) / 2;
        // drawRect() with a one pixel pen covers one pixel more than the given width and height,
        // hence the 1 taken off: 99 x 49 fills 100 x 50.
        const QRect frame(x, y, scaled.width() - 1, scaled.height() - 1);
        painter.drawImage(frame, image);
        painter.setPen(QColor(150, 150, 150, 150));
        painter.drawRect(frame);
    }
    item->setData(Qt::DecorationRole, QIcon(QPixmap::fromImage(canvas)));
}

// Reports a change only from a focused grid, so selections applied while the focus is in the tree
// stay silent. While the button is held nothing is sent; setMousePressed() calls this again on
// release.
void PreviewImagesWidget::onPreviewImagesSelectionChanged()
{
    if (hasFocus() && !mMousePressed)
        emit virtualItemSelectionChanged();
}

void PreviewImagesWidget::fillItem(const PreviewImageEntry &entry, PreviewImageItem *item)
{
    item->setFilePath(entry.filePath);
    item->setKey(entry.key);
    item->setData(Qt::SizeHintRole, mThumbnailSize);
    QString caption = entry.name;
    if (caption.startsWith(HiddenCaptionPrefix))
        caption.remove(0, HiddenCaptionPrefix.size());
    item->setText(caption);
}

// The key is the virtual path because the tree is searched and its selection read by that path
// too. Without a project the file path is empty.
void PreviewImagesWidget::fillEntry(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry)
{
    entry.name = treeItem->virtualName();
    entry.key = treeItem->virtualPath();
    const WebProject *project = WebProject::current();
    entry.filePath = project ? ContainedPath::join(project->projectContext().imagesFolder(), entry.key) : QString();
}

// A repeated state does nothing, so a press followed by several moves sends one signal, on
// release, even if the selection did not change.
void PreviewImagesWidget::setMousePressed(bool pressed)
{
    if (pressed == mMousePressed)
        return;
    mMousePressed = pressed;
    if (!pressed)
        onPreviewImagesSelectionChanged();
}

void PreviewImagesWidget::mousePressEvent(QMouseEvent *event)
{
    // Set before the base class handles the press, because the selection changes in there and the
    // handlers ask for the flag.
    setMousePressed(true);
    QListWidget::mousePressEvent(event);
}

void PreviewImagesWidget::mouseReleaseEvent(QMouseEvent *event)
{
    setMousePressed(false);
    QListWidget::mouseReleaseEvent(event);
}

void PreviewImagesWidget::mouseMoveEvent(QMouseEvent *event)
{
    setMousePressed(event->buttons().testFlag(Qt::LeftButton));
    QListWidget::mouseMoveEvent(event);
}

// Delete and Return are reported and not passed to the list; the keypad's Enter is another key
// code and goes to the base class.
void PreviewImagesWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
        emit sig_keyDelete();
        return;
    case Qt::Key_Return:
        emit sig_keyReturn();
        return;
    default:
        QListWidget::keyPressEvent(event);
        break;
    }
}
