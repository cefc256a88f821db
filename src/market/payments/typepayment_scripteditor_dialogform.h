#pragma once

class PlainTextHighlighter;
class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QVBoxLayout;

// The widgets of the payment script editor: a help pane above the code
// editor, the sample button and OK/Cancel. Every pointer belongs to the
// dialog.
class Ui_TypePayment_ScriptEditor_Dialog
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QVBoxLayout *verticalLayout = nullptr;
    QSplitter *splitter = nullptr;
    QPlainTextEdit *edit_script_help = nullptr;
    PlainTextHighlighter *pteScript = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *bt_paste_sample_code = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;
};
