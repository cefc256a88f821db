/*
 * Edits promotional codes held as PairPromoCode values, one in the Qt::UserRole data of each list
 * item; the item's text is only derived from it. Selecting an item loads its pair into the name,
 * value and percentage fields, and a change in one of them rewrites the selected item through
 * updateItem(). The constructor parses the stored lines into items, accept() checks the names, and
 * promotionalCodes() turns the items back into lines.
 */
#include "market/options/uipromotionalcodesoptions.h"

#include "core/serialization/xmlmapping.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

// This sign inside a value's text is what marks it as a percentage; no separate flag is kept.
const QChar Percent = QLatin1Char('%');

// New codes are numbered across every run of the dialog in the process.
int &newCodeCounter()
{
    static int counter = 0;
    return counter;
}

// Takes its own copy because remove() edits the text: "12.5%" gives 12.5, and text that is no
// number gives 0.
double numberOf(QString valueText)
{
    return valueText.remove(Percent).toDouble();
}

QString listValueText(const QString &valueText)
{
    // Only the shown text is capped: "150%" is listed as 100.00% and "5" as 5.00, while the item
    // keeps its own value.
    if (valueText.contains(Percent))
        return QString::number(qMin(numberOf(valueText), 100.0), 'f', 2) + Percent;
    return QString::number(valueText.toDouble(), 'f', 2);
}

PairPromoCode codeOf(const QListWidgetItem *item)
{
    return item->data(Qt::UserRole).value<PairPromoCode>();
}

} // namespace

UIPromotionalCodesOptions::UIPromotionalCodesOptions(const QStringList &codes, QWidget *parent)
    : QDialog(parent)
{
    PairPromoCode::registerMetaType();
    ui.setupUi(this);
    ui.lCode->setText(ui.lCode->text() + QLatin1Char(':'));
    ui.lValue->setText(ui.lValue->text() + QLatin1Char(':'));

    sbAdd = new StylizedButton(ui.sgbEdit);
    sbAdd->setObjectName(QStringLiteral("sbAdd"));
    setEmbossedButtonIcon(sbAdd, QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    sbRemove = new StylizedButton(ui.sgbEdit);
    sbRemove->setObjectName(QStringLiteral("sbRemove"));
    setEmbossedButtonIcon(sbRemove, QPixmap(QStringLiteral(":/normal_mac_icones/minus.png")));
    ui.sgbEdit->addButton(sbAdd);
    ui.sgbEdit->addButton(sbRemove);
    sbRemove->setEnabled(false);
    connect(sbAdd, &QAbstractButton::clicked, this, &UIPromotionalCodesOptions::addEntry);
    connect(sbRemove, &QAbstractButton::clicked, this, &UIPromotionalCodesOptions::removeEntry);

    // Keeping "=" out of a name lets a stored line split at the right place. The field can still
    // be emptied, so accept() checks for that.
    ui.leCode->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9_-]+")), this));
    RefusedInputNotice::watch(ui.leCode,
                              tr("A code takes letters A to Z, digits, \"_\" and \"-\"."));

    for (const QString &line : codes) {
        // "SALE=5%" gives SALE and 5%. value() yields an empty string for a missing part, so a
        // line without "=" becomes a name with no value.
        const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
        updateItem(new QListWidgetItem(ui.lwCodes),
                   PairPromoCode{parts.value(0), parts.value(1)});
    }
}

UIPromotionalCodesOptions::~UIPromotionalCodesOptions() = default;

void UIPromotionalCodesOptions::updateItem(QListWidgetItem *item, const PairPromoCode &code)
{
    // Both texts are filled in one pass, so a percent sign in them is not taken for a place
    // marker.
    item->setText(QStringLiteral("%1 (%2)").arg(code.code, listValueText(code.value)));
    item->setData(Qt::UserRole, QVariant::fromValue(code));
}

QStringList UIPromotionalCodesOptions::promotionalCodes() const
{
    QStringList lines;
    for (int row = 0; row < ui.lwCodes->count(); ++row) {
        PairPromoCode code = codeOf(ui.lwCodes->item(row));
        // No discount takes more than the whole price.
        if (code.value.contains(Percent) && numberOf(code.value) > 100)
            code.value = QStringLiteral("100%");
        lines << QStringLiteral("%1=%2").arg(code.code, code.value);
    }
    return lines;
}

