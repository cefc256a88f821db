/*
 * Checks MenuGroups, which reserves places in a menu or toolbar so that actions can be added later
 * in whatever order. Groups are declared first, and the order of declaration, or an action given
 * as anchor, fixes where each one stands; addAction() then fills them by name. The resulting
 * layout is compared as one line of text. Calls that are refused must return false, log a warning
 * and leave the menu untouched.
 */
#include "widgets/menus/menugroups.h"
#include "support/testprogram.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QtTest>

namespace {

// The menu as its user reads it: texts, "|" for a separator.
QString layoutOf(const QWidget &widget)
{
    // Separators are actions too, so walking the list of actions shows them in their places.
    QStringList entries;
    for (const QAction *action : widget.actions())
        entries << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return entries.join(QLatin1Char(' '));
}

} // namespace

class tst_MenuGroups : public QObject
{
    Q_OBJECT

private slots:
    void actionsLandInTheirGroupWhateverTheOrderOfFilling_data();
    void actionsLandInTheirGroupWhateverTheOrderOfFilling();
    void groupBeforeAnActionStaysBeforeIt();
    void unknownAndRepeatedGroupsAreRefused();
};

void tst_MenuGroups::actionsLandInTheirGroupWhateverTheOrderOfFilling_data()
{
    // Each add is "group:text", made in that order.
    QTest::addColumn<QStringList>("adds");
    QTest::addColumn<QString>("layout");
    // Only b is declared with a separator before it. That is why "|" stands between 2 and 3 and
    // none between 3 and 4.
    QTest::newRow("in order") << QStringList({"a:1", "a:2", "b:3", "c:4"}) << "1 2 | 3 4";
    QTest::newRow("last group first") << QStringList({"c:4", "b:3", "a:1", "a:2"})
                                      << "1 2 | 3 4";
    QTest::newRow("back to an earlier group")
        << QStringList({"a:1", "c:4", "b:3", "a:2"}) << "1 2 | 3 4";
    // An empty group keeps its separator: the menu collapses it on screen.
    QTest::newRow("middle group empty") << QStringList({"c:4", "a:1"}) << "1 | 4";
}

void tst_MenuGroups::actionsLandInTheirGroupWhateverTheOrderOfFilling()
{
    QFETCH(QStringList, adds);
    QFETCH(QString, layout);
    QMenu menu;
    MenuGroups groups;
    // All groups are declared before an action is added; this order alone decides that a comes
    // before b and b before c.
    QVERIFY(groups.declareGroup("a", &menu, MenuGroups::Separation::None));
    QVERIFY(groups.declareGroup("b", &menu, MenuGroups::Separation::SeparatorBefore));
    QVERIFY(groups.declareGroup("c", &menu, MenuGroups::Separation::None));
    for (const QString &add : adds) {
        // "c:4" gives the group "c" and the text "4".
        const QStringList parts = add.split(':');
        QVERIFY(groups.addAction(parts.at(0), new QAction(parts.at(1), &menu)));
    }
    QCOMPARE(layoutOf(menu), layout);
}

void tst_MenuGroups::groupBeforeAnActionStaysBeforeIt()
{
    QToolBar bar;
    QAction *save = bar.addAction("save");
    QAction *add = bar.addAction("add");
    MenuGroups groups;
    // The anchor keeps the group in front of "add" while it grows: first "save shop add", then
    // "save shop cart add". The group "end" has no anchor and goes behind everything.
    QVERIFY(groups.declareGroup("middle", &bar, MenuGroups::Separation::None, add));
    QVERIFY(groups.declareGroup("end", &bar, MenuGroups::Separation::SeparatorBefore));
    QVERIFY(groups.addAction("end", new QAction("publish", &bar)));
    QVERIFY(groups.addAction("middle", new QAction("shop", &bar)));
    QVERIFY(groups.addAction("middle", new QAction("cart", &bar)));
    QCOMPARE(layoutOf(bar), QStringLiteral("save shop cart add | publish"));
    QCOMPARE(groups.actions("middle").size(), 2);
    QCOMPARE(bar.actions().first(), save);
}

void tst_MenuGroups::unknownAndRepeatedGroupsAreRefused()
{
    QMenu menu;
    MenuGroups groups;
    QVERIFY(groups.declareGroup("a", &menu, MenuGroups::Separation::None));
    // The expected warning has to be announced before the call that logs it, and the test fails if
    // that exact text never appears.
    QTest::ignoreMessage(QtWarningMsg, "Menu group a is declared twice");
    QVERIFY(!groups.declareGroup("a", &menu, MenuGroups::Separation::SeparatorBefore));
    QTest::ignoreMessage(QtWarningMsg, "Menu group b is declared into no menu");
    QVERIFY(!groups.declareGroup("b", nullptr, MenuGroups::Separation::None));
    QAction stray("stray");
    QTest::ignoreMessage(QtWarningMsg, "Menu group z was never declared");
    QVERIFY(!groups.addAction("z", &stray));
    // The refused action was not attached to a widget along the way.
    QVERIFY(stray.associatedWidgets().isEmpty());
    // The refused repetition made no separator.
    QVERIFY(menu.actions().isEmpty());
}

QUILLORA_TEST_MAIN(tst_MenuGroups)
#include "tst_menugroups.moc"
