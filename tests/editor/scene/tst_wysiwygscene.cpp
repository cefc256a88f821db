/*
 * Checks how a scene keeps its components: the ids it gives out, creation from dumps and from
 * data, stacking order, the layer companions that join a selection, and removal with its undo.
 * Each test works on a new m_scene, so ids are predictable and the data tables can name components
 * by order of creation, Button0 first. The layer tests first load rows into a layer dock, hand its
 * factory to the scene, and only then select. Removal is followed in two stages, out of the scene
 * first and destroyed later, by watching the module's destroyed signal.
 */
#include "editor/panels/layercompfactory.h"
#include "model/site/layerlistdata.h"
#include "editor/panels/layermanagerwidget.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/scenetestkinds.h"

#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Ids of this kind start with "Button" and those of the next with "Image", and each prefix has its
// own numbering.
const QString SceneButtonKind = QStringLiteral("TestsDataButton");
const QString SceneImageKind = QStringLiteral("TestsDataImage");

// Sorted, so that comparisons do not depend on the order in which the scene lists its items.
// Expected lists must be in the same string order.
QStringList idsOf(const QList<WysiwygComponent *> &items)
{
    QStringList ids;
    for (const WysiwygComponent *item : items)
        ids.append(item->componentId());
    ids.sort();
    return ids;
}

// QGraphicsScene::items() also lists child items such as the buttons of a component, so the type
// is checked before counting.
int componentItemCount(const QGraphicsScene &scene)
{
    int count = 0;
    const QList<QGraphicsItem *> items = scene.items();
    for (const QGraphicsItem *item : items)
        count += item->type() == WysiwygComponent::Type ? 1 : 0;
    return count;
}

// Builds one layer row. -1 stands for no parent and for no association.
LayerItemData entry(int id, int parent = -1, int association = -1, bool folder = false)
{
    LayerItemData data;
    data.id = id;
    data.id_parent = parent;
    data.associated_layer = association;
    data.folder = folder;
    return data;
}

} // namespace

class tst_WysiwygScene : public QObject
{
    Q_OBJECT

private:
    // Adds a 100 x 50 button through a dump. Passing false for editable gives a component like
    // those shown from a template, which the selection and the stacking helpers leave out.
    WysiwygComponent *add(const QString &caption, int layer = -1, bool editable = true,
                          QPoint pos = {}, int z = 0)
    {
        return m_scene->componentById(m_scene->createComponent(
            SceneButtonKind, buttonDump(caption, pos, {100, 50}, z, layer), editable, QString(), false));
    }

    // The scene under test. init() replaces it for each test, and a test may also reset it early
    // to watch its destruction.
    std::unique_ptr<WysiwygScene> m_scene;

private slots:
    void init() { m_scene = std::make_unique<WysiwygScene>(); }
    void cleanup() { m_scene.reset(); }

    // Numbers are written in hexadecimal and start at 0, so of 17 images the one at index 10 is
    // "Imagea" and the last, at index 16, is "Image10". Buttons and images are counted apart.
    void idsCountInHexadecimal()
    {
        QCOMPARE(m_scene->createComponent(SceneButtonKind, QString(), true, QString(), false),
                 QStringLiteral("Button0"));
        QCOMPARE(m_scene->createComponent(SceneButtonKind, QString(), true, QString(), false),
                 QStringLiteral("Button1"));
        QStringList images;
        for (int i = 0; i < 17; ++i)
            images.append(m_scene->createComponent(SceneImageKind, QString(), true, QString(), false));
        QCOMPARE(images.mid(8, 3), (QStringList{QStringLiteral("Image8"), QStringLiteral("Image9"),
                                                QStringLiteral("Imagea")}));
        QCOMPARE(images.mid(15), (QStringList{QStringLiteral("Imagef"), QStringLiteral("Image10")}));
        QCOMPARE(images.first(), QStringLiteral("Image0"));

        const QStringList cleared = {QStringLiteral("Button0"), QStringLiteral("Image10")};
        m_scene->clearScene();
        for (const QString &id : cleared)
            QVERIFY(!m_scene->componentById(id));
        QCOMPARE(componentItemCount(*m_scene), 0);
        // Clearing the scene frees its ids, so numbering starts from 0 again.
        QCOMPARE(m_scene->createComponent(SceneButtonKind, QString(), true, QString(), false),
                 QStringLiteral("Button0"));
    }

