#pragma once

// Fuzz target over stored colours: the short text form of a picked colour
// (fixed or a reference to the theme palette), its stored elements, current
// and older, and the hexadecimal colour texts. Shared with tst_fuzzcorpus.

#include "core/foundation/graphicsutils.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/values/trelmcolor.h"

#include <QByteArray>
#include <QColor>
#include <QString>

namespace FuzzTargets {

namespace Detail {

inline QString colourFields(const TrelmColor &colour)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(colour.toString())
        .arg(colour.themeIndex())
        .arg(colour.paletteRole())
        .arg(colour.alphaPercent())
        .arg(colour.color().isValid() ? colour.color().name(QColor::HexArgb) : QString());
}

// The colour's text form reads back as a colour of the same text form,
// and its stored form as the same colour; the colour it resolves to has a
// page text.
inline QString colourRoundTrip(const TrelmColor &colour, const QString &source)
{
    const QString text = colour.toString();
    TrelmColor again;
    if (!text.isEmpty() && (!again.fromString(text) || again.toString() != text))
        return QStringLiteral("colour text \"%1\" of \"%2\" reads back as \"%3\"")
            .arg(text, source, again.toString());

    const QString tag = QStringLiteral("colour");
    const QString stored = colour.toXmlString(tag, false);
    TrelmColor read;
    if (!read.fromXmlString(stored, tag))
        return QStringLiteral("the stored colour does not read:\n") + stored;
    const QString storedAgain = read.toXmlString(tag, false);
    if (storedAgain != stored)
        return QStringLiteral("the stored colour changes once read back:\n") + stored
               + QStringLiteral("\n---\n") + storedAgain;
    if (read.color() != colour.color())
        return QStringLiteral("the stored colour resolves otherwise: %1 / %2")
            .arg(colourFields(colour), colourFields(read));

    const QColor resolved = colour.color();
    if (resolved.isValid() && HtmlCssHelpers::rgbaText(resolved).isEmpty())
        return QStringLiteral("a valid colour has no page text: ") + colourFields(colour);
    return QString();
}

} // namespace Detail

// Reads data (UTF-8) as a colour's text form, as the value of its stored
// element and as the older stored form (value and opacity on the colour's
// own element, the opacity after the first line feed), then as a
// hexadecimal colour text.
inline QString readColour(const QByteArray &data)
{
    const QString text = QString::fromUtf8(data);

    TrelmColor parsed;
    if (parsed.fromString(text)) {
        const QString failure = Detail::colourRoundTrip(parsed, text);
        if (!failure.isEmpty())
            return failure;
    }

    const QString tag = QStringLiteral("colour");
    TrelmColor stored;
    if (stored.fromXmlString(QStringLiteral("<colour><col val=\"%1\"/></colour>")
                                 .arg(XmlMapping::escapeXml(text)),
                             tag)) {
        const QString failure = Detail::colourRoundTrip(stored, text);
        if (!failure.isEmpty())
            return failure;
    }

    const int lineEnd = text.indexOf(QLatin1Char('\n'));
    const QString value = lineEnd < 0 ? text : text.left(lineEnd);
    QString older = QStringLiteral("<colour val=\"%1\"").arg(XmlMapping::escapeXml(value));
    if (lineEnd >= 0)
        older += QStringLiteral(" alpha=\"%1\"").arg(XmlMapping::escapeXml(text.mid(lineEnd + 1)));
    older += QStringLiteral("/>");
    TrelmColor olderColour;
    if (olderColour.fromXmlString(older, tag)) {
        const QString failure = Detail::colourRoundTrip(olderColour, text);
        if (!failure.isEmpty())
            return failure;
    }

    // A valid colour's hexadecimal text, with its opacity, reads back as
    // the same colour.
    const QColor hex = GraphicsUtils::colorFromHex(text);
    if (hex.isValid()) {
        const QString written = GraphicsUtils::colorToHex(hex, true);
        if (GraphicsUtils::colorFromHex(written) != hex)
            return QStringLiteral("hexadecimal text \"%1\" of \"%2\" reads back otherwise")
                .arg(written, text);
    }
    return QString();
}

} // namespace FuzzTargets
