/*
 * Inserts components into a WysiwygScene shown by a view and checks where they land, how they
 * stack and what the undo stack records. addNewComponent() picks a free spot in the visible part
 * of the editable area, so those tests set the scroll position first and then compare with
 * visibleSceneRect(). insertComponent() takes a position from the caller, or falls back on the one
 * in the data. Two kinds defined here, a cart and a component that grows on creation, are
 * registered by class name so that the scene can create them like real ones.
 */
#include "components/button/trelmdatabutton.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/scenetestkinds.h"

#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

namespace {

const QString InsertionButtonKind = QStringLiteral("TestsDataButton");
const QString Cart = QStringLiteral("TrelmDataPrestaShopCart");

// A shop component that may exist only once per page, under the shop cart's
// class name. It is registered by this test class alone (initTestCase): the
// other classes of the program keep the real cart.
class CartStandIn : public TestsData
{
public:
    // Reports the cart's name instead of its own, so a check by class name takes it for the real
    // cart.
    QString className() const override { return Cart; }
};

// Closes the next message box that opens and keeps its text.
class MessageBoxCloser : public QObject
{
public:
    // A modal box runs its own event loop and holds up the call that opened it, so the test could
    // not close it afterwards. The timer keeps firing inside that loop. Create the closer before
    // the call that may open a box.
    MessageBoxCloser()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Null while no modal widget is open, and also when the modal widget is something
            // other than a message box; the timer then simply tries again 10 ms later.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts.append(box->text());
            box->accept();
        });
        m_timer.start();
    }

    // One entry per closed box, so its size also tells whether a box appeared at all.
    QStringList texts;

private:
    QTimer m_timer;
};

// A kind whose family gives a new component a size of its own, as a form
// gets the size of its sample fields.
class GrowingModule : public TestsModule
{
public:
    // Runs after the data exists with its first size, and changes it for new components only;
    // otherwise the stored size stands.
    void initComponent(bool isNew) override
    {
        if (isNew)
            data()->geometry.size = QSize(300, 200);
    }
};

// Starts at 100 x 100 and becomes 300 x 200 in GrowingModule::initComponent(), so a spot that
// suits the first size may be too small for the second.
class TestsDataGrowing : public TestsData
{
    QUILLORA_XML_CLASS

public:
    TestsDataGrowing() { geometry.size = QSize(100, 100); }
    WysiwygModuleGeneric *createModule() override { return new GrowingModule; }
};
QUILLORA_REGISTER_XML_CLASS_INLINE(TestsDataGrowing);

// Null gives (-1, -1), a position no test expects, so a failed insertion shows up as a failed
// comparison instead of a crash.
QPoint posOf(const WysiwygComponent *item)
{
    return item ? item->geometry().pos : QPoint(-1, -1);
}

class tst_SceneInsertion : public QObject
{
    Q_OBJECT

private:
    // The part of the editable area that the view shows.
    QRectF visibleSceneRect() const
    {
        // Depends on the current scroll position and view size, so call it after changing either.
        // The intersection drops the strip of the scene outside the editable area.
        return m_scene->editableSceneRect()
               & m_view->mapToScene(m_view->viewport()->rect()).boundingRect();
    }

    std::unique_ptr<WysiwygScene> m_scene;
    // Declared after the scene, so it is destroyed first even without cleanup().
    std::unique_ptr<PageViewStandIn> m_view;

private slots:
    void initTestCase() { XmlMapping::replaceClassForTesting(Cart, &XmlMapping::createInstance<CartStandIn>); }

