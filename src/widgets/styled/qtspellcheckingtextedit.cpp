/*
 * Carries rich text to and from the clipboard. Copying adds the selection's HTML in UTF-8 under a
 * private format beside the standard ones. Pasting goes through insertFromMimeData() to the static
 * pasteMimeData(), which tries the private format, then a Windows payload, then plain text, and
 * stops at the first that fits. The spell language is a property of the document, not of the
 * widget.
 */
#include "widgets/styled/qtspellcheckingtextedit.h"

#include <QContextMenuEvent>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QTextDocument>

#include <memory>

namespace {

const char SpellLanguageProperty[] = "spellLanguage";
// The program's own rich-text clipboard format: the selection's HTML in UTF-8.
const QString OwnMimeType = QStringLiteral("quillora/html");

// The HTML between the StartHTML and EndHTML byte offsets of a Windows HTML
// clipboard payload; false when the payload has no usable header.
bool windowsHtmlFragment(const QString &payload, QString *html)
{
    const int startKey = payload.indexOf(QLatin1String("StartHTML"));
    const int endFragmentKey = payload.indexOf(QLatin1String("EndFragment"));
    const int htmlTag = payload.indexOf(QLatin1String("<HTML>"));
    // The header keys must stand before the tag. The search respects case, so a payload with a
    // lower-case tag is not taken here and ends up as plain text.
    if (startKey < 0 || endFragmentKey < 0 || htmlTag < 0 || startKey > htmlTag
        || endFragmentKey > htmlTag)
        return false;
    // Skips the 11 letters of the key and its colon, to find the space that ends the value.
    const int headerEnd = payload.indexOf(QLatin1Char(' '), endFragmentKey + 12);
    if (headerEnd < 0)
        return false;

    QMap<QString, QString> entries;
    const QStringList parts = payload.left(headerEnd).simplified().split(QLatin1Char(' '));
    for (const QString &part : parts) {
        const QStringList pair = part.split(QLatin1Char(':'));
        // An entry with more than one colon, such as a source address, splits into three or more
        // pieces and is passed over.
        if (pair.size() == 2)
            entries.insert(pair.at(0).toLower(), pair.at(1));
    }
    // A missing or unreadable number counts as 0, so a header without EndHTML fails the range
    // check below.
    const int start = entries.value(QStringLiteral("starthtml")).toInt();
    const int end = entries.value(QStringLiteral("endhtml")).toInt();
    if (start < 0 || start >= end)
        return false;
    // The offsets count bytes of the UTF-8 form.
    *html = QString::fromUtf8(payload.toUtf8().mid(start, end - start));
    return true;
}

} // namespace

QtSpellCheckingTextEdit::QtSpellCheckingTextEdit(const QString &text, QWidget *parent)
    : QTextEdit(text, parent)
{
    setSpellLanguage(QString());
}

QtSpellCheckingTextEdit::QtSpellCheckingTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setSpellLanguage(QString());
}

QString QtSpellCheckingTextEdit::spellLanguage() const
{
    return document()->property(SpellLanguageProperty).toString();
}

void QtSpellCheckingTextEdit::setSpellLanguage(const QString &language)
{
    document()->setProperty(SpellLanguageProperty, language);
}

void QtSpellCheckingTextEdit::suggestedWordSelected(QAction *)
{
}

void QtSpellCheckingTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The caller owns the standard menu; exec() returns once it is closed, and the pointer then
    // deletes it.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    menu->exec(event->globalPos());
}

QMimeData *QtSpellCheckingTextEdit::createMimeDataFromSelection() const
{
    QMimeData *data = QTextEdit::createMimeDataFromSelection();
    if (data && data->hasHtml())
        data->setData(OwnMimeType, data->html().toUtf8());
    return data;
}

void QtSpellCheckingTextEdit::insertFromMimeData(const QMimeData *source)
{
    pasteMimeData(this, source);
}

void QtSpellCheckingTextEdit::pasteMimeData(QTextEdit *target, const QMimeData *source)
{
    if (!target || !source)
        return;
    // Comes first because a copy made here carries ordinary HTML too, which would otherwise be
    // reduced to plain text.
    if (source->formats().contains(OwnMimeType)) {
        target->insertHtml(QString::fromUtf8(source->data(OwnMimeType)));
        return;
    }
    QString fragment;
    if (windowsHtmlFragment(source->html(), &fragment)) {
        target->insertHtml(fragment);
        return;
    }
    target->insertPlainText(source->text());
}
