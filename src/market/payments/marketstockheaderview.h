#pragma once

#include <QHeaderView>

class QCheckBox;

// A horizontal header with one check box laid over section 0, which checks
// or unchecks every row. The box does not follow the rows' own checks.
class MarketStockHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit MarketStockHeaderView(QWidget *parent = nullptr);

signals:
    void checkBoxClicked(bool checked);

private slots:
    // Keeps the box over section 0, or hides it with that section.
    void _q_changed();

private:
    QCheckBox *mCheckBox = nullptr;
};