    // An id passed in is used as it is. It does not move the numbering on: with Button7 taken, the
    // next free id is still Button0.
    void givenIdIsKept()
    {
        QCOMPARE(m_scene->createComponent(SceneButtonKind, QString(), true, QStringLiteral("Button7"), false),
                 QStringLiteral("Button7"));
        QCOMPARE(m_scene->componentById(QStringLiteral("Button7"))->componentId(),
                 QStringLiteral("Button7"));
        QCOMPARE(m_scene->uniqueComponentId(QStringLiteral("Button")), QStringLiteral("Button0"));
    }

    // A freed id is the first given again, also below ids handed out
    // since; an undone removal brings its own id back.
    void freedIdIsGivenAgain_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("next");

        // Four buttons take 0 to 3. The freed number comes first, then 4, the lowest one never
        // used.
        QTest::newRow("first") << 0 << QStringList{QStringLiteral("Button0"), QStringLiteral("Button4")};
        QTest::newRow("middle") << 2 << QStringList{QStringLiteral("Button2"), QStringLiteral("Button4")};
        QTest::newRow("last") << 3 << QStringList{QStringLiteral("Button3"), QStringLiteral("Button4")};
    }

    void freedIdIsGivenAgain()
    {
        QFETCH(int, removed);
        QFETCH(QStringList, next);
        QStringList ids;
        for (int i = 0; i < 4; ++i)
            ids.append(m_scene->createComponent(SceneButtonKind, QString(), true, QString(), false));
        // Gives the images an id of their own, to show below that a removed button does not
        // disturb their numbering.
        m_scene->createComponent(SceneImageKind, QString(), true, QString(), false);

        // Removal through this call is recorded on the undo stack, which the undo further down
        // relies on.
        m_scene->removeComponents({ids.at(removed)});
        QVERIFY(!m_scene->componentById(ids.at(removed)));
        QCOMPARE(m_scene->createComponent(SceneImageKind, QString(), true, QString(), false),
                 QStringLiteral("Image1"));
        QStringList given;
        for (int i = 0; i < 2; ++i)
            given.append(m_scene->createComponent(SceneButtonKind, QString(), true, QString(), false));
        QCOMPARE(given, next);

        // With its id taken again, the undone removal keeps the id it had.
        m_scene->removeComponents({given.first()});
        // After this, Button0 to Button4 are all taken again, whichever row runs, so the next
        // button must be Button5.
        m_scene->undoStack()->undo();
        QVERIFY(m_scene->componentById(given.first()));
        QCOMPARE(m_scene->createComponent(SceneButtonKind, QString(), true, QString(), false),
                 QStringLiteral("Button5"));
    }

    // The values of the dump must reach the module's data, the item's geometry and its position in
    // the scene. The module and the item also have to know each other.
    void creationFromTheDump()
    {
        // Creation with true as the last argument announces the change, once.
        QSignalSpy modified(m_scene.get(), &WysiwygScene::sceneModified);
        const QString id = m_scene->createComponent(
            SceneButtonKind, buttonDump(QStringLiteral("Hello"), {30, 40}, {120, 60}, 8), true, QString(), true);
        WysiwygComponent *item = m_scene->componentById(id);
        QVERIFY(item);
        QCOMPARE(modified.count(), 1);
        QCOMPARE(captionOf(item), QStringLiteral("Hello"));
        QCOMPARE(item->geometry().size, QSize(120, 60));
        QCOMPARE(item->pos(), QPointF(30, 40));
        // A component made by createComponent() is initialised as new; one inserted from data is
        // logged as "init:old" instead.
        QCOMPARE(testsModule(item)->events.first(), QStringLiteral("init:new"));
        QCOMPARE(testsModule(item)->item(), item);
        // The reference copy holds the state that was read.
        QCOMPARE(dynamic_cast<TestsData *>(item->module()->referenceData())->caption,
                 QStringLiteral("Hello"));
    }

    void unreadableDumpGivesDefaults_data()
    {
        QTest::addColumn<QString>("dump");

        QTest::newRow("empty") << QString();
        // The text breaks off inside a tag, so an XML reader meets an error after the right root
        // has already been opened.
        QTest::newRow("not XML") << QStringLiteral("<dump><caption val=\"x\"");
        // "dump>" occurs in the start tag and in the end tag, so replacing it changes both and the
        // text stays well formed. What is wrong is the root name alone.
        QTest::newRow("other root") << buttonDump(QStringLiteral("x"), {5, 5}).replace(
            QStringLiteral("dump>"), QStringLiteral("other>"));
    }

    // A dump that cannot be read does not stop the creation. The component is there with an empty
    // caption and default geometry, and takes over nothing from the dump, such as the position (5,
    // 5) in the last row.
    void unreadableDumpGivesDefaults()
    {
        QFETCH(QString, dump);
        WysiwygComponent *item =
            m_scene->componentById(m_scene->createComponent(SceneButtonKind, dump, true, QString(), false));
        QVERIFY(item);
        QCOMPARE(captionOf(item), QString());
        QCOMPARE(item->geometry(), WysiwygComponentGeometricData());
    }

    void refusedTypes_data()
    {
        QTest::addColumn<QString>("typeName");

        QTest::newRow("not registered") << QStringLiteral("TrelmDataNothing");
        QTest::newRow("empty") << QString();
        QTest::newRow("no component") << QStringLiteral("LanguageDependantDataImage");
        QTest::newRow("no editor object") << QStringLiteral("TestsDataOrphan");
    }

    // A type that cannot be made gives an empty id. No item may be left in the scene and no change
    // announced, although the last argument asks for it as in creationFromTheDump().
    void refusedTypes()
    {
        QFETCH(QString, typeName);
        QSignalSpy modified(m_scene.get(), &WysiwygScene::sceneModified);
        QCOMPARE(m_scene->createComponent(typeName, buttonDump(QStringLiteral("x")), true, QString(), true),
                 QString());
        // Counts items of all types, so a leftover handle or button would show as well.
        QCOMPARE(m_scene->items().size(), 0);
        QCOMPARE(modified.count(), 0);
    }

    void insertionFromData_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<bool>("readOnly");

        QTest::newRow("template") << QStringLiteral("template") << true;
        QTest::newRow("new") << QStringLiteral("new") << false;
        QTest::newRow("empty") << QString() << false;
        // The origin is compared with case: "Template" is not "template", so the component stays
        // editable.
        QTest::newRow("other case") << QStringLiteral("Template") << false;
    }

    // The origin "template" makes the component read-only; the other values tried, an empty one
    // among them, do not.
    void insertionFromData()
    {
        QFETCH(QString, origin);
        QFETCH(bool, readOnly);

        // Lives on the stack. The scene must copy it, because the item outlasts this function's
        // local data.
        TestsDataImage data;
        data.caption = QStringLiteral("picture");
        data.geometry.size = QSize(40, 30);
        WysiwygComponent *item = m_scene->insertComponentFromData(&data, origin);
        QVERIFY(item);
        QCOMPARE(item->componentId(), QStringLiteral("Image0"));
        QCOMPARE(item->isReadOnly(), readOnly);
        QCOMPARE(captionOf(item), QStringLiteral("picture"));
        // The item holds a copy; the data stays the caller's.
        QVERIFY(item->componentData() != &data);
        QCOMPARE(testsModule(item)->events.first(), QStringLiteral("init:old"));
    }

    // Null data gives a null item and leaves the scene empty.
    void insertionOfNothing()
    {
        QVERIFY(!m_scene->insertComponentFromData(nullptr, QStringLiteral("new")));
        QCOMPARE(m_scene->items().size(), 0);
    }

    // The editable area keeps 10 free at the left, right and bottom and nothing at the top. So
    // (-5, 20, 100, 50) becomes x 5, width 100 - 20 = 80, y 20 and height 50 - 10 = 40.
    void editableSceneRect()
    {
        m_scene->setSceneRect(0, 0, 1000, 800);
        QCOMPARE(m_scene->editableSceneRect(), QRectF(10, 0, 980, 790));
        m_scene->setSceneRect(-5, 20, 100, 50);
        QCOMPARE(m_scene->editableSceneRect(), QRectF(5, 20, 80, 40));
    }

    void stackingHelpers()
    {
        // An empty scene answers -1. One step of 4 on top gives 3 as the z of a first component.
        QCOMPARE(m_scene->maxZValue(), -1);
        QCOMPARE(m_scene->maxZValue() + zIndexStep, 3);
        WysiwygComponent *a = add(QStringLiteral("A"), -1, true, {}, 12);
        WysiwygComponent *b = add(QStringLiteral("B"), -1, true, {}, 4);
        // Has the highest z of all, 40, but is not editable, so the maximum below stays 12.
        WysiwygComponent *shown = add(QStringLiteral("T"), -1, false, {}, 40);
        QCOMPARE(m_scene->maxZValue(), 12);

        const QList<QGraphicsItem *> all = m_scene->items();
        QCOMPARE(m_scene->minZOfUnselected(all), 4);
        QCOMPARE(m_scene->maxZOfUnselected(all), 12);
        a->setSelected(true);
        QCOMPARE(m_scene->maxZOfUnselected(all), 4);
        b->setSelected(true);
        // With no unselected component left, the minimum is a very large number and the maximum is
        // -1. A caller has to expect these values and not take them for a real z.
        QCOMPARE(m_scene->minZOfUnselected(all), 999999999);
        QCOMPARE(m_scene->maxZOfUnselected(all), -1);
        Q_UNUSED(shown)
    }

    // Renumbering keeps the order and closes the gaps: z 4, 12 and 30 become 0, 4 and 8, one step
    // apart.
    void renumbering()
    {
        WysiwygComponent *a = add(QStringLiteral("A"), -1, true, {}, 12);
        WysiwygComponent *b = add(QStringLiteral("B"), -1, true, {}, 4);
        WysiwygComponent *c = add(QStringLiteral("C"), -1, true, {}, 30);
        WysiwygComponent *shown = add(QStringLiteral("T"), -1, false, {}, 7);

        m_scene->refreshZValues(true);
        QCOMPARE(b->geometry().z, 0);
        QCOMPARE(a->geometry().z, 4);
        QCOMPARE(c->geometry().z, 8);
        // The stored data and the item's own z must agree with the geometry, or saving and drawing
        // would give different orders.
        QCOMPARE(c->componentData()->geometry.z, 8);
        QCOMPARE(c->zValue(), 8.0);
        // Components shown from the template keep their z, below the page.
        QCOMPARE(shown->geometry().z, 7);
        QCOMPARE(shown->zValue(), 7.0 - 1000000);
    }

    void lookups()
    {
        WysiwygComponent *a = add(QStringLiteral("A"), 3);
        WysiwygComponent *b = add(QStringLiteral("B"), 3);
        add(QStringLiteral("C"), 4);
        add(QStringLiteral("T"), 3, false);
        // The template component T is on layer 3 too, but is not listed.
        QCOMPARE(idsOf(m_scene->componentsOfLayer(3)), idsOf({a, b}));
        // The numbers are layer ids, not component ids: A and B on layer 3 and C on layer 4 make
        // three.
        QCOMPARE(m_scene->componentsWithIds({3, 4}).size(), 3);

        TestsDataImage image;
        // Unlike the search by layer, the search by class name does find components from a
        // template. It compares with case.
        WysiwygComponent *fromTemplate = m_scene->insertComponentFromData(&image, QStringLiteral("template"));
        QCOMPARE(m_scene->findComponentByClassName(SceneImageKind), fromTemplate);
        QVERIFY(!m_scene->findComponentByClassName(QStringLiteral("testsdataimage")));
        QVERIFY(!m_scene->componentById(QStringLiteral("Button9")));
    }

    void layerExtension_data()
    {
        QTest::addColumn<int>("activeLayer");
        QTest::addColumn<bool>("suspended");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("expected");

        // On layer 3: A, B; layer 5: C; layer 6 (associated with 5): D;
        // layer 8 in folder 7 (associated with 9 through the folder): E;
        // layer 9 (association 9): F; no layer: G; layer 12 (no row): H.
        const auto ids = [](const char *text) { return QString::fromLatin1(text).split(' '); };
        // Selecting one component brings in the others of its layer, so Button0 on layer 3 adds
        // Button1.
        QTest::newRow("layer") << -1 << false << ids("Button0") << ids("Button0 Button1");
        // With an active layer set, or with the extension suspended as in the next row, the
        // selection stays as it was made.
        QTest::newRow("active layer") << 3 << false << ids("Button0") << ids("Button0");
        QTest::newRow("suspended") << -1 << true << ids("Button0") << ids("Button0");
        // Layers 5 and 6 both carry association 2 in the rows loaded by layerExtension(), so
        // Button2 brings Button3 from the other layer.
        QTest::newRow("association") << -1 << false << ids("Button2") << ids("Button2 Button3");
        QTest::newRow("no layer") << -1 << false << ids("Button6") << ids("Button6");
        // The component without a layer adds nobody, while Button1 still brings Button0.
        QTest::newRow("no layer and a layer") << -1 << false << ids("Button6 Button1")
                                              << ids("Button0 Button1 Button6");
        // Layer 12 has no row in the panel. Its component stays selected but brings in no others.
        QTest::newRow("unknown layer") << -1 << false << ids("Button7") << ids("Button7");
        QTest::newRow("unknown layer and no layer")
            << -1 << false << ids("Button7 Button6") << ids("Button6 Button7");
        // Folder 7 carries association 9 and holds layer 8. Selecting Button4 on layer 8 does not
        // bring Button5, which is on layer 9.
        QTest::newRow("association of a folder")
            << -1 << false << ids("Button4 Button6") << ids("Button4 Button6");
    }

    void layerExtension()
    {
        QFETCH(int, activeLayer);
        QFETCH(bool, suspended);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, expected);

        LayerListData layers;
        for (const LayerItemData &row : {entry(3), entry(5, -1, 2), entry(6, -1, 2),
                                         entry(7, -1, 9, true), entry(8, 7), entry(9)})
            layers.items.append(row);
        LayerCompFactory factory;
        LayerManagerWidget dock(nullptr, &factory, m_scene.get());
        dock.loadLayers(&layers);
        // From here on the scene can look up layer rows. Without a panel it reports the plain
        // selection.
        m_scene->setLayerPanel(&factory);

        const QList<int> layerOf = {3, 3, 5, 6, 8, 9, -1, 12};
        // The loop index is also the number in the id: entry i becomes Button i with the caption
        // 'A' + i. The data rows depend on this order.
        for (int i = 0; i < layerOf.size(); ++i)
            add(QString(QChar('A' + i)), layerOf.at(i));
        // Shares layer 3 with Button0 and Button1, yet must not turn up as their companion, since
        // it is not editable.
        add(QStringLiteral("T"), 3, false);

        m_scene->setActiveLayerId(activeLayer);
        m_scene->setLayerExtensionSuspended(suspended);
        for (const QString &id : selected)
            m_scene->componentById(id)->setSelected(true);
        QCOMPARE(idsOf(m_scene->selectedComponents()), expected);
        QCOMPARE(m_scene->selectedComponents().size(), expected.size());
    }

    // The selection counts the companions of a selected component's layer:
    // a change of who is on that layer shows at once, within the same event.
    void selectionFollowsItsLayers_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");
        const auto ids = [](const char *text) { return QString::fromLatin1(text).split(' '); };
        // A and B on layer 3, C on layer 5; A is selected.
        QTest::newRow("companion moved to another layer") << "B to 5" << ids("Button0");
        QTest::newRow("component moved onto the layer") << "C to 3" << ids("Button0 Button1 Button2");
        QTest::newRow("companion's dump names another layer") << "B dump 5" << ids("Button0");
        QTest::newRow("companion removed") << "remove B" << ids("Button0");
        // The added component is the fourth button after A, B and C, hence Button3.
        QTest::newRow("component added on the layer") << "add on 3" << ids("Button0 Button1 Button3");
    }

    void selectionFollowsItsLayers()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, expected);
        LayerListData layers;
        for (const LayerItemData &row : {entry(3), entry(5)})
            layers.items.append(row);
        LayerCompFactory factory;
        LayerManagerWidget dock(nullptr, &factory, m_scene.get());
        dock.loadLayers(&layers);
        m_scene->setLayerPanel(&factory);
        WysiwygComponent *a = add(QStringLiteral("A"), 3);
        WysiwygComponent *b = add(QStringLiteral("B"), 3);
        WysiwygComponent *c = add(QStringLiteral("C"), 5);
        a->setSelected(true);
        QCOMPARE(idsOf(m_scene->selectedComponents()), idsOf({a, b}));
        // Only A was selected by hand; B counts as multi-selected because it shares A's layer.
        QVERIFY(b->isMultiSelected());

        // The row's text is taken apart: its first letter picks the component and its last
        // character the target layer, so "C to 3" moves c to layer 3.
        if (change == QLatin1String("B to 5") || change == QLatin1String("C to 3")) {
            WysiwygComponent *moved = change.startsWith(QLatin1Char('B')) ? b : c;
            WysiwygComponentGeometricData geometry = moved->geometry();
            geometry.layer = change.endsWith(QLatin1Char('5')) ? 5 : 3;
            // The layer is part of the geometry, so a copy with another layer is enough to move
            // the component.
            m_scene->setComponentGeometry(moved->componentId(), geometry);
        } else if (change == QLatin1String("B dump 5")) {
            m_scene->setComponentDump(b->componentId(),
                                      buttonDump(QStringLiteral("B"), {}, {100, 50}, 0, 5));
        } else if (change == QLatin1String("remove B")) {
            m_scene->removeComponentItem(b);
        } else if (change == QLatin1String("add on 3")) {
            add(QStringLiteral("D"), 3);
        }
        // No event loop runs between the change and this check, so the scene must already have
        // updated its companions.
        QCOMPARE(idsOf(m_scene->selectedComponents()), expected);
        QCOMPARE(m_scene->selectedComponentCount(), expected.size());
        // A component left alone in the selection must lose its multi-selected mark.
        QCOMPARE(a->isMultiSelected(), expected.size() >= 2);
        // The factory is a local object, while the scene lives until cleanup(), so the scene lets
        // go of it first.
        m_scene->setLayerPanel(nullptr);
    }

    // Without a layer panel, B does not join although it shares layer 3 with A. T stays out of the
    // result even after setSelected(true).
    void plainSelectionWithoutLayerPanel()
    {
        WysiwygComponent *a = add(QStringLiteral("A"), 3);
        WysiwygComponent *b = add(QStringLiteral("B"), 3);
        WysiwygComponent *shown = add(QStringLiteral("T"), -1, false);
        a->setSelected(true);
        shown->setSelected(true);
        QCOMPARE(m_scene->selectedComponents(), QList<WysiwygComponent *>{a});
        Q_UNUSED(b)
    }

    void gridSettings_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("sensibility");
        QTest::addColumn<int>("expectedStep");
        QTest::addColumn<int>("expectedSensibility");

        // -1 keeps the present value, here the defaults: step 20 and sensibility 4.
        QTest::newRow("on, kept") << true << -1 << -1 << 20 << 4;
        QTest::newRow("off, step 10") << false << 10 << -1 << 10 << 4;
        QTest::newRow("on, both") << true << 15 << 6 << 15 << 6;
    }

    void gridSettings()
    {
        QFETCH(bool, on);
        QFETCH(int, step);
        QFETCH(int, sensibility);
        QFETCH(int, expectedStep);
        QFETCH(int, expectedSensibility);

        // Starts from the opposite state, so that the call below really has to switch the
        // attraction, and leaves step and sensibility alone.
        m_scene->enableGridAttraction(!on);
        m_scene->enableGridAttraction(on, step, sensibility);
        QCOMPARE(m_scene->gridAttraction(), on);
        QCOMPARE(m_scene->gridStep(), expectedStep);
        QCOMPARE(m_scene->gridSensibility(), expectedSensibility);
        m_scene->enableAttractionInterComponents(false);
        QVERIFY(!m_scene->interComponentAttraction());
    }

    void selectComponentsSelectsOnlyEditableOnes()
    {
        WysiwygComponent *a = add(QStringLiteral("A"));
        WysiwygComponent *b = add(QStringLiteral("B"));
        WysiwygComponent *shown = add(QStringLiteral("T"), -1, false);
        a->setSelected(true);
        // Connected after A was selected, so it sees just the change from A to B.
        QSignalSpy announced(m_scene.get(), &WysiwygScene::selectionChanged);
        m_scene->selectComponents({b, shown});
        QCOMPARE(m_scene->selectedComponents(), QList<WysiwygComponent *>{b});
        QVERIFY(!a->isSelected());
        // Announced once for the whole change.
        QCOMPARE(announced.count(), 1);
        // The signal carries the new selection as its first argument, without the template
        // component.
        QCOMPARE(announced.first().first().value<QList<WysiwygComponent *>>(),
                 QList<WysiwygComponent *>{b});
    }

    // The remove button belongs to the item it removes, so the item must outlive the click. It
    // leaves the scene at once and is destroyed when the event loop runs again.
    void removeButtonDeletesTheItemAfterItsEvent()
    {
        PageViewStandIn view;
        view.attachScene(m_scene.get());
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // The flag is static and so shared by all modules; it is on just while this item is
        // created and is put back straight away.
        TestsModule::withButtons = true;
        WysiwygComponent *item = add(QStringLiteral("A"), -1, true, {10, 10});
        TestsModule::withButtons = false;
        item->setSelected(true);
        WysiwygComponentButton *remove = item->actionButtons().first();
        QVERIFY(remove->isVisible());

        // The item is followed through its module, whose destroyed signal shows when it is really
        // gone.
        QSignalSpy gone(item->module(), &QObject::destroyed);
        QSignalSpy layersChanged(m_scene.get(), &WysiwygScene::requireLayerWidgetUpdate);
        // The click goes to the viewport, so the button's centre has to be turned from scene into
        // view coordinates.
        const QPoint at = view.mapFromScene(remove->sceneBoundingRect().center());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(layersChanged.count(), 1);
        QVERIFY(!m_scene->componentById(QStringLiteral("Button0")));
        QCOMPARE(componentItemCount(*m_scene), 0);
        // Deleted once the event is over, with its buttons.
        QCOMPARE(gone.count(), 0);
        // Runs the event loop until the deferred deletion has happened or the time is up.
        QTRY_COMPARE(gone.count(), 1);
        QCOMPARE(m_scene->items().size(), 0);

        // The first item no longer exists, so undo has to build another one. It gets the same id
        // and caption, and old pointers to the item must not be used.
        m_scene->undoStack()->undo();
        WysiwygComponent *back = m_scene->componentById(QStringLiteral("Button0"));
        QVERIFY(back);
        QCOMPARE(captionOf(back), QStringLiteral("A"));
    }

    void clearSceneDeletesItemsTakenOut()
    {
        WysiwygComponent *a = add(QStringLiteral("A"));
        QSignalSpy gone(a->module(), &QObject::destroyed);
        // Takes the item out of the scene without destroying it; the scene still has to delete it.
        m_scene->removeComponentItem(a);
        QCOMPARE(gone.count(), 0);
        m_scene->clearScene();
        QCOMPARE(gone.count(), 1);
        // The scene does not delete it a second time later.
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    // An item taken out no longer belongs to the graphics scene's own items, so the scene has to
    // delete it itself when it is destroyed before the event loop runs.
    void destroyingTheSceneDeletesItemsTakenOut()
    {
        WysiwygComponent *a = add(QStringLiteral("A"));
        // Leaves a selected component behind, so the scene is also destroyed with a selection in
        // place.
        add(QStringLiteral("B"))->setSelected(true);
        QSignalSpy gone(a->module(), &QObject::destroyed);
        m_scene->removeComponentItem(a);
        m_scene.reset();
        QCOMPARE(gone.count(), 1);
    }
};

QUILLORA_TEST_MAIN(tst_WysiwygScene)
#include "tst_wysiwygscene.moc"
