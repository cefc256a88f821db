/*
 * Paints placeholder pictures of the shop components. The static paint creates a short-lived
 * object and picks the path by kind: 0 draws sample products with a warning bar, 1 to 4 draw a
 * background and then a block. The text steers the result: for kinds 1 to 3 it replaces the sample
 * with a red message, for kind 4 it lies over the pattern, and for kind 0 it fills the bar. The
 * product helpers change the painter's pen, brush and font freely and rely on drawProducts to save
 * and restore them.
 */
#include "shop/components/prestashoppainter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

namespace {

const int CellHeight = 136;
const int CellSpacing = 15;

// A rectangle of the size, centred on the block, then moved horizontally so
// that its left edge is at left.
QRect centredAt(const QRect &block, const QSize &size, int left)
{
    // Only the vertical centring survives moveLeft. In a block 18 high from 0, the centre is (0 +
    // 17) / 2 = 8, so a picture 10 high starts at 4.
    QRect r(QPoint(0, 0), size);
    r.moveCenter(QPoint((block.left() + block.right()) / 2, (block.top() + block.bottom()) / 2));
    r.moveLeft(left);
    return r;
}

} // namespace

void PrestaShopPainter::paint(QPainter *painter, const QRect &rect, int kind, const QString &text,
                              const Qt::Alignment &alignment)
{
    PrestaShopPainter drawing(painter, rect, kind, text, alignment);
    // Other kinds leave the painter untouched.
    if (kind == 0) {
        drawing.drawProducts();
    } else if (kind >= 1 && kind <= 4) {
        drawing.drawBackground();
        drawing.drawBlock();
    }
}

// The object lives on paint's stack and leaves the application's child list when destroyed. It
// creates a widget, so it belongs on the GUI thread.
PrestaShopPainter::PrestaShopPainter(QPainter *painter, const QRect &rect, int kind,
                                     const QString &text, const Qt::Alignment &alignment)
    : QObject(qApp)
    , mPainter(painter)
    , mRect(rect)
    , mKind(kind)
    , mText(text)
    , mAlignment(alignment)
    , mLabel(new QLabel)
{
}

PrestaShopPainter::~PrestaShopPainter()
{
    // The label has no parent that would delete it.
    delete mLabel;
}

QString PrestaShopPainter::imagePath(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral(":/prestashop/my-account.gif");
    case 2:
        return QStringLiteral(":/prestashop/cart.gif");
    case 3:
        return QStringLiteral(":/prestashop/block_languages_top_p_bg.png");
    case 4:
        return QStringLiteral(":/prestashop/loading-pattern.jpg");
    default:
        return QString();
    }
}

QPixmap PrestaShopPainter::kindPixmap(int kind)
{
    return QPixmap(imagePath(kind));
}

QRect PrestaShopPainter::zoneRect(int kind) const
{
    // Kinds 1 to 3 use fixed heights, and 2 and 3 fixed widths too, whatever the component's size:
    // the cart zone stays 200 by 40 even in a smaller component.
    switch (kind) {
    case 0:
    case 4:
        return mRect;
    case 1:
        return QRect(mRect.topLeft(), QSize(mRect.width(), 18));
    case 2:
        return QRect(mRect.topLeft(), QSize(200, 40));
    case 3:
        return QRect(mRect.topLeft(), QSize(92, 16));
    default:
        return QRect();
    }
}

void PrestaShopPainter::drawMessage(const QString &text, const Qt::Alignment &alignment,
                                    const QPoint &offset)
{
    QFont font = mPainter->font();
    font.setWeight(75);
    font.setPixelSize(9);
    QPalette palette = mLabel->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::red));

    mPainter->save();
    mPainter->translate(offset);
    // The label takes the component's full size, so wrapping and alignment work against the
    // component and not against the kind's smaller zone.
    mLabel->resize(mRect.size());
    mLabel->setAlignment(alignment);
    mLabel->setWordWrap(true);
    mLabel->setFont(font);
    mLabel->setPalette(palette);
    mLabel->setText(text);
    // The label is never shown, so the style setup that showing would trigger is requested here.
    mLabel->ensurePolished();
    // Children only: the label's own background stays unpainted.
    mLabel->render(mPainter, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
    mPainter->restore();
}

