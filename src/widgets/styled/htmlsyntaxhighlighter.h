#pragma once

#include <QRegExp>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

#include <functional>

class QPlainTextEdit;
class QTextEdit;

// Colours HTML that may hold PHP: tag punctuation, PHP blocks with their
// variables and line comments, HTML comments, "$$" names, characters above
// code 126, and one optional pattern of the caller's.
class HTMLSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit HTMLSyntaxHighlighter(QPlainTextEdit *editor);
    explicit HTMLSyntaxHighlighter(QTextEdit *editor);
    explicit HTMLSyntaxHighlighter(QTextDocument *document);
    explicit HTMLSyntaxHighlighter(QObject *parent);

    // Given to every character above code 126; the default, empty format
    // shows them in the editor's own colour.
    void setNonAsciiFormat(const QTextCharFormat &format);
    // Every match of expression gets matchFormat and the text of its first
    // capture group groupFormat; an empty expression switches it off.
    void setCaptureRule(const QRegExp &expression, const QTextCharFormat &matchFormat,
                        const QTextCharFormat &groupFormat);
    // A capture group for which accepted answers false gets rejectedFormat
    // instead of the group format; an empty function accepts every group.
    // Only what is shown changes: the text is left alone.
    void setCaptureCheck(const std::function<bool(const QString &)> &accepted,
                         const QTextCharFormat &rejectedFormat);

protected:
    void highlightBlock(const QString &text) override;

private:
    struct HighlightingRule
    {
        QRegExp pattern;
        QTextCharFormat format;
        bool insideScript = false;
    };

    // What a block leaves open at its end.
    enum BlockState { NoRegion = -1, ScriptRegion = 1, CommentRegion = 4 };

    void setupRules();
    int findRegionStart(const QString &text, int start, bool continueState);
    void applyScriptRules(const QString &text, int start, int length);

    QVector<HighlightingRule> m_rules;
    QTextCharFormat m_nonAsciiFormat;
    QRegExp m_captureExpression;
    QTextCharFormat m_captureFormat;
    QTextCharFormat m_captureGroupFormat;
    std::function<bool(const QString &)> m_captureAccepted;
    QTextCharFormat m_captureRejectedFormat;
    QTextCharFormat m_tagFormat;
    QRegExp m_scriptStartExpression;
    QRegExp m_scriptEndExpression;
    QTextCharFormat m_scriptFormat;
    QTextCharFormat m_ruleFormats[3];
    QRegExp m_commentStartExpression;
    QRegExp m_commentEndExpression;
    QTextCharFormat m_commentFormat;
};
