/*
 * Paints a tool button from theme images that ButtonThemeRegistry loads and looks up by path,
 * style and state. Each paint works out the state flags from the style option, finds the image
 * with themePixmap(), stretches it with createPixmap() if the size differs, and then draws icon
 * and text over it. Images and text colours share one fallback order for missing states, given by
 * fallbackStates(). The state found while painting stays in mState, where sizeHint() reads it, so
 * the hint follows the image of the last painted state unless setState() has changed it since.
 */
#include "widgets/styled/stylizedbuttonv2.h"

#include "widgets/styled/buttonthemeregistry.h"

#include <QDebug>
#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionToolButton>

namespace {

const char DefaultThemePath[] = ":/StylizedButtonV2";

// The states tried, in order, for a state that a theme or a colour map
// lacks: the state itself, then, for each of Focused, Hovered, Pressed and
// Disabled that it holds, the state with that flag (and those cleared before
// it) removed, each tried the same way. The first one present wins.
void appendFallbackStates(int state, QVector<int> &order)
{
    // Different branches can arrive at the same state, so it is listed once, at its earliest
    // place.
    if (!order.contains(state))
        order.append(state);
    if (state == 0)
        return;
    int rest = state;
    // Flags go in this order, so Hovered gives way before Pressed. Hovered, Pressed and Focused
    // together (7) give 7, 3, 2, 0: the plain Hovered state (1) is not tried. Each call has fewer
    // flags than the one before, which ends the recursion.
    for (const int flag : {StylizedButtonV2::Focused, StylizedButtonV2::Hovered,
                           StylizedButtonV2::Pressed, StylizedButtonV2::Disabled}) {
        if (rest & flag) {
            rest &= ~flag;
            appendFallbackStates(rest, order);
        }
    }
}

QVector<int> fallbackStates(int state)
{
    QVector<int> order;
    appendFallbackStates(state, order);
    return order;
}

} // namespace

StylizedButtonV2::StylizedButtonV2(QWidget *parent)
    : QToolButton(parent)
{
    const QPalette pal = palette();
    // Only single flags get a colour here. Combinations are resolved by effectiveTextColor():
    // Hovered with Focused (5) has no entry and ends up with the Hovered colour.
    mTextColors.insert(Normal, pal.color(QPalette::Active, QPalette::ButtonText));
    mTextColors.insert(Hovered, pal.color(QPalette::Active, QPalette::AlternateBase));
    mTextColors.insert(Disabled, pal.color(QPalette::Disabled, QPalette::ButtonText));
    // Pressed and Focused copy entries made just above, so they must come after them.
    mTextColors.insert(Pressed, mTextColors.value(Hovered));
    mTextColors.insert(Focused, mTextColors.value(Normal));

    setThemePath(QLatin1String(DefaultThemePath));
    // The button takes the keyboard focus through Tab, not through a mouse click.
    setFocusPolicy(Qt::TabFocus);
}

StylizedButtonV2::~StylizedButtonV2() = default;

bool StylizedButtonV2::setThemePath(const QString &path)
{
    if (!QDir(path).exists())
        return false;
    // A folder is loaded only if the registry does not have it yet, so buttons sharing a theme do
    // not load it again. mThemePath changes only after both checks have passed.
    if (!ButtonThemeRegistry::contains(path) && !ButtonThemeRegistry::load(path))
        return false;
    mThemePath = path;
    updateGeometry();
    update();
    return true;
}

QString StylizedButtonV2::themePath() const
{
    return mThemePath;
}

void StylizedButtonV2::setGroupPosition(Style style)
{
    mStyle = style;
    updateGeometry();
    update();
}

StylizedButtonV2::Style StylizedButtonV2::groupPosition() const
{
    return mStyle;
}

void StylizedButtonV2::setOrientation(Qt::Orientation orientation)
{
    mOrientation = orientation;
    updateGeometry();
    update();
}

Qt::Orientation StylizedButtonV2::orientation() const
{
    return mOrientation;
}