void PrestaShopPainter::drawBackground()
{
    const QRect r = zoneRect(mKind);
    // Kind 1 keeps this default brush, which paints nothing, so its background stays as it was.
    QBrush brush;
    if (mKind == 2)
        brush = QColor(QStringLiteral("#EEEEEE"));
    else if (mKind == 3)
        brush = QColor(QStringLiteral("#222222"));
    else if (mKind == 4)
        brush = QColor(Qt::transparent);

    mPainter->save();
    mPainter->setPen(Qt::NoPen);
    if (mText.isEmpty()) {
        mPainter->fillRect(r, brush);
    } else {
        mPainter->setPen(QColor(255, 0, 0, 255));
        mPainter->setBrush(QBrush(QColor(255, 0, 0, 50), Qt::FDiagPattern));
        // The outline falls one pixel beyond the rectangle on the right and at the bottom. For a
        // component 100 by 50 the rectangle is 99 by 49, which keeps the frame inside.
        mPainter->drawRect(QRect(mRect.topLeft(), QPoint(mRect.right() - 1, mRect.bottom() - 1)));
    }
    mPainter->restore();
}

void PrestaShopPainter::drawBlock()
{
    const QRect r = zoneRect(mKind);
    QFont font = mPainter->font();
    font.setPixelSize(9);
    mPainter->save();
    // Set before the widths below are measured, because they are taken from the painter's font.
    mPainter->setFont(font);
    mPainter->setPen(Qt::black);
    mPainter->setRenderHint(QPainter::TextAntialiasing, true);

    const bool plain = mText.isEmpty();
    if (mKind >= 1 && mKind <= 3 && !plain) {
        drawMessage(mText, mAlignment, mRect.topLeft());
    } else if (mKind == 1) {
        const QFontMetricsF metrics(mPainter->font());
        const QString welcome = QStringLiteral("Welcome") + QStringLiteral(" |");
        const QString login = QStringLiteral("Log-in");
        const QPixmap icon = kindPixmap(mKind);
        // Boxes are chained from left to right, each needing the right edge of the one before. As
        // right() is the last pixel inside, a text box from 2 to 61 puts the icon at 64, with two
        // pixels free between them.
        const QRect a = centredAt(r, QSize(int(metrics.horizontalAdvance(welcome)), r.height()),
                                  r.left() + 2);
        const QRect image = centredAt(r, icon.size(), a.right() + 3);
        const QRect b = centredAt(r, QSize(int(metrics.horizontalAdvance(login)), r.height()),
                                  image.right() + 3);
        mPainter->drawText(a, Qt::AlignCenter, welcome);
        mPainter->drawPixmap(image.topLeft(), icon);
        mPainter->drawText(b, Qt::AlignCenter, login);
    } else if (mKind == 2) {
        const QString cart = QStringLiteral("Cart : (empty)");
        const QPixmap icon = kindPixmap(mKind);
        const QRect image = centredAt(r, icon.size(), r.left() + 8);
        const QRect t = centredAt(r, QSize(QFontMetrics(mPainter->font()).horizontalAdvance(cart),
                                           r.height()),
                                  image.right() + 8);
        mPainter->drawPixmap(image, icon);
        mPainter->drawText(t, Qt::AlignCenter, cart);
    } else if (mKind == 3) {
        const QString currencies = QStringLiteral("Currencies : %1").arg(QChar(0x20AC));
        const QPixmap icon = kindPixmap(mKind);
        const QFontMetricsF metrics(mPainter->font());
        // Here the text comes first and the icon follows it, the reverse of the cart.
        const QRect t = centredAt(r, QSize(int(metrics.horizontalAdvance(currencies)), r.height()),
                                  r.left() + 6);
        const QRect image = centredAt(r, icon.size(), t.right() + 6);
        mPainter->setPen(QColor(QStringLiteral("#CCCCCC")));
        mPainter->drawText(t, Qt::AlignCenter, currencies);
        mPainter->drawPixmap(image.topLeft(), icon);
    } else if (mKind == 4) {
        // The tiles stop one pixel short on the right and at the bottom: 300 by 200 is filled as
        // 299 by 199.
        mPainter->drawTiledPixmap(QRect(mRect.topLeft(), mRect.size() - QSize(1, 1)),
                                  kindPixmap(mKind), QPoint(0, 0));
        if (!plain)
            drawMessage(mText, mAlignment, mRect.topLeft());
    }
    mPainter->restore();
}

