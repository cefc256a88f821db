#pragma once

#include "model/values/hyperlink.h"

#include <QDialog>

#include <memory>

class TrelmLinkWidget;
class Ui_TrelmLinkDialogClass;
class WysiwygInspector;

// A modal dialog around the link editor. The caller hands it a link and the
// link types to offer; after an accepted exec() it copies link back into its
// own data. A double click on a page or a file accepts the dialog at once.
class TrelmLinkDialog : public QDialog
{
    Q_OBJECT

public:
    // options are those of TrelmLinkWidget::setOptions(); hostInspector may
    // be null (every caller so far edits a link outside the inspector).
    TrelmLinkDialog(QWidget *parent, const HyperLink &link, int options,
                    WysiwygInspector *hostInspector = nullptr);
    ~TrelmLinkDialog() override;

    TrelmLinkWidget *linkWidget() const;

    // The edited link: the constructor's until the editor reports a change,
    // then the last one it reported. Meaningful after an accepted exec().
    HyperLink link;

public slots:
    void onDoubleClic();
    void onValueChanged(const HyperLink &value);

private:
    // The generated form stays private to the library.
    std::unique_ptr<Ui_TrelmLinkDialogClass> ui;
};
