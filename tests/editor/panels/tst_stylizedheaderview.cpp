/*
 * Checks a tree header that paints itself and carries clickable actions. The event tests install
 * it in a shown tree and send mouse input to its viewport, where the squares of the buttons are
 * counted from the right end in steps of the header height. The painting tests need no window:
 * they call the section painting through a small subclass, draw into an image and compare single
 * pixels.
 */
#include "editor/panels/stylizedheaderview.h"

#include "support/testprogram.h"

#include <QAction>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

namespace {

// QHeaderView declares paintSection() protected, so a subclass has to pass the call on. Index 0 is
// the section with the title and the buttons, index 1 stands for the others.
class PaintedHeader : public StylizedHeaderView
{
public:
    using StylizedHeaderView::StylizedHeaderView;
    void paintFirstSection(QPainter *painter, const QRect &rect) { paintSection(painter, rect, 0); }
    void paintOtherSection(QPainter *painter, const QRect &rect) { paintSection(painter, rect, 1); }
};

} // namespace

// The styled tree header: its title, its buttons and their squares.
class tst_StylizedHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void buttonsAndTheirSquares()
    {
        QTreeWidget tree;
        auto *header = new StylizedHeaderView(QStringLiteral("Page Name"), &tree);
        // The tree takes ownership of the header here, so the test never deletes it.
        tree.setHeader(header);
        QAction add(QStringLiteral("Add"));
        add.setToolTip(QStringLiteral("Add new page"));
        QAction menu(QStringLiteral("Menu"));
        menu.setToolTip(QStringLiteral("Menu"));
        header->addButton(&add, QStringLiteral(":/headerview/button-add.png"));
        header->addButton(&menu, QStringLiteral(":/headerview/button-properties.png"));
        QVERIFY(!add.icon().isNull());
        // The action gets its icon from addButton(), but a menu showing the same action must leave
        // it out.
        QVERIFY(!add.isIconVisibleInMenu());
        tree.resize(300, 200);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QCOMPARE(header->height(), 23);

        QSignalSpy addTriggered(&add, &QAction::triggered);
        QSignalSpy menuTriggered(&menu, &QAction::triggered);
        // With a height of 23, h / 2 is 11: the click at w - 11 falls into the last square and the
        // one at w - 34 into the square before it.
        const int h = header->height();
        const int w = header->width();
        // The button added last owns the rightmost square.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(w - h / 2, h / 2));
        QCOMPARE(menuTriggered.count(), 1);
        QCOMPARE(addTriggered.count(), 0);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(w - h - h / 2, h / 2));
        QCOMPARE(addTriggered.count(), 1);
        // Away from the buttons a click does nothing.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(10, h / 2));
        // The sum of 2 is one click for each button from above, so this third click has added
        // nothing.
        QCOMPARE(addTriggered.count() + menuTriggered.count(), 2);

        QMouseEvent overAdd(QEvent::MouseMove, QPoint(w - h - h / 2, h / 2), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
        // sendEvent() delivers at once, so the tool tip can be compared on the next line without
        // waiting.
        QApplication::sendEvent(header->viewport(), &overAdd);
        QCOMPARE(header->toolTip(), QStringLiteral("Add new page"));
        QMouseEvent overTitle(QEvent::MouseMove, QPoint(10, h / 2), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &overTitle);
        QCOMPARE(header->toolTip(), QStringLiteral("Page Name"));
    }

    void buttonCellsAreOddWide()
    {
        QTreeWidget tree;
        auto *header = new PaintedHeader(QStringLiteral("Template Name"), &tree);
        QAction plain(QStringLiteral("No icon"));
        header->addButton(&plain, QString());
        // An even height of 24 gives cells 25 wide: the edge line of the
        // first cell lies 25 from the right end, and the cell stays there
        // without an icon.
        QImage section(200, 24, QImage::Format_ARGB32);
        section.fill(Qt::white);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter painter(&section);
            header->paintFirstSection(&painter, QRect(0, 0, 200, 24));
        }
        // The line must be at column 175 and exactly one pixel wide, so 174 and 176 are checked
        // too. A cell of 24 would put it at 176.
        QCOMPARE(section.pixelColor(200 - 25, 12), QColor(Qt::black));
        QVERIFY(section.pixelColor(200 - 24, 12) != QColor(Qt::black));
        QVERIFY(section.pixelColor(200 - 26, 12) != QColor(Qt::black));
    }

    // Other sections get the tiled strip only; the first one the title too.
    void sectionsShowTheStrip()
    {
        QTreeWidget tree;
        auto *header = new PaintedHeader(QStringLiteral("WWWWWW"), &tree);
        QCOMPARE(header->sizeHint().height(), 23);
        QImage other(60, 23, QImage::Format_ARGB32);
        // Red shows up any pixel of the compared edge rows that the strip fails to cover.
        other.fill(Qt::red);
        QImage first = other;
        {
            QPainter painter(&other);
            header->paintOtherSection(&painter, QRect(0, 0, 60, 23));
        }
        {
            QPainter painter(&first);
            header->paintFirstSection(&painter, QRect(0, 0, 60, 23));
        }
        // The first, a middle and the last column must agree, which a strip that stops or shifts
        // between tiles would not give.
        for (int x : {0, 30, 59}) {
            QCOMPARE(other.pixelColor(x, 0), QColor("#c5c5c5"));
            QCOMPARE(other.pixelColor(x, 22), QColor("#000000"));
            QCOMPARE(other.pixelColor(x, 11), other.pixelColor(0, 11));
        }
        // One pixel lighter than 200 between the edge rows is taken as the sign that the title was
        // drawn.
        bool light = false;
        for (int x = 0; x < 60; ++x) {
            for (int y = 1; y < 22; ++y)
                light = light || first.pixelColor(x, y).lightness() > 200;
        }
        QVERIFY(light);
        // The title starts 6 pixels in.
        for (int y = 1; y < 22; ++y) {
            for (int x = 0; x < 6; ++x)
                QCOMPARE(first.pixelColor(x, y), other.pixelColor(x, y));
        }
    }

    void withoutButtonsTheTitleIsTheToolTip()
    {
        QTreeWidget tree;
        auto *header = new StylizedHeaderView(QStringLiteral("Template Name"), &tree);
        tree.setHeader(header);
        tree.resize(200, 100);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // The second position is 3 pixels from the right end, where a button would otherwise
        // answer with its own tool tip.
        for (int x : {5, header->width() - 3}) {
            // Clearing the tool tip each round keeps the result of the first position from passing
            // for the second.
            header->setToolTip(QString());
            QMouseEvent move(QEvent::MouseMove, QPoint(x, 5), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(header->viewport(), &move);
            QCOMPARE(header->toolTip(), QStringLiteral("Template Name"));
        }
    }
};

QUILLORA_TEST_MAIN(tst_StylizedHeaderView)
#include "tst_stylizedheaderview.moc"
