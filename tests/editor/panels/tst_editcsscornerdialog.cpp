/*
 * Tests the popup that edits four corner radii, together with the static helpers that fill a combo
 * box with presets, select a stored value in it and write a chosen entry to components. CornerPage
 * supplies the page and its combo box, and BoxModule supplies a component whose edited radii can
 * be read back. Data runs from the page's combo box into the popup's four corner boxes, and a
 * choice there goes back to the page's combo box and on to the page's modules. The helpers expect
 * a filled combo box, so the tests call fillComboBox, directly or through CornerPage, before they
 * select or apply anything.
 */
#include "editor/panels/editcsscornerdialog.h"

#include "model/site/trelmdatageneric.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/framework/wysiwygmodulegeneric.h"

#include "widgets/styled/stylizedbuttonv2.h"

#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QScreen>
#include <QWheelEvent>
#include <QtTest>

namespace {

// A page that edits no component: the popup still follows its combo box.
class CornerPage : public WysiwygInspectorSheet
{
public:
    CornerPage()
    {
        combo = new QComboBox(this);
        // Adds 33 presets, so a custom entry added later lands at index 33 and brings the count to
        // 34. Many checks below rest on these two numbers.
        EditCssCornerDialog::fillComboBox(combo);
    }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *, WysiwygModuleGeneric *) override {}

    QComboBox *combo;
};

// A component kind with a box style.
class CornerBox : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS
};
QUILLORA_REGISTER_XML_CLASS(CornerBox);

// An edited component with a box style, as the inspector binds it.
class BoxModule : public WysiwygModuleGeneric
{
public:
    // The radii go into the box before it becomes the module's data. setData must come before
    // assignData, because data() is the source from which the edited copy in referenceData() takes
    // its starting values.
    explicit BoxModule(const QList<int> &radii)
    {
        auto *box = new CornerBox;
        box->background.setCornerSizeList(radii);
        setData(box);
        referenceData()->assignData(data());
    }
    void paintComponent(QPainter *) override {}
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QStringLiteral("Box"); }

    // Reads referenceData() and not data(), since that is the object the tests pass to
    // applyComboValue and the one that holds the edits. The cast is unchecked and relies on the
    // constructor having bound a CornerBox.
    QList<int> editedRadii() const
    {
        return static_cast<TrelmDataGeneric *>(referenceData())->background.cornerSizes();
    }
};

// Corners are numbered from 1 to 4 in the object names. Another number makes findChild return
// null, and the callers use the result without checking it.
QComboBox *cornerBox(const EditCssCornerDialog &popup, int corner)
{
    return popup.findChild<QComboBox *>(QStringLiteral("cb_corner_%1").arg(corner));
}

// Reads the item data and not the text. A box with no current entry gives an invalid variant,
// which toInt() turns into 0, so it looks the same here as a box showing the entry 0.
QList<int> shownRadii(const EditCssCornerDialog &popup)
{
    QList<int> radii;
    for (int corner = 1; corner <= 4; ++corner)
        radii << cornerBox(popup, corner)->currentData().toInt();
    return radii;
}

// Picks an entry the way a user does, through the opened list and the Return key, so the combo box
// also emits its activation signals, which setCurrentIndex alone does not. A failed check returns
// from this helper only: the failure is recorded, but the calling test goes on.
void choose(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    // The list must be on screen before it gets the key, and closed again before the helper
    // returns, so that the next call starts from a closed list.
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(list->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}

} // namespace

class tst_EditCssCornerDialog : public QObject
{
    Q_OBJECT

private slots:
    void fillsThePresets();
    void selectComboValue_data();
    void selectComboValue();
    void rebindingReplacesTheCustomEntry();
    void popupStartsFromThePageEntry_data();
    void popupStartsFromThePageEntry();
    void popupChoicesFollowTheCornerRule();
    void applyWithoutDataDoesNothing();
    void placement();
    void wheelChangesNoRadius();
    void applyComboValueWritesEveryComponent_data();
    void applyComboValueWritesEveryComponent();
    void closeButtonAndAccept();
    void colours();
    void separatorIsCachedAndDrawnOverTheLines();
};

