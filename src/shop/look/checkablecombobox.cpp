/*
 * Keeps the ticks as check states in the combo box's model and stores no second list, so each
 * query walks the rows afresh. Opening the popup prepares those rows with a size, their click
 * behaviour and a first check state. The closed box, the tool tip and the What's This text all
 * show the same joined names.
 */
#include "shop/look/checkablecombobox.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>
#include <QWhatsThis>

namespace {
constexpr int RowHeight = 21;
} // namespace

CheckableComboBox::CheckableComboBox(QWidget *parent)
    : QComboBox(parent)
    , mList(new QListWidget(this))
{
    mList->setUniformItemSizes(true);
    mList->setAlternatingRowColors(false);
    setView(mList);
    setModel(mList->model());
}

CheckableComboBox::~CheckableComboBox() = default;

QModelIndex CheckableComboBox::modelIndex(int row) const
{
    return model() ? model()->index(row, modelColumn(), rootModelIndex()) : QModelIndex();
}

bool CheckableComboBox::isChecked(int row) const
{
    // A row without a check state, or an invalid index, gives a null variant and counts as
    // unticked.
    const QVariant state = modelIndex(row).data(Qt::CheckStateRole);
    return !state.isNull() && state.toInt() == Qt::Checked;
}

QStringList CheckableComboBox::checkedTexts() const
{
    QStringList texts;
    for (int row = 0; row < count(); ++row) {
        if (isChecked(row))
            texts.append(modelIndex(row).data(Qt::DisplayRole).toString());
    }
    return texts;
}

QString CheckableComboBox::checkedText() const
{
    return checkedTexts().join(QStringLiteral(", "));
}

QList<int> CheckableComboBox::checkedRows() const
{
    // The result follows row order, not the order of ticking: rows 2 and then 0 ticked give 0, 2.
    QList<int> rows;
    for (int row = 0; row < count(); ++row) {
        if (isChecked(row))
            rows.append(row);
    }
    return rows;
}

QList<QModelIndex> CheckableComboBox::checkedIndexes() const
{
    QList<QModelIndex> indexes;
    for (int row = 0; row < count(); ++row) {
        if (isChecked(row))
            indexes.append(modelIndex(row));
    }
    return indexes;
}

void CheckableComboBox::uncheckAll()
{
    // The list is complete before the loop starts, so unticking rows does not disturb it.
    for (const QModelIndex &index : checkedIndexes())
        model()->setData(index, Qt::Unchecked, Qt::CheckStateRole);
}

void CheckableComboBox::showPopup()
{
    if (!model())
        return;
    // Item flags are reached through QListWidgetItem, so they are changed only while the box's own
    // list is the view.
    const bool ownList = view() == mList;
    for (int row = 0; row < count(); ++row) {
        const QModelIndex index = modelIndex(row);
        model()->setData(index, QSize(0, RowHeight), Qt::SizeHintRole);
        // Not selectable: a click ticks or unticks the row and keeps the
        // list open.
        if (ownList) {
            if (QListWidgetItem *item = mList->item(row))
                item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        }
        // Only a row without a state gets one: ticks survive reopening, and the view draws no
        // check box for a null state.
        if (index.data(Qt::CheckStateRole).isNull())
            model()->setData(index, Qt::Unchecked, Qt::CheckStateRole);
    }
    emit popupAboutToShow();
    QComboBox::showPopup();
}

void CheckableComboBox::hidePopup()
{
    emit popupAboutToHide();
    QComboBox::hidePopup();
}

void CheckableComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentIcon = QIcon();
    // Replaces the current item's text, which the base class has just filled in.
    option.currentText = checkedText();
    painter.setPen(palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool CheckableComboBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // With nothing ticked the text is empty, and QToolTip then hides any tip instead of
        // showing one.
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), checkedText(), this);
        return true;
    }
    if (event->type() == QEvent::WhatsThis) {
        QWhatsThis::showText(static_cast<QHelpEvent *>(event)->globalPos(), checkedText(), this);
        return true;
    }
    return QComboBox::event(event);
}
