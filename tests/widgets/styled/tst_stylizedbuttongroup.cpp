/*
 * Checks a container that lines up stylized buttons and keeps three records of them in step: its
 * button list, its layout and an inner QButtonGroup. Adding, inserting, removing or deleting a
 * button must update these records and give the remaining buttons new positions as left, centre,
 * right or single. Button signals come out of the group twice, by pointer and by id. Buttons die
 * with the group or through clear(), while removeButton() and removeAction() hand them back
 * without a parent, so some tests delete buttons themselves.
 */
#include "widgets/styled/stylizedbuttongroup.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include "support/testprogram.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QMenu>
#include <QPointer>
#include <QtTest>

namespace {

// A button of a fixed size hint, whatever its theme and orientation.
class FixedHintButton : public StylizedButtonV2
{
public:
    explicit FixedHintButton(const QSize &hint)
        : mHint(hint)
    {
    }
    // Fixed, so the sums in sizeHint() do not depend on theme images or on the direction of the
    // button.
    QSize sizeHint() const override { return mHint; }

private:
    QSize mHint;
};

// The group positions in list order, so one comparison checks both the order and the styling of
// the ends.
QList<StylizedButtonV2::Style> positions(const StylizedButtonGroup &group)
{
    QList<StylizedButtonV2::Style> styles;
    for (const StylizedButtonV2 *button : group.buttons())
        styles.append(button->groupPosition());
    return styles;
}

// The widgets in layout order. A layout item without a widget gives a null entry, so a stray
// spacer would make the comparison fail.
QList<QWidget *> layoutWidgets(const StylizedButtonGroup &group)
{
    QList<QWidget *> widgets;
    for (int i = 0; i < group.layout()->count(); ++i)
        widgets.append(group.layout()->itemAt(i)->widget());
    return widgets;
}

// QCOMPARE needs the same type on both sides, so the button pointers are converted to match
// layoutWidgets().
QList<QWidget *> asWidgets(const QList<StylizedButtonV2 *> &buttons)
{
    return QList<QWidget *>(buttons.begin(), buttons.end());
}

// Finds the inner QButtonGroup as a child object of the group. Without such a child the result is
// null, and the tests use it unchecked.
QButtonGroup *buttonGroupOf(StylizedButtonGroup &group)
{
    return group.findChild<QButtonGroup *>();
}

} // namespace

using Styles = QList<StylizedButtonV2::Style>;