void tst_EditCssCornerDialog::fillsThePresets()
{
    QComboBox combo;
    // An entry added beforehand shows that filling appends and does not clear. It shifts the
    // presets by one: "15" is at index 12 here, but at 11 in a combo box that held nothing before.
    combo.addItem(QStringLiteral("kept"));
    EditCssCornerDialog::fillComboBox(&combo);
    QCOMPARE(combo.count(), 34);
    QCOMPARE(combo.itemText(0), QStringLiteral("kept"));
    QCOMPARE(combo.itemText(1), QStringLiteral("0"));
    QCOMPARE(combo.itemText(12), QStringLiteral("15"));
    QCOMPARE(combo.itemText(20), QStringLiteral("60"));
    QCOMPARE(combo.itemText(33), QStringLiteral("190"));
    QCOMPARE(combo.itemData(33).toString(), QStringLiteral("190"));
}

void tst_EditCssCornerDialog::selectComboValue_data()
{
    QTest::addColumn<QList<int>>("radii");
    QTest::addColumn<QString>("currentText");
    QTest::addColumn<int>("count");

    // A count of 33 means that no custom entry was added; the rows with four radii expect 34.
    QTest::newRow("one preset radius") << QList<int>{25} << "25" << 33;
    QTest::newRow("no radius is 0") << QList<int>{} << "0" << 33;
    QTest::newRow("four radii") << QList<int>{8, 0, 8, 0} << "8, 0, 8, 0" << 34;
    // Equal radii given as a list of four stay a custom entry here. The popup's cornerValues()
    // does it differently and reduces four equal corners to one value.
    QTest::newRow("four equal radii") << QList<int>{5, 5, 5, 5} << "5, 5, 5, 5" << 34;
    // 13 is not among the presets, so the selection made by the test, index 4 with the text "4",
    // has to survive.
    QTest::newRow("radius not listed keeps the entry") << QList<int>{13} << "4" << 33;
    // A list that has neither one nor four radii falls back to its first number: {9, 3} selects
    // the preset 9.
    QTest::newRow("two radii use the first") << QList<int>{9, 3} << "9" << 33;
}

void tst_EditCssCornerDialog::selectComboValue()
{
    QFETCH(QList<int>, radii);
    QFETCH(QString, currentText);
    QFETCH(int, count);

    QComboBox combo;
    EditCssCornerDialog::fillComboBox(&combo);
    // Starts away from index 0, so that the row without radii has to move the selection and the
    // row with an unlisted radius shows that it did not.
    combo.setCurrentIndex(4);
    EditCssCornerDialog::selectComboValue(nullptr, &combo, radii);
    QCOMPARE(combo.currentText(), currentText);
    QCOMPARE(combo.count(), count);
}

void tst_EditCssCornerDialog::rebindingReplacesTheCustomEntry()
{
    QComboBox combo;
    EditCssCornerDialog::fillComboBox(&combo);
    EditCssCornerDialog::selectComboValue(nullptr, &combo, {1, 2, 3, 4});
    // The second set of four takes the place of the first, so the count stays at 34 and does not
    // grow to 35. The entry's text joins the radii with a comma and a space, its data with
    // semicolons.
    EditCssCornerDialog::selectComboValue(nullptr, &combo, {4, 3, 2, 1});
    QCOMPARE(combo.count(), 34);
    QCOMPARE(combo.currentText(), QStringLiteral("4, 3, 2, 1"));
    QCOMPARE(combo.currentData().toString(), QStringLiteral("4;3;2;1"));

    // Going back to a preset removes the custom entry as well, which brings the count from 34 down
    // to 33.
    EditCssCornerDialog::selectComboValue(nullptr, &combo, {10});
    QCOMPARE(combo.count(), 33);
    QCOMPARE(combo.currentText(), QStringLiteral("10"));
}

