/*
 * Shows a confirmation dialog whose message text the caller sets.
 */
#include "app/settings/uiremoveuserconfirmation.h"

#include "ui_uiremoveuserconfirmation.h"

UIRemoveUserConfirmation::UIRemoveUserConfirmation(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui_UIRemoveUserConfirmation>())
{
    ui->setupUi(this);
}

// Defined here because unique_ptr can only delete the form where its type is complete.
UIRemoveUserConfirmation::~UIRemoveUserConfirmation() = default;

QString UIRemoveUserConfirmation::message() const
{
    return ui->lMessage->text();
}

void UIRemoveUserConfirmation::setMessage(const QString &message)
{
    ui->lMessage->setText(message);
}