QListWidgetItem *UIPromotionalCodesOptions::editedItem() const
{
    // Selection decides, not the current item, which a list can have without selecting it.
    const QList<QListWidgetItem *> selected = ui.lwCodes->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void UIPromotionalCodesOptions::selectItem(QListWidgetItem *item)
{
    ui.lwCodes->setCurrentItem(item);
    ui.lwCodes->scrollToItem(item);
}

void UIPromotionalCodesOptions::addEntry()
{
    const int number = newCodeCounter()++;
    auto *item = new QListWidgetItem(ui.lwCodes);
    // The pair must be in place before selectItem(), whose selection signal loads it into the
    // fields.
    updateItem(item, PairPromoCode{QStringLiteral("PROMO_%1").arg(number), QStringLiteral("0.00")});
    selectItem(item);
}

void UIPromotionalCodesOptions::removeEntry()
{
    QListWidgetItem *item = editedItem();
    if (!item)
        return;
    {
        // The list would move the selection onto a neighbour.
        const QSignalBlocker blocker(ui.lwCodes);
        delete item;
        ui.lwCodes->setCurrentItem(nullptr);
        ui.lwCodes->clearSelection();
    }
    // The blocked list sent no signal, so the fields are emptied and disabled by hand.
    on_lwCodes_itemSelectionChanged();
}

void UIPromotionalCodesOptions::on_lwCodes_itemSelectionChanged()
{
    const QListWidgetItem *item = editedItem();
    const bool editing = item != nullptr;
    for (QWidget *control : {static_cast<QWidget *>(sbRemove), static_cast<QWidget *>(ui.leCode),
                             static_cast<QWidget *>(ui.dsbValue),
                             static_cast<QWidget *>(ui.cbPercent)})
        control->setEnabled(editing);

    // Filling the fields would otherwise run their change slots, which write to the selected item
    // while the fields still mix two codes.
    const QSignalBlocker codeBlocker(ui.leCode);
    const QSignalBlocker valueBlocker(ui.dsbValue);
    const QSignalBlocker percentBlocker(ui.cbPercent);
    if (!editing) {
        ui.leCode->clear();
        ui.dsbValue->setSuffix(QString());
        ui.dsbValue->setValue(0);
        ui.cbPercent->setChecked(false);
        return;
    }
    const PairPromoCode code = codeOf(item);
    const bool percentage = code.value.contains(Percent);
    ui.leCode->setText(code.code);
    ui.dsbValue->setSuffix(percentage ? QString(Percent) : QString());
    // The spin box limits and rounds what it shows; the item's text stays as stored until the user
    // edits it.
    ui.dsbValue->setValue(numberOf(code.value));
    ui.cbPercent->setChecked(percentage);
}

void UIPromotionalCodesOptions::on_leCode_textChanged(const QString &text)
{
    QListWidgetItem *item = editedItem();
    if (!item)
        return;
    PairPromoCode code = codeOf(item);
    code.code = text;
    updateItem(item, code);
}

void UIPromotionalCodesOptions::on_dsbValue_valueChanged(double value)
{
    QListWidgetItem *item = editedItem();
    if (!item)
        return;
    PairPromoCode code = codeOf(item);
    code.value = XmlMapping::doubleToText(value);
    // The suffix is no part of the spin box's number, so the sign is added back here.
    if (ui.cbPercent->isChecked())
        code.value += Percent;
    updateItem(item, code);
}

void UIPromotionalCodesOptions::on_cbPercent_toggled(bool checked)
{
    QListWidgetItem *item = editedItem();
    if (!item)
        return;
    PairPromoCode code = codeOf(item);
    // The number itself is not converted: 15 becomes 15% and back.
    code.value = XmlMapping::doubleToText(numberOf(code.value));
    if (checked)
        code.value += Percent;
    updateItem(item, code);
    // Reloads the fields so that the suffix follows the switch; the blockers there keep this slot
    // from running again.
    on_lwCodes_itemSelectionChanged();
}

void UIPromotionalCodesOptions::accept()
{
    QStringList names;
    for (int row = 0; row < ui.lwCodes->count(); ++row) {
        QListWidgetItem *item = ui.lwCodes->item(row);
        const QString name = codeOf(item).code;
        // A line without a name reads back with its value as the name.
        const bool empty = name.isEmpty();
        // The list holds the names of the rows above, so with Sale and SALE the lower one is
        // selected and reported.
        const bool repeated = names.contains(name, Qt::CaseInsensitive);
        if (empty || repeated) {
            selectItem(item);
            StylizedMessageBox::warning(this, QStringLiteral("Informations..."),
                                        empty ? tr("A code can't be empty.")
                                              : tr("The codes can't have the same name."),
                                        QString(), QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
            return;
        }
        names << name;
    }
    QDialog::accept();
}
