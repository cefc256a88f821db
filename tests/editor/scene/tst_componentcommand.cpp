/*
 * Drives a WysiwygScene holding two buttons through its undo stack and checks what the commands
 * record, merge, select and announce. Changes go in through the scene's push methods or as
 * commands put on the stack directly; the tests then step back and forward and read positions,
 * captions and ids. Since init builds a new scene for each test and data row, ids are predictable:
 * A is Button0 and B is Button1. Captions serve as the visible part of a property dump, and tests
 * of merging turn the event loop by hand to separate one user action from the next.
 */
#include "editor/scene/componentgeometrycommand.h"
#include "editor/scene/componentinsertcommand.h"
#include "editor/scene/componentinsertgroupcommand.h"
#include "editor/scene/componentpropertycommand.h"
#include "editor/scene/componentremovecommand.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/scenetestkinds.h"
#include "widgets/styled/oveventfilter.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString Button = QStringLiteral("TestsDataButton");

// Keeps the order of the items, because the push methods pair components and geometries by
// position.
QList<WysiwygComponentGeometricData> geometriesOf(const QList<WysiwygComponent *> &items)
{
    QList<WysiwygComponentGeometricData> geometries;
    for (const WysiwygComponent *item : items)
        geometries.append(item->geometry());
    return geometries;
}

// Starts from where the items stand at the time of the call and changes copies only. Repeated
// calls with a push between them therefore add up: two steps of {10, 0} from x 0 lead to 10, then
// 20.
QList<WysiwygComponentGeometricData> movedBy(const QList<WysiwygComponent *> &items, QPoint offset)
{
    QList<WysiwygComponentGeometricData> geometries = geometriesOf(items);
    for (WysiwygComponentGeometricData &geometry : geometries)
        geometry.pos += offset;
    return geometries;
}

// Position and z come from the item as it is now, so a push of the result changes nothing but the
// size.
WysiwygComponentGeometricData resized(const WysiwygComponent *item, QSize size)
{
    WysiwygComponentGeometricData geometry = item->geometry();
    geometry.size = size;
    return geometry;
}

// Sorted, so that tests compare which components are selected and not the order in which the scene
// lists them.
QStringList selectedCaptions(const WysiwygScene &scene)
{
    QStringList captions;
    const QList<WysiwygComponent *> selected = scene.selectedComponents();
    for (const WysiwygComponent *item : selected)
        captions.append(captionOf(item));
    captions.sort();
    return captions;
}

} // namespace

// Each test starts with A at (0, 0) with z 0 and B at (200, 0) with z 4, both 100 by 50, and with
// an empty undo stack.
class tst_ComponentCommand : public QObject
{
    Q_OBJECT

private:
    // Creates the component directly in the scene, without an undo step, and looks the item up by
    // the id that createComponent returns. The stack counts in the tests rely on this leaving the
    // stack untouched.
    WysiwygComponent *add(const QString &caption, QPoint pos = {}, int z = 0)
    {
        return m_scene->componentById(
            m_scene->createComponent(Button, buttonDump(caption, pos, {100, 50}, z), true, QString(), false));
    }

    std::unique_ptr<WysiwygScene> m_scene;
    // Borrowed from the scene. Once a component has been removed its pointer must not be used
    // again, even after an undo, which makes a new item under the old id; look it up with
    // componentById instead.
    WysiwygComponent *m_a = nullptr;
    WysiwygComponent *m_b = nullptr;

private slots:
    void init()
    {
        m_scene = std::make_unique<WysiwygScene>();
        m_a = add(QStringLiteral("A"), {0, 0}, 0);
        m_b = add(QStringLiteral("B"), {200, 0}, 4);
    }

    // Runs after a failed test too. The component pointers are stale from here until init sets
    // them again.
    void cleanup() { m_scene.reset(); }

    // The count includes repeats while the list in brackets names each element once, so "A B A"
    // gives 3 elements but (A,B). The list stops at four names and ends in dots as soon as it has
    // four.
    void elementsText_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("expected");

