/*
 * Lets the user edit a list of threshold and amount pairs, kept sorted in mValues and shown as
 * rows of a list widget. The add, edit and remove slots change mValues and then call
 * refresh(true), which rebuilds the rows and emits the change signals. setValues() and
 * setSettings() refresh without signalling, so filling the editor from code is not reported as a
 * change. Each row carries its index into mValues, which ties a selection back to its pair.
 */
#include "market/options/progressivevalueseditor.h"

#include "market/options/uiprogressivevalueeditor.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "widgets/styled/widgethelpers.h"

#include <QListWidget>

#include <algorithm>

namespace {

// At most six significant digits: 12.50 shows as "12.5". Only the display is rounded; the pairs
// keep their full value.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

ProgressiveValuesEditor::ProgressiveValuesEditor(QWidget *parent)
    : QWidget(parent)
{
    // Queued connections need the list type registered to carry it as a signal argument.
    qRegisterMetaType<ProgressiveValuePairList>();
    ui.setupUi(this);
    ui.sgbValues->addButton(ui.sbAdd);
    ui.sgbValues->addButton(ui.sbEdit);
    ui.sgbValues->addButton(ui.sbRemove);
    // Called by hand because the list is still empty and has reported no selection; edit and
    // remove start disabled.
    on_lwValues_itemSelectionChanged();
    installDeleteShortcuts(ui.lwValues, this, &ProgressiveValuesEditor::on_sbRemove_clicked,
                           Qt::WidgetShortcut);
    connect(ui.lwValues, &QListWidget::itemDoubleClicked, this,
            &ProgressiveValuesEditor::on_sbEdit_clicked);
}

ProgressiveValuesEditor::~ProgressiveValuesEditor() = default;

ProgressiveValuePairList ProgressiveValuesEditor::values() const
{
    return mValues;
}

void ProgressiveValuesEditor::setValues(const ProgressiveValuePairList &values)
{
    mValues = values;
    refresh(false);
}

ProgressiveValuesEditor::Settings ProgressiveValuesEditor::settings() const
{
    return mSettings;
}

void ProgressiveValuesEditor::setSettings(const Settings &settings)
{
    mSettings = settings;
    updateButtonToolTips();
    // The rows contain the units, so they are rebuilt as well.
    refresh(false);
}

void ProgressiveValuesEditor::updateButtonToolTips()
{
    if (mSettings.useDefaultToolTips) {
        ui.sbAdd->setToolTip(tr("Add a new value..."));
        ui.sbEdit->setToolTip(tr("Edit the current value..."));
        ui.sbRemove->setToolTip(tr("Remove the current value..."));
    } else {
        ui.sbAdd->setToolTip(mSettings.addToolTip);
        ui.sbEdit->setToolTip(mSettings.editToolTip);
        ui.sbRemove->setToolTip(mSettings.removeToolTip);
    }
}

QString ProgressiveValuesEditor::rowText(const QPair<double, double> &pair,
                                         const Settings &settings)
{
    // The pair (10, 4.5) with units "kg" and "EUR" gives "> 10 kg (4.5 EUR)".
    return QStringLiteral("> %1 %2 (%3 %4)")
        .arg(number(pair.first), settings.thresholdUnit, number(pair.second), settings.valueUnit);
}

void ProgressiveValuesEditor::refresh(bool notify)
{
    // Read before clear(), which drops the selection. With 5 and 10 listed and 10 selected, row 1
    // is kept; once 7 is added, that row shows 7.
    const QList<QListWidgetItem *> selected = ui.lwValues->selectedItems();
    const int currentRow = selected.isEmpty() ? -1 : ui.lwValues->row(selected.first());
    // Pairs compare by threshold first, then by amount.
    std::sort(mValues.begin(), mValues.end());
    {
        // Keeps the widget from signalling while it is half filled; the buttons are updated once
        // afterwards.
        const QSignalBlocker blocker(ui.lwValues);
        ui.lwValues->clear();
        for (const QPair<double, double> &pair : qAsConst(mValues)) {
            auto *item = new QListWidgetItem(rowText(pair, mSettings), ui.lwValues);
            item->setData(Qt::UserRole, mValues.indexOf(pair));
        }
    }
    // The row number is kept, not the step.
    ui.lwValues->setCurrentRow(currentRow);
    on_lwValues_itemSelectionChanged();
    if (notify) {
        // Sent after sorting and rebuilding, so a receiver calling values() gets the final list.
        // Both overloads are emitted, with and without the list.
        emit valuesChanged();
        emit valuesChanged(mValues);
    }
}

int ProgressiveValuesEditor::selectedIndex() const
{
    const QList<QListWidgetItem *> selected = ui.lwValues->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(Qt::UserRole).toInt();
}

// The pair passed as except does not count, so an edit may keep its own threshold: changing (10,
// 5) to (10, 6) passes unless a different pair also has 10. Null, as used when adding, exempts
// nothing.
bool ProgressiveValuesEditor::thresholdTaken(double threshold,
                                             const QPair<double, double> *except) const
{
    return std::any_of(mValues.cbegin(), mValues.cend(), [&](const QPair<double, double> &pair) {
        return pair.first == threshold && !(except && pair == *except);
    });
}

void ProgressiveValuesEditor::warnThresholdTaken()
{
    StylizedMessageBox::warning(this, tr("Information..."),
                                tr("An entry with the same value already exists."),
                                tr("Please use another value entry."), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void ProgressiveValuesEditor::on_sbAdd_clicked()
{
    UIProgressiveValueEditor dialog(qMakePair(-1.0, -1.0), mSettings, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (thresholdTaken(dialog.threshold(), nullptr)) {
        warnThresholdTaken();
        return;
    }
    mValues.append(qMakePair(dialog.threshold(), dialog.amount()));
    refresh(true);
}

void ProgressiveValuesEditor::on_sbEdit_clicked()
{
    const int index = selectedIndex();
    // selectedIndex() returns -1 when nothing is selected.
    if (index < 0 || index >= mValues.size())
        return;
    const QPair<double, double> edited = mValues.at(index);
    UIProgressiveValueEditor dialog(edited, mSettings, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (thresholdTaken(dialog.threshold(), &edited)) {
        warnThresholdTaken();
        return;
    }
    // The slot is overwritten in place; refresh() then moves the pair to its sorted position if
    // the threshold changed.
    mValues[index] = qMakePair(dialog.threshold(), dialog.amount());
    refresh(true);
}

void ProgressiveValuesEditor::on_sbRemove_clicked()
{
    const QList<QListWidgetItem *> selected = ui.lwValues->selectedItems();
    if (selected.isEmpty())
        return;
    const int index = selected.first()->data(Qt::UserRole).toInt();
    if (index >= 0 && index < mValues.size())
        mValues.removeAt(index);
    // Deleting an item takes it out of the widget. The rows after it still hold their old indexes
    // until refresh() rebuilds them: with index 0 of three removed, 1 and 2 become 0 and 1.
    delete selected.first();
    refresh(true);
}

// Edit and remove act on the selected row, so they are enabled just while there is one; adding
// needs none.
void ProgressiveValuesEditor::on_lwValues_itemSelectionChanged()
{
    const bool selected = !ui.lwValues->selectedItems().isEmpty();
    ui.sbEdit->setEnabled(selected);
    ui.sbRemove->setEnabled(selected);
    ui.sbAdd->setEnabled(true);
}
