/*
 * Holds a colour either as a fixed QColor or as a theme index, role and opacity, and converts both
 * to and from a short text. A theme index of 0 or more selects the reference form, and color()
 * then looks the palette up at each call. Validity and equality both go through color(), so their
 * answers for a reference can change with the theme.
 */
#include "core/values/trelmcolor.h"

#include "core/theme/colorpalette.h"
#include "core/foundation/graphicsutils.h"
#include "core/serialization/xmlmappingcontext.h"

#include <cmath>
#include <limits>

namespace {

// To the nearest integer, halves upward, held within the range of int.
int boundedRoundHalfUp(double value)
{
    // Adding a half before floor sends 2.5 to 3 and -2.5 to -2.
    const double rounded = std::floor(value + 0.5);
    // NaN cannot be ordered by qBound or converted to int, so it is caught first and counts as 0.
    if (std::isnan(rounded))
        return 0;
    return int(qBound(double(std::numeric_limits<int>::min()), rounded,
                      double(std::numeric_limits<int>::max())));
}

// Opacity is a percentage; stored texts may hold any number.
int storedPercent(const QString &text)
{
    // Text that is no number gives 0, which means fully transparent.
    return qBound(0, text.toInt(), 100);
}

int percentOf(double fraction)
{
    return boundedRoundHalfUp(fraction * 100.0);
}

} // namespace

TrelmColor::TrelmColor(const QColor &colour)
{
    if (colour.isValid()) {
        m_color = colour;
        m_alphaPercent = percentOf(colour.alphaF());
    } else {
        m_alphaPercent = 0;
    }
}

TrelmColor::TrelmColor(int themeIndex, int paletteRole, int alphaPercent)
    : m_themeIndex(themeIndex)
    , m_paletteRole(paletteRole)
    , m_alphaPercent(alphaPercent)
{
}

TrelmColor::~TrelmColor() = default;

TrelmColor &TrelmColor::setColor(const QColor &colour)
{
    // The index -1 is what makes the value a fixed colour; while it is 0 or more, color() ignores
    // m_color.
    m_themeIndex = -1;
    if (colour.isValid()) {
        m_color = colour;
    } else {
        m_color = QColor();
        m_alphaPercent = 0;
    }
    return *this;
}

void TrelmColor::setThemeColor(int themeIndex, int paletteRole, int alphaPercent)
{
    m_themeIndex = themeIndex;
    m_paletteRole = paletteRole;
    m_alphaPercent = alphaPercent;
}

void TrelmColor::setAlphaF(double alpha)
{
    m_alphaPercent = percentOf(alpha);
    // QColor accepts only alphas from 0 to 1, hence the bound; an invalid colour is left alone so
    // that it stays invalid.
    if (m_color.isValid())
        m_color.setAlphaF(qBound(0.0, alpha, 1.0));
}

double TrelmColor::alphaF() const
{
    return m_alphaPercent / 100.0;
}

// Converts percent to the 0 to 255 scale: 50 gives 127.5, rounded up to 128.
int TrelmColor::alpha() const
{
    return boundedRoundHalfUp(m_alphaPercent / 100.0 * 255.0);
}

QColor TrelmColor::color() const
{
    if (!isThemeColor())
        return m_color;
    // A copy, so that a theme change meanwhile cannot reach into the lookup.
    const ColorPalette palette = ColorPalette::global();
    QColor resolved = palette.color(m_themeIndex, m_paletteRole);
    resolved.setAlpha(qBound(0, alpha(), 255));
    return resolved;
}

bool TrelmColor::isValid() const
{
    return color().isValid();
}

// A reference equals a fixed colour when it resolves to the same colour at this moment.
bool TrelmColor::operator==(const TrelmColor &other) const
{
    return color() == other.color();
}

bool TrelmColor::operator!=(const TrelmColor &other) const
{
    return !(*this == other);
}

QString TrelmColor::toString() const
{
    if (!isThemeColor())
        return GraphicsUtils::colorToHex(m_color, true);

    QString text = QLatin1Char('@') + QString::number(m_themeIndex);
    // A missing role and full opacity are left out, and fromString restores both defaults. Index
    // 3, role 10 and 50 percent give "@3-10:50"; without a role and at 100 percent the text is
    // just "@3".
    if (m_paletteRole != QPalette::NoRole)
        text += QLatin1Char('-') + QString::number(m_paletteRole);
    if (m_alphaPercent <= 99)
        text += QLatin1Char(':') + QString::number(m_alphaPercent);
    return text;
}

bool TrelmColor::fromString(const QString &text)
{
    if (text.isEmpty())
        return false;

    if (text.startsWith(QLatin1Char('@'))) {
        QString rest = text.mid(1);
        // The opacity is cut off first, so that the rest holds only index and role: "@3-10:50"
        // gives 50, then "3-10" is split at the dash into 3 and 10.
        const int colon = rest.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            m_alphaPercent = storedPercent(rest.mid(colon + 1));
            rest.truncate(colon);
        } else {
            m_alphaPercent = 100;
        }
        const int dash = rest.indexOf(QLatin1Char('-'));
        if (dash >= 0) {
            m_themeIndex = rest.left(dash).toInt();
            m_paletteRole = rest.mid(dash + 1).toInt();
        } else {
            m_themeIndex = rest.toInt();
            m_paletteRole = QPalette::NoRole;
        }
        return true;
    }

    m_themeIndex = -1;
    m_color = GraphicsUtils::colorFromHex(text);
    return true;
}

void TrelmColor::xmlSerialize(XmlMappingContext *ctx)
{
    const QString colTag = QStringLiteral("col");
    if (ctx->isWriting()) {
        QString text = toString();
        mapString(ctx, colTag, &text);
        return;
    }

    // Files written before theme colours existed hold a plain colour on the
    // colour's own element.
    const XmlElement own = ctx->element();
    const QString valAttribute = QStringLiteral("val");
    // A filled "val" settles the colour and ends the reading; an empty one clears it, and "col" is
    // still tried below.
    if (!own.isNull() && own.hasAttribute(valAttribute)) {
        const QString hex = own.attribute(valAttribute);
        if (!hex.isEmpty()) {
            QColor plain = GraphicsUtils::colorFromHex(hex);
            const QString alphaAttribute = QStringLiteral("alpha");
            // This attribute counts from 0 to 255, unlike the percentage in the short text form.
            if (own.hasAttribute(alphaAttribute))
                plain.setAlpha(qBound(0, own.attribute(alphaAttribute).toInt(), 255));
            if (plain.isValid()) {
                m_color = plain;
            } else {
                m_color = QColor();
                m_alphaPercent = 0;
            }
            return;
        }
        m_color = QColor();
        m_alphaPercent = 0;
    }

    // An empty text is what an invalid colour writes: it reads back as one.
    QString text;
    // When mapString returns false and the text is still empty, fromString changes nothing and the
    // present value stays.
    if (mapString(ctx, colTag, &text) && text.isEmpty())
        setColor(QColor());
    else
        fromString(text);
}
