/*
 * Colours one text block at a time in layers, where each later setFormat() replaces the colour
 * beneath it: markup rules first, then script and comment regions with the script rules on top,
 * then non-ASCII characters, then the caller's capture pattern. A region left open at the end of a
 * block is stored as the block state, from which the next block carries on. Each constructor fills
 * the rule list before any colouring runs, and the setters recolour the whole document.
 */
#include "widgets/styled/htmlsyntaxhighlighter.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

QRegExp pattern(const QString &text)
{
    return QRegExp(text, Qt::CaseSensitive, QRegExp::RegExp);
}

QTextCharFormat foreground(Qt::GlobalColor colour)
{
    QTextCharFormat format;
    format.setForeground(QBrush(colour));
    return format;
}

} // namespace

HTMLSyntaxHighlighter::HTMLSyntaxHighlighter(QPlainTextEdit *editor)
    : QSyntaxHighlighter(static_cast<QObject *>(editor))
{
    // The base class finds the document by itself only for a QTextEdit, so a plain-text edit's
    // document is handed over here, after the rules are in place.
    setupRules();
    if (editor)
        setDocument(editor->document());
}

HTMLSyntaxHighlighter::HTMLSyntaxHighlighter(QTextEdit *editor)
    : QSyntaxHighlighter(static_cast<QObject *>(editor))
{
    // The base takes a text edit's document itself; the colouring it asks
    // for runs later, once the rules exist.
    setupRules();
}

HTMLSyntaxHighlighter::HTMLSyntaxHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    setupRules();
}

HTMLSyntaxHighlighter::HTMLSyntaxHighlighter(QObject *parent)
    : QSyntaxHighlighter(parent)
{
    setupRules();
}

void HTMLSyntaxHighlighter::setupRules()
{
    m_tagFormat = foreground(Qt::red);
    m_tagFormat.setFontWeight(QFont::Bold);
    // In <a href="x"> this colours <, =, both quotes and >, while the tag and attribute names keep
    // the editor's colour.
    m_rules.append({pattern(QStringLiteral("</?|=|\"|/?>")), m_tagFormat, false});

    m_ruleFormats[1] = foreground(Qt::darkMagenta);
    m_rules.append({pattern(QStringLiteral("\\$[A-Za-z0-9_]+")), m_ruleFormats[1], true});

    m_ruleFormats[0] = foreground(Qt::darkGray);
    // Must follow the variable rule: in "// $b" the name is first coloured as a variable, then
    // greyed with the rest of the comment.
    m_rules.append({pattern(QStringLiteral("//[^\n]*")), m_ruleFormats[0], true});

    m_ruleFormats[2] = foreground(Qt::darkMagenta);
    // Runs in the first pass over the whole block, so inside a script or comment the region's
    // colour replaces it.
    m_rules.append({pattern(QStringLiteral("\\$\\$[A-Za-z0-9_]+")), m_ruleFormats[2], false});

    m_scriptFormat = foreground(Qt::darkGreen);
    m_scriptStartExpression = pattern(QStringLiteral("<\\?"));
    m_scriptEndExpression = pattern(QStringLiteral("\\?>"));

    m_commentFormat = foreground(Qt::gray);
    m_commentStartExpression = pattern(QStringLiteral("<!--"));
    m_commentEndExpression = pattern(QStringLiteral("-->"));
}

void HTMLSyntaxHighlighter::setNonAsciiFormat(const QTextCharFormat &format)
{
    if (format == m_nonAsciiFormat)
        return;
    m_nonAsciiFormat = format;
    rehighlight();
}

void HTMLSyntaxHighlighter::setCaptureRule(const QRegExp &expression,
                                           const QTextCharFormat &matchFormat,
                                           const QTextCharFormat &groupFormat)
{
    // rehighlight() walks the whole document, so an unchanged rule stops here.
    if (expression == m_captureExpression && matchFormat == m_captureFormat
        && groupFormat == m_captureGroupFormat)
        return;
    m_captureExpression = expression;
    m_captureFormat = matchFormat;
    m_captureGroupFormat = groupFormat;
    rehighlight();
}

void HTMLSyntaxHighlighter::setCaptureCheck(const std::function<bool(const QString &)> &accepted,
                                            const QTextCharFormat &rejectedFormat)
{
    // Two std::function objects cannot be compared, so each call recolours.
    m_captureAccepted = accepted;
    m_captureRejectedFormat = rejectedFormat;
    rehighlight();
}

