#pragma once

#include <QString>

class QPlainTextEdit;
class QSyntaxHighlighter;
class QTextEdit;

// A new highlighter for the language ("html", in any letter case), owned by
// the application and attached to no document; null for other languages.
QSyntaxHighlighter *createSyntaxHighlighter(const QString &language);
// The same, attached to the editor's document and owned by the editor; null
// (and nothing attached) for other languages.
QSyntaxHighlighter *createSyntaxHighlighter(const QString &language, QPlainTextEdit *editor);
QSyntaxHighlighter *createSyntaxHighlighter(const QString &language, QTextEdit *editor);