    void init()
    {
        m_scene = std::make_unique<WysiwygScene>();
        // The editable area is (0, 0, 2000, 1990).
        m_scene->setSceneRect(-10, 0, 2020, 2000);
        m_view = std::make_unique<PageViewStandIn>();
        m_view->attachScene(m_scene.get());
        m_view->resize(500, 400);
        m_view->show();
        // The viewport has its final size only once the window is shown, and visibleSceneRect()
        // relies on it. If this fails, the test function is not run.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup()
    {
        // The view goes first because it is attached to the scene.
        m_view.reset();
        m_scene.reset();
    }

    void newElementsGoToFreeSpotsInSight()
    {
        m_view->horizontalScrollBar()->setValue(0);
        m_view->verticalScrollBar()->setValue(0);
        QList<WysiwygComponent *> placed;
        for (int i = 0; i < 3; ++i)
            placed.append(m_scene->addNewComponent(InsertionButtonKind, QString()));
        // The first spot tried is 30 pixels in from the visible corner on both axes.
        QCOMPARE(posOf(placed.first()), QPoint(30, 30));
        const QRectF sight = visibleSceneRect();
        for (int i = 0; i < placed.size(); ++i) {
            const QRectF box = placed.at(i)->sceneBoundingRect();
            // Only the top left corner has to be in sight; a box may reach past the edge.
            QVERIFY2(sight.contains(box.topLeft()), qPrintable(QString::number(i)));
            for (int j = 0; j < i; ++j)
                QVERIFY2(!placed.at(j)->sceneBoundingRect().intersects(box),
                         qPrintable(QStringLiteral("%1 on %2").arg(i).arg(j)));
        }
        QCOMPARE(m_scene->undoStack()->count(), 3);
        QCOMPARE(m_scene->undoStack()->text(0), QStringLiteral("add New element"));
        // The last new element is the selection.
        QCOMPARE(m_scene->selectedComponents().size(), 1);
        QCOMPARE(m_scene->selectedComponents().first(), placed.last());

        // The first one moved away: its spot is free again.
        m_scene->selectComponents({placed.first()});
        // Free spots follow from where the components are now, not from how many were added: once
        // this one has left, (30, 30) is handed out again.
        m_scene->moveSelectionTo(1500, 1500);
        QCOMPARE(posOf(placed.first()), QPoint(1500, 1500));
        QCOMPARE(posOf(m_scene->addNewComponent(InsertionButtonKind, QString())), QPoint(30, 30));
    }

    // The map landed on the form: a spot was found for the size a new
    // component has before its family gives it its own.
    void newElementOfItsOwnSizeCoversNoOther()
    {
        m_view->resize(800, 600);
        m_view->horizontalScrollBar()->setValue(0);
        m_view->verticalScrollBar()->setValue(0);
        // A gap between the two that a component of the first size fits in,
        // and one of its own size does not.
        QList<WysiwygComponent *> placed;
        // The boxes span x = 30 to 130 and 320 to 420, which leaves 190 pixels between them:
        // enough for a width of 100, too little for 300. They are inserted as not new, so the
        // positions are kept exactly.
        for (const QPoint &at : {QPoint(30, 30), QPoint(320, 30)}) {
            TestsDataButton button;
            button.geometry.size = QSize(100, 100);
            placed << m_scene->insertComponent(&button, QStringLiteral("Insert"), at, false);
        }
        WysiwygComponent *grown = m_scene->addNewComponent(QStringLiteral("TestsDataGrowing"), QString());
        QVERIFY(grown);
        QCOMPARE(grown->geometry().size, QSize(300, 200));
        // Compares scene rectangles with the two placed components only, so it can be asked about
        // the new one without finding the item itself.
        const auto coversNone = [&](const WysiwygComponent *item) {
            for (const WysiwygComponent *other : qAsConst(placed)) {
                if (other->sceneBoundingRect().intersects(item->sceneBoundingRect()))
                    return false;
            }
            return true;
        };
        QVERIFY2(coversNone(grown), qPrintable(QStringLiteral("%1,%2").arg(posOf(grown).x()).arg(posOf(grown).y())));
        QVERIFY(visibleSceneRect().contains(grown->sceneBoundingRect()));
        const QPoint settled = posOf(grown);
        // Has to name the final place, not the spot found for the 100 x 100 box.
        QCOMPARE(m_scene->insertionPoint().toPoint(), settled);
        // The copy the inspector pages edit is where the component is.
        const WysiwygDataGeneric *reference = grown->module()->referenceData();
        QVERIFY(reference);
        QCOMPARE(reference->geometry.pos, settled);

        // One step, undone and redone in the same place.
        QCOMPARE(m_scene->undoStack()->count(), 3);
        // Read before the undo, which takes the component off the page.
        const QString id = grown->componentId();
        m_scene->undoStack()->undo();
        QVERIFY(!m_scene->componentById(id));
        m_scene->undoStack()->redo();
        QCOMPARE(m_scene->componentsOfLayer(-1).size(), 3);
        // Redo may build another object, so the component is found by elimination: the one that is
        // not among the two placed before.
        WysiwygComponent *again = nullptr;
        for (WysiwygComponent *item : m_scene->componentsOfLayer(-1)) {
            if (!placed.contains(item))
                again = item;
        }
        QVERIFY(again);
        QCOMPARE(posOf(again), settled);
        QCOMPARE(again->geometry().size, QSize(300, 200));
    }

    void newElementGoesWhereThePageIsScrolled()
    {
        m_view->verticalScrollBar()->setValue(300);
        m_view->horizontalScrollBar()->setValue(200);
        // The last insertion lies out of sight.
        m_scene->setInsertionPoint(QPointF(250, 1800));
        // Taken after scrolling, because the expected position is measured from the corner visible
        // now.
        const QRectF sight = visibleSceneRect();
        WysiwygComponent *item = m_scene->addNewComponent(InsertionButtonKind, QString());
        QCOMPARE(posOf(item), (sight.topLeft() + QPointF(30, 30)).toPoint());
    }

    void givenPositionKeepsTheMarginOfNewElements_data()
    {
        QTest::addColumn<QPoint>("given");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QPoint>("expected");

        // Each axis is clamped on its own: 5 and 12 both rise to the margin of 30.
        QTest::newRow("new, near the top left") << QPoint(5, 12) << true << QPoint(30, 30);
        // The far limits are 2000 - 30 = 1970 and 1990 - 30 = 1960. They apply to the top left
        // corner, whatever the size of the component.
        QTest::newRow("new, beyond the bottom right") << QPoint(2100, 2500) << true
                                                      << QPoint(1970, 1960);
        QTest::newRow("new, inside") << QPoint(300, 200) << true << QPoint(300, 200);
        // The same point as in the first row, which shows that the margin applies to new elements
        // only.
        QTest::newRow("not new, kept as given") << QPoint(5, 12) << false << QPoint(5, 12);
    }

    void givenPositionKeepsTheMarginOfNewElements()
    {
        QFETCH(QPoint, given);
        QFETCH(bool, isNew);
        QFETCH(QPoint, expected);

        TestsDataButton data;
        WysiwygComponent *item = m_scene->insertComponent(&data, QStringLiteral("Insert"), given, isNew);
        QCOMPARE(posOf(item), expected);
        QCOMPARE(item->isEditable(), true);
        QCOMPARE(m_scene->undoStack()->count(), 1);
        QCOMPARE(m_scene->undoStack()->text(0), QStringLiteral("Insert"));
        m_scene->undoStack()->undo();
        QVERIFY(!m_scene->componentById(item->componentId()));
    }

    void withoutPositionTheCornerStaysInTheArea()
    {
        TestsDataButton data;
        // With no position given, this one is used and clamped to the area without the 30 pixel
        // margin: -40 becomes 0, and 2500 becomes 1990, the bottom edge itself.
        data.geometry.pos = QPoint(-40, 2500);
        WysiwygComponent *item = m_scene->insertComponent(&data, QString(), std::nullopt, false);
        QCOMPARE(posOf(item), QPoint(0, 1990));
        QCOMPARE(m_scene->insertionPoint(), QPointF(0, 1990));
    }

    void templateTextMakesReadOnlyComponent()
    {
        TestsDataButton data;
        // The undo text decides here: "template" gives a read-only component, while "Insert" in
        // the test of given positions gives an editable one.
        WysiwygComponent *item = m_scene->insertComponent(&data, QStringLiteral("template"),
                                                          QPoint(100, 100), false);
        QVERIFY(item);
        QVERIFY(!item->isEditable());
    }

    void newElementTopsThePage_data()
    {
        QTest::addColumn<QList<int>>("existing");
        QTest::addColumn<int>("expected");

        QTest::newRow("empty page") << QList<int>{} << 3;
        // The highest value is neither first nor last, so taking either end of the list would give
        // a wrong result. The new element lands 4 above it: 12 + 4 = 16.
        QTest::newRow("highest 12") << QList<int>{5, 12, 9} << 16;
    }

    void newElementTopsThePage()
    {
        QFETCH(QList<int>, existing);
        QFETCH(int, expected);

        for (int z : existing)
            m_scene->createComponent(InsertionButtonKind, buttonDump(QStringLiteral("x"), {}, {10, 10}, z), true,
                                     QString(), false);
        WysiwygComponent *item = m_scene->addNewComponent(InsertionButtonKind, QString());
        QCOMPARE(item->geometry().z, expected);
    }

    void unknownTypeIsReported()
    {
        MessageBoxCloser closer;
        QVERIFY(!m_scene->addNewComponent(QStringLiteral("TrelmDataNothing"), QString()));
        // Comparing the whole list also proves that exactly one box was shown.
        QCOMPARE(closer.texts, QStringList{QStringLiteral("TrelmDataNothing doesn't exists !")});
        QCOMPARE(m_scene->undoStack()->count(), 0);
    }

    void blogElementIsAButtonLinkingToItself()
    {
        WysiwygComponent *item = m_scene->addNewComponent(QStringLiteral("TrelmDataBlog"), QString());
        QVERIFY(item);
        // The requested name is not the class that comes out: the data has to be a
        // TrelmDataButton, and the cast gives null for anything else.
        const auto *button = dynamic_cast<const TrelmDataButton *>(item->componentData());
        QVERIFY(button);
        QCOMPARE(button->graphic_props.link.linkType(), 7);
        // Checked before the link, as two empty strings would also compare equal.
        QVERIFY(!button->unid.isEmpty());
        QCOMPARE(button->graphic_props.link.trimmedUrl(), button->unid);
    }

    void secondShopCartIsRefused_data()
    {
        QTest::addColumn<bool>("inTemplate");
        QTest::newRow("on the page") << false;
        QTest::newRow("in the template") << true;
    }

    void secondShopCartIsRefused()
    {
        QFETCH(bool, inTemplate);

        // createComponent() records no undo step, so the count of 0 further down speaks for the
        // refused insertion alone.
        const QString first = m_scene->createComponent(Cart, QString(), !inTemplate, QString(), false);
        QVERIFY(!first.isEmpty());
        MessageBoxCloser closer;
        QVERIFY(!m_scene->addNewComponent(Cart, QString()));
        QCOMPARE(closer.texts.size(), 1);
        // Only the beginning is compared; the rest of the message is left open.
        QVERIFY(closer.texts.first().startsWith(
            QStringLiteral("This element (Component Name) is limited to one per page")));
        QCOMPARE(m_scene->undoStack()->count(), 0);
        // The one there is shown when it can be selected.
        QCOMPARE(m_scene->componentById(first)->isSelected(), !inTemplate);
    }
};

} // namespace

QUILLORA_TEST_MAIN(tst_SceneInsertion)
#include "tst_sceneinsertion.moc"
