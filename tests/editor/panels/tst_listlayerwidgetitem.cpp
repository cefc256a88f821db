/*
 * Checks a single row of the layer list: where its parts lie, how its marks are drawn, and what
 * mouse and drag events do to it. Events are built by hand and sent straight to the row, which
 * passes their effect on to the list, the dock and the scene of the LayerFixture, where the tests
 * read it back. Colours are measured by drawing rows into images over a known ground. Rows are 30
 * pixels high and 200 wide, and each level of depth shifts the expander's end, the icon and the
 * title's start by 20 pixels.
 */
#include "../scenetestkinds.h"
#include "layertestfixture.h"
#include "editor/panels/layerdragdata.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QtTest>

namespace {

// The row drawn over a plain grey ground, so that faded marks blend with a
// known colour.
QImage rendered(ListLayerWidgetItem *row)
{
    // With DrawChildren alone, render() leaves out the window background, so the grey fill stays
    // visible wherever the row paints nothing or paints with partial opacity.
    QImage image(row->size(), QImage::Format_ARGB32);
    image.fill(QColor(128, 128, 128));
    row->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// How much of the full mark shows in faint, measured on the channel that
// differs most between the ground and the full mark.
double opacityOf(const QColor &faint, const QColor &full, const QColor &ground)
{
    // One line per colour channel, holding the faint, full and ground values in that order.
    const int channels[3][3] = {{faint.red(), full.red(), ground.red()},
                                {faint.green(), full.green(), ground.green()},
                                {faint.blue(), full.blue(), ground.blue()}};
    // The channel with the widest gap between mark and ground gives the smallest rounding error. A
    // channel in which the two are equal would tell nothing.
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        if (qAbs(channels[i][1] - channels[i][2]) > qAbs(channels[best][1] - channels[best][2]))
            best = i;
    }
    // Solves faint = ground + opacity * (full - ground). With ground 128, full 228 and faint 148
    // this gives 20 / 100 = 0.2. If full and ground were equal in all channels the division by
    // zero would give no finite number, and the callers' tolerance checks would fail.
    return double(channels[best][0] - channels[best][2]) / (channels[best][1] - channels[best][2]);
}

void sendMouseToItem(QWidget *widget, QEvent::Type type, const QPoint &pos,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt reports the buttons still held after the event, so a release of the left button carries
    // none while a press carries the left one.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                          : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, modifiers);
    // sendEvent() delivers at once and to this very widget, without looking up what lies under the
    // position. The effect can be checked on the next line.
    QApplication::sendEvent(widget, &event);
}

void click(QWidget *widget, const QPoint &pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    sendMouseToItem(widget, QEvent::MouseButtonPress, pos, modifiers);
    sendMouseToItem(widget, QEvent::MouseButtonRelease, pos, modifiers);
}

QList<int> selectedItemIds(const ListLayerWidget *list)
{
    QList<int> ids;
    for (const ListLayerWidgetItem *row : list->selectedItems())
        ids.append(row->id());
    return ids;
}

// Both points are in row coordinates. The eye spans 5 to 24 in either direction at any depth, and
// x 120 lies in the title of a row at depth 0, which runs from 74 or 79 to 174.
const QPoint EyeCentre(15, 15);
const QPoint InTitle(120, 15);

} // namespace

class tst_ListLayerWidgetItem : public QObject
{
    Q_OBJECT

private slots:
    void rectangles_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("depth");

