/*
 * Works the controls of the InspectorBackground page as a user would and reads the result from the
 * components. init() gives every test a new PagesEditor whose inspector holds just this page. A
 * test adds components, selects them, waits for mShown and then changes a control. storedBox()
 * shows what an edit stored, editedBox() the copy the page works on, and the undo stack how many
 * steps it took.
 */
#include "editor/inspector/inspectorbackground.h"
#include "model/resources/imageresource.h"

#include "widgets/colors/colorcontrolpicker.h"
#include "widgets/colors/transparencyslider.h"
#include "editor/panels/editcsscornerdialog.h"
#include "widgets/editors/pickerdropshadowwidget.h"
#include "widgets/styled/stylizedbuttonv2.h"
#include "editor/inspector/inspectordialogcustomization.h"
#include "editor/inspector/inspectorpagekinds.h"

#include "support/testprogram.h"
#include "testpaths.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// These have to equal the class names registered in inspectorpagekinds.h, because add() creates
// the data by that name.
const QString Box = QStringLiteral("PageBoxData");
const QString Zone = QStringLiteral("PageColorZoneData");
const QString Map = QStringLiteral("PageMapData");

// Picks an entry as the user's choice in the list does: it becomes current
// and the combo box emits activated().
void choose(QComboBox *combo, const QString &text)
{
    // findText matches the whole text and its case by default, so "1" does not find "10".
    const int index = combo->findText(text);
    // A failure here leaves only this helper; the calling test runs on with the choice not made.
    QVERIFY2(index >= 0, qPrintable(text));
    // Setting the index from code does not emit activated(), which Qt keeps for choices by the
    // user; hence the explicit emit after it.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QStringList entryTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// The box page bound through the inspector to components on a page scene.
class tst_InspectorBackground : public QObject
{
    Q_OBJECT

private:
    // Replaced before each test and released after it, so neither selection nor undo steps carry
    // over.
    std::unique_ptr<PagesEditor> editor;

    InspectorBackground *page() const { return editor->sheet<InspectorBackground>(); }

    // Creates the data by class name, lets fill change it and hands it on. PagesEditor::add() then
    // sets the position, so one set in fill is lost, and a size only if fill left it empty. The
    // component is made from the XML text, so the object built here can go when the function
    // returns. kind must name a class derived from TrelmDataGeneric.
    WysiwygComponent *add(const QString &kind, const QPoint &pos,
                          const std::function<void(TrelmDataGeneric &)> &fill = {})
    {
        auto data = XmlMapping::createByClassName(kind);
        auto *box = dynamic_cast<TrelmDataGeneric *>(data.get());
        if (fill)
            fill(*box);
        return editor->add(kind, *box, pos);
    }

private slots:
    void init()
    {
        editor = std::make_unique<PagesEditor>([](WysiwygInspector *window) {
            return QList<WysiwygInspectorSheet *>{new InspectorBackground(window)};
        });
    }
    void cleanup() { editor.reset(); }

    void formAndFixedLists()
    {
        InspectorBackground *p = page();
        QVERIFY(p);
        QCOMPARE(p->objectName(), QStringLiteral("inspect_backgroundClass"));
        QCOMPARE(p->iconName(), QStringLiteral("background.png"));
        QVERIFY(p->acceptsMultipleSelection());
        QCOMPARE(p->minimumSheetHeight(), 0);
        QCOMPARE(entryTexts(p->cb_border_size),
                 (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "20",
                              "25", "30", "35", "40", "45"}));
        // 0 to 10 take the indexes 0 to 10, so index 11 is the first entry whose value differs
        // from its index.
        QCOMPARE(p->cb_border_size->itemData(11).toInt(), 15);
        // 33 is the fixed list alone; the tests with four radii expect 34.
        QCOMPARE(p->cb_corner->count(), 33);
        QVERIFY(p->slider_opacity->slider()->testAttribute(Qt::WA_MacSmallSize));
        QCOMPARE(p->slider_opacity->labelMode(), 2);
        QVERIFY(p->bt_color_border->hasAlphaChoice());
        QCOMPARE(p->swBackground->currentWidget(), p->wDegradeColor);
    }

    void englishTexts()
    {
        // The form texts are keys; the English translation names them.
        QTranslator english;
        QVERIFY(english.load(QString::fromUtf8(TestPaths::DatasDir)
                             + QStringLiteral("/languages/app_en.qm")));
        // Both forms have to be built while the translator is installed, as they take their texts
        // then. It is removed before the first check, so that a failing one cannot leave it active
        // for later tests.
        QCoreApplication::installTranslator(&english);
        InspectorBackground background;
        InspectorDialogCustomization customization;
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(background.windowTitle(), QStringLiteral("Background and border"));
        QCOMPARE(background.cbBackground->itemText(0), QStringLiteral("Colors"));
        QVERIFY(customization.label->text().contains(QStringLiteral("website")));
    }

    // A border of 5 is added on both sides: 60 + 2 * 5 = 70 and 40 + 2 * 5 = 50. The corner moves
    // out by 5, from (100, 100) to (95, 95). Both components share one undo step, so a single undo
    // restores them.
    void borderWidthGrowsEveryComponentInOneStep()
    {
        WysiwygComponent *first = add(Box, QPoint(100, 100));
        WysiwygComponent *second = add(Box, QPoint(300, 100));
        editor->select({first, second});
        // The page may take up the first selection only after select() has returned, so the test
        // waits before using its controls.
        QTRY_VERIFY(page()->mShown);

        choose(page()->cb_border_size, QStringLiteral("5"));
        for (WysiwygComponent *item : {first, second}) {
            QCOMPARE(storedBox(item)->background.border_size, 5);
            // The inside of the box keeps its place and size.
            QCOMPARE(storedBox(item)->geometry.size, QSize(70, 50));
        }
        QCOMPARE(storedBox(first)->geometry.pos, QPoint(95, 95));
        QCOMPARE(editor->scene()->undoStack()->count(), 1);

        editor->scene()->undoStack()->undo();
        for (WysiwygComponent *item : {first, second}) {
            QCOMPARE(storedBox(item)->background.border_size, 0);
            QCOMPARE(storedBox(item)->geometry.size, QSize(60, 40));
        }
    }

    void shadowEditReachesEveryComponent()
    {
        WysiwygComponent *first = add(Box, QPoint(10, 10));
        WysiwygComponent *second = add(Box, QPoint(200, 10));
        editor->select({first, second});
        QTRY_VERIFY(page()->mShown);

        auto *shadowSwitch = page()->widget_drop_shadow->findChild<QGroupBox *>();
        QVERIFY(shadowSwitch && shadowSwitch->isCheckable());
        // toggled() is emitted only when the state changes, so this edit relies on the switch
        // being off at first.
        shadowSwitch->setChecked(true);
        QVERIFY(storedBox(first)->background.shadow().mEnabled);
        QVERIFY(storedBox(second)->background.shadow().mEnabled);
        QCOMPARE(editor->scene()->undoStack()->count(), 1);
    }

    // Both components start with a stored opacity of 40. The zone's kind declares an opacity, so
    // the page shows 40 and stores the change to 70. The box's kind does not, so the group is
    // hidden and the edited copy is put back to 100.
    void opacityBelongsToColourZones()
    {
        WysiwygComponent *box = add(Box, QPoint(10, 10),
                                    [](TrelmDataGeneric &data) { data.background.opacity = 40; });
        WysiwygComponent *zone = add(Zone, QPoint(200, 10),
                                     [](TrelmDataGeneric &data) { data.background.opacity = 40; });

        editor->select({zone});
        QTRY_VERIFY(page()->mShown);
        // isHidden() reads the group's own state, whereas isVisible() would also depend on its
        // parents being shown.
        QVERIFY(!page()->gbOpacity->isHidden());
        QCOMPARE(page()->slider_opacity->value(), 40);
        page()->slider_opacity->setValue(70);
        QCOMPARE(storedBox(zone)->background.opacity, 70);

        editor->select({box});
        QVERIFY(page()->gbOpacity->isHidden());
        // Set on the edited copy without an undo step of its own; the next
        // edit stores it.
        QCOMPARE(editedBox(box)->background.opacity, 100);
        // The zone's edit may already be on the stack, so the box's step is counted from here.
        const int steps = editor->scene()->undoStack()->count();
        choose(page()->cb_border_size, QStringLiteral("1"));
        QCOMPARE(storedBox(box)->background.opacity, 100);
        QCOMPARE(editor->scene()->undoStack()->count(), steps + 1);
    }

    void backgroundKindFollowsTheFirstComponent()
    {
        WysiwygComponent *plain = add(Box, QPoint(10, 10));
        WysiwygComponent *pictured = add(Box, QPoint(200, 10), [](TrelmDataGeneric &data) {
            data.background.image().setImageName(QStringLiteral("sky.png"));
        });
        WysiwygComponent *map = add(Map, QPoint(400, 10));

        editor->select({pictured});
        QTRY_VERIFY(page()->mShown);
        // Setting an image name is enough for the page to open on the picture entry.
        QCOMPARE(page()->cbBackground->currentIndex(), 1);
        QCOMPARE(page()->swBackground->currentWidget(), page()->wImage);
        QVERIFY(page()->cbBackground->isEnabled());

        // Switching the editor shown stores nothing.
        const QString stored = storedBox(pictured)->toXmlString(QStringLiteral("dump"), true);
        // No translator is installed here, so the entry is found by its untranslated text.
        choose(page()->cbBackground, QStringLiteral("Couleur(s)"));
        QCOMPARE(page()->swBackground->currentWidget(), page()->wDegradeColor);
        // Comparing the whole XML text catches a change to any stored field, not just to the
        // background.
        QCOMPARE(storedBox(pictured)->toXmlString(QStringLiteral("dump"), true), stored);
        QCOMPARE(editor->scene()->undoStack()->count(), 0);

        editor->select({plain});
        QCOMPARE(page()->cbBackground->currentIndex(), 0);

        // The map's kind is registered with background.fill set to false, which disables both the
        // list and the editors under it.
        editor->select({map});
        QVERIFY(!page()->cbBackground->isEnabled());
        QVERIFY(!page()->swBackground->isEnabled());
        // Going back to a plain box shows that the disabled state does not stick to the page.
        editor->select({plain});
        QVERIFY(page()->cbBackground->isEnabled());
    }

    // Radii outside the fixed list get one extra entry: 33 + 1 = 34. The second selection must
    // replace it, as adding another would make 35.
    void fourRadiiShowAsOneReplacedEntry()
    {
        WysiwygComponent *first = add(Box, QPoint(10, 10), [](TrelmDataGeneric &data) {
            data.background.setCornerSizes(1, 2, 3, 4);
        });
        WysiwygComponent *second = add(Box, QPoint(200, 10), [](TrelmDataGeneric &data) {
            data.background.setCornerSizes(8, 0, 8, 0);
        });

        editor->select({first});
        QTRY_VERIFY(page()->mShown);
        QCOMPARE(page()->cb_corner->count(), 34);
        QCOMPARE(page()->cb_corner->currentText(), QStringLiteral("1, 2, 3, 4"));

        editor->select({second});
        QCOMPARE(page()->cb_corner->count(), 34);
        QCOMPARE(page()->cb_corner->currentText(), QStringLiteral("8, 0, 8, 0"));
        // The text shown separates the radii with a comma and a space, the entry's data with
        // semicolons.
        QCOMPARE(page()->cb_corner->currentData().toString(), QStringLiteral("8;0;8;0"));
    }

    void cornerEntryAppliesToEveryComponent()
    {
        WysiwygComponent *first = add(Box, QPoint(10, 10));
        WysiwygComponent *second = add(Box, QPoint(200, 10), [](TrelmDataGeneric &data) {
            data.background.setCornerSizes(8, 0, 8, 0);
        });
        editor->select({first, second});
        QTRY_VERIFY(page()->mShown);

        choose(page()->cb_corner, QStringLiteral("20"));
        // One radius for all corners is kept as a list with a single value, not as four equal
        // ones.
        QCOMPARE(storedBox(first)->background.cornerSizes(), QList<int>{20});
        QCOMPARE(storedBox(second)->background.cornerSizes(), QList<int>{20});
        QCOMPARE(editor->scene()->undoStack()->count(), 1);
        editor->scene()->undoStack()->undo();
        // The undo brings back the four separate radii, so the step kept each component's earlier
        // values.
        QCOMPARE(storedBox(second)->background.cornerSizes(), (QList<int>{8, 0, 8, 0}));
    }

    void cornerPopupEditsTheComponents()
    {
        WysiwygComponent *box = add(Box, QPoint(10, 10), [](TrelmDataGeneric &data) {
            data.background.setCornerSizes(8, 0, 8, 0);
        });
        editor->select({box});
        QTRY_VERIFY(page()->mShown);

        QTest::mouseClick(page()->bt_edit_corner, Qt::LeftButton);
        // The popup is looked up as a child of the page, and only after the click that opens it.
        EditCssCornerDialog *popup = page()->findChild<EditCssCornerDialog *>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(popup->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(popup->cornerValues(), (QStringList{"8", "0", "8", "0"}));

        // This list holds the second of the four values: choosing 30 turns 8, 0, 8, 0 into 8, 30,
        // 8, 0 and leaves the others as they were.
        auto *topRight = popup->findChild<QComboBox *>(QStringLiteral("cb_corner_2"));
        choose(topRight, QStringLiteral("30"));
        QCOMPARE(storedBox(box)->background.cornerSizes(), (QList<int>{8, 30, 8, 0}));
        QCOMPARE(page()->cb_corner->currentText(), QStringLiteral("8, 30, 8, 0"));
        // Still 34, because the entry for the new radii took the place of the one for 8, 0, 8, 0.
        QCOMPARE(page()->cb_corner->count(), 34);
        QCOMPARE(editor->scene()->undoStack()->count(), 1);
    }
};

QUILLORA_TEST_MAIN(tst_InspectorBackground)
#include "tst_inspectorbackground.moc"
// The kinds' header is shared by several sources that may be compiled as one
// translation unit: its meta-object code goes in once.
#ifndef QUILLORA_INSPECTORPAGEKINDS_MOC
#define QUILLORA_INSPECTORPAGEKINDS_MOC
#include "moc_inspectorpagekinds.cpp"
#endif
