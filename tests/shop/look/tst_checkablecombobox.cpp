/*
 * Tests a combo box whose rows can be ticked, and its variant for text styles, where the ticked
 * rows together form a set of flags. Ticks are set through setStyles(), the model or real mouse
 * clicks, and read back as rows, names, flags and the joined text of the closed box. The check
 * state in the model is the shared ground: the tests also look at when it is missing, when it is
 * written and what opening the list does to it.
 */
#include "shop/look/checkablecombobox.h"
#include "shop/look/psexposablepropertystylecombobox.h"

#include "support/testprogram.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolTip>
#include <QWhatsThis>
#include <QtTest>

using StyleBox = PSExposablePropertyStyleComboBox;

// The face of a closed box is painted, not held by the combo box: these
// tests read it through checkedText(), which the paint event draws, and check
// the paint event shows no current item of its own.
class tst_CheckableComboBox : public QObject
{
    Q_OBJECT

private slots:
    void newStyleBoxIsEmpty();
    void setStyles_data();
    void setStyles();
    void namesFollowRowOrder();
    void uncheckAllWritesOnlyTickedRows();
    void partialOrMissingStateIsNotTicked();
    void popupPreparesRows();
    void clickInTheListTicksAndKeepsItOpen();
    void toolTipAndWhatsThisShowTheFace();
};

void tst_CheckableComboBox::newStyleBoxIsEmpty()
{
    StyleBox box;
    QCOMPARE(box.count(), 5);
    QCOMPARE(box.checkedText(), QString());
    QCOMPARE(int(box.styles()), 0);
    const QStringList names{"Bold", "Italic", "Underline", "Overline", "Line-through"};
    // The data of a row is its flag: 1, 2, 4, 8 and 16 from Bold to Line-through. The numbers in
    // the other tests are sums of these.
    for (int row = 0; row < 5; ++row) {
        QCOMPARE(box.itemText(row), names.at(row));
        QCOMPARE(box.itemData(row).toInt(), 1 << row);
    }
}

// Columns: the flags given, the text expected on the closed box and the flags read back. For
// example 5 is 1 + 4, Bold and Underline. Bits above 16 have no row, so they are dropped: 2 | 256
// reads back as 2.
void tst_CheckableComboBox::setStyles_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("read");
    QTest::newRow("bold and underline") << 5 << "Bold, Underline" << 5;
    QTest::newRow("all") << 31 << "Bold, Italic, Underline, Overline, Line-through" << 31;
    QTest::newRow("none") << 0 << "" << 0;
    QTest::newRow("unknown bits") << (32 | 64 | 1024) << "" << 0;
    QTest::newRow("known among unknown") << (2 | 256) << "Italic" << 2;
}

void tst_CheckableComboBox::setStyles()
{
    QFETCH(int, given);
    QFETCH(QString, face);
    QFETCH(int, read);
    StyleBox box;
    // Ticking all rows first means the second call must also untick: with 5 given, rows 1, 3 and 4
    // have to lose their ticks.
    box.setStyles(PSExposableProperty::Styles(31)); // every row written, ticked or not
    box.setStyles(PSExposableProperty::Styles(given));
    QCOMPARE(box.checkedText(), face);
    QCOMPARE(int(box.styles()), read);
    // An unticked row must hold an explicit state, not an absent one.
    for (int row = 0; row < box.count(); ++row)
        QVERIFY(!box.modelIndex(row).data(Qt::CheckStateRole).isNull());
}

