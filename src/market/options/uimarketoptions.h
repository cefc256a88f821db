#pragma once

#include <QDialog>

class QComboBox;

// The shop settings of the current site, as far as they are edited here:
// the currency and the weight unit. Accepting writes them to the site's
// shop settings file.
class UIMarketOptions : public QDialog
{
    Q_OBJECT

public:
    explicit UIMarketOptions(QWidget *parent = nullptr);
    ~UIMarketOptions() override;

    void accept() override;

private:
    QComboBox *mCurrency;
    QComboBox *mWeightUnit;
};