class tst_StylizedButtonGroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariants, so the pointer type is registered
        // before a test spies on the signals that carry it.
        qRegisterMetaType<StylizedButtonV2 *>();
    }

    void positionsFollowMembership()
    {
        StylizedButtonGroup group;
        QCOMPARE(group.orientation(), 1);
        // Buttons get no parent here; once added, they belong to the group.
        auto *first = new StylizedButtonV2;
        auto *middle = new StylizedButtonV2;
        auto *last = new StylizedButtonV2;
        group.addButtons({first, middle, last});
        QCOMPARE(positions(group),
                 (Styles{StylizedButtonV2::Left, StylizedButtonV2::Center,
                         StylizedButtonV2::Right}));
        QCOMPARE(layoutWidgets(group), asWidgets(group.buttons()));

        // The buttons at the ends change their style as well: after the middle one goes, left and
        // right stay, and after the first one goes, the former right button becomes single.
        group.removeButton(middle);
        QCOMPARE(positions(group), (Styles{StylizedButtonV2::Left, StylizedButtonV2::Right}));
        group.removeButton(first);
        QCOMPARE(positions(group), Styles{StylizedButtonV2::Single});
        QCOMPARE(layoutWidgets(group), QList<QWidget *>{last});
        // Removed buttons are no longer owned by the group, so the test has to delete them. The
        // last button is left to the group.
        delete middle;
        delete first;
    }

    void removedButtonIsHandedBack()
    {
        StylizedButtonGroup group;
        auto *kept = new StylizedButtonV2;
        // Declared after the group and so destroyed before it. If a check fails while the button
        // is still in the group, it is deleted once, not twice.
        std::unique_ptr<StylizedButtonV2> removed(new StylizedButtonV2);
        group.addButtons({kept, removed.get()});
        group.show();
        // Visible first, so that the later check shows that the removal hid the button.
        QVERIFY(removed->isVisible());

        group.removeButton(removed.get());
        QCOMPARE(group.count(), 1);
        QCOMPARE(removed->parent(), nullptr);
        QVERIFY(!removed->isVisible());
        // Removal leaves this dynamic property set to false on the button.
        QCOMPARE(removed->property("SAFE_TO_REPARENT"), QVariant(false));
        // -1 is the answer for a button that is not in the group.
        QCOMPARE(group.id(removed.get()), -1);
        QCOMPARE(buttonGroupOf(group)->buttons().size(), 1);

        QSignalSpy clicked(&group, qOverload<int>(&StylizedButtonGroup::buttonClicked));
        // click() also works on a hidden button, so a count of 0 means that the group no longer
        // forwards its signals.
        removed->click();
        QCOMPARE(clicked.count(), 0);

        // Removing it again, or a stranger, changes nothing.
        group.removeButton(removed.get());
        group.removeButton(nullptr);
        QCOMPARE(group.count(), 1);
    }

    // Neither a second add, an insert of a known button nor a null pointer may add an entry. The
    // list, the layout and the QButtonGroup are counted separately because a duplicate could slip
    // into just one of them.
    void addingTwiceKeepsOneEntry()
    {
        StylizedButtonGroup group;
        auto *button = new StylizedButtonV2;
        group.addButton(button);
        group.addButton(button);
        group.insertButton(0, button);
        group.addButton(nullptr);
        QCOMPARE(group.count(), 1);
        QCOMPARE(group.layout()->count(), 1);
        QCOMPARE(buttonGroupOf(group)->buttons().size(), 1);
        QCOMPARE(button->groupPosition(), StylizedButtonV2::Single);
    }

    // The group starts with two buttons, so valid places are 0 to 2. Index -5 is raised to 0 and
    // 99 is lowered to 2, the end.
    void insertIndexKeptInRange_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("position");
        QTest::newRow("before all") << 0 << 0;
        QTest::newRow("between") << 1 << 1;
        QTest::newRow("negative") << -5 << 0;
        QTest::newRow("past the end") << 99 << 2;
    }

    void insertIndexKeptInRange()
    {
        QFETCH(int, index);
        QFETCH(int, position);

        StylizedButtonGroup group;
        group.addButtons({new StylizedButtonV2, new StylizedButtonV2});
        auto *inserted = new StylizedButtonV2;
        group.insertButton(index, inserted);
        QCOMPARE(group.buttons().indexOf(inserted), position);
        // The clamped index must reach the layout too, or the visible order would differ from the
        // list.
        QCOMPARE(layoutWidgets(group), asWidgets(group.buttons()));
    }

    void clicksReportedByButtonAndId()
    {
        StylizedButtonGroup group;
        auto *first = new StylizedButtonV2;
        auto *second = new StylizedButtonV2;
        group.addButtons({first, second});
        // Only the second button gets an id of its own; the first shows what happens without one.
        group.setId(second, 7);
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));

        // The signals are overloaded for int and pointer, so each spy has to name its overload.
        QSignalSpy clickedId(&group, qOverload<int>(&StylizedButtonGroup::buttonClicked));
        QSignalSpy clickedButton(&group,
                                 qOverload<StylizedButtonV2 *>(&StylizedButtonGroup::buttonClicked));
        QSignalSpy pressedId(&group, qOverload<int>(&StylizedButtonGroup::buttonPressed));
        QSignalSpy pressedButton(&group,
                                 qOverload<StylizedButtonV2 *>(&StylizedButtonGroup::buttonPressed));
        QSignalSpy releasedId(&group, qOverload<int>(&StylizedButtonGroup::buttonReleased));
        QSignalSpy releasedButton(
            &group, qOverload<StylizedButtonV2 *>(&StylizedButtonGroup::buttonReleased));

        // One mouse click is a press and a release, so each of the six spies must record exactly
        // one signal.
        QTest::mouseClick(second, Qt::LeftButton);
        // QSignalSpy cannot be copied, so the loop goes over pointers.
        for (QSignalSpy *spy : {&clickedId, &pressedId, &releasedId}) {
            QCOMPARE(spy->count(), 1);
            QCOMPARE(spy->first().first().toInt(), 7);
        }
        for (QSignalSpy *spy : {&clickedButton, &pressedButton, &releasedButton}) {
            QCOMPARE(spy->count(), 1);
            QCOMPARE(spy->first().first().value<StylizedButtonV2 *>(), second);
        }
        QCOMPARE(group.button(7), second);
        // The group passes on the id chosen by QButtonGroup. Automatic ids are negative and start
        // below -1, which keeps -1 free for "not found".
        QCOMPARE(group.id(first), buttonGroupOf(group)->id(first));
        QVERIFY(group.id(first) < 0); // an automatic id
    }

    void exclusiveChecking()
    {
        StylizedButtonGroup group;
        // A QButtonGroup is exclusive by default, but this group is not until asked.
        QVERIFY(!group.exclusive());
        auto *first = new StylizedButtonV2;
        auto *second = new StylizedButtonV2;
        // Without this the setChecked() calls below would do nothing.
        first->setCheckable(true);
        second->setCheckable(true);
        group.addButtons({first, second});
        group.setExclusive(true);
        first->setChecked(true);
        second->setChecked(true);
        QVERIFY(!first->isChecked());
        QCOMPARE(group.checkedButton(), second);
        QCOMPARE(group.checkedId(), group.id(second));
    }

    // Hints add up along the direction and the largest counts across it. For 30 by 22 and 40 by 22
    // this gives 30 + 40 = 70 by 22 in a row, and 40 by 22 + 22 = 44 in a column.
    void sizeHint_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("hint");
        QTest::newRow("horizontal") << 1 << QSize(70, 22);
        QTest::newRow("vertical") << 2 << QSize(40, 44);
    }

    void sizeHint()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, hint);

        StylizedButtonGroup group(nullptr, orientation);
        // An empty group reports a real size of zero, not an invalid one.
        QCOMPARE(group.sizeHint(), QSize(0, 0));
        group.addButtons({new FixedHintButton(QSize(30, 22)), new FixedHintButton(QSize(40, 22))});
        QCOMPARE(group.orientation(), orientation);
        QCOMPARE(group.sizeHint(), hint);
        QCOMPARE(group.minimumSizeHint(), hint);
        // The integers match Qt::Orientation, 1 for horizontal and 2 for vertical, and the group
        // passes its direction on to its buttons.
        for (const StylizedButtonV2 *button : group.buttons())
            QCOMPARE(int(button->orientation()), orientation);
    }

    void orientationChangeRestyles()
    {
        StylizedButtonGroup group;
        group.addButtons({new StylizedButtonV2, new StylizedButtonV2});
        group.setOrientation(2);
        QCOMPARE(group.buttonAt(0)->orientation(), Qt::Vertical);
        // The default left image hint turned on its side, so the buttons were restyled along with
        // the layout.
        QCOMPARE(group.buttonAt(0)->sizeHint(), QSize(17, 32));
        group.setOrientation(3); // not an orientation: the direction stays
        QCOMPARE(group.orientation(), 2);
        // Index 5 is past the end and -1 before the start; both give null instead of reaching
        // outside the list.
        QCOMPARE(group.buttonAt(5), nullptr);
        QCOMPARE(group.buttonAt(-1), nullptr);
    }

    void buttonDeletedFromOutside()
    {
        // On the heap, so that the test can choose when the group dies, with a button still in it.
        auto *group = new StylizedButtonGroup;
        QList<StylizedButtonV2 *> buttons;
        for (int i = 0; i < 3; ++i)
            buttons.append(new StylizedButtonV2);
        group->addButtons(buttons);

        // takeAt() drops the pointer from the local list while the button is deleted, so the list
        // stays the expected content. The group has to notice the deletion by itself and clear the
        // button from its records.
        delete buttons.takeAt(1);
        QCOMPARE(group->buttons(), buttons);
        QCOMPARE(layoutWidgets(*group), asWidgets(buttons));
        QCOMPARE(buttonGroupOf(*group)->buttons().size(), 2);
        QCOMPARE(positions(*group), (Styles{StylizedButtonV2::Left, StylizedButtonV2::Right}));

        delete buttons.takeFirst();
        QCOMPARE(positions(*group), Styles{StylizedButtonV2::Single});
        // The remaining button dies with the group, which no longer listens.
        delete group;
    }

    void clearDeletesEveryButton()
    {
        StylizedButtonGroup group;
        // A QPointer turns null when its object is destroyed, so it can be asked after the
        // deletion.
        QList<QPointer<StylizedButtonV2>> watched;
        for (int i = 0; i < 4; ++i) {
            auto *button = new StylizedButtonV2;
            watched.append(button);
            group.addButton(button);
        }
        // The checks follow with no event loop in between, so the buttons must be deleted at once
        // and not through deleteLater(). Unlike removeButton(), nothing is handed back.
        group.clear();
        QCOMPARE(group.count(), 0);
        QCOMPARE(group.layout()->count(), 0);
        for (const auto &button : watched)
            QVERIFY(button.isNull());
    }

    void themeHandedToNewButtons()
    {
        const QString gray = QStringLiteral(":/button-themes/gray");
        StylizedButtonGroup group;
        auto *before = new StylizedButtonV2;
        group.addButton(before);
        // The theme applies to buttons added from now on; those already in the group keep theirs.
        group.setThemePath(gray);
        QCOMPARE(group.themePath(), gray);
        auto *after = new StylizedButtonV2;
        group.addButton(after);
        QCOMPARE(before->themePath(), QStringLiteral(":/StylizedButtonV2"));
        QCOMPARE(after->themePath(), gray);
        QCOMPARE(after->sizeHint(), QSize(26, 22)); // the gray right image

        QAction action(QStringLiteral("Act"));
        // Buttons made from an action take the theme of the group as well.
        QCOMPARE(group.addAction(&action)->themePath(), gray);
    }

    void buttonsFromActions()
    {
        // Declared first and so destroyed last, after the actions and the menu that its buttons
        // refer to.
        StylizedButtonGroup group;
        QAction plain(QStringLiteral("Plain"));
        QMenu menu;
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        QAction withMenu(QIcon(pixmap), QStringLiteral("More"));
        withMenu.setToolTip(QStringLiteral("More things"));
        withMenu.setWhatsThis(QStringLiteral("Opens more things"));
        withMenu.setMenu(&menu);

        const QList<StylizedButtonV2 *> made = group.addActions({&plain, &withMenu});
        QCOMPARE(made.size(), 2);
        QCOMPARE(group.buttons(), made);
        QCOMPARE(made.at(0)->parent(), &group);
        // A plain action becomes the default action, so the button follows later changes such as
        // the new text below.
        QCOMPARE(made.at(0)->defaultAction(), &plain);
        plain.setText(QStringLiteral("Renamed"));
        QCOMPARE(made.at(0)->text(), QStringLiteral("Renamed"));

        StylizedButtonV2 *menuButton = made.at(1);
        // An action with a menu is treated differently: the button takes over its menu, text, icon
        // and help texts but has no default action.
        QCOMPARE(menuButton->defaultAction(), nullptr);
        QCOMPARE(menuButton->menu(), &menu);
        QCOMPARE(menuButton->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(menuButton->text(), QStringLiteral("More"));
        QCOMPARE(menuButton->toolTip(), QStringLiteral("More things"));
        QCOMPARE(menuButton->whatsThis(), QStringLiteral("Opens more things"));
        // Equal cache keys mean the same icon data, not just a similar picture.
        QCOMPARE(menuButton->icon().cacheKey(), withMenu.icon().cacheKey());

        QAction front(QStringLiteral("Front"));
        StylizedButtonV2 *frontButton = group.insertAction(0, &front);
        QCOMPARE(group.buttonAt(0), frontButton);

        // A menu button has no default action, so removing by action
        // never finds it.
        group.removeAction(&withMenu);
        group.removeAction(nullptr);
        // Two buttons from addActions() and one from insertAction(): the two calls above removed
        // nothing.
        QCOMPARE(group.count(), 3);
        StylizedButtonV2 *plainButton = made.at(0);
        group.removeAction(&plain);
        QCOMPARE(group.count(), 2);
        // Removal by action also hands the button back without a parent, so it is deleted here.
        QCOMPARE(plainButton->parent(), nullptr);
        delete plainButton;
    }

    void alignment()
    {
        StylizedButtonGroup group;
        group.setAlignment(Qt::AlignRight);
        QCOMPARE(group.alignment(), Qt::AlignRight);
        // The alignment must reach the layout, which is what places the buttons.
        QCOMPARE(group.layout()->alignment(), Qt::AlignRight);
    }
};

QUILLORA_TEST_MAIN(tst_StylizedButtonGroup)
#include "tst_stylizedbuttongroup.moc"
