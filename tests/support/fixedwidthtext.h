#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

// Whether every character of shown, and of a narrow and a wide letter,
// takes the same room in font: what a reader compares character by
// character (a fingerprint, a name) lines up, whatever the face declares
// of itself (QFontInfo::fixedPitch() is false for Noto Sans Mono).
inline bool showsFixedWidth(const QFont &font, const QString &shown)
{
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(QLatin1Char('W'));
    if (advance <= 0)
        return false;
    for (const QChar c : shown + QStringLiteral("i.")) {
        if (!c.isPrint() || c.isSpace())
            continue;
        if (!qFuzzyCompare(metrics.horizontalAdvance(c), advance))
            return false;
    }
    return true;
}
