/*
 * Edits the stock of an item as one integer that carries either a quantity or a state. Positive
 * numbers are quantities and go to the spin box; -1 and -2 are states and go to the combo box. The
 * constructor builds the form first and then loads the entry into it, and stockText joins the two
 * controls back into one number. The state row is visible only while the quantity is 0.
 */
#include "components/marketitems/simplemarketstockitemeditor.h"

#include "model/market/marketstockentry.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

SimpleMarketStockItemEditor::SimpleMarketStockItemEditor(MarketStockEntry *entry,
                                                         QWidget *parent)
    : AbstractMarketStockItemEditor(entry, parent)
{
    setUpForm();
    // Both labels get the width of the wider one, so the column keeps its width when the state
    // label is hidden.
    const int labelWidth =
        qMax(lStock->minimumSizeHint().width(), lState->minimumSizeHint().width());
    lStock->setMinimumWidth(labelWidth);
    lState->setMinimumWidth(labelWidth);

    cbState->addItem(MarketStockEntry::stockStateText(-2), -2);
    cbState->addItem(MarketStockEntry::stockStateText(-1), -1);
    gbEnableStock->setChecked(mEntry->value(MarketStockEntry::ManagedStockRole).toBool());
    // The range has to be widened before the value is set: a spin box stops at 99 by default and
    // would cut a stock of 500 down to that.
    sbStock->setRange(0, std::numeric_limits<int>::max());

    // Text that is not a number converts to 0 and is then handled like a stock of 0.
    const int stock = mEntry->value(MarketStockEntry::StockTextRole).toString().toInt();
    if (stock > 0) {
        sbStock->setValue(stock);
    } else {
        sbStock->setValue(0);
        // The spin box already stands at 0 here, so setting 0 emits no signal and the state must
        // be chosen directly. A stored -2 selects the entry with data -2, and 0 selects -1.
        cbState->setCurrentIndex(cbState->findData(stock == 0 ? -1 : stock));
    }
}

void SimpleMarketStockItemEditor::setUpForm()
{
    setObjectName(QStringLiteral("SimpleMarketStockItemEditor"));
    resize(410, 160);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(9);
    verticalLayout->setContentsMargins(12, 12, 12, 12);

    gbEnableStock = new QGroupBox(tr("Enable stock management"), this);
    gbEnableStock->setObjectName(QStringLiteral("gbEnableStock"));
    gbEnableStock->setCheckable(true);
    auto *horizontalLayout_2 = new QHBoxLayout(gbEnableStock);
    horizontalLayout_2->setSpacing(9);
    horizontalLayout_2->setContentsMargins(10, 10, 10, 10);
    auto *widget = new QWidget(gbEnableStock);
    widget->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    horizontalLayout_2->addWidget(widget);
    horizontalLayout_2->addItem(new QSpacerItem(1, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto *gridLayout_2 = new QGridLayout(widget);
    gridLayout_2->setSpacing(9);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    lStock = new QLabel(tr("Item stock"), widget);
    lStock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_2->addWidget(lStock, 0, 0);
    gridLayout_2->addWidget(new QLabel(QStringLiteral(":"), widget), 0, 1);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(0);
    sbStock = new QSpinBox(widget);
    sbStock->setObjectName(QStringLiteral("sbStock"));
    sbStock->setFixedWidth(80);
    sbStock->setButtonSymbols(QAbstractSpinBox::NoButtons);
    horizontalLayout->addWidget(sbStock);
    // The box of 80 and this spacer of 180 add up to 260, the minimum width of the state combo, so
    // the column does not shrink when that combo is hidden.
    horizontalLayout->addItem(new QSpacerItem(180, 8, QSizePolicy::Fixed, QSizePolicy::Minimum));
    horizontalLayout->addItem(
        new QSpacerItem(0, 8, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    gridLayout_2->addLayout(horizontalLayout, 0, 2);
    lState = new QLabel(tr("Item state"), widget);
    lState->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_2->addWidget(lState, 1, 0);
    lState1 = new QLabel(QStringLiteral(":"), widget);
    gridLayout_2->addWidget(lState1, 1, 1);
    cbState = new QComboBox(widget);
    cbState->setObjectName(QStringLiteral("cbState"));
    cbState->setMinimumWidth(260);
    gridLayout_2->addWidget(cbState, 1, 2);

    verticalLayout->addWidget(gbEnableStock);
    verticalLayout->addItem(new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *dbbButtons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    verticalLayout->addWidget(dbbButtons);
    connect(dbbButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dbbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected before the constructor loads the entry, so a positive stock hides the state row at
    // once.
    connect(sbStock, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &SimpleMarketStockItemEditor::on_sbStock_valueChanged);
}

bool SimpleMarketStockItemEditor::isStockManaged() const
{
    return gbEnableStock->isChecked();
}

QString SimpleMarketStockItemEditor::stockText() const
{
    const int quantity = sbStock->value();
    // A quantity of 5 gives "5"; at 0 the number behind the chosen state is returned instead, such
    // as "-2".
    if (quantity != 0)
        return QString::number(quantity);
    return QString::number(cbState->currentData().toInt());
}

void SimpleMarketStockItemEditor::on_sbStock_valueChanged()
{
    const int quantity = sbStock->value();
    const bool showState = quantity <= 0;
    lState->setVisible(showState);
    lState1->setVisible(showState);
    cbState->setVisible(showState);
    // Coming back to 0 resets the state to -1: with -2 chosen, entering 5 and then 0 leaves -1,
    // not the earlier choice.
    if (quantity == 0)
        cbState->setCurrentIndex(cbState->findData(-1));
}
