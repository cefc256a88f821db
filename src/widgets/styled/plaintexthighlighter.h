#pragma once

#include <QPlainTextEdit>

// A plain-text editor set up for code: monospaced font, no line wrapping,
// blue text. It attaches no highlighter by itself.
class PlainTextHighlighter : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit PlainTextHighlighter(QWidget *parent = nullptr);
    PlainTextHighlighter(const QString &text, QWidget *parent = nullptr);

private:
    void init();
};
