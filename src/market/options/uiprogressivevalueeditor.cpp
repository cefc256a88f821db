/*
 * Fills the step dialog from the list's settings and hands back the two numbers as entered. The
 * caller reads threshold() and amount() after the dialog is accepted.
 */
#include "market/options/uiprogressivevalueeditor.h"

#include <QDoubleSpinBox>
#include <QLabel>

UIProgressiveValueEditor::UIProgressiveValueEditor(
    const QPair<double, double> &pair, const ProgressiveValuesEditor::Settings &settings,
    QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    setWindowTitle(settings.dialogTitle);
    if (settings.useDefaultLabels) {
        ui.lMore->setText(tr("If <b>total %1</b> of the card is greater than")
                              .arg(settings.thresholdLabel));
        ui.lValue->setText(tr("then shipping amount is"));
    } else {
        ui.lMore->setText(settings.thresholdLabel);
        ui.lValue->setText(settings.valueLabel);
    }
    ui.dsbMore->setSuffix(QLatin1Char(' ') + settings.thresholdUnit);
    ui.dsbValue->setSuffix(QLatin1Char(' ') + settings.valueUnit);
    // Precedes setValue(), which rounds to the current decimals: at the default two, 1.125 would
    // lose its third digit.
    ui.dsbMore->setDecimals(settings.thresholdDecimals);
    // If either number is -1, both entries keep their initial 0; (50, 4.5) is shown as given.
    if (pair.first != -1 && pair.second != -1) {
        ui.dsbMore->setValue(pair.first);
        ui.dsbValue->setValue(pair.second);
    }
    setFixedSize(size());
}

UIProgressiveValueEditor::~UIProgressiveValueEditor() = default;

double UIProgressiveValueEditor::threshold() const
{
    return ui.dsbMore->value();
}

double UIProgressiveValueEditor::amount() const
{
    return ui.dsbValue->value();
}
