/*
 * Tests a group of alignment buttons of which one is on at a time, and the signals it sends when
 * the alignment changes. The alignment can be set as a Qt flag, as an int, or by clicking, and the
 * three ways lead to the same reports. Setting the value already in force is silent, whereas
 * clicking the button already on reports again. The buttons are reached through their tool tips,
 * and the expected numbers are those of the Qt flags: left 1, right 2, centre 4, justify 8.
 */
#include "widgets/editors/grouptextalignmentbuttonwidget.h"

#include "support/testprogram.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Tool tips are compared exactly, in the untranslated English the group shows without a
// translator. Returns null if no button matches.
QAbstractButton *buttonWithToolTip(GroupTextAlignmentButtonWidget &group, const QString &tip)
{
    const QList<QAbstractButton *> buttons = group.findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->toolTip() == tip)
            return button;
    }
    return nullptr;
}

} // namespace

class tst_GroupTextAlignmentButtonWidget : public QObject
{
    Q_OBJECT

private slots:
    void startsOnLeftWithJustifyHidden();
    void setAlignmentReports_data();
    void setAlignmentReports();
    void clickingTheButtonOnReportsAgain();
    void valueNamingNoButtonIsIgnored();
    void minimumSizeCountsVisibleButtons();
};

void tst_GroupTextAlignmentButtonWidget::startsOnLeftWithJustifyHidden()
{
    GroupTextAlignmentButtonWidget group;
    QCOMPARE(group.alignment(), Qt::Alignment(Qt::AlignLeft));
    QAbstractButton *left = buttonWithToolTip(group, QStringLiteral("Left"));
    QAbstractButton *justify = buttonWithToolTip(group, QStringLiteral("Justify"));
    QVERIFY(left && justify);
    QVERIFY(left->isChecked());
    // isHidden() asks whether the button itself was hidden; isVisible() would be false for all of
    // them, as the group is never shown.
    QVERIFY(justify->isHidden());
    QCOMPARE(left->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));

    group.setButtonEnabled(Qt::AlignJustify, true);
    QVERIFY(!justify->isHidden());
    group.setButtonEnabled(Qt::AlignJustify, false);
    QVERIFY(justify->isHidden());
}

void tst_GroupTextAlignmentButtonWidget::setAlignmentReports_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("given");
    QTest::addColumn<bool>("asInt");
    // -1 means that no signal is expected.
    QTest::addColumn<int>("reported");

    const int right = Qt::AlignRight;
    const int absoluteRight = Qt::AlignRight | Qt::AlignAbsolute;
    // The absolute flag is dropped on the way: 2 | 16 goes in and 2 is reported.
    QTest::newRow("right plus absolute") << 1 << absoluteRight << false << right;
    QTest::newRow("centre as int") << 1 << int(Qt::AlignHCenter) << true << 4;
    // A hidden button can still be chosen from code.
    QTest::newRow("justify, hidden") << 1 << int(Qt::AlignJustify) << false << 8;
    // 0 and -1 both stand for left. From right or centre that is a change and reported as 1; on
    // left, two rows further down, it is none.
    QTest::newRow("0 from right is left") << right << 0 << true << 1;
    QTest::newRow("-1 from centre is left") << 4 << -1 << true << 1;
    QTest::newRow("0 on left: nothing") << 1 << 0 << true << -1;
    QTest::newRow("-1 on left: nothing") << 1 << -1 << true << -1;
    QTest::newRow("same alignment: nothing") << right << right << false << -1;
}

