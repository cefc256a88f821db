#pragma once

#include <QDialog>

#include <memory>

class Ui_UIAbout;

// The about box: product name, installed version and build identifier.
class UIAbout : public QDialog
{
    Q_OBJECT

public:
    explicit UIAbout(QWidget *parent = nullptr);
    ~UIAbout() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::unique_ptr<Ui_UIAbout> ui;
};
