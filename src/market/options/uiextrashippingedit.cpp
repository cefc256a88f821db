#include "market/options/uiextrashippingedit.h"

#include <QCoreApplication>

UIExtraShippingEdit::UIExtraShippingEdit(int mode, const QPair<QString, QString> &units,
                                         const ProgressiveValuePairList &values,
                                         QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    ProgressiveValuesEditor::Settings settings;
    settings.useDefaultToolTips = true;
    settings.useDefaultLabels = true;
    // The Shipping page's own words for the basis.
    settings.thresholdLabel = mode == 1
        ? QCoreApplication::translate("UIMarketOptions", "price")
        : QCoreApplication::translate("UIMarketOptions", "weight");
    settings.thresholdUnit = units.first;
    settings.thresholdDecimals = mode == 1 ? 2 : 3;
    settings.valueUnit = units.second;
    ui.pveValues->setSettings(settings);
    ui.pveValues->setValues(values);
}

UIExtraShippingEdit::~UIExtraShippingEdit() = default;

ProgressiveValuePairList UIExtraShippingEdit::values() const
{
    return ui.pveValues->values();
}
