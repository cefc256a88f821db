#pragma once

#include <QLabel>
#include <QTextDocument>

// The text a label shows, as the user reads it: its text itself when it is
// shown as plain text, else what the markup it holds renders to.
inline QString shownText(const QLabel *label)
{
    const Qt::TextFormat format = label->textFormat();
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(label->text())))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}