void HTMLSyntaxHighlighter::highlightBlock(const QString &text)
{
    for (const HighlightingRule &rule : qAsConst(m_rules)) {
        if (rule.insideScript)
            continue;
        QRegExp expression = rule.pattern;
        int index = expression.indexIn(text, 0);
        while (index >= 0) {
            const int length = expression.matchedLength();
            setFormat(index, length, rule.format);
            // Each rule pattern matches at least one character, which moves index forward. A rule
            // able to match nothing would loop here forever.
            index = expression.indexIn(text, index + length);
        }
    }

    int pos = findRegionStart(text, 0, false);
    while (pos >= 0) {
        const int state = currentBlockState();
        const bool script = state == ScriptRegion;
        QRegExp end = script ? m_scriptEndExpression : m_commentEndExpression;
        // For "a <?php $x ?> b" pos is 2 and endIndex 11, so length is 11 + 2 - 2 = 11, both marks
        // included.
        const int endIndex = end.indexIn(text, pos);
        int length;
        if (endIndex >= 0) {
            length = endIndex + end.matchedLength() - pos;
            // The search below reads this state. Left at the region's value, it would answer 0
            // again and the loop would not end.
            setCurrentBlockState(NoRegion);
        } else {
            length = text.length() - pos;
            // Passes the open region on to the next block, even from an empty one, where length is
            // 0.
            setCurrentBlockState(state);
        }
        setFormat(pos, length, script ? m_scriptFormat : m_commentFormat);
        if (script)
            applyScriptRules(text, pos, length);
        if (endIndex < 0)
            break;
        pos = findRegionStart(text, pos + length, true);
    }

    // A default-constructed QTextCharFormat already has this type, so the pass also runs before a
    // format is set and then clears the colours given to these characters above.
    if (m_nonAsciiFormat.type() == QTextFormat::CharFormat) {
        for (int i = 0; i < text.length(); ++i) {
            if (text.at(i).unicode() > 126)
                setFormat(i, 1, m_nonAsciiFormat);
        }
    }

    if (!m_captureExpression.isEmpty()) {
        QRegExp expression = m_captureExpression;
        int pos = 0;
        while ((pos = expression.indexIn(text, pos)) >= 0) {
            setFormat(pos, expression.matchedLength(), m_captureFormat);
            const QString group = expression.cap(1);
            if (!group.isEmpty()) {
                const int offset = expression.cap(0).indexOf(group);
                const bool accepted = !m_captureAccepted || m_captureAccepted(group);
                if (offset >= 0)
                    setFormat(pos + offset, group.length(),
                              accepted ? m_captureGroupFormat : m_captureRejectedFormat);
            }
            // Overlapping matches count as well.
            ++pos;
        }
    }
}

// Returns where the next region starts, or -1, and sets the current block state to match. The
// first call for a block looks at the previous block's state, later calls at the state just set.
int HTMLSyntaxHighlighter::findRegionStart(const QString &text, int start, bool continueState)
{
    const int state = continueState ? currentBlockState() : previousBlockState();
    if (state != NoRegion) {
        setCurrentBlockState(state);
        return 0;
    }
    const int script = m_scriptStartExpression.indexIn(text, start);
    const int comment = m_commentStartExpression.indexIn(text, start);
    if (script < 0 && comment < 0) {
        setCurrentBlockState(NoRegion);
        return -1;
    }
    // The mark that comes first wins: in "<!-- <? -->" comment is 0 and script is 5, so the <? is
    // only comment text.
    if (comment < 0 || (script >= 0 && script < comment)) {
        setCurrentBlockState(ScriptRegion);
        return script;
    }
    setCurrentBlockState(CommentRegion);
    return comment;
}

void HTMLSyntaxHighlighter::applyScriptRules(const QString &text, int start, int length)
{
    for (const HighlightingRule &rule : qAsConst(m_rules)) {
        if (!rule.insideScript)
            continue;
        QRegExp expression = rule.pattern;
        int index = expression.indexIn(text, start);
        // The search runs on to the end of the block, so a match that begins behind the region
        // ends the loop.
        while (index >= start && index < start + length) {
            const int matched = expression.matchedLength();
            setFormat(index, matched, rule.format);
            index = expression.indexIn(text, index + matched);
        }
    }
}
