/*
 * A tool button that shows a colour swatch and opens the colour dialog when clicked. Its colour is
 * either fixed or taken from the global palette by theme index and role; setting a fixed one drops
 * the theme link. setColor and setDynamicColor only repaint, while a colour chosen in the dialog
 * goes through onColorChanged, which also emits colorChanged.
 */
#include "app/themes/colorcontrolpicker.h"

#include "app/themes/colorpalette.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QPainter>

ColorControlPicker::ColorControlPicker(QWidget *parent, const QColor &colour, const char *name)
    : QToolButton(parent)
{
    if (name)
        setObjectName(QLatin1String(name));
    connect(this, &QToolButton::clicked, this, &ColorControlPicker::onChooseColor);
    mMotif = QPixmap(QStringLiteral(":/images/img_transparent_motif.png"));
    setCursor(Qt::PointingHandCursor);
    // Qt's own translation of its colour dialog names the button.
    setToolTip(QCoreApplication::translate("QColorDialog", "Select color"));
    setHasAlphaChoice(true);
    setColor(colour);
}

ColorControlPicker::~ColorControlPicker() = default;

bool ColorControlPicker::isDynamicColor() const
{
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

// Rounding loses detail: alpha 127 gives 49.8, so 50 percent, and percentToAlpha turns 50 into
// 127.5, so 128.
int ColorControlPicker::alphaToPercent(int alpha)
{
    return qRound(alpha / 255.0 * 100);
}

int ColorControlPicker::percentToAlpha(int percent)
{
    return qRound(percent / 100.0 * 255);
}

void ColorControlPicker::onChooseColor()
{
    QColorDialog::ColorDialogOptions options;
    if (mAlphaChoice)
        options |= QColorDialog::ShowAlphaChannel;
    const QColor chosen = QColorDialog::getColor(mColor.isValid() ? mColor : QColor(Qt::white),
                                                 dialogParent(), QString(), options);
    // A cancelled dialog returns an invalid colour, which setColor would take as transparent.
    if (chosen.isValid())
        onColorChanged(chosen);
}

void ColorControlPicker::setColor(const QColor &colour)
{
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
    // Applies the new rule to the current colour: without alpha it becomes opaque, and allowing
    // alpha again does not bring the old value back. A theme colour becomes a fixed one, as
    // setColor clears the index.
    setColor(mColor);
}

void ColorControlPicker::setDynamicColor(int index, QPalette::ColorRole role, int alphaPercent)
{
    mTransparent = false;
    mThemeIndex = index;
    mThemeRole = role;
    // mColor holds the palette's colour as it is now, so a later palette change needs another call
    // to show.
    mColor = ColorPalette::global().color(index, role);
    mColor.setAlpha(percentToAlpha(alphaPercent));
    update();
}

void ColorControlPicker::onColorChanged(const QColor &colour)
{
    setColor(colour);
    // Sends mColor rather than colour, so listeners get the alpha that setColor may have forced to
    // 255.
    emit colorChanged(mColor);
}

void ColorControlPicker::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (!isEnabled())
        return;
    // At a width of 30 the swatch covers 3 to 25 and its outline reaches 26, which leaves three
    // pixels on either side.
    const QRect swatch(3, 3, width() - 7, height() - 7);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black));
    // The motif is drawn first so that it shows through a translucent colour.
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
    painter.drawRects(&swatch, 1);
}
