#pragma once

#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;
class TextEditor;

// A TextEditor above OK and Cancel, in a dialog whose title names the
// document and marks unsaved changes. The owner runs it modally and takes
// the editor's text after an accepted run; the dialog itself saves nothing.
class TextEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TextEditorDialog(QWidget *parent = nullptr);
    ~TextEditorDialog() override;

    TextEditor *editor() const;
    QDialogButtonBox *buttonBox() const;

    QSize sizeHint() const override;

public slots:
    void editor_documentOpened();
    void editor_documentClosed();
    void buttonBox_clicked(QAbstractButton *button);

private:
    TextEditor *m_editor;
    QDialogButtonBox *m_buttonBox;
};
