/*
 * Shows a colour as a swatch on a button and lets the user change it through a popup frame or by
 * dropping a colour. The button holds a plain colour, a theme colour (index and role, with
 * mThemeIndex at 0 or above) or no colour, which is drawn as transparent. setColor() and
 * setDynamicColor() change this state silently; onColorChanged(), reached from the frame, from
 * drops and from setColorAndSendSignal(), also emits the result.
 */
#include "widgets/colors/colorcontrolpicker.h"

#include "core/language/languagesupport.h"
#include "widgets/colors/colorctrlframe.h"
#include "core/theme/colorpalette.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QScreen>

ColorControlPicker::ColorControlPicker(QWidget *parent, const QColor &colour, const char *name)
    : QToolButton(parent)
{
    if (name)
        setObjectName(QLatin1String(name));
    connect(this, &QToolButton::clicked, this, &ColorControlPicker::onChooseColor);
    mMotif = QPixmap(QStringLiteral(":/images/img_transparent_motif.png"));
    setCursor(Qt::PointingHandCursor);
    // Qt's own translation of its colour dialog names the button.
    setToolTip(LanguageSupport::translate("QColorDialog", "Select color"));
    // Comes before setColor(), which forces full opacity while the alpha choice is off and would
    // lose the alpha of the initial colour.
    setHasAlphaChoice(true);
    setAcceptDrops(true);
    setColor(colour);
}

ColorControlPicker::~ColorControlPicker() = default;

bool ColorControlPicker::isDynamicColor() const
{
    // A theme index alone is not enough; dynamic colour management has to be on as well.
    return mDynamicColorManagement && mThemeIndex >= 0;
}

void ColorControlPicker::dynamicColor(int *index, int *role, int *alphaPercent) const
{
    if (index)
        *index = mThemeIndex;
    if (role)
        *role = mThemeRole;
    if (alphaPercent)
        *alphaPercent = alphaToPercent(mColor.alpha());
}

QWidget *ColorControlPicker::dialogParent() const
{
    return mDialogParent ? mDialogParent.data() : window();
}

int ColorControlPicker::alphaToPercent(int alpha)
{
    // A whole percentage survives the way to alpha and back: 50 gives 127.5, rounded to 128, and
    // 128 gives 50.2, rounded to 50. An alpha may shift: 127 also becomes 50 percent, which
    // returns as 128.
    return qRound(alpha / 255.0 * 100);
}

int ColorControlPicker::percentToAlpha(int percent)
{
    return qRound(percent / 100.0 * 255);
}

void ColorControlPicker::onChooseColor()
{
    // pos() is relative to the parent, so the parent maps it to the screen; without a parent it is
    // a screen position already.
    const QPoint corner = parentWidget() ? parentWidget()->mapToGlobal(pos()) : pos();
    // Parented to the button's window, which it outlives by no more than its
    // own close: a closed frame deletes itself.
    auto *frame = new ColorCtrlFrame(this, mColor, mAlphaChoice, mAlphaChoice);
    connect(frame, &ColorCtrlFrame::colorChanged, this, &ColorControlPicker::onColorChanged);

    // The top-left corner on the button's bottom-left pixel; moved left, or
    // above the button, where the screen ends.
    QPoint place(corner.x(), corner.y() + height() - 1);
    if (const QScreen *buttonScreen = screen()) {
        // On a desk from 0 to 1920, a frame 300 wide at x = 1800 would end at 2100 and is moved to
        // 1620.
        const QRect desk = buttonScreen->geometry();
        if (place.x() + frame->width() > desk.x() + desk.width())
            place.setX(desk.x() + desk.width() - frame->width());
        if (place.y() + frame->height() > desk.y() + desk.height())
            place.setY(corner.y() - frame->height());
    }
    frame->move(place);
    frame->show();
}

void ColorControlPicker::setColorAndSendSignal(const QColor &colour)
{
    onColorChanged(colour);
}

void ColorControlPicker::setColor(const QColor &colour)
{
    // Setting a plain colour ends the link to the theme.
    mThemeIndex = -1;
    if (colour.isValid()) {
        mColor = colour;
        if (!mAlphaChoice)
            mColor.setAlpha(255);
        mTransparent = false;
    } else {
        mColor = QColor();
        mTransparent = true;
    }
    update();
}

void ColorControlPicker::setHasAlphaChoice(bool allowed)
{
    mAlphaChoice = allowed;
    // Applies the new rule to the present colour: without alpha choice it becomes opaque at once.
    // An invalid colour stays transparent, and a theme colour becomes a plain one.
    setColor(mColor);
}

void ColorControlPicker::setDynamicColor(int index, QPalette::ColorRole role, int alphaPercent)
{
    mTransparent = false;
    mThemeIndex = index;
    mThemeRole = role;
    mColor = ColorPalette::global().color(index, role);
    // Replaces the palette colour's own alpha; 40 percent gives 102.
    mColor.setAlpha(percentToAlpha(alphaPercent));
    update();
}

void ColorControlPicker::setDynamicColorAndSendSignal(int index, QPalette::ColorRole role,
                                                      int alphaPercent)
{
    if (mDynamicColorManagement) {
        setDynamicColor(index, role, alphaPercent);
        emit colorChanged(index, role, alphaPercent);
    } else {
        setColor(ColorPalette::global().color(index, role));
    }
    update();
}

void ColorControlPicker::onColorChanged(const QColor &colour)
{
    mThemeIndex = -1;
    setColor(colour);
    // Sends the stored colour, not the argument, so listeners see the alpha as setColor() left it.
    emit colorChanged(mColor);
}

void ColorControlPicker::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    // A disabled button shows no swatch.
    if (!isEnabled())
        return;
    // A one-pixel outline reaches one pixel beyond the rectangle, hence 7 and not 6: on a button
    // 24 wide the fill covers columns 3 to 19 and the outline ends at 20, leaving three free
    // columns on either side.
    const QRect swatch(3, 3, width() - 7, height() - 7);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black));
    // Drawn under the colour, so that it shows through a partly transparent one.
    if (!mMotif.isNull())
        painter.drawTiledPixmap(swatch, mMotif, QPoint(0, 0));
    if (!mTransparent) {
        painter.fillRect(swatch, mColor);
        if (isDynamicColor())
            painter.drawText(swatch, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("D"));
    } else {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawLine(swatch.left() + 1, swatch.top() + 1, swatch.right() + 1,
                         swatch.bottom() + 1);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // Drawn last, so that the fill does not cover the outline.
    painter.drawRects(&swatch, 1);
}

void ColorControlPicker::dragEnterEvent(QDragEnterEvent *event)
{
    // Qt delivers the drop only if the drag was accepted here.
    if (event->mimeData()->hasColor())
        event->acceptProposedAction();
}

void ColorControlPicker::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data->hasColor())
        return;
    // Data that is no colour counts as no colour.
    onColorChanged(data->colorData().value<QColor>());
}
