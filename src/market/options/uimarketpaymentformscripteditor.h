#pragma once

#include <QDialog>

#include <memory>

class MarketOptions;
class PlainTextHighlighter;
class QDialogButtonBox;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

// Editor of the shop's custom payment form: a help pane naming the files
// attached to the shop settings and the order's PHP variables above the
// HTML code editor, with a button that loads the standard order form.
class UIMarketPaymentFormScriptEditor : public QDialog
{
    Q_OBJECT

public:
    UIMarketPaymentFormScriptEditor(const QString &script, MarketOptions *options,
                                    QWidget *parent = nullptr);
    ~UIMarketPaymentFormScriptEditor() override;

    // The text as typed; the caller trims it.
    QString script() const;

    QSplitter *splitter;
    QPlainTextEdit *edit_script_help;
    PlainTextHighlighter *pteScript;
    QPushButton *bt_reset_code;
    QDialogButtonBox *dbbButtons;

public slots:
    // Replaces the text by the installation's order form template, after
    // asking when there is text to lose.
    void onResetFormCode();
};