void tst_GroupTextAlignmentButtonWidget::setAlignmentReports()
{
    QFETCH(int, start);
    QFETCH(int, given);
    QFETCH(bool, asInt);
    QFETCH(int, reported);

    GroupTextAlignmentButtonWidget group;
    // Set before anything is connected, so reaching the start value leaves no trace in the list.
    group.setAlignment(Qt::Alignment(start));
    QCOMPARE(int(group.alignment()), start);

    // One list for the three signals, because their order matters and separate spies would not
    // show it.
    QList<QString> order;
    Qt::Alignment reportedAlignment;
    connect(&group, &GroupTextAlignmentButtonWidget::alignmentChanged, this,
            [&order, &reportedAlignment](Qt::Alignment alignment) {
                order << QStringLiteral("alignment");
                reportedAlignment = alignment;
            });
    // valueChanged exists with and without an int, so the overload has to be named.
    connect(&group, qOverload<int>(&GroupTextAlignmentButtonWidget::valueChanged), this,
            [&order](int) { order << QStringLiteral("int"); });
    connect(&group, qOverload<>(&GroupTextAlignmentButtonWidget::valueChanged), this,
            [&order] { order << QStringLiteral("notice"); });
    QSignalSpy intSpy(&group, qOverload<int>(&GroupTextAlignmentButtonWidget::valueChanged));

    if (asInt)
        group.setValue(given);
    else
        group.setAlignment(Qt::Alignment(given));

    // A silent call must also leave the alignment where it was.
    if (reported == -1) {
        QVERIFY(order.isEmpty());
        QCOMPARE(int(group.alignment()), start);
        return;
    }
    // A change sends each signal once: first the flag, then the int, then the notice without a
    // value.
    QCOMPARE(order, (QList<QString>{QStringLiteral("alignment"), QStringLiteral("int"),
                                    QStringLiteral("notice")}));
    QCOMPARE(reportedAlignment, Qt::Alignment(reported));
    QCOMPARE(intSpy.at(0).at(0).toInt(), reported);
    QCOMPARE(int(group.alignment()), reported);
}

void tst_GroupTextAlignmentButtonWidget::clickingTheButtonOnReportsAgain()
{
    GroupTextAlignmentButtonWidget group;
    group.show();
    QSignalSpy intSpy(&group, qOverload<int>(&GroupTextAlignmentButtonWidget::valueChanged));
    QAbstractButton *left = buttonWithToolTip(group, QStringLiteral("Left"));
    // Left is on from the start, so neither click changes anything, yet both are reported and the
    // button does not switch off.
    QTest::mouseClick(left, Qt::LeftButton);
    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(intSpy.count(), 2);
    QCOMPARE(intSpy.at(1).at(0).toInt(), int(Qt::AlignLeft));
    QVERIFY(left->isChecked());

    QAbstractButton *right = buttonWithToolTip(group, QStringLiteral("Right"));
    QTest::mouseClick(right, Qt::LeftButton);
    QCOMPARE(intSpy.count(), 3);
    QCOMPARE(intSpy.at(2).at(0).toInt(), int(Qt::AlignRight));
    QVERIFY(!left->isChecked());
}

void tst_GroupTextAlignmentButtonWidget::valueNamingNoButtonIsIgnored()
{
    GroupTextAlignmentButtonWidget group;
    group.setAlignment(Qt::AlignRight);
    QSignalSpy intSpy(&group, qOverload<int>(&GroupTextAlignmentButtonWidget::valueChanged));
    // A vertical flag belongs to no button, and left with right makes 3, which matches none
    // exactly. Both leave right in force and send nothing.
    group.setAlignment(Qt::AlignVCenter);
    group.setValue(Qt::AlignLeft | Qt::AlignRight);
    QCOMPARE(intSpy.count(), 0);
    QCOMPARE(group.alignment(), Qt::Alignment(Qt::AlignRight));
}

void tst_GroupTextAlignmentButtonWidget::minimumSizeCountsVisibleButtons()
{
    GroupTextAlignmentButtonWidget group;
    const QList<QAbstractButton *> buttons = group.findChildren<QAbstractButton *>();
    QCOMPARE(buttons.size(), 4);
    for (QAbstractButton *button : buttons)
        button->setMinimumSize(24, 22);
    // Three buttons of 24 and two gaps of 1 make 74; justify is hidden and takes no room.
    QCOMPARE(group.minimumSizeHint(), QSize(74, 22));

    group.setButtonEnabled(Qt::AlignJustify);
    // The fourth button adds 24 and one more gap: 4 * 24 + 3 = 99.
    QCOMPARE(group.minimumSizeHint(), QSize(99, 22));

    for (QAbstractButton *button : buttons)
        button->hide();
    // With no button left to measure the hint is an invalid size, not an empty one.
    QCOMPARE(group.minimumSizeHint(), QSize(-1, -1));
}

QUILLORA_TEST_MAIN(tst_GroupTextAlignmentButtonWidget)
#include "tst_grouptextalignmentbuttonwidget.moc"
