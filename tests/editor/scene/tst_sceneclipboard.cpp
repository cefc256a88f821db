/*
 * Drives the copy, cut, duplicate and paste actions of a WysiwygScene and reads back positions, z
 * values, component counts and the undo stack. A test puts its sources in with add(), which leaves
 * the undo stack empty, so the step counts cover only the action under test. Most tests then go
 * through the application's clipboard, which init() empties beforehand; the payload tests hand
 * their own QMimeData straight to pasteComponents(). Pasted or duplicated components are found
 * through the selection, since they become the selected ones.
 */
#include "model/site/componentclipboardlist.h"
#include "model/site/layeritemdata.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/scenetestkinds.h"

#include "support/testprogram.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString ClipboardButtonKind = QStringLiteral("TestsDataButton");

// Sorted by x so that the result does not depend on the order of the selection. Two items with the
// same x would come out in no fixed order, so give the components of a test different x values.
QList<QPoint> positionsOf(const QList<WysiwygComponent *> &items)
{
    QList<QPoint> positions;
    for (const WysiwygComponent *item : items)
        positions.append(item->geometry().pos);
    std::sort(positions.begin(), positions.end(),
              [](const QPoint &a, const QPoint &b) { return a.x() < b.x(); });
    return positions;
}

// Ascending, so a value can no longer be matched to its component; the tests compare the whole
// set.
QList<int> zValuesOf(const QList<WysiwygComponent *> &items)
{
    QList<int> values;
    for (const WysiwygComponent *item : items)
        values.append(item->geometry().z);
    std::sort(values.begin(), values.end());
    return values;
}

// The scene's items can include graphics items that are no components, hence the filter on type().
int componentCount(const QGraphicsScene &scene)
{
    int count = 0;
    const QList<QGraphicsItem *> items = scene.items();
    for (const QGraphicsItem *item : items)
        count += item->type() == WysiwygComponent::Type ? 1 : 0;
    return count;
}

// Bit flags: ForeignRecord | Component is 3 and asks payload() for both, which is why it takes an
// int.
enum PayloadPart { ForeignRecord = 1, Component = 2 };

// A payload of our format, as another program could offer it.
QMimeData *payload(int parts)
{
    ComponentClipboardList list;
    if (parts & ForeignRecord)
        list.list_components.append(std::make_unique<LayerItemData>());
    // Appended after the foreign record, so with both flags set a reader has to get past a record
    // that is no component to reach the button.
    if (parts & Component) {
        auto data = std::make_unique<TestsDataButton>();
        data->caption = QStringLiteral("pasted");
        data->geometry.pos = QPoint(40, 40);
        list.list_components.append(std::move(data));
    }
    // The caller owns the returned object.
    auto *mimeData = new QMimeData;
    mimeData->setData(ComponentClipboardList::mimeType,
                      list.toXmlString(QStringLiteral("dump"), true).toUtf8());
    return mimeData;
}

} // namespace

class tst_SceneClipboard : public QObject
{
    Q_OBJECT

private:
    // Creates the component from a dump and resolves the returned id to the item. The scene owns
    // the item, so the pointer is of no use after cleanup().
    WysiwygComponent *add(const QString &caption, QPoint pos, int z = 0, QSize size = {100, 50})
    {
        return m_scene->componentById(m_scene->createComponent(
            ClipboardButtonKind, buttonDump(caption, pos, size, z), true, QString(), false));
    }

    std::unique_ptr<WysiwygScene> m_scene;

private slots:
    void init()
    {
        // The clipboard outlives the scene; without this, a test could paste what an earlier one
        // copied.
        QGuiApplication::clipboard()->clear();
        m_scene = std::make_unique<WysiwygScene>();
        // The editable area is (0, 0, 1000, 790).
        m_scene->setSceneRect(-10, 0, 1020, 800);
    }

    void cleanup() { m_scene.reset(); }

