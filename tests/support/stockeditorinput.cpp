/*
 * Drives the stock editor with synthetic mouse and key events, finding its widgets by object name.
 * editStock builds an entry around the item, shows the dialog, enters the choices one after
 * another and copies the result back once the dialog is accepted. The helpers return quietly when
 * a widget is absent, so a renamed widget shows up as stock that was not entered.
 */
#include "support/stockeditorinput.h"

#include "components/marketitems/advancedmarketstockitemeditor.h"
#include "model/market/marketstockentry.h"
#include "model/market/marketitem.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace StockEditorInput {

void clickManagementBox(QDialog *editor)
{
    auto *box = editor->findChild<QGroupBox *>(QStringLiteral("gbEnableStock"));
    if (!box)
        return;
    // The check box is painted by the style and is no widget of its own, so the style must say
    // where it lies.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_GroupBoxCheckBox;
    option.features = QStyleOptionFrame::None;
    option.text = box->title();
    const QRect checkBox = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxCheckBox, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, checkBox.center());
}

void enableManagement(QDialog *editor)
{
    auto *box = editor->findChild<QGroupBox *>(QStringLiteral("gbEnableStock"));
    if (box && !box->isChecked())
        clickManagementBox(editor);
}

void enterStock(QDialog *editor, const ChoiceStock &stock)
{
    // Lists are numbered from 1: values {2, -1} click row 2 of lwOption1 and leave lwOption2 as it
    // was.
    for (int option = 0; option < stock.values.size(); ++option) {
        const int row = stock.values.at(option);
        auto *list = editor->findChild<QListWidget *>(QStringLiteral("lwOption%1").arg(option + 1));
        if (row < 0 || !list || !list->item(row))
            continue;
        // visualItemRect is in viewport coordinates, so a row scrolled out of view would put the
        // click outside the list.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    auto *field = editor->findChild<QSpinBox *>(QStringLiteral("sbStock"));
    if (!field)
        return;
    field->setFocus();
    // With the old number selected, the typed digits replace it.
    field->selectAll();
    QTest::keyClicks(field, QString::number(stock.quantity));
    QTest::keyClick(field, Qt::Key_Tab);
}

bool editStock(MarketItem &item, const MarketProductTexts &texts,
               const QVector<ChoiceStock> &stocks)
{
    MarketStockEntry entry;
    entry.mItem = &item;
    entry.mTexts = texts;
    AdvancedMarketStockItemEditor editor(&entry, nullptr);
    editor.show();
    QApplication::setActiveWindow(&editor);
    // Focus and key input depend on an active window.
    if (!QTest::qWaitForWindowActive(&editor))
        return false;
    enableManagement(&editor);
    for (const ChoiceStock &stock : stocks)
        enterStock(&editor, stock);
    QTest::keyClick(&editor, Qt::Key_Return);
    if (editor.result() != QDialog::Accepted)
        return false;
    entry.setValue(MarketStockEntry::ManagedStockRole, editor.isStockManaged());
    entry.setValue(MarketStockEntry::StockTextRole, editor.stockText());
    entry.applyChanges();
    return true;
}

} // namespace StockEditorInput
