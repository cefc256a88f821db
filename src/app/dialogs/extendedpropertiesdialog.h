#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

class WebProject;

namespace Ui {
class ExtendedPropertiesDialog;
}

// Edits the multidomain switch of the site that is current when the dialog
// opens; OK stores it, marks the site map for publication and saves the
// site.
class ExtendedPropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExtendedPropertiesDialog(QWidget *parent = nullptr);
    ~ExtendedPropertiesDialog() override;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::ExtendedPropertiesDialog> ui;
    QPointer<WebProject> project;
};
