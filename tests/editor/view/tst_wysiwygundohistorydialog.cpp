/*
 * Opens the undo history window over a scene whose stack holds five move commands and checks that
 * picking a row runs the stack to that place. The scene and view are rebuilt for each test, the
 * moves are pushed and undone again, and so a test begins at index 0 with nothing selected. A pick
 * goes through the list's selection model; the stack then undoes or redoes the commands in
 * between. Row n of the list stands for stack index n, row 0 being the state before any command.
 */
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygundohistorydialog.h"
#include "editor/view/wysiwygundoview.h"
#include "editor/scenetestkinds.h"

#include "support/pageviewstandin.h"
#include "support/testprogram.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The history window over a page of five components, each moved once: five
// commands after the clean state.
class tst_WysiwygUndoHistoryDialog : public QObject
{
    Q_OBJECT

private:
    // Captions of the selection each time it changes during action.
    template<typename Action>
    QStringList selectionsDuring(Action action)
    {
        // Collects the captions selected at each change, so a component that is selected only
        // briefly on the way shows up too. A change to an empty selection adds nothing.
        QStringList seen;
        const QMetaObject::Connection connection =
            connect(m_scene.get(), &QGraphicsScene::selectionChanged, this, [this, &seen] {
                const QList<QGraphicsItem *> selected = m_scene->selectedItems();
                for (QGraphicsItem *item : selected) {
                    if (item->type() == WysiwygComponent::Type)
                        seen.append(captionOf(static_cast<WysiwygComponent *>(item)));
                }
            });
        action();
        // The slot refers to the local list, so it has to be disconnected before this function
        // returns.
        disconnect(connection);
        seen.removeDuplicates();
        return seen;
    }
    void pickRow(WysiwygUndoHistoryDialog *dialog, int row)
    {
        WysiwygUndoView *list = dialog->undoView();
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect);
    }

    std::unique_ptr<PageViewStandIn> m_view;
    std::unique_ptr<WysiwygScene> m_scene;
    QList<WysiwygComponent *> m_items;

private slots:
    void init()
    {
        m_view = std::make_unique<PageViewStandIn>();
        m_scene = std::make_unique<WysiwygScene>();
        m_view->attachScene(m_scene.get());
        m_scene->setSceneRect(-10, 0, 1020, 800);
        m_view->setUndoEmptyLabel(QStringLiteral("<Begin page>"));
        m_items.clear();
        for (int i = 0; i < 5; ++i) {
            const QString caption = QStringLiteral("c%1").arg(i);
            m_items.append(m_scene->componentById(m_scene->createComponent(
                QStringLiteral("TestsDataButton"), buttonDump(caption, {10 + 120 * i, 10}), true,
                QString(), false)));
        }
        // Command i moves component i from y 10 to y 110. The count of five afterwards also shows
        // that creating the components recorded nothing.
        for (WysiwygComponent *item : qAsConst(m_items)) {
            WysiwygComponentGeometricData moved = item->geometry();
            moved.pos += QPoint(0, 100);
            m_scene->pushMoveCommand({item}, {moved}, true);
        }
        QCOMPARE(m_scene->undoStack()->count(), 5);
        // Going back through the index keeps the five commands available for redo. Clearing the
        // selection afterwards lets a test see just the changes it causes itself.
        m_scene->undoStack()->setIndex(0);
        m_scene->clearSelection();
    }

    void cleanup()
    {
        // The view goes first, while its scene still exists; the order of the members alone would
        // destroy the scene before the view.
        m_view.reset();
        m_scene.reset();
    }

    void listStartsWithTheCleanState()
    {
        m_view->showUndoHistory();
        WysiwygUndoHistoryDialog *dialog = m_view->undoHistory();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->windowFlags() & Qt::Tool);
        QCOMPARE(dialog->undoView()->stack(), m_scene->undoStack());
        QAbstractItemModel *model = dialog->undoView()->model();
        QCOMPARE(model->rowCount(), 6);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("<Begin page>"));
    }

    void jumpSelectsOnlyWhereItEnds_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("selections");
        // A jump may run several commands but selects a component only for the last one: 2 to 4
        // redoes c2 and c3 and reports c3, while 4 to 1 undoes c3, c2 and c1 and reports c1.
        QTest::newRow("clean to fifth") << 0 << 5 << QStringList{QStringLiteral("c4")};
        QTest::newRow("fifth to clean") << 5 << 0 << QStringList{QStringLiteral("c0")};
        QTest::newRow("second to fourth") << 2 << 4 << QStringList{QStringLiteral("c3")};
        QTest::newRow("fourth to first") << 4 << 1 << QStringList{QStringLiteral("c1")};
    }

    void jumpSelectsOnlyWhereItEnds()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, selections);
        m_scene->undoStack()->setIndex(from);
        m_scene->clearSelection();
        m_view->showUndoHistory();
        WysiwygUndoHistoryDialog *dialog = m_view->undoHistory();
        QVERIFY(dialog);

        QCOMPARE(selectionsDuring([&] { pickRow(dialog, to); }), selections);
        QCOMPARE(m_scene->undoStack()->index(), to);
        // Command i is applied exactly when i < to: after a jump to 4, c0 to c3 lie at y 110 and
        // c4 at y 10.
        for (int i = 0; i < m_items.size(); ++i)
            QCOMPARE(m_items.at(i)->geometry().pos.y(), i < to ? 110 : 10);
    }

    void pickingTheCurrentRowRunsNothing()
    {
        m_scene->undoStack()->setIndex(3);
        m_view->showUndoHistory();
        QSignalSpy moves(m_scene->undoStack(), &QUndoStack::indexChanged);
        pickRow(m_view->undoHistory(), 3);
        QCOMPARE(moves.count(), 0);
        QCOMPARE(m_scene->undoStack()->index(), 3);
    }

    void closingDeletesTheWindow()
    {
        m_view->showUndoHistory();
        QPointer<WysiwygUndoHistoryDialog> first = m_view->undoHistory();
        pickRow(first, 2);
        // A second call shows the same window.
        m_view->showUndoHistory();
        QCOMPARE(m_view->undoHistory(), first.data());

        first->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::Close)
            ->click();
        // The deletion may wait for the event loop, so the check polls the guarded pointer instead
        // of reading it once.
        QTRY_VERIFY(!first);
        QVERIFY(!m_view->undoHistory());

        m_view->showUndoHistory();
        WysiwygUndoHistoryDialog *second = m_view->undoHistory();
        QVERIFY(second);
        QCOMPARE(second->undoView()->stack(), m_scene->undoStack());
        // The position lives in the stack, so the new window opens at the row picked in the first
        // one.
        QCOMPARE(second->undoView()->currentIndex().row(), 2);
        QCOMPARE(second->undoView()->model()->index(0, 0).data().toString(),
                 QStringLiteral("<Begin page>"));
    }
};

} // namespace

QUILLORA_TEST_MAIN(tst_WysiwygUndoHistoryDialog)
#include "tst_wysiwygundohistorydialog.moc"