// Useful mainly for the size hint before the first paint, since paintEvent() works the state out
// again.
void StylizedButtonV2::setState(States state)
{
    mState = state;
    updateGeometry();
    update();
}

StylizedButtonV2::States StylizedButtonV2::state() const
{
    return mState;
}

void StylizedButtonV2::setTextVisible(bool visible)
{
    mTextVisible = visible;
    updateGeometry();
    update();
}

bool StylizedButtonV2::isTextVisible() const
{
    return mTextVisible;
}

void StylizedButtonV2::setUseIconSize(bool use)
{
    mUseIconSize = use;
    updateGeometry();
    update();
}

bool StylizedButtonV2::useIconSize() const
{
    return mUseIconSize;
}

void StylizedButtonV2::setBorderWidth(int width)
{
    mBorderWidth = width;
    updateGeometry();
    update();
}

int StylizedButtonV2::borderWidth() const
{
    return mBorderWidth;
}

void StylizedButtonV2::setTextColor(States state, const QColor &color)
{
    mTextColors.insert(int(state), color);
    update();
}

QColor StylizedButtonV2::textColor(States state) const
{
    return mTextColors.value(int(state));
}

// The last state tried is Normal, so the result is invalid only when setTextColors() has left out
// the whole chain, Normal included. found speaks of the exact flags and can be false although a
// colour is returned.
QColor StylizedButtonV2::effectiveTextColor(States state, bool *found) const
{
    if (found)
        *found = mTextColors.contains(int(state));
    for (const int candidate : fallbackStates(int(state))) {
        const auto colour = mTextColors.constFind(candidate);
        if (colour != mTextColors.constEnd())
            return *colour;
    }
    return QColor();
}

QMap<int, QColor> StylizedButtonV2::textColors() const
{
    return mTextColors;
}

void StylizedButtonV2::setTextColors(const QMap<int, QColor> &colors)
{
    mTextColors = colors;
    update();
}

const QPixmap *StylizedButtonV2::themePixmap(Style style, States state, const QString &path,
                                             bool *found)
{
    if (found)
        *found = ButtonThemeRegistry::image(path, style, int(state)) != nullptr;
    // Only the state is relaxed; the style stays as asked on each try.
    for (const int candidate : fallbackStates(int(state))) {
        if (const QPixmap *image = ButtonThemeRegistry::image(path, style, candidate))
            return image;
    }
    return nullptr;
}

// The source is not part of the cache key, so it has to be the image that belongs to the given
// style, state and path.
QPixmap StylizedButtonV2::createPixmap(Style style, States state, const QString &path,
                                       const QSize &size, const QPixmap &source) const
{
    // All parts go in through a single arg() call, so a percent sign followed by a digit inside
    // the path is not taken for a placeholder.
    const QString key = QStringLiteral("%1-%2-%3-%4-%5:StylizedButtonV2::createPixmap")
                            .arg(QString::number(style), QString::number(int(state)), path,
                                 QString::number(size.width()), QString::number(size.height()));
    QPixmap composed;
    if (QPixmapCache::find(key, &composed))
        return composed;

    const int border = mBorderWidth;
    const int sourceWidth = source.width();
    const int sourceHeight = source.height();
    const int height = size.height();
    // The ends keep their proportions and grow with the height. A 60x20 source with border 15,
    // drawn at 200x40, gives two ends of 30x40 and a middle piece of 60x40, which is tiled across
    // the 140 pixels between them.
    const QPixmap left = source.copy(0, 0, border, sourceHeight)
                             .scaledToHeight(height, Qt::SmoothTransformation);
    // An empty middle rectangle copies the whole source, as QPixmap::copy does.
    const QPixmap middle = source.copy(border, 0, sourceWidth - 2 * border, sourceHeight)
                               .scaledToHeight(height, Qt::SmoothTransformation);
    const QPixmap right = source.copy(sourceWidth - border, 0, border, sourceHeight)
                              .scaledToHeight(height, Qt::SmoothTransformation);

    composed = QPixmap(size);
    // A new pixmap has undefined contents, and the theme image may have transparent parts.
    composed.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is put in the cache and returned.
        QPainter painter(&composed);
        painter.drawPixmap(0, 0, left);
        painter.drawPixmap(size.width() - right.width(), 0, right);
        const QRect band(left.width(), 0, size.width() - right.width() - left.width(), height);
        // A narrow target leaves no band: at width 50 with ends of 30 the band would be -10 wide,
        // so the middle is left out and the right end overlaps the left.
        if (band.width() > 0 && !middle.isNull())
            painter.drawTiledPixmap(band, middle);
    }

    // A failed insert costs only the caching; the finished pixmap is still returned.
    if (!QPixmapCache::insert(key, composed)) {
        qWarning("QPixmap StylizedButtonV2::createPixmap(StylizedButtonV2::Style, "
                 "QFlags<StylizedButtonV2::State>, const QString&, const QSize&, const QPixmap&) "
                 "const Can't cache pixmap \"%s\"",
                 qPrintable(key));
    }
    return composed;
}