        QTest::newRow("folder at depth 0") << true << 0;
        QTest::newRow("layer at depth 0") << false << 0;
        QTest::newRow("folder at depth 1") << true << 1;
        QTest::newRow("layer at depth 2") << false << 2;
    }

    void rectangles()
    {
        QFETCH(bool, folder);
        QFETCH(int, depth);

        LayerFixture fixture;
        // A chain of folders down to the row looked at.
        QList<LayerItemData> entries;
        // Level 0 gets parent -1 and each further level the one before it. For depth 2 the chain
        // is 0, then 1 in 0, then row 50 in 1.
        for (int level = 0; level < depth; ++level)
            entries.append(layerEntry(level, level - 1, true));
        entries.append(layerEntry(50, depth - 1, folder));
        fixture.load(entries);
        const ListLayerWidgetItem *row = fixture.row(50);
        QCOMPARE(row->width(), 200);
        QCOMPARE(row->depth(), depth);
        const int d = 20 * depth;
        // QRect::right() is left plus width minus 1, so the pairs name the first and last pixel
        // column, both included.
        const auto span = [](const QRect &r) { return qMakePair(r.left(), r.right()); };
        QCOMPARE(row->eyeRect(), QRect(QPoint(5, 5), QPoint(24, 24)));
        // A folder has 20 pixels for its expander and a 25 pixel step to the title; a layer has no
        // expander beyond the indent and a 50 pixel step. At depth 1 a folder's title starts at 74
        // + 20 = 94, at depth 2 a layer's at 79 + 40 = 119. The title ends at 174 in both cases.
        if (folder) {
            QCOMPARE(span(row->expanderRect()), qMakePair(29, 49 + d));
            QCOMPARE(span(row->iconRect()), qMakePair(49 + d, 74 + d));
            QCOMPARE(span(row->titleRect()), qMakePair(74 + d, 174));
        } else {
            QCOMPARE(span(row->expanderRect()), qMakePair(29, 29 + d));
            QCOMPARE(span(row->iconRect()), qMakePair(29 + d, 79 + d));
            QCOMPARE(row->iconRect().adjusted(5, 5, -5, -5),
                     QRect(QPoint(34 + d, 5), QPoint(74 + d, 24)));
            QCOMPARE(span(row->titleRect()), qMakePair(79 + d, 174));
        }
        QCOMPARE(row->iconRect().top(), 0);
        QCOMPARE(row->iconRect().bottom(), 29);
        // The association mark and the lock are tied to the right side, so depth does not move
        // them.
        QCOMPARE(span(row->associationRect()), qMakePair(149, 174));
        QCOMPARE(row->lockRect().size(), QSize(14, 15));
        QCOMPARE(row->lockRect().center(), QRect(QPoint(174, 0), QPoint(199, 29)).center());
    }

    void faintMarks()
    {
        LayerFixture fixture;
        // Hidden folder 1 holds 2; folder 3 (locked) holds 4; 5 hidden
        // itself; 6 locked itself; 7 plain.
        fixture.load({layerEntry(1, -1, true, true), layerEntry(2, 1),
                      layerEntry(3, -1, true, false, true), layerEntry(4, 3),
                      layerEntry(5, -1, false, true), layerEntry(6, -1, false, false, true),
                      layerEntry(7, -1)});
        QVERIFY(fixture.row(2)->isHiddenInTree());
        QVERIFY(fixture.row(4)->isLockedInTree());

        const QImage plain = rendered(fixture.row(7));
        // Row 2 has no hidden flag of its own; it is hidden by folder 1.
        const QImage throughFolder = rendered(fixture.row(2));
        const QImage hiddenItself = rendered(fixture.row(5));
        // The plain row shows the full eye and the row hidden itself shows none, so these two
        // serve as the full mark and the ground. The eye of a row hidden through its folder is
        // expected at about a fifth of full strength.
        const double eye = opacityOf(throughFolder.pixelColor(EyeCentre),
                                     plain.pixelColor(EyeCentre),
                                     hiddenItself.pixelColor(EyeCentre));
        QVERIFY2(qAbs(eye - 0.2) < 0.05, qPrintable(QString::number(eye)));

        // One point serves all rows because the lock's place depends neither on depth nor on kind.
        const QPoint lockBody = QPoint(fixture.row(7)->lockRect().center().x() - 3,
                                       fixture.row(7)->lockRect().center().y() + 4);
        // Here the plain row is the ground, as it shows no lock, and row 6 gives the full one. A
        // row locked through its folder shows the lock at about 0.4.
        const double lock = opacityOf(rendered(fixture.row(4)).pixelColor(lockBody),
                                      rendered(fixture.row(6)).pixelColor(lockBody),
                                      plain.pixelColor(lockBody));
        QVERIFY2(qAbs(lock - 0.4) < 0.05, qPrintable(QString::number(lock)));
        // A locked folder shows the full lock.
        QCOMPARE(rendered(fixture.row(3)).pixelColor(lockBody),
                 rendered(fixture.row(6)).pixelColor(lockBody));
    }

    void eyeClickHidesAndDeselects()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(3, -1)});
        WysiwygComponent *inside = fixture.addComponent(QStringLiteral("inside"), 2);
        WysiwygComponent *other = fixture.addComponent(QStringLiteral("other"), 3, QPoint(300, 0));
        inside->setSelected(true);
        other->setSelected(true);
        QSignalSpy modified(&fixture.dock, &LayerManagerWidget::modified);

        click(fixture.row(1), EyeCentre);
        QVERIFY(fixture.row(1)->itemData().hidden);
        QVERIFY(fixture.row(2)->isHiddenInTree());
        // The flag is set on the clicked folder only. Row 2 counts as hidden through its parent,
        // so showing the folder again brings back each child with the flag it had.
        QVERIFY(!fixture.row(2)->itemData().hidden);
        QVERIFY(!inside->isSelected());
        QVERIFY(other->isSelected());
        // The component factory answers for the layer with its folders taken into account, which
        // is why 2 is hidden here although its own flag is clear.
        QVERIFY(fixture.factory.isLayerHidden(2));
        QCOMPARE(modified.count(), 1);
        // No row was selected by the eye.
        QVERIFY(fixture.list()->selectedItems().isEmpty());

        click(fixture.row(1), EyeCentre);
        QVERIFY(!fixture.row(1)->itemData().hidden);
        QVERIFY(!fixture.factory.isLayerHidden(2));
    }

    void doubleClickOnTheEyeFlipsOnce()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(1, -1)});
        ListLayerWidgetItem *row = fixture.row(1);
        // Press, release, double click, release is the order in which Qt reports a double click.
        // The row starts out visible, so a second flip would end with hidden false again.
        sendMouseToItem(row, QEvent::MouseButtonPress, EyeCentre);
        sendMouseToItem(row, QEvent::MouseButtonRelease, EyeCentre);
        sendMouseToItem(row, QEvent::MouseButtonDblClick, EyeCentre);
        sendMouseToItem(row, QEvent::MouseButtonRelease, EyeCentre);
        QVERIFY(row->itemData().hidden);
    }

    void ctrlReleaseOnTheOnlySelectedRow()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(1, -1), layerEntry(2, -1)});
        click(fixture.row(2), InTitle);
        QCOMPARE(fixture.list()->currentItem(), fixture.row(2));
        QCOMPARE(selectedItemIds(fixture.list()), QList<int>{2});

        // Selection is handled on release, so no press is needed. Ctrl on the one selected row
        // takes it out of the selection and also clears the current row.
        sendMouseToItem(fixture.row(2), QEvent::MouseButtonRelease, InTitle, Qt::ControlModifier);
        QVERIFY(!fixture.list()->currentItem());
        QVERIFY(selectedItemIds(fixture.list()).isEmpty());
    }

    void releaseSelections_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("selectedComponents");

        // Layer 3 holds two components, but a release in its icon selects just one.
        QTest::newRow("plain release in the icon") << int(Qt::NoModifier) << QList<int>{3} << 1;
        QTest::newRow("Shift release: a range, no component")
            << int(Qt::ShiftModifier) << QList<int>{1, 2, 3} << 0;
        QTest::newRow("Ctrl release adds the row") << int(Qt::ControlModifier) << QList<int>{1, 3}
                                                   << 1;
    }

    void releaseSelections()
    {
        QFETCH(int, modifiers);
        QFETCH(QList<int>, rows);
        QFETCH(int, selectedComponents);

        LayerFixture fixture;
        fixture.load({layerEntry(1, -1), layerEntry(2, -1), layerEntry(3, -1)});
        fixture.addComponent(QStringLiteral("a"), 3);
        fixture.addComponent(QStringLiteral("b"), 3, QPoint(300, 0));
        // This plain click makes row 1 the start for the Shift range and the row that Ctrl adds
        // to. No component lies in layer 1, hence the 0 below.
        click(fixture.row(1), InTitle);
        QCOMPARE(fixture.scene.selectedItems().size(), 0);

        const QPoint inIcon = fixture.row(3)->iconRect().center();
        sendMouseToItem(fixture.row(3), QEvent::MouseButtonRelease, inIcon,
                  Qt::KeyboardModifiers(modifiers));
        QCOMPARE(selectedItemIds(fixture.list()), rows);
        QCOMPARE(fixture.scene.selectedItems().size(), selectedComponents);
    }

    void dragCarriesTheTopMostRows_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("pointed");
        QTest::addColumn<QList<int>>("carried");

        // Layer 3 travels inside folder 1, so it is not listed again; moving it separately would
        // pull it out of its folder.
        QTest::newRow("folder with a layer inside") << QList<int>{3, 1} << 1 << QList<int>{1};
        // Rows are carried in display order, whatever the order of selection. Layer 2 is listed
        // because its folder 1 is not selected.
        QTest::newRow("two rows, display order") << QList<int>{4, 2} << 4 << QList<int>{2, 4};
        // Dragging a row outside the selection carries that row alone.
        QTest::newRow("pointed row not selected") << QList<int>{2, 4} << 3 << QList<int>{3};
    }

    void dragCarriesTheTopMostRows()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, pointed);
        QFETCH(QList<int>, carried);

        LayerFixture fixture;
        fixture.load({layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(3, 1),
                      layerEntry(4, -1)});
        for (const int id : selected)
            fixture.list()->setItemSelected(fixture.row(id), true);
        // The caller owns the returned data; the unique_ptr frees it, as no QDrag takes it over
        // here.
        std::unique_ptr<QMimeData> mimeData(fixture.row(pointed)->dragMimeData(fixture.row(pointed)));
        QVERIFY(mimeData->hasFormat(QStringLiteral("layer")));
        QCOMPARE(ListLayerWidgetItem::idsFromMimeData(mimeData.get()), carried);
    }

    void drop_data()
    {
        QTest::addColumn<QList<int>>("dragged");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("shape");

        // Start: 1, 2, 3 (t), folder 5 {6}
        QTest::newRow("above, at y 6") << QList<int>{1, 2} << 4 << 6
                                       << QStringLiteral("3,1,2,4,5{6}");
        // The rows are moved one after another, each to the place right below 4. First 1 gives
        // 2,3,4,1 and then 2 gives 3,4,2,1, so the dragged order comes out reversed.
        QTest::newRow("below a layer, at y 22") << QList<int>{1, 2} << 4 << 22
                                                << QStringLiteral("3,4,2,1,5{6}");
        // On a folder's row the dragged layer becomes the first child, ahead of 6.
        QTest::newRow("into a folder, at y 7") << QList<int>{1} << 5 << 7
                                               << QStringLiteral("2,3,4,5{1,6}");
        // Row 6 lies in folder 5, so the folder would end up inside itself.
        QTest::newRow("onto itself: refused") << QList<int>{5} << 6 << 15
                                              << QStringLiteral("1,2,3,4,5{6}");
    }

    void drop()
    {
        QFETCH(QList<int>, dragged);
        QFETCH(int, target);
        QFETCH(int, y);
        QFETCH(QString, shape);

        LayerFixture fixture;
        fixture.load({layerEntry(1, -1), layerEntry(2, -1), layerEntry(3, -1), layerEntry(4, -1),
                      layerEntry(5, -1, true), layerEntry(6, 5)});
        // Row 3 is never dragged; it is selected to show that a drop replaces the selection with
        // the rows it moved.
        fixture.list()->setItemSelected(fixture.row(3), true);
        QMimeData mimeData;
        LayerDragData payload;
        for (const int id : dragged)
            payload.list_layers.append(QString::number(id));
        mimeData.setData(QStringLiteral("layer"),
                         payload.toXmlString(QStringLiteral("dump"), true).toUtf8());

        ListLayerWidgetItem *row = fixture.row(target);
        // The application hands moves and drops to the widget that took the
        // drag's entry.
        QDragEnterEvent enter(QPoint(50, y), Qt::MoveAction, &mimeData, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(row, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(QPoint(50, y), Qt::MoveAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(row, &move);
        // A case counts as refused when its expected shape equals the one loaded above. The entry
        // is accepted even then; the refusal comes with the move, which also shows no drop mark.
        const bool refused = shape == QStringLiteral("1,2,3,4,5{6}");
        QCOMPARE(move.isAccepted(), !refused);
        QCOMPARE(fixture.list()->hasDropIndicator(), !refused);

        QDropEvent dropEvent(QPointF(50, y), Qt::MoveAction, &mimeData, Qt::LeftButton,
                             Qt::NoModifier);
        QApplication::sendEvent(row, &dropEvent);
        QCOMPARE(treeShape(fixture.list()), shape);
        QVERIFY(!fixture.list()->hasDropIndicator());
        if (refused)
            return;
        QList<int> expected = dragged;
        QList<int> selected = selectedItemIds(fixture.list());
        std::sort(expected.begin(), expected.end());
        std::sort(selected.begin(), selected.end());
        QCOMPARE(selected, expected);
        QCOMPARE(fixture.list()->currentItem(), fixture.row(dragged.first()));
    }

    void textPayloadItems()
    {
        QMimeData mimeData;
        mimeData.setData(QStringLiteral("layer"),
                         QByteArray("<?xml version=\"1.0\"?><dump><list_layers val=\"abc;7\"/></dump>"));
        // Ids are parted by semicolons. Text that is not a number becomes 0 and keeps its place in
        // the list instead of being skipped.
        QCOMPARE(ListLayerWidgetItem::idsFromMimeData(&mimeData), (QList<int>{0, 7}));
    }

    void expanderClickFlipsOpened()
    {
        LayerFixture fixture;
        fixture.load({layerEntry(1, -1, true), layerEntry(2, 1), layerEntry(3, -1)});
        QSignalSpy modified(fixture.list(), &ListLayerWidget::modified);
        // For a folder at depth 0 the expander runs from 29 to 49, clear of the eye and the icon.
        click(fixture.row(1), fixture.row(1)->expanderRect().center());
        QVERIFY(!fixture.row(1)->isOpened());
        QVERIFY(fixture.row(2)->isHidden());
        // Three rows take 90 pixels; with row 2 hidden, 60 remain. The click reports one change
        // and leaves the selection alone.
        QCOMPARE(fixture.list()->height(), 60);
        QCOMPARE(modified.count(), 1);
        QVERIFY(fixture.list()->selectedItems().isEmpty());
    }
};

QUILLORA_TEST_MAIN(tst_ListLayerWidgetItem)
#include "tst_listlayerwidgetitem.moc"
