#pragma once

#include <QLabel>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

// Whether a label shows its text as the markup it holds renders it.
inline bool showsMarkup(const QLabel *label)
{
    const Qt::TextFormat format = label->textFormat();
    return format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The text a label shows, as the user reads it: its text itself when it is
// shown as plain text, else what the markup it holds renders to; without
// the zero-width spaces that let a long word wrap, which show as nothing.
inline QString shownText(const QLabel *label)
{
    if (!showsMarkup(label))
        return QString(label->text()).remove(QChar(0x200b));
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().remove(QChar(0x200b));
}

// The targets of the links a label shows, each once, in their order.
inline QStringList shownLinks(const QLabel *label)
{
    QStringList links;
    if (!showsMarkup(label))
        return links;
    QTextDocument document;
    document.setHtml(label->text());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator part = block.begin(); !part.atEnd(); ++part) {
            const QTextCharFormat format = part.fragment().charFormat();
            if (format.isAnchor() && !links.contains(format.anchorHref()))
                links << format.anchorHref();
        }
    }
    return links;
}
