/*
 * Checks how a bar of joined buttons keeps position flags, layout and size hint in step as buttons
 * come and go. The tests put real StylizedButton objects under a StylizedGroupButton and read the
 * results back from the buttons, the bar and its QBoxLayout. The buttons are children of the bar
 * but join its layout only through addButton(). Where the trailing stretch is on, it is a layout
 * item of its own, so item counts are one above the number of buttons.
 */
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include "support/testprogram.h"

#include <QBoxLayout>
#include <QtTest>

namespace {

// Reads the flags in list order, which the callers keep equal to the order in the bar. 1 marks the
// first button and 2 the last, so a lone button has 1 + 2 = 3 and a middle one 0.
QList<int> groupFlags(const QList<StylizedButton *> &buttons)
{
    QList<int> flags;
    for (const StylizedButton *button : buttons)
        flags.append(button->groupFlags());
    return flags;
}

// Null if the bar has no layout or one that is not a QBoxLayout. newBar() checks for that; the
// other tests use the result directly.
QBoxLayout *layoutOf(StylizedGroupButton &bar)
{
    return qobject_cast<QBoxLayout *>(bar.layout());
}

} // namespace

class tst_StylizedGroupButton : public QObject
{
    Q_OBJECT

private slots:
    void newBar()
    {
        StylizedGroupButton bar;
        QCOMPARE(bar.orientation(), Qt::Horizontal);
        QVERIFY(bar.trailingStretch());
        QBoxLayout *layout = layoutOf(bar);
        QVERIFY(layout);
        QCOMPARE(layout->count(), 1);
        QVERIFY(layout->itemAt(0)->spacerItem());
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->contentsMargins(), QMargins());
        QCOMPARE(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(bar.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    }

    void flagsFollowPositions_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("flags");
        QTest::newRow("one") << 1 << QList<int>{3};
        QTest::newRow("two") << 2 << QList<int>{1, 2};
        QTest::newRow("three") << 3 << QList<int>{1, 0, 2};
    }

