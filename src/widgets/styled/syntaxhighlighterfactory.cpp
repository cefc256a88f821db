/*
 * Creates a highlighter by language name and, in the overloads that take an editor, attaches it
 * through one shared helper.
 */
#include "widgets/styled/syntaxhighlighterfactory.h"

#include "widgets/styled/htmlsyntaxhighlighter.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// A template, because QPlainTextEdit and QTextEdit share no base class that offers document().
template<typename Editor>
QSyntaxHighlighter *attach(const QString &language, Editor *editor)
{
    QSyntaxHighlighter *highlighter = createSyntaxHighlighter(language);
    if (highlighter && editor) {
        highlighter->setDocument(editor->document());
        // The editor takes over from the application as owner and destroys the highlighter with
        // itself; with a null editor the application stays the owner.
        highlighter->setParent(editor);
    }
    return highlighter;
}

} // namespace

QSyntaxHighlighter *createSyntaxHighlighter(const QString &language)
{
    if (language.toLower() == QLatin1String("html"))
        return new HTMLSyntaxHighlighter(QCoreApplication::instance());
    return nullptr;
}

QSyntaxHighlighter *createSyntaxHighlighter(const QString &language, QPlainTextEdit *editor)
{
    return attach(language, editor);
}

QSyntaxHighlighter *createSyntaxHighlighter(const QString &language, QTextEdit *editor)
{
    return attach(language, editor);
}
