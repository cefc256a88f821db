#pragma once

#include "market/options/progressivevalueseditor.h"
#include "market/options/uiprogressivevalueeditorform.h"

#include <QDialog>
#include <QPair>

// The dialog that enters one step of a progressive list: a threshold and
// the amount that applies above it.
class UIProgressiveValueEditor : public QDialog
{
    Q_OBJECT

public:
    // The pair (-1, -1) is a new step: both entries start at 0.
    UIProgressiveValueEditor(const QPair<double, double> &pair,
                             const ProgressiveValuesEditor::Settings &settings,
                             QWidget *parent = nullptr);
    ~UIProgressiveValueEditor() override;

    double threshold() const;
    double amount() const;

    Ui_UIProgressiveValueEditor ui;
};
