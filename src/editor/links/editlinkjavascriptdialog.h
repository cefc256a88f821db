#pragma once

#include <QDialog>

#include <memory>

class HyperLink;

namespace Ui {
class EditLinkJavascriptDialog;
}

// Lets the user type the script a link runs when clicked. The script is
// checked while it is typed; OK is refused while the check reports an error.
// The link's script is written only when OK is accepted, so a refused text
// never reaches it.
class EditLinkJavascriptDialog : public QDialog
{
    Q_OBJECT

public:
    // link is not owned and must outlive the dialog.
    EditLinkJavascriptDialog(QWidget *parent, HyperLink *link);
    ~EditLinkJavascriptDialog() override;

    // The script engine's report of the syntax error of script; empty when
    // the script is complete and correct.
    static QString syntaxError(const QString &script, int *errorColumn = nullptr);

public slots:
    void onJsChanged(const QString &text);
    void accept() override;

private:
    std::unique_ptr<Ui::EditLinkJavascriptDialog> ui;
    HyperLink *link;
};
