/*
 * Puts a private HTML format on the clipboard beside the standard ones when text is copied, and
 * leaves every paste to the shared paste routine.
 */
#include "components/text/windowstextedit.h"

#include "widgets/styled/qtspellcheckingtextedit.h"

#include <QMimeData>

namespace {

// The program's own rich-text clipboard format: the selection's HTML in UTF-8.
const QString OwnMimeType = QStringLiteral("quillora/html");

} // namespace

WindowsTextEdit::WindowsTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
}

WindowsTextEdit::~WindowsTextEdit() = default;

QMimeData *WindowsTextEdit::createMimeDataFromSelection() const
{
    QMimeData *data = QTextEdit::createMimeDataFromSelection();
    // Only a selection that offers HTML gets the extra format; the standard formats stay for other
    // programs.
    if (data && data->hasHtml())
        data->setData(OwnMimeType, data->html().toUtf8());
    return data;
}

void WindowsTextEdit::insertFromMimeData(const QMimeData *source)
{
    QtSpellCheckingTextEdit::pasteMimeData(this, source);
}
