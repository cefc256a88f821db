#pragma once

#include <QGroupBox>

#include <memory>

class Ui_PSCacheCleanerWidget;

// The box at the end of every shop component's general page: one button
// that has the shop's cache fetched again and the shop components on the
// pages rendered again.
class PSCacheCleanerWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit PSCacheCleanerWidget(QWidget *parent = nullptr);
    ~PSCacheCleanerWidget() override;

private slots:
    void on_pbUpdateCache_clicked();

private:
    std::unique_ptr<Ui_PSCacheCleanerWidget> ui;
};
