/*
 * Replaces characters that could mislead a reader and cuts the text to a length counted in code
 * points, so that no surrogate pair is split.
 */
#include "publishing/vfs/servertext.h"

#include <QChar>
#include <QVector>

namespace {

bool isShowable(uint character)
{
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format: // the bidirectional controls among them
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

} // namespace

QString ServerText::shown(const QString &text, int maximumLength)
{
    constexpr uint Replacement = 0xfffd;
    const QVector<uint> characters = text.toUcs4();
    QVector<uint> kept;
    kept.reserve(qMin(characters.size(), maximumLength));
    bool cut = false;
    for (const uint character : characters) {
        const uint shownCharacter = isShowable(character) ? character : Replacement;
        // Replacement characters already in the text join the run too. This comes before the
        // length check, so that the rest of a run at the bound does not count as a cut.
        if (shownCharacter == Replacement && !kept.isEmpty() && kept.constLast() == Replacement)
            continue;
        // Only a further character makes a cut: with a bound of 3, "abc" stays whole and "abcd"
        // gets the ellipsis.
        if (kept.size() == maximumLength) {
            cut = true;
            break;
        }
        kept << shownCharacter;
    }
    QString result = QString::fromUcs4(kept.constData(), kept.size());
    if (cut)
        result += QChar(0x2026);
    return result;
}