void tst_EditCssCornerDialog::popupStartsFromThePageEntry_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<bool>("emptyCombo");
    QTest::addColumn<QList<int>>("shown");

    QTest::newRow("four radii") << QList<int>{8, 0, 8, 0} << false << QList<int>{8, 0, 8, 0};
    // A single stored radius is spread over all four corner boxes.
    QTest::newRow("one radius") << QList<int>{8} << false << QList<int>{8, 8, 8, 8};
    QTest::newRow("radius no preset shows 0")
        << QList<int>{8, 13, 8, 0} << false << QList<int>{8, 0, 8, 0};
    // A cleared combo box has no current entry to read, so each corner starts at 0. The stored
    // list is not used in this row.
    QTest::newRow("empty combo") << QList<int>{} << true << QList<int>{0, 0, 0, 0};
}

void tst_EditCssCornerDialog::popupStartsFromThePageEntry()
{
    QFETCH(QList<int>, stored);
    QFETCH(bool, emptyCombo);
    QFETCH(QList<int>, shown);

    CornerPage page;
    if (emptyCombo)
        page.combo->clear();
    else
        EditCssCornerDialog::selectComboValue(nullptr, page.combo, stored);
    const EditCssCornerDialog popup(&page, &page, nullptr, page.combo);
    QCOMPARE(shownRadii(popup), shown);
    QVERIFY(popup.windowFlags().testFlag(Qt::Popup));
    QCOMPARE(popup.size(), QSize(170, 100));
    // The name is more than a label: the popup's style sheet selects its background rule by it, as
    // the test of the colours shows.
    QCOMPARE(popup.objectName(), QStringLiteral("EditCssCornerDialog"));
}

void tst_EditCssCornerDialog::popupChoicesFollowTheCornerRule()
{
    CornerPage page;
    page.show();
    EditCssCornerDialog::selectComboValue(nullptr, page.combo, {8, 0, 8, 0});
    EditCssCornerDialog popup(&page, &page, nullptr, page.combo);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    // Expected page entry after each step, starting from 8, 0, 8, 0: setting corner 1 to 20 gives
    // "20, 0, 8, 0", then corner 2 and corner 3 follow. The page changes at once with each choice,
    // without the popup being accepted.
    const QStringList custom{"20, 0, 8, 0", "20, 20, 8, 0", "20, 20, 20, 0"};
    for (int corner = 1; corner <= 3; ++corner) {
        choose(cornerBox(popup, corner), QStringLiteral("20"));
        QCOMPARE(page.combo->count(), 34);
        QCOMPARE(page.combo->currentText(), custom.at(corner - 1));
    }
    // Four equal corners select the preset; the custom entry stays, unselected.
    choose(cornerBox(popup, 4), QStringLiteral("20"));
    QCOMPARE(popup.cornerValues(), QStringList{"20"});
    QCOMPARE(page.combo->currentText(), QStringLiteral("20"));
    // The count differs from what selectComboValue leaves for a single radius: that call drops the
    // custom entry and returns to 33.
    QCOMPARE(page.combo->count(), 34);
    QCOMPARE(page.combo->itemText(33), QStringLiteral("20, 20, 20, 0"));
}

void tst_EditCssCornerDialog::applyWithoutDataDoesNothing()
{
    CornerPage page;
    QSignalSpy recorded(page.propertiesManager(), &WysiwygPropertiesManager::propertiesChanged);
    // The last argument is the index of an entry, not a radius. Without data the call must return
    // before it records a change, so the spy stays at 0.
    EditCssCornerDialog::applyComboValue(&page, nullptr, page.combo, 8);
    QCOMPARE(recorded.count(), 0);
    // A page with data but no edited component records its change.
    TrelmDataGeneric data;
    EditCssCornerDialog::applyComboValue(&page, &data, page.combo, 8);
    QCOMPARE(recorded.count(), 1);
}

