/*
 * Checks ActionRegistry, which finds actions by a unique name and, when a group is given, by group
 * as well. The tests register actions and look them up with action() and group(), and some inspect
 * the two containers directly to see that no stray entry was left. A null action, an unknown name
 * or a null widget must pass without effect.
 */
#include "widgets/menus/actionregistry.h"

#include "support/testprogram.h"

#include <QAction>
#include <QWidget>
#include <QtTest>

class tst_ActionRegistry : public QObject
{
    Q_OBJECT

private slots:
    void nullActionChangesNothing();
    void sameNameReplaces();
    void sameGroupKeepsEveryAction();
    void addActionTo();
};

void tst_ActionRegistry::nullActionChangesNothing()
{
    ActionRegistry registry;
    QAction kept(nullptr);
    registry.registerAction("save", &kept, "files");
    // Registering null under a name in use does not clear it: "save" still finds the first action,
    // and "other" gets no entry at all.
    registry.registerAction("save", nullptr, "files");
    registry.registerAction("other", nullptr, "files");
    QCOMPARE(registry.action("save"), &kept);
    QCOMPARE(registry.action("other"), nullptr);
    QCOMPARE(registry.actionsByName.size(), 1);
    QCOMPARE(registry.group("files"), QList<QAction *>{&kept});
}

void tst_ActionRegistry::sameNameReplaces()
{
    ActionRegistry registry;
    QAction first(nullptr);
    QAction second(nullptr);
    registry.registerAction("page_properties", &first, QString());
    registry.registerAction("page_properties", &second, QString());
    // The later action wins and the name keeps a single entry.
    QCOMPARE(registry.action("page_properties"), &second);
    QCOMPARE(registry.actionsByName.size(), 1);
    // Without a group nothing is grouped.
    QVERIFY(registry.actionsByGroup.isEmpty());
}

void tst_ActionRegistry::sameGroupKeepsEveryAction()
{
    ActionRegistry registry;
    QAction text(nullptr);
    QAction image(nullptr);
    QAction other(nullptr);
    registry.registerAction("TrelmDataRichText", &text, "components_class_v3");
    registry.registerAction("TrelmDataImage", &image, "components_class_v3");
    registry.registerAction("page_properties", &other, "pages");
    const QList<QAction *> components = registry.group("components_class_v3");
    // Size and membership are compared separately, which leaves the order inside a group open.
    QCOMPARE(components.size(), 2);
    QVERIFY(components.contains(&text));
    QVERIFY(components.contains(&image));
    QCOMPARE(registry.group("pages"), QList<QAction *>{&other});
    QVERIFY(registry.group("none").isEmpty());
}

void tst_ActionRegistry::addActionTo()
{
    ActionRegistry registry;
    QAction action(nullptr);
    registry.registerAction("save", &action, QString());
    QWidget widget;
    registry.addActionTo(&widget, "save");
    // Neither an unknown name nor a null widget may add anything, so the widget ends up with the
    // one action from the first call.
    registry.addActionTo(&widget, "missing");
    registry.addActionTo(nullptr, "save");
    QCOMPARE(widget.actions(), QList<QAction *>{&action});
}

QUILLORA_TEST_MAIN(tst_ActionRegistry)
#include "tst_actionregistry.moc"
