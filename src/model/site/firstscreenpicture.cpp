#include "model/site/firstscreenpicture.h"

#include <QRegularExpression>
#include <QString>

namespace {

// Whether c is a letter or digit of ASCII or '_': what a pattern's "\b"
// takes for a word's character.
bool isWordCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')
           || u == '_';
}

// The next picture tag of content from position from on: from an "<img"
// in any letter case that no word's character follows, to the first '>'
// after it, as the pattern "<img\b[^>]*>" ignoring case finds it; null
// when there is none. The pattern ran over the whole content of every
// page: a tag is told from its bracket at once.
QStringView nextPictureTag(QStringView content, int from)
{
    const int size = int(content.size());
    for (int at = int(content.indexOf(QLatin1Char('<'), from)); at >= 0;
         at = int(content.indexOf(QLatin1Char('<'), at + 1))) {
        // No other character folds into 'i', 'm' or 'g'.
        if (at + 3 >= size || (content.at(at + 1).unicode() | 0x20) != 'i'
            || (content.at(at + 2).unicode() | 0x20) != 'm'
            || (content.at(at + 3).unicode() | 0x20) != 'g'
            || (at + 4 < size && isWordCharacter(content.at(at + 4))))
            continue;
        // Without a '>' after it, no later tag has one either.
        const int end = int(content.indexOf(QLatin1Char('>'), at + 4));
        return end < 0 ? QStringView() : content.mid(at, end + 1 - at);
    }
    return QStringView();
}

} // namespace

QString FirstScreenPicture::find(QStringView content, QString *srcset)
{
    // A phone's screen at the widest designed page, rounded up.
    constexpr int FirstScreenHeight = 1000;
    static const QRegularExpression source(QStringLiteral("\\bsrc=\"([^\"]+)\""));
    static const QRegularExpression copies(QStringLiteral("\\bsrcset=\"([^\"]+)\""));
    static const QRegularExpression width(QStringLiteral("[;\"]\\s*width:\\s*(\\d+)px"));
    static const QRegularExpression height(QStringLiteral("[;\"]\\s*height:\\s*(\\d+)px"));
    static const QRegularExpression top(QStringLiteral("[;\"]\\s*top:\\s*(-?\\d+)px"));
    if (content.isNull())
        return QString();
    QString best;
    qint64 bestArea = 0;
    for (QStringView found = nextPictureTag(content, 0); !found.isNull();
         found = nextPictureTag(content, int(found.end() - content.begin()))) {
        const QString tag = found.toString();
        const QString address = source.match(tag).captured(1);
        const QRegularExpressionMatch w = width.match(tag);
        const QRegularExpressionMatch h = height.match(tag);
        const QRegularExpressionMatch t = top.match(tag);
        if (address.isEmpty() || address.startsWith(QLatin1String("data:")) || !w.hasMatch()
            || !h.hasMatch() || (t.hasMatch() && t.captured(1).toInt() >= FirstScreenHeight))
            continue;
        const qint64 area = qint64(w.captured(1).toInt()) * h.captured(1).toInt();
        if (area > bestArea) {
            bestArea = area;
            best = address;
            *srcset = copies.match(tag).captured(1);
        }
    }
    return best;
}
