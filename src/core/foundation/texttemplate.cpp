/*
 * Replaces placeholders in one left-to-right pass over the stored text and appends to a separate
 * result, so inserted values are not scanned again. The constructor or ofText() supplies the text,
 * and filled() leaves it unchanged, so one template can be filled repeatedly with different
 * values.
 */
#include "core/foundation/texttemplate.h"

#include "core/foundation/partfilemarks.h"

#include <QFile>
#include <QtDebug>

namespace {

bool isNameCharacter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
}

// Where the line comment that holds only the placeholder at `at` begins
// ("// @NAME@" after nothing but spaces on its line), else -1.
int commentLineStart(const QString &text, int at)
{
    const QLatin1String mark("// ");
    if (at < mark.size() || text.midRef(at - mark.size(), mark.size()) != mark)
        return -1;
    // In a text that begins with "  // @X@", at is 5 and the walk back goes from 2 to 0.
    int start = at - mark.size();
    while (start > 0 && text.at(start - 1) == QLatin1Char(' '))
        --start;
    return start == 0 || text.at(start - 1) == QLatin1Char('\n') ? start : -1;
}

} // namespace

TextTemplate::TextTemplate(const QString &resourcePath)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "the built-in file" << resourcePath << "cannot be read:" << file.errorString();
        return;
    }
    m_text = QString::fromUtf8(file.readAll());
}

TextTemplate TextTemplate::ofText(const QString &text)
{
    TextTemplate made;
    made.m_text = text;
    return made;
}

QString TextTemplate::filled(const QHash<QString, QString> &values) const
{
    QString result;
    result.reserve(m_text.size());
    int copied = 0;
    int from = 0;
    for (int at = m_text.indexOf(QLatin1Char('@')); at >= 0;
         at = m_text.indexOf(QLatin1Char('@'), from)) {
        int end = at + 1;
        while (end < m_text.size() && isNameCharacter(m_text.at(end)))
            ++end;
        const QString name = m_text.mid(at + 1, end - at - 1);
        auto value = values.constFind(name);
        if (value == values.constEnd()) {
            // values wins over the shared places. A miss here becomes the end of values, so that
            // one test below covers both lookups.
            value = PartFileMarks::scriptPlaceholders().constFind(name);
            if (value == PartFileMarks::scriptPlaceholders().constEnd())
                value = values.constEnd();
        }
        if (end == at + 1 || end == m_text.size() || m_text.at(end) != QLatin1Char('@')
            || value == values.constEnd()) {
            // The character that ended the name may itself open a placeholder: in "a@B@NAME@" with
            // B unknown, the search resumes at the second "@".
            from = end;
            continue;
        }
        int start = at;
        from = end + 1;
        const int line = commentLineStart(m_text, at);
        if (line >= 0) {
            start = line;
            const int lineEnd = m_text.indexOf(QLatin1Char('\n'), end);
            // Whatever follows the placeholder on its comment line goes too, with the line break.
            from = lineEnd < 0 ? m_text.size() : lineEnd + 1;
        }
        result += m_text.midRef(copied, start - copied);
        result += *value;
        copied = from;
    }
    result += m_text.midRef(copied);
    return result;
}
