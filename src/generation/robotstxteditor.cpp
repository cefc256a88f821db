/*
 * Fills the form from a working copy of the record and writes the form back through that copy on
 * acceptance. Closing the dialog otherwise leaves the record as it was.
 */
#include "generation/robotstxteditor.h"

#include "ui_robotstxteditor.h"

RobotsTxtEditor::RobotsTxtEditor(QWidget *parent, RobotsTxtFile *record)
    : QDialog(parent)
    , ui(std::make_unique<Ui::RobotsTxtEditor>())
    , editedRecord(record)
{
    ui->setupUi(this);
    workingCopy.copyFrom(record);
    ui->groupBox->setChecked(workingCopy.isEnabled());
    ui->edit_content->setPlainText(workingCopy.content());
    ui->cb_manage_auto_ignored_pages->setChecked(workingCopy.autoManage());
}

RobotsTxtEditor::~RobotsTxtEditor() = default;

void RobotsTxtEditor::accept()
{
    workingCopy.setEnabled(ui->groupBox->isChecked());
    workingCopy.setContent(ui->edit_content->document()->toPlainText());
    workingCopy.setAutoManage(ui->cb_manage_auto_ignored_pages->isChecked());
    // The record is held by plain pointer and must outlive the dialog.
    if (editedRecord)
        editedRecord->copyFrom(&workingCopy);
    QDialog::accept();
}