QSize PrestaShopPainter::productCellSize(int margin) const
{
    // The margin is taken off both sides: a width of 300 with a margin of 10 gives cells of 280 by
    // 136.
    return QSize(mRect.width() - 2 * margin, CellHeight);
}

void PrestaShopPainter::drawProducts()
{
    const QRect r = mRect;
    const QSize cell = productCellSize(10);
    mPainter->save();
    // Replaces the caller's clip until restore, and cuts off the last cell where it runs past the
    // bottom.
    mPainter->setClipRect(r, Qt::ReplaceClip);
    mPainter->setRenderHint(QPainter::Antialiasing, false);
    mPainter->setRenderHint(QPainter::TextAntialiasing, true);
    mPainter->setPen(Qt::NoPen);
    mPainter->setBrush(QColor(QStringLiteral("#ffffff")));
    mPainter->fillRect(r, mPainter->brush());
    // Cells are placed from the painter's origin, the component's corner.
    int index = 0;
    // Cells repeat every 136 + 15 = 151 pixels: at a height of 400 they start at 10, 161 and 312,
    // the last one cut. Numbering starts at 0.
    for (int y = 10; y < r.height(); y += CellHeight + CellSpacing)
        drawProduct(QRect(QPoint(10, y), cell), index++);
    // Drawn after the cells so that it covers the lower ones; the grey frame comes last, over the
    // edges.
    drawWarningBar(r);
    mPainter->setPen(QColor(QStringLiteral("#b1b3b4")));
    mPainter->setBrush(Qt::NoBrush);
    mPainter->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    mPainter->restore();
}

void PrestaShopPainter::drawProduct(const QRect &cell, int index)
{
    const QPixmap image(QStringLiteral(":/prestashop/rendering/product-image.jpg"));
    QFont font(QStringLiteral("Arial"));
    font.setWeight(75);
    font.setPixelSize(14);
    // The title line takes what the picture leaves. With a cell from 10, 280 wide, and a picture
    // 100 wide, it starts at 125 and is 165 wide, ending with the cell at 289.
    const QRect t(cell.left() + image.width() + 15, cell.top(), cell.width() - image.width() - 15, 16);

    mPainter->setPen(QColor(QStringLiteral("#9d9d9d")));
    mPainter->setBrush(Qt::NoBrush);
    mPainter->setFont(font);
    mPainter->drawText(t, Qt::AlignLeft | Qt::AlignVCenter, tr("Ipod Nano #%1").arg(index));
    mPainter->drawText(t, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("458 \u20AC"));
    mPainter->drawPixmap(cell.topLeft(), image);
    // Called while the title font is set, as the button measures with it. It leaves another font
    // and pen behind, hence the new pen below.
    drawCartButton(cell, tr("Add to cart"));

    mPainter->setPen(QColor(QStringLiteral("#d4d4d4")));
    mPainter->drawLine(t.left(), t.bottom() + 10, t.right(), t.bottom() + 10);

    // Grey bars stand for the description.
    static const double factors[] = {0.92, 0.987, 0.903, 0.975, 0.819};
    mPainter->setPen(Qt::NoPen);
    mPainter->setBrush(QColor(QStringLiteral("#eaeaea")));
    int k = 0;
    // With cells 136 high the bars start 20, 35, 50, 65 and 80 below the title, all under the
    // limit of 86: five bars, one for each factor. A taller cell would add bars of full width. At
    // a title width of 165 the first is int(151.8) = 151 wide.
    for (int y = t.bottom() + 20; y < t.bottom() + cell.height() - 50; y += 15, ++k) {
        const double factor = k < 5 ? factors[k] : 1.0;
        mPainter->drawRect(QRect(t.left(), y, int(t.width() * factor), 11));
    }
}