void tst_EditCssCornerDialog::placement()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    CornerPage page;
    QWidget anchor;
    anchor.setFixedSize(22, 22);

    anchor.move(area.left() + 40, area.top() + 40);
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    EditCssCornerDialog below(&page, &page, nullptr, page.combo);
    below.placeBelow(&anchor);
    const QRect anchorRect(anchor.mapToGlobal(QPoint(0, 0)), anchor.size());
    // QRect::bottom() is top + height - 1, so the popup covers the last pixel row of the button.
    // For a button 22 high with its top at 40, the popup starts at 61.
    QCOMPARE(below.geometry().topLeft(), anchorRect.bottomLeft());

    // No room below nor on the right: above the button, inside the screen.
    anchor.move(area.right() - 30, area.bottom() - 30);
    // Checks the position the window really got, since a window manager may move it. The popup is
    // 100 high, so the button must start within the last 100 pixels for the lower side to be too
    // small.
    QVERIFY(anchor.mapToGlobal(QPoint(0, 0)).y() > area.bottom() - 100);
    EditCssCornerDialog above(&page, &page, nullptr, page.combo);
    above.placeBelow(&anchor);
    const QRect corner(anchor.mapToGlobal(QPoint(0, 0)), anchor.size());
    QCOMPARE(above.geometry().bottom(), corner.top());
    // The button starts 30 pixels before the right edge, so a popup 170 wide aligned with it would
    // end 139 pixels past the edge. It is moved left until both right edges meet.
    QCOMPARE(above.geometry().right(), area.right());
    QCOMPARE(above.size(), QSize(170, 100));
}

void tst_EditCssCornerDialog::wheelChangesNoRadius()
{
    CornerPage page;
    EditCssCornerDialog popup(&page, &page, nullptr, page.combo);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QComboBox *box = cornerBox(popup, 2);
    const int before = box->currentIndex();
    const QPoint centre = box->rect().center();
    // One notch downwards, which would take a plain QComboBox to its next entry. The event is sent
    // straight to the box, so neither the pointer's position nor the focus matters.
    QWheelEvent wheel(centre, box->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    QCOMPARE(box->currentIndex(), before);
}

void tst_EditCssCornerDialog::applyComboValueWritesEveryComponent_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<int>>("radii");

    QTest::newRow("four radii") << "8;0;8;0" << QList<int>{8, 0, 8, 0};
    QTest::newRow("one radius") << "8" << QList<int>{8};
    // An entry needs one part or four. With two, the components keep the radii they were built
    // with.
    QTest::newRow("two parts change nothing") << "8;2" << QList<int>{1, 2, 3, 4};
}

void tst_EditCssCornerDialog::applyComboValueWritesEveryComponent()
{
    QFETCH(QString, entry);
    QFETCH(QList<int>, radii);

    CornerPage page;
    BoxModule first({1, 2, 3, 4});
    BoxModule second({1, 2, 3, 4});
    page.setModules(&first);
    page.setModules(&second);
    // Builds the entry in the form selectComboValue gives a custom one: "8;0;8;0" stays as the
    // data and is shown as "8, 0, 8, 0".
    page.combo->addItem(entry.split(';').join(QStringLiteral(", ")), entry);

    // Only the first module's data is passed in, yet both modules must change, because the write
    // goes to every module set on the page. The new entry is the last one, hence count() - 1.
    EditCssCornerDialog::applyComboValue(&page, static_cast<TrelmDataGeneric *>(first.referenceData()),
                                         page.combo, page.combo->count() - 1);
    QCOMPARE(first.editedRadii(), radii);
    QCOMPARE(second.editedRadii(), radii);
}

