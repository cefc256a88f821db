/*
 * A modal form around one ProgressiveValuesEditor: the constructor words it for prices or weights
 * and fills in the steps, and values() reads them back after Ok. Nothing is stored here; the
 * caller applies the result.
 */
#include "market/options/uiextrashippingedit.h"

#include <QCoreApplication>
#include <QLabel>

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
    // Mode 1 gives price thresholds 2 decimals; any other mode gives weights 3, such as 1.250.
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

void UIExtraShippingEdit::setCountries(const QStringList &names)
{
    const QString countries = names.join(QStringLiteral(", "));
    setWindowTitle(tr("Extra shipping for %1").arg(countries));
    ui.lCountries->setText(names.size() == 1
                               ? tr("The extra shipping of %1:").arg(countries)
                               : tr("The extra shipping of each of %1:").arg(countries));
    // With no names the label has nothing to say and stays out of the layout.
    ui.lCountries->setVisible(!names.isEmpty());
}
