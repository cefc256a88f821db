#pragma once

#include "generation/robotstxtfile.h"

#include <QDialog>

#include <memory>

namespace Ui {
class RobotsTxtEditor;
}

// Edits the robots.txt settings of the open site on a working copy; the
// site's record takes the copy only when the user confirms.
class RobotsTxtEditor : public QDialog
{
    Q_OBJECT

public:
    RobotsTxtEditor(QWidget *parent, RobotsTxtFile *record);
    ~RobotsTxtEditor() override;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::RobotsTxtEditor> ui;
    RobotsTxtFile workingCopy;
    RobotsTxtFile *editedRecord = nullptr;
};
