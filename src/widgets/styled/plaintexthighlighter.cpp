#include "widgets/styled/plaintexthighlighter.h"

PlainTextHighlighter::PlainTextHighlighter(QWidget *parent)
    : QPlainTextEdit(parent)
{
    init();
}

PlainTextHighlighter::PlainTextHighlighter(const QString &text, QWidget *parent)
    : QPlainTextEdit(text, parent)
{
    init();
}

void PlainTextHighlighter::init()
{
    setTabStopDistance(30);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Courrier"));
    // Where no such family exists, the font matching falls back to a
    // monospaced one.
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Text, QBrush(Qt::blue));
    setPalette(palette);
}
