/*
 * Paints the rows of a view: the selection band, then the item, then a colour swatch if the item
 * carries a valid colour. paint() reads the item's roles and takes over the highlight from the
 * base class, so the band has to come first or it would cover the text. paintSwatch() places the
 * pixmap that swatch() draws once and afterwards finds in the application's pixmap cache.
 */
#include "editor/resources/resourcespagestreeviewdelegate.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int FrameInset = 3;
constexpr int FramedRightMargin = 3;
constexpr int SwatchSpacing = 2;
constexpr int BackgroundShift = 5;

QColor colourOf(const QModelIndex &index)
{
    const QVariant value = index.data(ResourcesPagesTreeViewDelegate::ColorRole);
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor();
}

} // namespace

ResourcesPagesTreeViewDelegate::ResourcesPagesTreeViewDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , mView(parent)
{
}

ResourcesPagesTreeViewDelegate::~ResourcesPagesTreeViewDelegate() = default;

QString ResourcesPagesTreeViewDelegate::swatchKey(const QColor &colour, bool framed)
{
    return QStringLiteral("color_icon_%1_%2_%3_%4_%5")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha())
        .arg(framed ? 1 : 0);
}

QPixmap ResourcesPagesTreeViewDelegate::swatch(const QColor &colour, bool framed, const QSize &size)
{
    const QString key = swatchKey(colour, framed);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // An item without a size gives -1 by -1, and a pixmap needs at least one pixel each way to be
    // painted on.
    const int w = std::max(size.width(), 1);
    const int h = std::max(size.height(), 1);
    pixmap = QPixmap(w, h);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        const int inset = framed ? FrameInset : 0;
        if (framed) {
            painter.setPen(QPen(QColor(145, 145, 145, 255), 0));
            painter.setBrush(Qt::NoBrush);
            // The outline reaches one pixel beyond the rectangle's corner. In a swatch of 16 by 16
            // the rectangle ends at 14 and the line lies on pixel 15; the colour then fills pixels
            // 3 to 12, leaving a gap of two pixels on each side.
            painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // Without a pen the rectangle covers exactly its pixels.
        painter.drawRect(QRect(QPoint(inset, inset), QPoint(w - 1 - inset, h - 1 - inset)));
    }
    if (!QPixmapCache::insert(key, pixmap))
        qWarning("QPixmap ResourcesPagesTreeViewDelegate::swatch() Can't cache pixmap \"%s\"",
                 qPrintable(key));
    return pixmap;
}

void ResourcesPagesTreeViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    const bool noSwatch = index.data(NoSwatchRole).toBool();
    const QColor colour = colourOf(index);
    const QSize swatchSize = index.data(SwatchSizeRole).toSize();
    const bool selected = option.state & QStyle::State_Selected;

    QStyleOptionViewItem plain(option);
    // Without these states the style paints no highlight of its own over the band. The text
    // therefore takes the palette's normal text colour on selected rows too.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);

    const auto *view = qobject_cast<const QAbstractItemView *>(mView);
    // The band runs from x = 0, so it also covers the indentation left of the item. A viewport 200
    // pixels wide gives 199, since a QRect includes both corners.
    const int bandRight = view ? view->viewport()->width() - 1 : option.rect.right();
    const QRect band(QPoint(0, option.rect.top()), QPoint(bandRight, option.rect.bottom()));
    const auto fillBand = [&] {
        painter->save();
        painter->setPen(Qt::NoPen);
        const QPalette::ColorGroup group = plain.state & QStyle::State_Enabled
                                               ? (plain.state & QStyle::State_Active ? QPalette::Active
                                                                                     : QPalette::Inactive)
                                               : QPalette::Disabled;
        painter->setBrush(plain.palette.brush(group, QPalette::Highlight));
        painter->drawRect(band);
        painter->restore();
    };

    const bool hasSwatch = !noSwatch && colour.isValid();
    if (selected)
        fillBand();
    if (hasSwatch) {
        QStyleOptionViewItem background(plain);
        background.text.clear();
        background.rect.setLeft(background.rect.left() - BackgroundShift);
        // The invalid index gives the base class no text or icon to draw, so only the item's
        // background appears, starting 5 pixels further left than the item.
        QStyledItemDelegate::paint(painter, background, QModelIndex());
        QStyleOptionViewItem content(plain);
        content.rect.setRight(content.rect.right() - (swatchSize.width() + SwatchSpacing));
        QStyledItemDelegate::paint(painter, content, index);
        paintSwatch(painter, option, index);
    } else {
        QStyledItemDelegate::paint(painter, plain, index);
    }
}

void ResourcesPagesTreeViewDelegate::paintSwatch(QPainter *painter,
                                                 const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    const QColor colour = colourOf(index);
    if (index.data(NoSwatchRole).toBool() || !colour.isValid())
        return;
    const bool framed = index.data(FramedRole).toBool();
    const QSize size = index.data(SwatchSizeRole).toSize();
    const QPixmap pixmap = swatch(colour, framed, size);

    QRect place(QPoint(0, 0), size);
    const QPoint centre = option.rect.center();
    // Only the vertical centring lasts, as the moves below replace x. In a row from 0 to 31 the
    // centre is 15, so a swatch 16 pixels high starts at 15 - 8 = 7.
    place.moveTopLeft(QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2));
    if (framed)
        place.moveRight(option.rect.right() - FramedRightMargin);
    else
        place.moveLeft(option.rect.left());
    painter->drawPixmap(place, pixmap);
}

QWidget *ResourcesPagesTreeViewDelegate::createEditor(QWidget *parent,
                                                      const QStyleOptionViewItem &option,
                                                      const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The editor would inherit the view's palette from its parent; it gets the style's standard
    // colours instead. The base class may give no editor.
    if (editor)
        editor->setPalette(editor->style()->standardPalette());
    return editor;
}
