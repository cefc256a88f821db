#include "model/site/pagecontentcode.h"

#include <QRegularExpression>

namespace {

const QLatin1String Script("script");
const QLatin1String Style("style");

// Whether c may start word (in lower case) in some letter case: the
// folding of a character of ASCII is ASCII.
bool mayStart(QChar c, QLatin1String word)
{
    const ushort u = c.unicode();
    return u >= 0x80 || (u | 0x20) == uchar(word.at(0).toLatin1());
}

// Whether text is word (in lower case) in any letter case, letters folded
// as QString folds them. Tags are read in their thousands a page: a
// character of ASCII folds into ASCII only, so that one of them that
// differs tells at once, and Qt's folding compare is left for text
// holding another character.
bool isInAnyCase(QStringView text, QLatin1String word)
{
    if (text.size() != word.size())
        return false;
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (c >= 0x80)
            return text.compare(word, Qt::CaseInsensitive) == 0;
        const ushort lower = c >= 'A' && c <= 'Z' ? ushort(c | 0x20) : c;
        if (lower != uchar(word.at(i).toLatin1()))
            return false;
    }
    return true;
}

// The handlers the program writes on its own elements: its links call the
// runtime (or wait for it) only once clicked, and the forms' fields keep a
// mark of their own.
bool isProgramHandler(const QString &name, QStringView value)
{
    if (name == QLatin1String("onclick")) {
        return value.startsWith(QLatin1String("return zuOnClick("))
               || value.startsWith(QLatin1String("zuLaunchFunction(function(){"))
               || value == QLatin1String("return false;") || value == QLatin1String("return false")
               || value == QLatin1String("void(0)");
    }
    if (name == QLatin1String("onfocus"))
        return value == QLatin1String("this.focused=true;");
    if (name == QLatin1String("onblur"))
        return value == QLatin1String("this.focused=false;");
    return false;
}

// The address an attribute's value holds as a browser reads it: character
// references decoded, tabs and line breaks dropped, leading blanks and
// controls left out, in lower case.
QString readAddress(const QString &value)
{
    static const QRegularExpression reference(
        QStringLiteral("&#(?:[xX]([0-9a-fA-F]+)|([0-9]+));?|&(colon|tab|newline);"),
        QRegularExpression::CaseInsensitiveOption);
    QString address;
    int from = 0;
    if (value.contains(QLatin1Char('&'))) {
        auto found = reference.globalMatch(value);
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            address += value.midRef(from, match.capturedStart() - from);
            const QString named = match.captured(3).toLower();
            if (named == QLatin1String("colon"))
                address += QLatin1Char(':');
            else if (named.isEmpty()) {
                bool valid = false;
                const uint code = match.captured(1).isEmpty()
                                      ? match.captured(2).toUInt(&valid)
                                      : match.captured(1).toUInt(&valid, 16);
                if (valid && code > 0 && code <= 0xffff)
                    address += QChar(ushort(code));
            }
            from = match.capturedEnd();
        }
    }
    address += value.midRef(from);
    address.remove(QLatin1Char('\t'));
    address.remove(QLatin1Char('\n'));
    address.remove(QLatin1Char('\r'));
    int start = 0;
    while (start < address.size() && address.at(start).unicode() <= 0x20)
        ++start;
    return address.mid(start).toLower();
}

// Whether one attribute of a tag runs code: a handler other than the
// program's own, or a "javascript:" address other than its empty one.
bool attributeRunsCode(QStringView name, QStringView value)
{
    // No other character folds into 'o' or 'n'.
    if (name.size() > 2 && (name.at(0).unicode() | 0x20) == 'o'
        && (name.at(1).unicode() | 0x20) == 'n')
        return !isProgramHandler(name.toString().toLower(), value);
    // A browser drops an address's leading blanks and controls, and its
    // tabs and line breaks (blanks too): what follows them is its first
    // letter, or a character reference. An address starting otherwise, or
    // with no colon written or referred to, is no "javascript:" address.
    // Most attributes a page holds are such (styles, other addresses), and
    // pages are read in their thousands.
    int first = 0;
    while (first < value.size() && value.at(first).unicode() <= 0x20)
        ++first;
    const QChar start = first < value.size() ? value.at(first) : QChar();
    if (start != QLatin1Char('j') && start != QLatin1Char('J') && start != QLatin1Char('&'))
        return false;
    if (!value.contains(QLatin1Char(':')) && !value.contains(QLatin1Char('&')))
        return false;
    const QString address = readAddress(value.toString());
    return address.startsWith(QLatin1String("javascript:"))
           && address != QLatin1String("javascript:void(0)");
}

bool isNameCharacter(QChar c)
{
    return !c.isSpace() && c != QLatin1Char('/') && c != QLatin1Char('>')
           && c != QLatin1Char('=');
}

