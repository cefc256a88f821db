#include "support/editorsite.h"

#include "editor/framework/componenthandle.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygcomponentbutton.h"
#include "editor/scene/insertionspot.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/resources/librariesresource.h"
#include "testpaths.h"

#include "support/pageeditorwindow.h"
#include "support/testprogram.h"

#include <QScrollBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The points of the outline the handles of kinds 0 to 7 stand on: the
// corners and the middles of the sides, in scene coordinates.
QVector<QPointF> handleAnchors(const WysiwygComponent *item)
{
    QPolygonF corners = item->mapToScene(item->outline());
    QVector<QPointF> anchors;
    if (corners.size() < 4)
        return anchors;
    corners.resize(4);
    corners.append(corners.first());
    for (int side = 0; side < 4; ++side) {
        anchors.append(corners.at(side));
        anchors.append((corners.at(side) + corners.at(side + 1)) / 2);
    }
    return anchors;
}

// Why the handles and buttons of item are not on its outline; empty when
// they are. A handle is centred on its point of the outline; the buttons
// stand in a column right of the component's box, from its top down.
QString decorationsOffOutline(const WysiwygComponent *item)
{
    const QVector<QPointF> anchors = handleAnchors(item);
    if (anchors.size() != 8 || item->handles().size() != 8)
        return QStringLiteral("%1 handles").arg(item->handles().size());
    for (int kind = 0; kind < 8; ++kind) {
        const ComponentHandle *handle = item->handles().at(kind);
        if (!handle->isVisible())
            return QStringLiteral("handle %1 hidden").arg(kind);
        const QPointF centre = handle->sceneBoundingRect().center();
        if (QLineF(centre, anchors.at(kind)).length() > 1.5)
            return QStringLiteral("handle %1 at %2,%3, its point at %4,%5")
                .arg(kind)
                .arg(centre.x())
                .arg(centre.y())
                .arg(anchors.at(kind).x())
                .arg(anchors.at(kind).y());
    }
    const QRectF box = item->mapRectToScene(item->outlineBoundingRect());
    const QList<WysiwygComponentButton *> &buttons = item->madeActionButtons();
    if (buttons.size() < 2)
        return QStringLiteral("%1 buttons").arg(buttons.size());
    for (const WysiwygComponentButton *button : buttons) {
        const QRectF at = button->sceneBoundingRect();
        if (!button->isVisible())
            return QStringLiteral("a button hidden");
        if (std::abs(at.left() - (box.right() + 10)) > 1.5 || at.top() < box.top()
            || at.top() > box.top() + 200)
            return QStringLiteral("a button at %1,%2, the box %3,%4 %5x%6")
                .arg(at.left())
                .arg(at.top())
                .arg(box.left())
                .arg(box.top())
                .arg(box.width())
                .arg(box.height());
    }
    return QString();
}

// The component the scene shows alone in its selection.
WysiwygComponent *soleSelected(const WysiwygScene *scene)
{
    const QList<WysiwygComponent *> selected = scene->selectedComponents();
    return selected.size() == 1 ? selected.first() : nullptr;
}

} // namespace

// The handles and the remove and edit buttons of a component in the page
// editor of a real site, for the large kinds whose family gives a new
// component a size of its own: on the component's outline once it is
// inserted on a page scrolled down and zoomed, moved by a command, and
// after the insertion and the move are undone and redone.
class tst_ComponentHandles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void decorationsStayOnTheOutline_data();
    void decorationsStayOnTheOutline();

private:
    std::unique_ptr<EditorSite> m_site;
    std::unique_ptr<PageEditorWindow> m_window;
    QString m_workingFolder;
};

