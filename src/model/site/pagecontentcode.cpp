#include "model/site/pagecontentcode.h"

#include <QRegularExpression>

namespace {

// The handlers the program writes on its own elements: its links call the
// runtime (or wait for it) only once clicked, and the forms' fields keep a
// mark of their own.
bool isProgramHandler(const QString &name, const QStringRef &value)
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
bool attributeRunsCode(const QStringRef &name, const QStringRef &value)
{
    if (name.startsWith(QLatin1String("on"), Qt::CaseInsensitive) && name.size() > 2)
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
bool tagRunsCode(const QString &content, int &position)
{
    const int size = content.size();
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
        const QStringRef name = content.midRef(nameStart, position - nameStart);
        while (position < size && content.at(position).isSpace())
            ++position;
        QStringRef value;
        if (position < size && content.at(position) == QLatin1Char('=')) {
            ++position;
            while (position < size && content.at(position).isSpace())
                ++position;
            const QChar quote = position < size ? content.at(position) : QChar();
            if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
                const int end = content.indexOf(quote, position + 1);
                const int stop = end < 0 ? size : end;
                value = content.midRef(position + 1, stop - position - 1);
                position = end < 0 ? size : end + 1;
            } else {
                const int valueStart = position;
                while (position < size && !content.at(position).isSpace()
                       && content.at(position) != QLatin1Char('>'))
                    ++position;
                value = content.midRef(valueStart, position - valueStart);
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

} // namespace

bool PageContentCode::runsWhileRead(const QString &content)
{
    // "<script" in any case, found from the tags' brackets: a search that
    // ignores case is slow over a whole page.
    for (int at = content.indexOf(QLatin1Char('<')); at >= 0;
         at = content.indexOf(QLatin1Char('<'), at + 1)) {
        if (content.midRef(at + 1, 6).compare(QLatin1String("script"), Qt::CaseInsensitive) == 0)
            return true;
    }
    const int size = content.size();
    int position = 0;
    while (position < size) {
        const int open = content.indexOf(QLatin1Char('<'), position);
        if (open < 0 || open + 1 >= size)
            break;
        if (content.midRef(open, 4) == QLatin1String("<!--")) {
            const int end = content.indexOf(QLatin1String("-->"), open + 4);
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
        const bool styleSheet = content.midRef(nameStart, position - nameStart)
                                    .compare(QLatin1String("style"), Qt::CaseInsensitive)
                                == 0;
        if (tagRunsCode(content, position))
            return true;
        // What a style sheet holds is no markup.
        if (styleSheet) {
            const int end = content.indexOf(QLatin1String("</style"), position, Qt::CaseInsensitive);
            position = end < 0 ? size : end;
        }
    }
    return false;
}