StylizedButtonV2::States StylizedButtonV2::stateFromOption(const QStyleOptionToolButton &option) const
{
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool focus = option.state & QStyle::State_HasFocus;
    const bool over = option.state & QStyle::State_MouseOver;
    // A checked button counts as pressed, so it keeps the pressed image after the mouse is
    // released.
    const bool pressed = (option.state & QStyle::State_Sunken) || isChecked() || isDown();

    // Disabled does not shut out the other flags: a disabled, checked button has state 10, for
    // which the fallback order is 10, 8, 0.
    States state = enabled ? Normal : Disabled;
    if (focus)
        state |= Focused;
    if (over)
        state |= Hovered;
    if (pressed)
        state |= Pressed;
    return state;
}

// Measured as if the button were horizontal and transposed at the end. With a 60x24 image, border
// 15, a 50x16 text and a 16x16 icon, the content needs 66 + 30 = 96 by 16 + 4 = 20, so the hint is
// 96x24, or 24x96 when vertical. Without visible text the icon does not count, and without an
// image the hint starts at -1x-1.
QSize StylizedButtonV2::sizeHint() const
{
    const QPixmap *image = themePixmap(mStyle, mState, mThemePath);
    QSize hint = image ? image->size() : QSize(-1, -1);

    if (mTextVisible && !text().isEmpty()) {
        QSize textSize = fontMetrics().boundingRect(QRect(QPoint(0, 0), hint), 0, text()).size();
        if (!icon().isNull()) {
            textSize.rwidth() += iconSize().width();
            textSize.setHeight(qMax(textSize.height(), iconSize().height()));
        }
        hint = QSize(qMax(hint.width(), textSize.width() + 2 * mBorderWidth),
                     qMax(hint.height(), textSize.height() + 4));
    }
    return mOrientation == Qt::Vertical ? hint.transposed() : hint;
}

QSize StylizedButtonV2::minimumSizeHint() const
{
    return sizeHint();
}