    void flagsFollowPositions()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, flags);

        StylizedGroupButton bar;
        QList<StylizedButton *> buttons;
        for (int i = 0; i < count; ++i) {
            buttons.append(new StylizedButton(&bar));
            bar.addButton(buttons.last());
        }
        QCOMPARE(groupFlags(buttons), flags);
        // The bar may not shrink below its hint, so all three sizes agree. Three buttons give 27 +
        // 26 * 2 = 79 by 23.
        QCOMPARE(bar.minimumSize(), bar.sizeHint());
        QCOMPARE(bar.minimumSizeHint(), bar.sizeHint());
        // 28 for a lone button, 27 + 26 * (n - 1) otherwise.
        QCOMPARE(bar.sizeHint(), QSize(count == 1 ? 28 : 27 + 26 * (count - 1), 23));
    }

    void destroyedButtonsLeave_data()
    {
        QTest::addColumn<int>("destroyed");
        QTest::addColumn<QList<int>>("flags");
        QTest::newRow("middle") << 1 << QList<int>{1, 2};
        QTest::newRow("first") << 0 << QList<int>{1, 2};
        QTest::newRow("last") << 2 << QList<int>{1, 2};
    }

    void destroyedButtonsLeave()
    {
        QFETCH(int, destroyed);
        QFETCH(QList<int>, flags);

        StylizedGroupButton bar;
        QList<StylizedButton *> buttons;
        for (int i = 0; i < 3; ++i) {
            buttons.append(new StylizedButton(&bar));
            bar.addButton(buttons.last());
        }
        // takeAt() drops the pointer from the list before the button is deleted, so groupFlags()
        // below never reads a dead button. The bar gets no removeButton() call and has to notice
        // the destruction itself.
        delete buttons.takeAt(destroyed);
        QCOMPARE(groupFlags(buttons), flags);
        QCOMPARE(layoutOf(bar)->count(), 3); // two buttons and the stretch
        QCOMPARE(layoutOf(bar)->indexOf(buttons.at(0)), 0);
        QCOMPARE(layoutOf(bar)->indexOf(buttons.at(1)), 1);
        QCOMPARE(bar.minimumSize(), QSize(27 + 26, 23));
    }

    void removeLeavesButtonAsItWas()
    {
        StylizedGroupButton bar;
        auto *first = new StylizedButton(&bar);
        auto *second = new StylizedButton(&bar);
        bar.addButton(first);
        bar.addButton(second);
        // Removal only takes the button out of the layout: it stays a child of the bar and keeps
        // its old flag 2, while the button left behind turns from 1 into 3.
        bar.removeButton(second);
        QCOMPARE(first->groupFlags(), 3);
        QCOMPARE(second->groupFlags(), 2);
        QCOMPARE(second->parent(), &bar);
        QCOMPARE(layoutOf(bar)->indexOf(second), -1);
    }

    void addingTwiceIsIgnored()
    {
        StylizedGroupButton bar;
        auto *button = new StylizedButton(&bar);
        bar.addButton(button);
        bar.addButton(button);
        QCOMPARE(layoutOf(bar)->count(), 2);
        QCOMPARE(button->groupFlags(), 3);
    }

    void verticalBar()
    {
        StylizedGroupButton bar(nullptr, Qt::Vertical);
        auto *first = new StylizedButton(&bar);
        auto *second = new StylizedButton(&bar);
        bar.addButton(first);
        bar.addButton(second);
        QCOMPARE(bar.orientation(), Qt::Vertical);
        QCOMPARE(layoutOf(bar)->direction(), QBoxLayout::TopToBottom);
        QCOMPARE(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        QCOMPARE(bar.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        // The buttons hold the orientation as a number, 2 for vertical and 1 for horizontal, and
        // follow the bar when it changes. The bar's hint swaps its sides with it: 23 by 53 becomes
        // 53 by 23.
        QCOMPARE(first->orientation(), 2);
        QCOMPARE(second->orientation(), 2);
        QCOMPARE(bar.sizeHint(), QSize(23, 27 + 26));

        bar.setOrientation(Qt::Horizontal);
        QCOMPARE(first->orientation(), 1);
        QCOMPARE(bar.sizeHint(), QSize(27 + 26, 23));

        // Not an orientation: nothing changes but the restyle.
        bar.setOrientation(Qt::Orientation(0));
        QCOMPARE(bar.orientation(), Qt::Horizontal);
        QCOMPARE(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    }

    void stretchPlacement()
    {
        StylizedGroupButton bar;
        // The stretch is on from the start, so asking for it again must not add a second one.
        bar.setTrailingStretch(true);
        QCOMPARE(layoutOf(bar)->count(), 1);

        auto *first = new StylizedButton(&bar);
        auto *second = new StylizedButton(&bar);
        bar.addButton(first);
        bar.addButton(second);
        QCOMPARE(layoutOf(bar)->indexOf(second), 1);
        QVERIFY(layoutOf(bar)->itemAt(2)->spacerItem());

        bar.setTrailingStretch(false);
        QCOMPARE(layoutOf(bar)->count(), 2);
        auto *third = new StylizedButton(&bar);
        bar.addButton(third);
        QCOMPARE(layoutOf(bar)->indexOf(third), 2);
        QCOMPARE(layoutOf(bar)->count(), 3);
        QCOMPARE(third->groupFlags(), 2);
    }

    // There is nothing to compare here: the test passes if the teardown runs through.
    void barDestroyedWithButtons()
    {
        auto *bar = new StylizedGroupButton;
        for (int i = 0; i < 3; ++i)
            bar->addButton(new StylizedButton(bar));
        delete bar; // the buttons die after the bar's own part
    }
};

QUILLORA_TEST_MAIN(tst_StylizedGroupButton)
#include "tst_stylizedgroupbutton.moc"
