/*
 * Wraps the editor in a dialog whose title and modified mark follow the editor's signals. Opening
 * and closing a document replace the title text, while documentModified drives only the mark,
 * through setWindowModified. OK and Cancel end the dialog with accept or reject and leave the text
 * in the editor for the caller.
 */
#include "editor/panels/texteditordialog.h"

#include "editor/panels/texteditor.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// "[*]" is where Qt shows the modified mark.
const QString ModifiedMark = QStringLiteral("[*]");
}

TextEditorDialog::TextEditorDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_editor(new TextEditor(this))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    layout->addWidget(m_buttonBox);

    connect(m_editor, &TextEditor::documentOpened, this, &TextEditorDialog::editor_documentOpened);
    connect(m_editor, &TextEditor::documentModified, this, &QWidget::setWindowModified);
    connect(m_editor, &TextEditor::documentClosed, this, &TextEditorDialog::editor_documentClosed);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &TextEditorDialog::buttonBox_clicked);
    // No signal has come yet, so the slot is called directly; it gives the new dialog a title with
    // the placeholder that setWindowModified needs.
    editor_documentClosed();
}

TextEditorDialog::~TextEditorDialog() = default;

TextEditor *TextEditorDialog::editor() const
{
    return m_editor;
}

QDialogButtonBox *TextEditorDialog::buttonBox() const
{
    return m_buttonBox;
}

QSize TextEditorDialog::sizeHint() const
{
    return QSize(800, 600);
}

void TextEditorDialog::editor_documentOpened()
{
    // TextEditor sets its paths before it emits documentOpened, so displayFilePath() already names
    // the new document: "css/site.css" gives "Text Editor[*] - site.css" in English.
    setWindowTitle(tr("Text Editor") + ModifiedMark + QStringLiteral(" - ")
                   + QFileInfo(m_editor->displayFilePath()).fileName());
}

void TextEditorDialog::editor_documentClosed()
{
    setWindowTitle(tr("Text Editor") + ModifiedMark);
}

void TextEditorDialog::buttonBox_clicked(QAbstractButton *button)
{
    if (button == m_buttonBox->button(QDialogButtonBox::Ok))
        accept();
    else if (button == m_buttonBox->button(QDialogButtonBox::Cancel))
        reject();
}