void StylizedButtonV2::keyPressEvent(QKeyEvent *event)
{
    // QToolButton already reacts to Space; this makes Return and Enter click as well.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void StylizedButtonV2::enterEvent(QEvent *event)
{
    QToolButton::enterEvent(event);
    // The hover flag is read only while painting, so entering and leaving must each ask for a
    // repaint.
    update();
}

void StylizedButtonV2::leaveEvent(QEvent *event)
{
    QToolButton::leaveEvent(event);
    update();
}

void StylizedButtonV2::paintEvent(QPaintEvent *)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Stored before anything is drawn, because the image, the icon state and the text colour below
    // all depend on it.
    mState = stateFromOption(option);
    const bool vertical = mOrientation == Qt::Vertical;

    QPainter painter(this);

    // Background.
    if (const QPixmap *image = themePixmap(mStyle, mState, mThemePath)) {
        if (!image->isNull()) {
            const QSize imageSize = vertical ? image->size().transposed() : image->size();
            // createPixmap() works on the unturned image, so a vertical button of 24x96 asks for
            // 96x24 and the painter turns the result.
            const QSize target = vertical ? size().transposed() : size();
            QPoint origin(0, 0);
            if (vertical) {
                // Turned clockwise on screen: the image's top edge lies along
                // the button's right edge.
                painter.rotate(90);
                origin = QPoint(0, -width());
            }
            if (size() == imageSize)
                painter.drawPixmap(origin, *image);
            else
                painter.drawPixmap(origin,
                                   createPixmap(mStyle, mState, mThemePath, target, *image));
            // Turned back so that icon and text are drawn upright.
            if (vertical)
                painter.rotate(-90);
        }
    } else {
        qWarning("Can't found pixmap");
    }

    // Content: the icon on the left, the text on the right, centred together.
    const QString label = mTextVisible ? text() : QString();
    const QIcon buttonIcon = icon();
    QRect iconBox(QPoint(0, 0), QSize(-1, -1));
    if (!buttonIcon.isNull())
        iconBox.setSize(mUseIconSize ? iconSize() : option.iconSize);
    // Two spare pixels on either side of the text also separate it from the icon.
    QRect textBox = painter.fontMetrics().boundingRect(label).adjusted(-2, 0, 2, 0);

    QSize contentSize(iconBox.width() + textBox.width(), qMax(iconBox.height(), textBox.height()));
    if (vertical)
        contentSize.transpose();
    QRect content(QPoint(0, 0), contentSize);
    content.moveCenter(rect().center());

    // moveCenter() sets the vertical position; moveLeft() and moveRight() then change only the
    // horizontal one. In a horizontal button 100 wide, a 16 wide icon and a 54 wide text box make
    // 70: the icon starts at 15 and the text at 31.
    iconBox.moveCenter(content.center());
    iconBox.moveLeft(content.left());
    textBox.moveCenter(content.center());
    textBox.moveRight(content.right());

    if (!buttonIcon.isNull()) {
        // Disabled takes precedence over focus.
        const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled
                                 : hasFocus() ? QIcon::Selected
                                              : QIcon::Normal;
        const QIcon::State iconState = (mState & Pressed) ? QIcon::On : QIcon::Off;
        if (mUseIconSize) {
            const QString key = QStringLiteral("%1-%2x%3-%4-%5-icon")
                                    .arg(QString::number(mode), QString::number(iconBox.width()),
                                         QString::number(iconBox.height()),
                                         QString::number(buttonIcon.cacheKey()), mThemePath);
            QPixmap pixmap;
            if (!QPixmapCache::find(key, &pixmap)) {
                pixmap = buttonIcon.pixmap(iconBox.size(), mode, iconState);
                if (!QPixmapCache::insert(key, pixmap)) {
                    qWarning("%s: Can't cache %s",
                             "virtual void StylizedButtonV2::paintEvent(QPaintEvent*)",
                             qPrintable(key));
                }
            }
            // Drawing into the box scales the pixmap to fill it, which matters when the icon has
            // no picture as large as asked for.
            painter.drawPixmap(iconBox, pixmap);
        } else {
            // Here the icon is aligned within the whole button rather than placed in iconBox:
            // centred on its own, at the left edge beside a text. iconBox still reserves its width
            // when the text is placed.
            const Qt::Alignment alignment = label.isEmpty() ? Qt::AlignCenter
                                                            : Qt::AlignLeft | Qt::AlignVCenter;
            buttonIcon.paint(&painter, rect(), alignment, mode, iconState);
        }
    }

    if (!label.isEmpty()) {
        painter.setPen(effectiveTextColor(mState));
        painter.setBrush(Qt::NoBrush);
        painter.drawText(textBox, Qt::AlignCenter, label);
    }
}