void tst_EditCssCornerDialog::closeButtonAndAccept()
{
    CornerPage page;
    BoxModule module({8});
    page.setModules(&module);
    page.show();
    EditCssCornerDialog::selectComboValue(nullptr, page.combo, {8});

    // Created on the heap because WA_DeleteOnClose deletes the popup itself; the guard turns null
    // when that happens.
    auto *popup = new EditCssCornerDialog(&page, &page, nullptr, page.combo);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<EditCssCornerDialog> guard(popup);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    auto *close = popup->findChild<StylizedButtonV2 *>();
    QVERIFY(close);
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
    QCOMPARE(close->themePath(), QStringLiteral(":/inspectors/theme-button-close"));
    // The close button sits at the right, above the corners.
    QVERIFY(close->mapTo(popup, QPoint(0, 0)).x() > popup->width() / 2);
    QVERIFY(close->mapTo(popup, QPoint(0, 0)).y() < cornerBox(*popup, 1)->y());
    QCOMPARE(popup->size(), QSize(170, 100));
    QCOMPARE(popup->minimumSize(), popup->maximumSize());

    // Closing applies nothing.
    cornerBox(*popup, 1)->setCurrentIndex(cornerBox(*popup, 1)->findText(QStringLiteral("30")));
    QTest::mouseClick(close, Qt::LeftButton);
    // Deletion on close is deferred to the event loop, so the test has to wait for it. The radius
    // 30 was set by setCurrentIndex, not picked from the list as choose() does, and is therefore
    // shown but not yet applied.
    QTRY_VERIFY(!guard);
    QCOMPARE(module.editedRadii(), QList<int>{8});
    QCOMPARE(page.combo->currentText(), QStringLiteral("8"));

    // Accepting applies the shown value once more.
    popup = new EditCssCornerDialog(&page, &page, nullptr, page.combo);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    guard = popup;
    popup->show();
    cornerBox(*popup, 3)->setCurrentIndex(cornerBox(*popup, 3)->findText(QStringLiteral("30")));
    popup->accept();
    QTRY_VERIFY(!guard);
    // The single radius 8 fills all four corners when the popup opens, then corner 3 becomes 30.
    // The parentheses keep the macro from splitting the list at its commas.
    QCOMPARE(module.editedRadii(), (QList<int>{8, 8, 30, 8}));
    QCOMPARE(page.combo->currentText(), QStringLiteral("8, 8, 30, 8"));
}

void tst_EditCssCornerDialog::colours()
{
    CornerPage page;
    const EditCssCornerDialog popup(&page, &page, nullptr, page.combo);
    // The background must be the same in all three groups, or the popup would change colour when
    // it loses the focus or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(popup.palette().color(group, popup.backgroundRole()), QColor("#2b2f2e"));
    QCOMPARE(popup.styleSheet(),
             QStringLiteral("*{font-size:11px}\nQFrame#EditCssCornerDialog {background-color:#2b2f2e;}"));
    QCOMPARE(popup.frameShape(), QFrame::StyledPanel);
    QCOMPARE(popup.frameShadow(), QFrame::Sunken);
}

void tst_EditCssCornerDialog::separatorIsCachedAndDrawnOverTheLines()
{
    // With the cache emptied first, the entry found below can only have been put there by this
    // popup.
    QPixmapCache::clear();
    CornerPage page;
    EditCssCornerDialog popup(&page, &page, nullptr, page.combo);
    const QPixmap separator = popup.pixmap();
    QVERIFY(!separator.isNull());
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral(":/inspectors/separator.png"), &cached));
    // Equal cache keys mean that both pixmaps share the same data, so the popup holds the cached
    // image and not a second copy.
    QCOMPARE(cached.cacheKey(), separator.cacheKey());

    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // Beside the band the line shows the popup's background, not a frame.
    auto *top = popup.findChild<QFrame *>(QStringLiteral("line3"));
    QVERIFY(top);
    const QImage drawn = top->grab().toImage();
    // line3 is sampled in the middle of its top row, line1 further down in the middle of its left
    // column. These points lie outside the separator image, so a frame drawn by the style would
    // show there.
    QCOMPARE(drawn.pixelColor(drawn.width() / 2, 0), QColor("#2b2f2e"));
    auto *left = popup.findChild<QFrame *>(QStringLiteral("line1"));
    const QImage side = left->grab().toImage();
    QCOMPARE(side.pixelColor(0, side.height() / 2), QColor("#2b2f2e"));
}

QUILLORA_TEST_MAIN(tst_EditCssCornerDialog)
#include "tst_editcsscornerdialog.moc"
