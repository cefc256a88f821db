#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UISearchSettings;
}

// The site's search indexation switches: the photo album images (and their
// file names, only together with the images) and the pages' meta title,
// keywords and description. Ok stores them into the open site, renews the
// search index's stamp and saves the site; Cancel changes nothing.
class UISearchSettings : public QDialog
{
    Q_OBJECT

public:
    explicit UISearchSettings(QWidget *parent = nullptr);
    ~UISearchSettings() override;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::UISearchSettings> ui;
};