        const auto names = [](const char *text) {
            return QString::fromLatin1(text).split(' ', Qt::SkipEmptyParts);
        };
        // A single name stands alone, without count or brackets.
        QTest::newRow("one") << names("A") << QStringLiteral("A");
        QTest::newRow("repeats") << names("A B A") << QStringLiteral("3 elements (A,B)");
        QTest::newRow("three") << names("A B C") << QStringLiteral("3 elements (A,B,C)");
        QTest::newRow("four") << names("A B C D") << QStringLiteral("4 elements (A,B,C,D...)");
        QTest::newRow("five") << names("A B C D E") << QStringLiteral("5 elements (A,B,C,D...)");
        QTest::newRow("none") << QStringList() << QStringLiteral("0 elements ()");
        QTest::newRow("case counts") << names("a A") << QStringLiteral("2 elements (a,A)");
        // Names that look like QString::arg markers must come through as they are; filling the
        // text in with one arg call after another would replace the %1 inside a name.
        QTest::newRow("placeholder in a name") << names("%1 %2") << QStringLiteral("2 elements (%1,%2)");
    }

    void elementsText()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, expected);
        QCOMPARE(ComponentCommand::elementsText(names), expected);
    }

    void geometryTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");

        QTest::newRow("move") << QStringLiteral("move") << QStringLiteral("Move 2 elements (A,B)");
        QTest::newRow("resize") << QStringLiteral("resize") << QStringLiteral("Resize 2 elements (A,B)");
        QTest::newRow("z_index") << QStringLiteral("z_index") << QStringLiteral("Change z index");
        // A kind without wording of its own opens the text as it stands.
        QTest::newRow("rotation") << QStringLiteral("rotation") << QStringLiteral("rotation 2 elements (A,B)");
        QTest::newRow("case matters") << QStringLiteral("Move") << QStringLiteral("Move 2 elements (A,B)");
    }

    void geometryTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        const QList<WysiwygComponent *> both{m_a, m_b};
        // The kind alone picks the text: each row pushes the same shift of one pixel, even for
        // "z_index".
        m_scene->pushGeometryCommand(both, kind, movedBy(both, {1, 0}), false);
        QCOMPARE(m_scene->undoStack()->undoText(), expected);
    }

    // Each size is counted from the starting size, so the last push asks for 120 by 70 whatever
    // happened before. The merged step keeps the old size of the first push and the new size of
    // the last, which is why one undo returns to 100 by 50.
    void resizeStepsMergeIntoOne()
    {
        const QSize before = m_a->geometry().size;
        for (int step = 1; step <= 20; ++step)
            m_scene->pushResizeCommand(m_a, resized(m_a, before + QSize(step, step)), false);
        QCOMPARE(m_scene->undoStack()->count(), 1);
        QCOMPARE(m_a->geometry().size, before + QSize(20, 20));

        m_scene->undoStack()->undo();
        QCOMPARE(m_a->geometry().size, before);
        // The item and its component data each hold a geometry, and both must follow an undo or
        // redo.
        QCOMPARE(m_a->componentData()->geometry.size, before);
        m_scene->undoStack()->redo();
        QCOMPARE(m_a->componentData()->geometry.size, before + QSize(20, 20));
    }

    // Unlike resizing, each move is a step of its own. movedBy reads the current position every
    // time, so five pushes end at x 50 and one undo goes back to 40.
    void movesStaySeparate()
    {
        for (int step = 1; step <= 5; ++step)
            m_scene->pushMoveCommand({m_a}, movedBy({m_a}, {10, 0}), false);
        QCOMPARE(m_scene->undoStack()->count(), 5);
        QCOMPARE(m_a->pos(), QPointF(50, 0));
        m_scene->undoStack()->undo();
        QCOMPARE(m_a->pos(), QPointF(40, 0));
    }

    // A second push joins the first only if it has the same kind and the same ids in the same
    // order; a difference in one of these leaves two steps.
    void mergingNeedsTheSameIdsInOrderAndKind_data()
    {
        QTest::addColumn<QString>("secondKind");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("steps");

        QTest::newRow("same") << QStringLiteral("resize") << false << 1;
        QTest::newRow("other order") << QStringLiteral("resize") << true << 2;
        QTest::newRow("other kind") << QStringLiteral("rotation") << false << 2;
        QTest::newRow("z order") << QStringLiteral("z_index") << false << 2;
    }

    void mergingNeedsTheSameIdsInOrderAndKind()
    {
        QFETCH(QString, secondKind);
        QFETCH(bool, reversed);
        QFETCH(int, steps);

        const QList<WysiwygComponent *> ab{m_a, m_b};
        m_scene->pushGeometryCommand(ab, QStringLiteral("resize"), movedBy(ab, {1, 1}), false);
        const QList<WysiwygComponent *> second = reversed ? QList<WysiwygComponent *>{m_b, m_a} : ab;
        // The geometries are built from the list in its own order, so in the reversed row each
        // component still gets its own geometry and just the order of the ids differs.
        m_scene->pushGeometryCommand(second, secondKind, movedBy(second, {1, 1}), false);
        QCOMPARE(m_scene->undoStack()->count(), steps);
    }

    // The z value goes from 0 to 8 to 12 in one step, so the undo must reach 0 and not stop at 8.
    void zOrderStepsMerge()
    {
        auto raised = geometriesOf({m_a});
        raised.first().z = 8;
        m_scene->pushGeometryCommand({m_a}, QStringLiteral("z_index"), raised, false);
        raised.first().z = 12;
        m_scene->pushGeometryCommand({m_a}, QStringLiteral("z_index"), raised, false);
        QCOMPARE(m_scene->undoStack()->count(), 1);
        m_scene->undoStack()->undo();
        QCOMPARE(m_a->geometry().z, 0);
    }

    void unchangedSingleGeometryRecordsNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("resize") << QStringLiteral("resize");
        QTest::newRow("move") << QStringLiteral("move");
    }

    // A push that would leave its one component as it is must add no step and send neither signal,
    // so that the document does not count as modified.
    void unchangedSingleGeometryRecordsNothing()
    {
        QFETCH(QString, kind);
        QSignalSpy modified(m_scene.get(), &WysiwygScene::sceneModified);
        QSignalSpy shown(m_scene.get(), &WysiwygScene::geometryOfSingleSelectionChanged);
        m_scene->pushGeometryCommand({m_a}, kind, geometriesOf({m_a}), true);
        QCOMPARE(m_scene->undoStack()->count(), 0);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(shown.count(), 0);
    }

    // The check for an unchanged geometry applies to a single component only. With two, the push
    // is recorded and announced even though nothing moves.
    void unchangedGeometriesOfTwoAreRecorded()
    {
        QSignalSpy modified(m_scene.get(), &WysiwygScene::sceneModified);
        m_scene->pushMoveCommand({m_a, m_b}, geometriesOf({m_a, m_b}), false);
        QCOMPARE(m_scene->undoStack()->count(), 1);
        QCOMPARE(modified.count(), 1);
    }

    void mismatchedListsRecordNothing_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("geometries");
        QTest::newRow("two items, one geometry") << 2 << 1;
        QTest::newRow("one item, two geometries") << 1 << 2;
        QTest::newRow("empty") << 0 << 0;
    }

    // Both lists must have the same length and not be empty. Otherwise the whole push is dropped,
    // including the pairs that would have matched: A stays at (0, 0) although its geometry was in
    // the list.
    void mismatchedListsRecordNothing()
    {
        QFETCH(int, items);
        QFETCH(int, geometries);
        QSignalSpy modified(m_scene.get(), &WysiwygScene::sceneModified);
        const QList<WysiwygComponent *> both{m_a, m_b};
        m_scene->pushGeometryCommand(both.mid(0, items), QStringLiteral("move"),
                                     movedBy(both, {5, 5}).mid(0, geometries), false);
        QCOMPARE(m_scene->undoStack()->count(), 0);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(m_a->pos(), QPointF(0, 0));
    }

    void geometryPushShowsTheFirstGeometry()
    {
        QSignalSpy shown(m_scene.get(), &WysiwygScene::geometryOfSingleSelectionChanged);
        // B comes first on purpose: the signal must carry its geometry, at (200, 30), and not that
        // of A, which was created earlier.
        const auto geometries = movedBy({m_b, m_a}, {0, 30});
        m_scene->pushMoveCommand({m_b, m_a}, geometries, false);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().value<WysiwygComponentGeometricData>(), geometries.first());
    }

    void undoOfAMoveSelectsButNotOfAZOrder()
    {
        m_scene->pushMoveCommand({m_a}, movedBy({m_a}, {10, 0}), false);
        auto raised = geometriesOf({m_b});
        raised.first().z = 20;
        m_scene->pushGeometryCommand({m_b}, QStringLiteral("z_index"), raised, false);

        // With nothing selected, whatever is selected after an undo was selected by that undo. The
        // z order was pushed last, so it is the first to be undone.
        m_scene->clearSelection();
        m_scene->undoStack()->undo();
        QCOMPARE(m_b->geometry().z, 4);
        QCOMPARE(selectedCaptions(*m_scene), QStringList());
        m_scene->undoStack()->undo();
        QCOMPARE(m_a->pos(), QPointF(0, 0));
        QCOMPARE(selectedCaptions(*m_scene), QStringList{QStringLiteral("A")});
    }

    // Undone or redone, a move reaches the components of its ids as they are
    // then: one removed and brought back is a new item under its old id.
    void moveReachesComponentsThatCameBack()
    {
        m_scene->selectComponents({m_a, m_b});
        m_scene->pushMoveCommand({m_a, m_b}, movedBy({m_a, m_b}, {10, 5}), false);
        // Read before the removal, as m_b cannot be asked for its id afterwards.
        const QString idB = m_b->componentId();
        m_scene->removeComponents({idB});
        m_scene->undoStack()->undo();
        WysiwygComponent *back = m_scene->componentById(idB);
        QVERIFY(back);
        // Compares addresses only. It proves that the later steps work on a new item, which a move
        // command holding item pointers would miss.
        QVERIFY(back != m_b);
        QCOMPARE(back->pos(), QPointF(210, 5));

        // Goes back past the removal to the move itself, which was recorded while the old item of
        // B existed.
        m_scene->undo();
        QCOMPARE(m_a->pos(), QPointF(0, 0));
        QCOMPARE(back->pos(), QPointF(200, 0));
        QCOMPARE(back->componentData()->geometry.pos, QPoint(200, 0));
        QCOMPARE(selectedCaptions(*m_scene), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        m_scene->redo();
        QCOMPARE(back->pos(), QPointF(210, 5));
        QCOMPARE(m_a->pos(), QPointF(10, 5));
    }

    // The scene finds a moved component where it stands after each step
    // (the view paints what the scene finds in the area it shows).
    void movedComponentIsFoundWhereItStands()
    {
        const QRectF before(QPointF(0, 0), QSizeF(100, 50));
        // Far enough away that the two areas cannot overlap, so a component found in one is not in
        // the other.
        const QRectF after(QPointF(1000, 2000), QSizeF(100, 50));
        QVERIFY(m_scene->items(before).contains(m_a));
        m_scene->pushMoveCommand({m_a}, movedBy({m_a}, {1000, 2000}), true);
        // The three rounds check the state after the push, after an undo and after a redo. In even
        // rounds A stands at the new place, in round 1 at the old one.
        for (int step = 0; step < 3; ++step) {
            const QRectF now = step % 2 == 0 ? after : before;
            const QRectF left = step % 2 == 0 ? before : after;
            QVERIFY(m_scene->items(now).contains(m_a));
            QVERIFY(!m_scene->items(left).contains(m_a));
            // Taking away the item's own top left corner leaves its position in the scene,
            // whatever margin the bounding rectangle has around the component.
            QCOMPARE(m_a->sceneBoundingRect().topLeft() - m_a->boundingRect().topLeft(), now.topLeft());
            if (step % 2 == 0)
                m_scene->undo();
            else
                m_scene->redo();
        }
    }

    void moveOfTheSelectionKeepsIt_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<bool>("onlyA");
        QTest::addColumn<bool>("kept");
        QTest::newRow("in the selection's order") << false << false << true;
        QTest::newRow("in another order") << true << false << true;
        QTest::newRow("of more than the selection") << false << true << false;
    }

    // Undoing and redoing a move of the selection as it stands leaves the
    // selection alone; of other components, it selects those.
    void moveOfTheSelectionKeepsIt()
    {
        QFETCH(bool, reversed);
        QFETCH(bool, onlyA);
        QFETCH(bool, kept);
        m_scene->selectComponents({m_a, m_b});
        QList<WysiwygComponent *> moved = m_scene->selectedComponents();
        if (reversed)
            std::reverse(moved.begin(), moved.end());
        m_scene->pushMoveCommand(moved, movedBy(moved, {3, 4}), false);
        // The move was recorded for A and B, but now only A is selected. The undo therefore has to
        // change the selection to both and announce it.
        if (onlyA)
            m_scene->selectComponents({m_a});
        // Created after the selections above, so that it counts only what undo and redo announce.
        QSignalSpy announced(m_scene.get(), &WysiwygScene::selectionChanged);
        m_scene->undo();
        QCOMPARE(m_a->pos(), QPointF(0, 0));
        QCOMPARE(m_b->pos(), QPointF(200, 0));
        QCOMPARE(announced.isEmpty(), kept);
        QCOMPARE(selectedCaptions(*m_scene), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        announced.clear();
        m_scene->redo();
        QCOMPARE(m_a->pos(), QPointF(3, 4));
        QCOMPARE(m_b->pos(), QPointF(203, 4));
        // Silent in all rows: after the undo the selection is A and B again, which is what the
        // redo moves.
        QVERIFY(announced.isEmpty());
    }

    void clearedSelectAffectedLeavesTheSelection()
    {
        m_scene->pushMoveCommand({m_a}, movedBy({m_a}, {10, 0}), false);
        // QUndoStack hands out its commands as const, so the cast is needed to reach the setter.
        // The only command on the stack is the move pushed above, which makes the downcast valid.
        auto *command = const_cast<ComponentCommand *>(
            static_cast<const ComponentCommand *>(m_scene->undoStack()->command(0)));
        command->setSelectAffected(false);
        m_scene->clearSelection();
        m_b->setSelected(true);
        // The position still goes back with the flag cleared; only the selecting of A is left out,
        // so B stays selected.
        m_scene->undoStack()->undo();
        QCOMPARE(m_a->pos(), QPointF(0, 0));
        QCOMPARE(selectedCaptions(*m_scene), QStringList{QStringLiteral("B")});
    }

    void propertyChangesMergeWithinOneActionOrEdit_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("steps");

        // Each change: the components ("A", "AB") and the edit it continues
        // ("A:name"); "|" is the return to the event loop between two of the
        // user's actions.
        const auto changes = [](const char *text) {
            return QString::fromLatin1(text).split(' ', Qt::SkipEmptyParts);
        };
        QTest::newRow("one action") << changes("A A") << 1;
        QTest::newRow("two actions") << changes("A | A") << 2;
        QTest::newRow("one field typed into") << changes("A:name | A:name | A:name") << 1;
        QTest::newRow("another field") << changes("A:name | A:title") << 2;
        // A new change can join only the latest step on the stack. The plain change in between is
        // the latest when typing goes on, so the earlier typing cannot be continued.
        QTest::newRow("the field after an action") << changes("A:name | A | A:name") << 3;
        QTest::newRow("an action after typing") << changes("A:name | A") << 2;
        // No return to the event loop lies between these two, yet they stay apart because the
        // components differ.
        QTest::newRow("other components, one action") << changes("A AB") << 2;
        QTest::newRow("other components, one field") << changes("A:name | AB:name") << 2;
    }

    void propertyChangesMergeWithinOneActionOrEdit()
    {
        QFETCH(QStringList, changes);
        QFETCH(int, steps);
        QSignalSpy modified(m_scene.get(), &WysiwygScene::sceneModified);
        // Delivers whatever the set-up left queued, so that the first change of the row begins a
        // new action.
        QCoreApplication::processEvents();
        int pushed = 0;
        for (const QString &change : qAsConst(changes)) {
            if (change == QLatin1String("|")) {
                QCoreApplication::processEvents();
                continue;
            }
            const QString components = change.section(QLatin1Char(':'), 0, 0);
            // Empty when the change has no colon, which means that it belongs to no edit and can
            // merge only within one action.
            const QString edit = change.section(QLatin1Char(':'), 1);
            ++pushed;
            QList<WysiwygComponent *> items{m_a};
            // The caption carries the number of the push, so the caption at the end shows that the
            // last change was applied, merged or not.
            QStringList dumps{buttonDump(QStringLiteral("A%1").arg(pushed))};
            if (components == QLatin1String("AB")) {
                items.append(m_b);
                dumps.append(buttonDump(QStringLiteral("B%1").arg(pushed), {200, 0}));
            }
            m_scene->pushPropertyChangeCommand(items, dumps, edit);
        }
        QCOMPARE(m_scene->undoStack()->count(), steps);
        // The signal comes once for each push, also for one that merges and adds no step.
        QCOMPARE(modified.count(), pushed);
        QCOMPARE(captionOf(m_a), QStringLiteral("A%1").arg(pushed));

        // Undone step by step, back to the start.
        for (int i = 0; i < steps; ++i)
            m_scene->undoStack()->undo();
        QCOMPARE(captionOf(m_a), QStringLiteral("A"));
        QCOMPARE(captionOf(m_b), QStringLiteral("B"));
        m_scene->undoStack()->redo();
        // Which caption the first step brings back depends on what merged into it: A2 in the row
        // "one action", A1 in "two actions". Only the difference from the start is common to all
        // rows.
        QVERIFY(captionOf(m_a) != QStringLiteral("A"));
    }

    void mergedChangesUndoToTheFirstAndRedoToTheLast()
    {
        m_scene->pushPropertyChangeCommand({m_a}, {buttonDump(QStringLiteral("A1"))}, QStringLiteral("name"));
        // Ends the action, so that the two changes can merge only because they name the same edit.
        QCoreApplication::processEvents();
        m_scene->pushPropertyChangeCommand({m_a}, {buttonDump(QStringLiteral("A2"))}, QStringLiteral("name"));
        QCOMPARE(m_scene->undoStack()->count(), 1);
        // The text is that of the first change, when the caption was still A; the second push
        // found the component named A1 and must not put that into the text.
        QCOMPARE(m_scene->undoStack()->undoText(), QStringLiteral("Property changed on 'A' !"));
        m_scene->undoStack()->undo();
        QCOMPARE(captionOf(m_a), QStringLiteral("A"));
        QCOMPARE(selectedCaptions(*m_scene), QStringList{QStringLiteral("A")});
        m_scene->undoStack()->redo();
        QCOMPARE(captionOf(m_a), QStringLiteral("A2"));
    }

    void noEditContinuesAcrossAnUndo()
    {
        const QString name = QStringLiteral("name");
        // A field typed into, another action, the action undone, the field
        // typed into again: the earlier typing stays a step of its own.
        m_scene->pushPropertyChangeCommand({m_a}, {buttonDump(QStringLiteral("A1"))}, name);
        QCoreApplication::processEvents();
        m_scene->pushPropertyChangeCommand({m_a}, {buttonDump(QStringLiteral("A2"))});
        QCoreApplication::processEvents();
        m_scene->undoStack()->undo();
        m_scene->pushPropertyChangeCommand({m_a}, {buttonDump(QStringLiteral("A3"))}, name);
        // The push dropped the undone A2, which left A1 as the latest step, for the same field.
        // Two steps show that A3 did not merge into it.
        QCOMPARE(m_scene->undoStack()->count(), 2);
        // Within one action too.
        m_scene->pushPropertyChangeCommand({m_a}, {buttonDump(QStringLiteral("A4"))}, name);
        // A4 joined the step of A3, so merging works again once a new step exists.
        QCOMPARE(m_scene->undoStack()->count(), 2);
        m_scene->undoStack()->undo();
        // One undo takes back A4 and A3 together and stops at the typing before the undone action.
        QCOMPARE(captionOf(m_a), QStringLiteral("A1"));

        // An undone and redone step takes no later change.
        m_scene->undoStack()->redo();
        QCoreApplication::processEvents();
        m_scene->pushPropertyChangeCommand({m_a}, {buttonDump(QStringLiteral("A5"))}, name);
        // The step being continued has the same field and components, but it was undone and
        // redone, so A5 becomes a third step. The undo that follows thus returns to A4.
        QCOMPARE(m_scene->undoStack()->count(), 3);
        m_scene->undoStack()->undo();
        QCOMPARE(captionOf(m_a), QStringLiteral("A4"));
    }

    void propertyTextEndsBeforeAt()
    {
        // The text names the components as they were before the change.
        m_scene->pushPropertyChangeCommand({m_a}, {buttonDump(QStringLiteral("name@site"))});
        // A change of another component keeps the two changes of A apart. All three pushes happen
        // in one action, and without this one the last would merge into the first.
        m_scene->pushPropertyChangeCommand({m_b}, {buttonDump(QStringLiteral("B2"))});
        m_scene->pushPropertyChangeCommand({m_a}, {buttonDump(QStringLiteral("x"))});
        QCOMPARE(m_scene->undoStack()->count(), 3);
        // The text is cut at the "@" of the old caption "name@site", which also drops the closing
        // quote and the exclamation mark.
        QCOMPARE(m_scene->undoStack()->undoText(), QStringLiteral("Property changed on 'name"));
    }

    // Dumps go with the components by position. With one dump for two components A changes, and B,
    // which has none, must stay as it is on both the push and the undo.
    void propertyChangeWithFewerDumpsKeepsThePairs()
    {
        m_scene->pushPropertyChangeCommand({m_a, m_b}, {buttonDump(QStringLiteral("A1"))});
        QCOMPARE(captionOf(m_a), QStringLiteral("A1"));
        QCOMPARE(captionOf(m_b), QStringLiteral("B"));
        m_scene->undoStack()->undo();
        QCOMPARE(captionOf(m_a), QStringLiteral("A"));
    }

    void removalAndItsUndo()
    {
        WysiwygComponent *c = add(QStringLiteral("C"), {400, 0});
        // Not the order of creation, which is A, B, C. The undo text and the captions checked
        // below follow this order.
        const QStringList ids{m_a->componentId(), c->componentId(), m_b->componentId()};
        QSignalSpy modified(m_scene.get(), &WysiwygScene::sceneModified);
        QSignalSpy layersChanged(m_scene.get(), &WysiwygScene::requireLayerWidgetUpdate);
        QSignalSpy announced(m_scene.get(), &WysiwygScene::selectionChanged);
        m_scene->selectComponents({m_a, c, m_b});
        // Drops what the selecting above announced, so that the count below belongs to the
        // removal.
        announced.clear();

        m_scene->removeComponents(ids);
        // Three components go as one change: one signal for the scene, one for the layers, and
        // none for the selection although all three were selected.
        QCOMPARE(modified.count(), 1);
        QCOMPARE(layersChanged.count(), 1);
        QCOMPARE(announced.count(), 0);
        QCOMPARE(m_scene->undoStack()->undoText(), QStringLiteral("Remove '3 elements (A,C,B)' !"));
        for (const QString &id : ids)
            QVERIFY(!m_scene->componentById(id));

        m_scene->undoStack()->undo();
        QStringList captions;
        for (const QString &id : ids) {
            // Looked up again by id, since the undo creates new items and the pointers from before
            // the removal are no longer valid.
            WysiwygComponent *back = m_scene->componentById(id);
            QVERIFY(back);
            QVERIFY(back->isEditable());
            QVERIFY(back->isSelected());
            // A component that comes back is set up as an existing one. A newly inserted one
            // records "init:new" instead.
            QCOMPARE(testsModule(back)->events.first(), QStringLiteral("init:old"));
            captions.append(captionOf(back));
        }
        QCOMPARE(captions, (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
        QCOMPARE(m_scene->componentById(ids.first())->pos(), QPointF(0, 0));

        m_scene->undoStack()->redo();
        for (const QString &id : ids)
            QVERIFY(!m_scene->componentById(id));
    }

    void removalSkipsUnknownIds()
    {
        // The unknown id is left out of the step altogether: the text names B alone, and the undo
        // brings back no component under that id.
        m_scene->removeComponents({QStringLiteral("Button9"), m_b->componentId()});
        QCOMPARE(m_scene->undoStack()->undoText(), QStringLiteral("Remove 'B' !"));
        QVERIFY(!m_scene->componentById(QStringLiteral("Button1")));
        m_scene->undoStack()->undo();
        QVERIFY(m_scene->componentById(QStringLiteral("Button1")));
        QVERIFY(!m_scene->componentById(QStringLiteral("Button9")));
    }

    void removalByTheEditorObject()
    {
        // A removal started by the component's own module must take the same way over the undo
        // stack, so that it can be undone like one started by the scene.
        m_a->module()->action_remove();
        QCOMPARE(m_scene->undoStack()->undoText(), QStringLiteral("Remove 'A' !"));
        QVERIFY(!m_scene->componentById(QStringLiteral("Button0")));
    }

    void insertionGetsAFreshIdOnEveryRedo()
    {
        // Pushing runs the command at once and gives it to the stack. Button0 and Button1 are
        // taken, so the new component becomes Button2.
        m_scene->undoStack()->push(new ComponentInsertCommand(m_scene.get(), QStringLiteral("Insert"),
                                                           Button, buttonDump(QStringLiteral("N")), true,
                                                           true));
        WysiwygComponent *inserted = m_scene->componentById(QStringLiteral("Button2"));
        QVERIFY(inserted);
        QVERIFY(inserted->isSelected());
        QCOMPARE(testsModule(inserted)->events.first(), QStringLiteral("init:new"));
        QCOMPARE(m_scene->undoStack()->undoText(), QStringLiteral("Insert"));

        m_scene->undoStack()->undo();
        QVERIFY(!m_scene->componentById(QStringLiteral("Button2")));
        // Another component takes the id meanwhile; the redo does not reuse it.
        add(QStringLiteral("Other"));
        // Button2 now belongs to "Other", so the inserted component comes back as Button3. An id
        // noted after the first insertion may therefore name another component after a redo.
        m_scene->undoStack()->redo();
        QCOMPARE(captionOf(m_scene->componentById(QStringLiteral("Button2"))), QStringLiteral("Other"));
        QCOMPARE(captionOf(m_scene->componentById(QStringLiteral("Button3"))), QStringLiteral("N"));
    }

    void insertionOfAnUnknownTypeDoesNothing()
    {
        m_scene->undoStack()->push(new ComponentInsertCommand(m_scene.get(), QStringLiteral("Insert"),
                                                           QStringLiteral("TrelmDataNothing"),
                                                           QString(), true, true));
        // The items are still A and B alone. The undo must cope with an insertion that created
        // nothing, and must not remove one of these two.
        QCOMPARE(m_scene->items().size(), 2);
        m_scene->undoStack()->undo();
        QCOMPARE(m_scene->items().size(), 2);
    }

    void groupInsertion()
    {
        auto *group = new ComponentInsertGroupCommand(m_scene.get(), QStringLiteral("Paste elements"));
        // The command attaches itself to the group given as its parent, which owns it and runs it.
        // That is why its pointer is not kept and only the group is pushed.
        new ComponentInsertCommand(m_scene.get(), QString(), Button, buttonDump(QStringLiteral("P")), true,
                                   false, group);
        // Placed between two valid insertions to show that one that creates nothing does not stop
        // those after it.
        new ComponentInsertCommand(m_scene.get(), QString(), QStringLiteral("TrelmDataNothing"), QString(),
                                   true, false, group);
        new ComponentInsertCommand(m_scene.get(), QString(), Button, buttonDump(QStringLiteral("Q")), true,
                                   false, group);
        m_scene->undoStack()->push(group);
        QCOMPARE(m_scene->undoStack()->undoText(), QStringLiteral("Paste elements"));
        // The selection is exactly what the group inserted, without A and B, and the redo has to
        // set it again for the components it creates.
        QCOMPARE(selectedCaptions(*m_scene), (QStringList{QStringLiteral("P"), QStringLiteral("Q")}));

        m_scene->undoStack()->undo();
        QCOMPARE(m_scene->items().size(), 2);
        m_scene->undoStack()->redo();
        QCOMPARE(selectedCaptions(*m_scene), (QStringList{QStringLiteral("P"), QStringLiteral("Q")}));
    }

    void idsWithoutComponentsAreSkipped()
    {
        // Both setters report an id without a component by returning false.
        QVERIFY(!m_scene->setComponentGeometry(QStringLiteral("Button9"), m_a->geometry()));
        QVERIFY(!m_scene->setComponentDump(QStringLiteral("Button9"), buttonDump(QStringLiteral("x"))));
        auto *command = new ComponentGeometryCommand(m_scene.get(),
                                                     {QStringLiteral("Button9"), m_b->componentId()},
                                                     QStringLiteral("move"), movedBy({m_a, m_b}, {0, 7}));
        // The text is ready before the push and names only the components found, here the single B
        // without a count.
        QCOMPARE(command->text(), QStringLiteral("Move B"));
        m_scene->undoStack()->push(command);
        // The second geometry stays with the second id.
        QCOMPARE(m_b->pos(), QPointF(200, 7));
        QCOMPARE(m_a->pos(), QPointF(0, 0));
    }

    void sceneUndoAndRedo()
    {
        QSignalSpy modified(m_scene.get(), &WysiwygScene::sceneModified);
        // With an empty stack there is nothing to step through, and the scene must not announce
        // itself as modified.
        m_scene->undo();
        m_scene->redo();
        QCOMPARE(modified.count(), 0);

        m_scene->pushMoveCommand({m_a}, movedBy({m_a}, {10, 0}), false);
        // Drops the signal of the push, so that the counts below are one for the undo and one more
        // for the redo.
        modified.clear();
        m_scene->undo();
        QCOMPARE(m_a->pos(), QPointF(0, 0));
        QCOMPARE(modified.count(), 1);
        m_scene->redo();
        QCOMPARE(m_a->pos(), QPointF(10, 0));
        QCOMPARE(modified.count(), 2);
    }

    // While a text field has the focus, the scene's undo belongs to that field and must leave the
    // scene's stack alone.
    void undoKeyGoesToTheFocusedField()
    {
        QWidget window;
        auto *field = new QLineEdit(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        OvEventFilter::instance()->installStandardActions(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus();
        // The window system may grant the focus later than asked, and without it the undo below
        // would reach the scene.
        QTRY_COMPARE(QApplication::focusWidget(), field);

        m_scene->pushMoveCommand({m_a}, movedBy({m_a}, {10, 0}), false);
        m_scene->undo();
        // The index is the number of steps applied. It stays at 1 even though nothing was typed,
        // so a field with nothing to undo does not pass the undo on to the scene.
        QCOMPARE(m_scene->undoStack()->index(), 1);
        QCOMPARE(m_a->pos(), QPointF(10, 0));

        // With no field in focus, the same call steps the scene's own stack back.
        field->clearFocus();
        window.hide();
        m_scene->undo();
        QCOMPARE(m_scene->undoStack()->index(), 0);
    }
};

QUILLORA_TEST_MAIN(tst_ComponentCommand)
#include "tst_componentcommand.moc"
