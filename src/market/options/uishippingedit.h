#pragma once

#include "market/options/uishippingeditform.h"

#include <QDialog>
#include <QString>

// Edits one shipping amount of a country, the unit shown after the number.
class UIShippingEdit : public QDialog
{
    Q_OBJECT

public:
    UIShippingEdit(const double &amount, const QString &unit, QWidget *parent = nullptr);
    ~UIShippingEdit() override;

    double amount() const;

    Ui_UIShippingEdit ui;
};