void PrestaShopPainter::drawCartButton(const QRect &cell, const QString &text)
{
    const QPixmap left(QStringLiteral(":/prestashop/rendering/button-left.png"));
    const QPixmap middle(QStringLiteral(":/prestashop/rendering/button-middle.png"));
    const QPixmap right(QStringLiteral(":/prestashop/rendering/button-right.png"));
    // Measured in the title font in use: the button comes out wider than
    // its smaller text needs.
    QRect b(0, 0, left.width() + mPainter->fontMetrics().horizontalAdvance(text) + right.width(),
            middle.height());
    b.moveBottomRight(cell.bottomRight());

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    mPainter->setFont(font);
    mPainter->setPen(QColor(QStringLiteral("#aeaeae")));
    mPainter->setBrush(Qt::NoBrush);
    mPainter->drawPixmap(b.topLeft(), left);
    // The middle fills exactly the gap between the end pieces. With ends 5 wide and a button from
    // 0 to 89, it covers 5 to 84 and the right piece starts at 89 - 5 + 1 = 85.
    mPainter->drawTiledPixmap(QRect(QPoint(b.left() + left.width(), b.top()),
                                    QPoint(b.right() - right.width(), b.bottom())),
                              middle, QPoint(0, 0));
    mPainter->drawPixmap(b.right() - right.width() + 1, b.top(), right);
    mPainter->drawText(b, Qt::AlignCenter, text);
}

void PrestaShopPainter::drawWarningBar(const QRect &r)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    mPainter->setFont(font);
    const QPixmap icon(QStringLiteral(":/prestashop/rendering/warning.png"));
    const QPixmap shadow(QStringLiteral(":/prestashop/rendering/gradient-bottom.png"));
    const QSize iconBox(icon.width() + 9, icon.height() + 11);
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;

    // Measures the wrapped text beside the icon column, in the font set above; setting the font
    // later would give the wrong height.
    const int h = mPainter->fontMetrics()
                      .boundingRect(QRect(QPoint(r.left() + iconBox.width() + 1, r.top()),
                                          r.bottomRight()),
                                    flags, mText)
                      .height();
    // The taller of text and icon decides: text 32 high gives 38 against an icon box of 27, while
    // text 15 high gives 21 and the box wins.
    const int barHeight = qMax(h + 6, iconBox.height());
    // Grows upwards from the bottom. With r.bottom() at 399 and a height of 38 it covers 361 to
    // 398, leaving row 399 to the frame.
    const QRect bar(r.left(), r.bottom() - barHeight, r.width(), barHeight);
    QRect iconRect(QPoint(0, 0), icon.size());
    // Centred in the icon box at the bar's top left, so in a tall bar the icon stays level with
    // the first lines.
    iconRect.moveCenter(QRect(bar.topLeft(), iconBox).center());
    // The strip ends on the bar's first row: 8 high above a bar at 361, it covers 354 to 361. It
    // is therefore painted after the bar.
    const QRect shadowStrip(bar.left() + 1, bar.top() - shadow.height() + 1, r.width() - 2,
                            shadow.height());

    mPainter->setPen(Qt::NoPen);
    mPainter->setBrush(QColor(QStringLiteral("#eaeaea")));
    mPainter->drawRect(QRect(QPoint(bar.left() + 1, bar.top()), QPoint(bar.right() - 1, bar.bottom())));
    mPainter->setBrush(Qt::NoBrush);
    // A grey line with a white one beside it separates the icon column from the text.
    const int x = r.left() + iconBox.width();
    mPainter->setPen(QColor(QStringLiteral("#b1b3b4")));
    mPainter->drawLine(x, bar.top(), x, bar.bottom());
    mPainter->setPen(QColor(QStringLiteral("#ffffff")));
    mPainter->drawLine(x + 1, bar.top(), x + 1, bar.bottom());
    mPainter->drawTiledPixmap(shadowStrip, shadow, QPoint(0, 0));
    mPainter->drawPixmap(iconRect.topLeft(), icon);
    mPainter->setPen(QColor(QStringLiteral("#000000")));
    mPainter->drawText(QRect(QPoint(r.left() + iconBox.width() + 5, bar.top()), bar.bottomRight()),
                       flags, mText);
}
