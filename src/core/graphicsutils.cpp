/*
 * Converts colours to hexadecimal text and back. Both directions work on two-digit pairs at fixed
 * positions, so each channel is written at full width, and an omitted alpha reads back as 255.
 */
#include "core/graphicsutils.h"

namespace {

void appendHexByte(QString &text, int value)
{
    // Splits the byte into its high and low four bits: 171 is 0xab, so it appends "a" (10) and
    // then "b" (11).
    static const char digits[] = "0123456789abcdef";
    text += QLatin1Char(digits[(value >> 4) & 0xf]);
    text += QLatin1Char(digits[value & 0xf]);
}

int hexPair(const QString &text, int position)
{
    bool ok = false;
    const int value = text.midRef(position, 2).toInt(&ok, 16);
    return ok ? value : 0;
}

} // namespace

QString GraphicsUtils::colorToHex(const QColor &color, bool withAlpha)
{
    if (!color.isValid())
        return QString();
    const QColor rgb = color.toRgb();
    QString text;
    text.reserve(8);
    appendHexByte(text, rgb.red());
    appendHexByte(text, rgb.green());
    appendHexByte(text, rgb.blue());
    if (withAlpha && rgb.alpha() < 255)
        appendHexByte(text, rgb.alpha());
    return text;
}

QColor GraphicsUtils::colorFromHex(const QString &text)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    int red = 255;
    int green = 255;
    int blue = 255;
    int alpha = 255;
    // Six digits guarantee three complete pairs: "#ff8000" gives 255, 128, 0. Alpha needs exactly
    // eight digits; a seventh alone is ignored.
    if (digits.size() > 5) {
        red = hexPair(digits, 0);
        green = hexPair(digits, 2);
        blue = hexPair(digits, 4);
    }
    if (digits.size() == 8)
        alpha = hexPair(digits, 6);

    // A pair such as "-1" reads as a negative number: such a colour is invalid.
    const auto inRange = [](int v) { return v >= 0 && v <= 255; };
    if (!inRange(red) || !inRange(green) || !inRange(blue) || !inRange(alpha))
        return QColor();
    return QColor(red, green, blue, alpha);
}
