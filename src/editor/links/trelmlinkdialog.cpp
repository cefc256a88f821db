/*
 * Wraps the link widget in a dialog and mirrors its value: each change the widget reports
 * overwrites the public link, which the caller reads after exec().
 */
#include "editor/links/trelmlinkdialog.h"

#include "ui_trelmlinkdialog.h"

#include "editor/links/trelmlinkwidget.h"

TrelmLinkDialog::TrelmLinkDialog(QWidget *parent, const HyperLink &link, int options,
                                 WysiwygInspector *hostInspector)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ui(std::make_unique<Ui_TrelmLinkDialogClass>())
{
    ui->setupUi(this);
    setWindowTitle(tr("Edit hyperlink"));
    this->link = link;
    ui->link_widget->setHostInspector(hostInspector);
    connect(ui->link_widget, &TrelmLinkWidget::valueChanged, this,
            &TrelmLinkDialog::onValueChanged);
    connect(ui->link_widget, &TrelmLinkWidget::sig_keyDoubleClic, this,
            &TrelmLinkDialog::onDoubleClic);
    // Options go in before the value, because setValue() is what refills the list of link types
    // when they have changed.
    ui->link_widget->setOptions(options);
    ui->link_widget->setValue(this->link);
}

TrelmLinkDialog::~TrelmLinkDialog() = default;

TrelmLinkWidget *TrelmLinkDialog::linkWidget() const
{
    return ui->link_widget;
}

void TrelmLinkDialog::onValueChanged(const HyperLink &value)
{
    link = value;
}

void TrelmLinkDialog::onDoubleClic()
{
    accept();
}