    // The n-th paste after a copy lands n * 10 pixels right of and below the source: (100, 200)
    // gives (110, 210), (120, 220), (130, 230).
    void repeatedPastesStepAway()
    {
        WysiwygComponent *source = add(QStringLiteral("A"), {100, 200});
        m_scene->selectComponents({source});
        m_scene->action_copySelection();
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(ComponentClipboardList::mimeType));

        QList<QPoint> pasted;
        for (int i = 0; i < 3; ++i) {
            m_scene->action_pasteSelection();
            QCOMPARE(m_scene->selectedComponents().size(), 1);
            pasted.append(m_scene->selectedComponents().first()->geometry().pos);
        }
        QCOMPARE(pasted, (QList<QPoint>{{110, 210}, {120, 220}, {130, 230}}));
        // One step per paste; neither add() nor the copy counts.
        QCOMPARE(m_scene->undoStack()->count(), 3);

        // A new copy starts over.
        m_scene->selectComponents({source});
        // Copying resets the offset even though the first paste still occupies (110, 210).
        m_scene->action_copySelection();
        m_scene->action_pasteSelection();
        QCOMPARE(m_scene->selectedComponents().first()->geometry().pos, QPoint(110, 210));
    }

    // The pasted group is lifted as a whole. Above a highest z of 12 both copies gain 16, so 5
    // becomes 21 and 9 becomes 25: the lower one clears the page and the gap of 4 between them
    // stays.
    void pastedComponentsStackAboveThePage()
    {
        WysiwygComponent *low = add(QStringLiteral("low"), {100, 100}, 5);
        WysiwygComponent *high = add(QStringLiteral("high"), {300, 100}, 9);
        add(QStringLiteral("top"), {500, 100}, 12);
        m_scene->selectComponents({high, low});
        m_scene->action_copySelection();
        m_scene->action_pasteSelection();

        const QList<WysiwygComponent *> pasted = m_scene->selectedComponents();
        QCOMPARE(zValuesOf(pasted), (QList<int>{21, 25}));
        QCOMPARE(positionsOf(pasted), (QList<QPoint>{{110, 110}, {310, 110}}));
        QCOMPARE(componentCount(*m_scene), 5);
    }

    void pastedComponentsStayInTheArea_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");

        // The usual offset would give (960, 770), and a box of 100 x 50 would then end at (1060,
        // 820). It is pushed back to 1000 - 100 = 900 and 790 - 50 = 740.
        QTest::newRow("near the bottom right") << QPoint(950, 760) << QSize(100, 50)
                                               << QPoint(900, 740);
        // Here the same sum would be negative (1000 - 1200 = -200), so the top left corner of the
        // area wins.
        QTest::newRow("larger than the area") << QPoint(20, 30) << QSize(1200, 900)
                                              << QPoint(0, 0);
    }

    void pastedComponentsStayInTheArea()
    {
        QFETCH(QPoint, pos);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);

        m_scene->selectComponents({add(QStringLiteral("A"), pos, 0, size)});
        m_scene->action_copySelection();
        m_scene->action_pasteSelection();
        QCOMPARE(m_scene->selectedComponents().first()->geometry().pos, expected);
    }

    void duplicateIsOneUndoStep()
    {
        WysiwygComponent *a = add(QStringLiteral("A"), {100, 100});
        WysiwygComponent *b = add(QStringLiteral("B"), {300, 100});
        m_scene->selectComponents({a, b});
        // The undo text expected below is this action's text followed by the number of copies in
        // parentheses.
        QAction duplicate(QStringLiteral("Duplicate"));
        connect(&duplicate, &QAction::triggered, m_scene.get(), &WysiwygScene::action_duplicate);
        duplicate.trigger();

        QCOMPARE(componentCount(*m_scene), 4);
        QCOMPARE(m_scene->undoStack()->count(), 1);
        QCOMPARE(m_scene->undoStack()->text(0), QStringLiteral("Duplicate(2)"));
        QCOMPARE(positionsOf(m_scene->selectedComponents()), (QList<QPoint>{{110, 110}, {310, 110}}));

        // A single undo has to take away both copies, and a single redo has to bring both back.
        m_scene->undoStack()->undo();
        QCOMPARE(componentCount(*m_scene), 2);
        m_scene->undoStack()->redo();
        QCOMPARE(componentCount(*m_scene), 4);
    }

    void cutCopiesAndRemoves()
    {
        WysiwygComponent *a = add(QStringLiteral("A"), {100, 100});
        add(QStringLiteral("B"), {300, 100});
        m_scene->selectComponents({a});
        m_scene->action_cutSelection();
        QCOMPARE(componentCount(*m_scene), 1);
        QCOMPARE(m_scene->undoStack()->count(), 1);

        // Only B is left on the page, so A can come from nowhere but the clipboard.
        m_scene->action_pasteSelection();
        QCOMPARE(componentCount(*m_scene), 2);
        QCOMPARE(captionOf(m_scene->selectedComponents().first()), QStringLiteral("A"));
    }

    void copyOfNothingKeepsTheClipboard()
    {
        // The clipboard takes ownership of this object, so the test does not delete it.
        auto *previous = new QMimeData;
        previous->setText(QStringLiteral("kept"));
        QGuiApplication::clipboard()->setMimeData(previous);
        m_scene->action_copySelection();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        // Plain text is not our format: the paste must not leave even an empty undo step.
        m_scene->action_pasteSelection();
        QCOMPARE(m_scene->undoStack()->count(), 0);
    }

    void foreignPayloadsPasteOnlyComponents_data()
    {
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("expected");

        QTest::newRow("a record that is no component") << int(ForeignRecord) << 0;
        QTest::newRow("a component among others")
            << int(ForeignRecord | Component) << 1;
    }

    void foreignPayloadsPasteOnlyComponents()
    {
        QFETCH(int, parts);
        QFETCH(int, expected);

        // pasteComponents() gets a plain pointer; the test keeps ownership and frees the payload
        // at the end.
        const std::unique_ptr<QMimeData> mimeData(payload(parts));
        m_scene->pasteComponents(QStringLiteral("Paste"), mimeData.get(), QString(), QString(),
                                 QString());
        QCOMPARE(componentCount(*m_scene), expected);
        // A payload without any component must not record a step.
        QCOMPARE(m_scene->undoStack()->count(), expected ? 1 : 0);
        if (expected) {
            QCOMPARE(m_scene->undoStack()->text(0), QStringLiteral("Paste(1)"));
            QCOMPARE(captionOf(m_scene->selectedComponents().value(0)), QStringLiteral("pasted"));
        }
    }

    void unreadablePayloadsPasteNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not XML") << QByteArray("<<<");
        // Well-formed and laid out like a real payload, but its type names no known class, so it
        // fails later than the row that is not XML.
        QTest::newRow("unknown class")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<dump><list_components>"
                          "<OBJECT type=\"NoSuchData\"/></list_components></dump>");
    }

    void unreadablePayloadsPasteNothing()
    {
        QFETCH(QByteArray, bytes);
        QMimeData mimeData;
        mimeData.setData(ComponentClipboardList::mimeType, bytes);
        m_scene->pasteComponents(QStringLiteral("Paste"), &mimeData, QString(), QString(), QString());
        // A null payload has to be as harmless as an unreadable one; the checks below cover both
        // calls.
        m_scene->pasteComponents(QStringLiteral("Paste"), nullptr, QString(), QString(), QString());
        QCOMPARE(componentCount(*m_scene), 0);
        QCOMPARE(m_scene->undoStack()->count(), 0);
    }
};

QUILLORA_TEST_MAIN(tst_SceneClipboard)
#include "tst_sceneclipboard.moc"