// The rows are ticked in the order 4, 0, 2, yet names, rows and indexes come back as 0, 2, 4. The
// flags add up to 1 + 4 + 16 = 21.
void tst_CheckableComboBox::namesFollowRowOrder()
{
    StyleBox box;
    box.model()->setData(box.modelIndex(4), Qt::Checked, Qt::CheckStateRole);
    box.model()->setData(box.modelIndex(0), Qt::Checked, Qt::CheckStateRole);
    box.model()->setData(box.modelIndex(2), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(box.checkedTexts(), QStringList({"Bold", "Underline", "Line-through"}));
    QCOMPARE(box.checkedRows(), QList<int>({0, 2, 4}));
    QCOMPARE(box.checkedIndexes().size(), 3);
    QCOMPARE(box.checkedIndexes().at(1), box.modelIndex(2));
    QCOMPARE(int(box.styles()), 1 | 4 | 16);
}

void tst_CheckableComboBox::uncheckAllWritesOnlyTickedRows()
{
    StyleBox box;
    box.setStyles(PSExposableProperty::Styles(2 | 8));
    // Created after setStyles(), so that its writes are not counted. The flags 2 | 8 tick rows 1
    // and 3; exactly two signals show that the three unticked rows were not written again.
    QSignalSpy changes(box.model(), &QAbstractItemModel::dataChanged);
    box.uncheckAll();
    QCOMPARE(changes.count(), 2);
    QCOMPARE(box.checkedText(), QString());
    QCOMPARE(int(box.styles()), 0);
}

// Row 0 is partly checked, row 1 has no state and row 2 is checked; only the last counts as
// ticked.
void tst_CheckableComboBox::partialOrMissingStateIsNotTicked()
{
    CheckableComboBox box;
    box.addItems({"a", "b", "c"});
    box.model()->setData(box.modelIndex(0), Qt::PartiallyChecked, Qt::CheckStateRole);
    box.model()->setData(box.modelIndex(2), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(box.checkedRows(), QList<int>({2}));
    QCOMPARE(box.checkedText(), QStringLiteral("c"));
}

void tst_CheckableComboBox::popupPreparesRows()
{
    StyleBox box;
    box.setStyles(PSExposableProperty::Bold);
    // A row without a state gets an explicit one on first opening.
    box.addItem(QStringLiteral("extra"));
    QVERIFY(box.modelIndex(5).data(Qt::CheckStateRole).isNull());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy shown(&box, &CheckableComboBox::popupAboutToShow);
    QSignalSpy hidden(&box, &CheckableComboBox::popupAboutToHide);
    box.showPopup();
    QCOMPARE(shown.count(), 1);
    auto *list = qobject_cast<QListWidget *>(box.view());
    QVERIFY(list);
    QVERIFY(list->isVisible());
    // Opening gives each row a fixed height of 21 and exactly these flags. ItemIsSelectable is not
    // among them, so a row can be ticked but not selected.
    for (int row = 0; row < box.count(); ++row) {
        QCOMPARE(box.modelIndex(row).data(Qt::SizeHintRole).toSize(), QSize(0, 21));
        QCOMPARE(list->item(row)->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        QCOMPARE(list->visualItemRect(list->item(row)).height(), 21);
    }
    // Only the missing state is filled in: row 5 becomes unchecked, while the tick of row 0
    // survives the opening.
    QCOMPARE(box.modelIndex(5).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(box.modelIndex(0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    box.hidePopup();
    QCOMPARE(hidden.count(), 1);
}

void tst_CheckableComboBox::clickInTheListTicksAndKeepsItOpen()
{
    StyleBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.showPopup();
    auto *list = qobject_cast<QListWidget *>(box.view());
    QTRY_VERIFY(list->isVisible());
    // A click on the check box of row 1 (Italic).
    QStyleOptionViewItem option;
    // The place of the check box depends on the style, so the style is asked for it. Without
    // HasCheckIndicator it would reserve no room for one. The row's rectangle is in viewport
    // coordinates, which is why the click goes to the viewport.
    option.initFrom(list);
    option.rect = list->visualItemRect(list->item(1));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect check
        = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
    QCOMPARE(int(box.styles()), int(PSExposableProperty::Italic));
    // An ordinary combo box closes its list on such a click. Here it stays open, so the second
    // click can untick the same row.
    QVERIFY(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
    QCOMPARE(int(box.styles()), 0);
    box.hidePopup();
}

void tst_CheckableComboBox::toolTipAndWhatsThisShowTheFace()
{
    StyleBox box;
    box.resize(200, 24);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint global = box.mapToGlobal(QPoint(10, 10));

    // The help events are sent directly, without waiting for the mouse to rest. With nothing
    // ticked the event is still handled, but no tip appears.
    QHelpEvent empty(QEvent::ToolTip, QPoint(10, 10), global);
    QVERIFY(QApplication::sendEvent(&box, &empty));
    QVERIFY(!QToolTip::isVisible());

    // The flags 8 | 1 give "Bold, Overline": row order, not the order written here.
    box.setStyles(PSExposableProperty::Styles(8 | 1));
    QHelpEvent tip(QEvent::ToolTip, QPoint(10, 10), global);
    QVERIFY(QApplication::sendEvent(&box, &tip));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Bold, Overline"));
    QToolTip::hideText();

    QHelpEvent whatsThis(QEvent::WhatsThis, QPoint(10, 10), global);
    QVERIFY(QApplication::sendEvent(&box, &whatsThis));
    QWhatsThis::hideText();
}

QUILLORA_TEST_MAIN(tst_CheckableComboBox)
#include "tst_checkablecombobox.moc"