// Reads the attributes of the tag whose name ends at position; position
// ends after the tag. Whether one of them runs code.
bool tagRunsCode(QStringView content, int &position)
{
    const int size = int(content.size());
    while (position < size) {
        while (position < size
               && (content.at(position).isSpace() || content.at(position) == QLatin1Char('/')))
            ++position;
        if (position >= size)
            break;
        if (content.at(position) == QLatin1Char('>')) {
            ++position;
            break;
        }
        const int nameStart = position;
        while (position < size && isNameCharacter(content.at(position)))
            ++position;
        const QStringView name = content.mid(nameStart, position - nameStart);
        while (position < size && content.at(position).isSpace())
            ++position;
        QStringView value;
        if (position < size && content.at(position) == QLatin1Char('=')) {
            ++position;
            while (position < size && content.at(position).isSpace())
                ++position;
            const QChar quote = position < size ? content.at(position) : QChar();
            if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
                const int end = int(content.indexOf(quote, position + 1));
                const int stop = end < 0 ? size : end;
                value = content.mid(position + 1, stop - position - 1);
                position = end < 0 ? size : end + 1;
            } else {
                const int valueStart = position;
                while (position < size && !content.at(position).isSpace()
                       && content.at(position) != QLatin1Char('>'))
                    ++position;
                value = content.mid(valueStart, position - valueStart);
            }
        } else if (name.isEmpty()) {
            // A stray character where a name should be.
            ++position;
            continue;
        }
        if (attributeRunsCode(name, value))
            return true;
    }
    return false;
}

// Where the style sheet's end tag ("</style" in any case) starts from
// position on; the content's size when there is none.
int styleSheetEnd(QStringView content, int position)
{
    const int size = int(content.size());
    for (int at = int(content.indexOf(QLatin1Char('<'), position)); at >= 0;
         at = int(content.indexOf(QLatin1Char('<'), at + 1))) {
        if (at + 2 < size && content.at(at + 1) == QLatin1Char('/')
            && mayStart(content.at(at + 2), Style)
            && isInAnyCase(content.mid(at + 2, Style.size()), Style))
            return at;
    }
    return size;
}

// Whether markup holds code that may run while the page is read.
bool markupRunsCode(QStringView content);

} // namespace

const QString &PageContentCode::copyStart()
{
    static const QString start = QStringLiteral("<noscript class=\"zu-code-copy\">");
    return start;
}

bool PageContentCode::runsWhileRead(QStringView content)
{
    // A copy of held code for browsers that run no script is text where
    // scripts run.
    int copy = int(content.indexOf(copyStart()));
    if (copy < 0)
        return markupRunsCode(content);
    static const QLatin1String CopyEnd("</noscript>");
    QString outside;
    int from = 0;
    while (copy >= 0) {
        outside += content.mid(from, copy - from);
        const int end = int(content.indexOf(CopyEnd, copy + copyStart().size()));
        if (end < 0) {
            from = int(content.size());
            break;
        }
        from = end + CopyEnd.size();
        copy = int(content.indexOf(copyStart(), from));
    }
    outside += content.mid(from);
    return markupRunsCode(outside);
}

namespace {

bool markupRunsCode(QStringView content)
{
    const int size = int(content.size());
    // "<script" in any case, found from the tags' brackets: a search that
    // ignores case is slow over a whole page.
    for (int at = int(content.indexOf(QLatin1Char('<'))); at >= 0;
         at = int(content.indexOf(QLatin1Char('<'), at + 1))) {
        if (at + 1 < size && mayStart(content.at(at + 1), Script)
            && isInAnyCase(content.mid(at + 1, Script.size()), Script))
            return true;
    }
    int position = 0;
    while (position < size) {
        const int open = int(content.indexOf(QLatin1Char('<'), position));
        if (open < 0 || open + 1 >= size)
            break;
        if (content.at(open + 1) == QLatin1Char('!') && content.mid(open, 4) == QLatin1String("<!--")) {
            const int end = int(content.indexOf(QLatin1String("-->"), open + 4));
            if (end < 0)
                break;
            position = end + 3;
            continue;
        }
        position = open + 1;
        if (!content.at(position).isLetter())
            continue;
        const int nameStart = position;
        while (position < size && isNameCharacter(content.at(position)))
            ++position;
        const bool styleSheet =
            position - nameStart == Style.size() && mayStart(content.at(nameStart), Style)
            && isInAnyCase(content.mid(nameStart, Style.size()), Style);
        if (tagRunsCode(content, position))
            return true;
        // What a style sheet holds is no markup.
        if (styleSheet)
            position = styleSheetEnd(content, position);
    }
    return false;
}

} // namespace