void tst_ComponentHandles::initTestCase()
{
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void tst_ComponentHandles::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

void tst_ComponentHandles::init()
{
    m_site = std::make_unique<EditorSite>(QStringList{QStringLiteral("fr"), QStringLiteral("en")});
    QVERIFY(m_site->opened);
    m_site->project.staticFiles()->rebuild();
    // A long page: the view shows a part of it.
    WebPageData tall(&m_site->project, QStringLiteral("tall.wpml"));
    tall.backgroundProperties()->workspace().setSize(QSize(1000, 3000));
    tall.markModified();
    QVERIFY(tall.save());
    m_window = std::make_unique<PageEditorWindow>(m_site->project);
    m_window->setLanguage(QStringLiteral("fr"));
    QVERIFY(m_window->show());
    QVERIFY(m_site->project.openPage(QStringLiteral("tall.wpml"), true));
}

void tst_ComponentHandles::cleanup()
{
    m_window.reset();
    m_site.reset();
}

void tst_ComponentHandles::decorationsStayOnTheOutline_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("zoomSteps");
    const QList<QPair<const char *, const char *>> kinds{
        {"menu", "TrelmDataDynMenu"},         {"album", "TrelmDataPhotoAlbum"},
        {"shop", "TrelmDataMarketPlace"},     {"contact form", "TrelmDataContactForm"},
        {"form", "TrelmDataForm"},            {"colour zone", "TrelmDataColorZone"}};
    for (const auto &kind : kinds) {
        for (int steps : {2, -1}) {
            QTest::addRow("%s, zoom %+d", kind.first, steps)
                << QString::fromLatin1(kind.second) << steps;
        }
    }
}

void tst_ComponentHandles::decorationsStayOnTheOutline()
{
    QFETCH(QString, kind);
    QFETCH(int, zoomSteps);
    WysiwygTrelmaticView *view = m_window->view();
    WysiwygScene *scene = view->scene();
    for (int i = 0; i < std::abs(zoomSteps); ++i) {
        if (zoomSteps > 0)
            view->zoomIn();
        else
            view->zoomOut();
    }
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    QVERIFY(view->verticalScrollBar()->value() > 0);

    // The size a new component of the kind has before its family gives it
    // its own, and the one it gets, from a first insertion taken back.
    std::unique_ptr<XmlMapping> stored = XmlMapping::createByClassName(kind);
    auto *storedData = dynamic_cast<WysiwygDataGeneric *>(stored.get());
    QVERIFY(storedData);
    const QSize storedSize = storedData->geometry.size.expandedTo(QSize(1, 1));
    WysiwygComponent *trial = m_window->place(kind);
    QVERIFY(trial);
    const QSize ownSize = trial->geometry().size;
    QVERIFY(ownSize != storedSize);
    scene->undo();
    scene->undoStack()->clear();
    scene->resetInsertionPoint();

    // A box where a component of one of the two sizes on the first spot in
    // sight would lie and one of the other not: the new component is placed
    // again elsewhere once its family gave it its own size.
    const QRectF sight = scene->editableSceneRect()
                         & view->mapToScene(view->viewport()->rect()).boundingRect();
    const QPoint spot = sight.toAlignedRect().topLeft()
                        + QPoint(InsertionSpot::Margin, InsertionSpot::Margin);
    const QSize larger = ownSize.width() > storedSize.width() || ownSize.height() > storedSize.height()
                             ? ownSize
                             : storedSize;
    const QSize smaller = larger == ownSize ? storedSize : ownSize;
    const QPoint block = smaller.width() + 2 < larger.width()
                             ? spot + QPoint(smaller.width() + 1, 1)
                             : spot + QPoint(1, smaller.height() + 1);
    ViewBox box;
    box.geometry.size = QSize(4, 4);
    QVERIFY(scene->insertComponent(&box, QStringLiteral("Insert"), block, false));
    const int before = scene->componentsOfLayer(-1).size();

    WysiwygComponent *item = m_window->place(kind);
    QVERIFY(item);
    QCoreApplication::processEvents();
    QString fault = decorationsOffOutline(item);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("inserted: ") + fault));

    scene->moveSelectionBy(QPointF(37, 53));
    QCoreApplication::processEvents();
    fault = decorationsOffOutline(item);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("moved: ") + fault));

    scene->undo();
    fault = decorationsOffOutline(item);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("move undone: ") + fault));
    scene->undo();
    QVERIFY(!soleSelected(scene));
    QCOMPARE(scene->componentsOfLayer(-1).size(), before);

    scene->redo();
    item = soleSelected(scene);
    QVERIFY(item);
    fault = decorationsOffOutline(item);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("insertion redone: ") + fault));
    scene->redo();
    QCOMPARE(soleSelected(scene), item);
    fault = decorationsOffOutline(item);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("move redone: ") + fault));
}

QUILLORA_TEST_MAIN(tst_ComponentHandles)
#include "tst_componenthandles.moc"
