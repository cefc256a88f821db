#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class FancyBoxSettingsDialog;
}

// Edits the current site's lightbox settings; OK stores them in the site's
// general settings and saves the site at once.
class FancyBoxSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FancyBoxSettingsDialog(QWidget *parent = nullptr);
    ~FancyBoxSettingsDialog() override;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::FancyBoxSettingsDialog> ui;
};
