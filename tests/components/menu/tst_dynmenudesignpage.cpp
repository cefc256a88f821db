/*
 * Drives the menu design inspector page control by control and checks what reaches the menu's
 * stored design. The editing tests change a widget and then look at the design, mostly by
 * comparing its XML from before and after to see which paths moved; two of them also have the
 * change verified as one undo step. The fixture provides the placed menu, the widget lookup and
 * the undo stack, and init() and cleanup() run around each test and each data row, so edits do not
 * carry over. The remaining tests look at list contents and at the English translations.
 */
#include "support/editorsite.h"
#include "support/dynmenuinspectorfixture.h"
#include "menufontfixture.h"

#include "widgets/colors/colorcontrolpicker.h"
#include "components/menu/dynmenutreeitem.h"
#include "components/menu/dynmenutreeview.h"
#include "components/menu/inspectordynmenu_design.h"
#include "components/menu/inspectordynmenu_general.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "components/menu/trelmmoduledynmenu.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/panels/fontcombobox.h"
#include "editor/panels/grouptextstylebuttonwidget.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "support/messageboxanswerer.h"
#include "support/modaldialogwatcher.h"
#include "support/pageeditorwindow.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/editors/grouptextalignmentbuttonwidget.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "widgets/editors/pickerboolgroupwidget.h"
#include "widgets/editors/pickergradientwidget.h"
#include "editor/links/trelmlinkdialog.h"
#include "widgets/styled/stylizedbutton.h"

#include <QComboBox>
#include <QDomDocument>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTranslator>
#include <QKeyEvent>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

using ControlEdit = std::function<void(QWidget *)>;
// QtTest keeps the cells of a data table by metatype, so this declaration is needed before a
// std::function can be a column.
Q_DECLARE_METATYPE(ControlEdit)

// A menu placed in the page editor over a real site, edited through its
// design inspector page. Each edit is one undo step.
class tst_DynMenuDesignPage : public QObject, public DynMenuInspectorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void cornerLists();
    void overStyleGroup();
    void subMenuBackgroundIsOnlyItsFirstColour();
    void unknownFontSizeHasNoEntry();
    void eachControlWritesItsOwnField_data();
    void eachControlWritesItsOwnField();
    void englishTexts();
};

void tst_DynMenuDesignPage::initTestCase()
{
    QVERIFY(MenuFontFixture::pinned);
    enterBuildFolder();
}

void tst_DynMenuDesignPage::cleanupTestCase()
{
    leaveBuildFolder();
}

void tst_DynMenuDesignPage::init()
{
    placeSampleMenu();
}

void tst_DynMenuDesignPage::cleanup()
{
    closeSite();
}

// The design page

void tst_DynMenuDesignPage::cornerLists()
{
    for (const char *name : {"cb_menu_corner_size_1", "cb_menu_corner_size_2"}) {
        auto *list = design<QComboBox>(name);
        QCOMPARE(list->count(), 6);
        QCOMPARE(list->itemText(0), QStringLiteral("No"));
        QCOMPARE(list->itemData(0).toInt(), 0);
        // Index, data and caption go together: entry 3 reads "3 px" and carries 3, while entry 0
        // carries 0 under the word No.
        for (int corner = 1; corner <= 5; ++corner) {
            QCOMPARE(list->itemText(corner), QStringLiteral("%1 px").arg(corner));
            QCOMPARE(list->itemData(corner).toInt(), corner);
        }
    }
    auto *tabs = design<QTabWidget>("tabWidget_2");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->count(), 2);
}

void tst_DynMenuDesignPage::overStyleGroup()
{
    auto *box = design<QGroupBox>("cb_over_style_box_1");
    auto *textColour = design<ColorControlPicker>("bt_over_text_color_1");
    box->setChecked(true);
    QVERIFY(menu()->menu_graphics.root_style.overStyle().isEnabled());
    textColour->onColorChanged(QColor("#123456"));
    QCOMPARE(menu()->menu_graphics.root_style.overStyle().textColor().color(), QColor("#123456"));

    // The two changes above would merge with the next one.
    undoStack().clear();
    // Taken after the clear, so the mark is 0 and the dump already contains the enabled group and
    // its colour. Both describe the state just before the group is switched off.
    const int mark = undoStack().count();
    const QString before = dump();
    box->setChecked(false);
    QVERIFY(!menu()->menu_graphics.root_style.overStyle().isEnabled());
    for (const char *name : {"bt_over_text_color_1", "bt_over_bg_color_1", "cb_over_text_underlined_1"})
        QVERIFY2(!design<QWidget>(name)->isEnabled(), name);
    // Switching the group off must clear its flag and nothing more: the colour stays stored, and
    // the sub menu's own over style remains enabled.
    QCOMPARE(menu()->menu_graphics.root_style.overStyle().textColor().color(), QColor("#123456"));
    QVERIFY(menu()->menu_graphics.submenu_style.overStyle().isEnabled());
    verifyOneUndoStep(mark, before);
}

// Although the field is a gradient, this picker may touch col1 alone. A write to has_gradient or
// to the second colour would show up as another path and fail.
void tst_DynMenuDesignPage::subMenuBackgroundIsOnlyItsFirstColour()
{
    const QString before = menu()->menu_graphics.toXmlString(QStringLiteral("dump"), false);
    design<ColorControlPicker>("bt_color_bg_menu_2")->onColorChanged(QColor("#336699"));
    const QString after = menu()->menu_graphics.toXmlString(QStringLiteral("dump"), false);
    const QStringList changed = changedPaths(before, after);
    QVERIFY2(!changed.isEmpty(), "nothing written");
    for (const QString &path : changed)
        QVERIFY2(path.startsWith(QLatin1String("/gradient_bg_sub_menu/col1")), qPrintable(path));
    QCOMPARE(menu()->menu_graphics.gradient_bg_sub_menu.col1.color(), QColor("#336699"));
}

void tst_DynMenuDesignPage::unknownFontSizeHasNoEntry()
{
    auto *sizes = design<QComboBox>("comboSize_1");
    // 12 has to be found first; otherwise the -1 for 37 could just mean that the lookup finds
    // nothing at all.
    QVERIFY(sizes->findData(12) >= 0);
    QCOMPARE(sizes->findData(37), -1);
    // The size goes straight into the data, past the list, and the page is bound again afterwards.
    // The list must accept a size it does not offer without growing an entry, so it is searched by
    // data and by text.
    menu()->menu_graphics.root_style.textStyle().setFontSize(37);
    rebind();
    QCOMPARE(sizes->findData(37), -1);
    QVERIFY(sizes->findText(QStringLiteral("37")) < 0);
}

// Each row pairs a control with the XML path it may write and the edit that stands for the user's
// action. The edit has to produce a value unlike the stored one, or the test stops with "nothing
// written".
void tst_DynMenuDesignPage::eachControlWritesItsOwnField_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("field");
    QTest::addColumn<ControlEdit>("edit");

    const ControlEdit colour = [](QWidget *widget) {
        static_cast<ColorControlPicker *>(widget)->onColorChanged(QColor("#a1b2c3"));
    };
    const ControlEdit font = [](QWidget *widget) {
        QFont chosen(QStringLiteral("Times New Roman"));
        emit static_cast<FontComboBox *>(widget)->currentFontChanged(chosen);
    };
    const ControlEdit size = [](QWidget *widget) { choose(static_cast<QComboBox *>(widget), 20); };
    const ControlEdit corner = [](QWidget *widget) { choose(static_cast<QComboBox *>(widget), 4); };
    const ControlEdit align = [](QWidget *widget) {
        emit static_cast<GroupTextAlignmentButtonWidget *>(widget)->valueChanged(int(Qt::AlignRight));
    };
    // The exclusive or flips the italic bit alone. Bold, for example, keeps its state, so the
    // italic path is the one expected to change.
    const ControlEdit italic = [](QWidget *widget) {
        auto *group = static_cast<GroupTextStyleButtonWidget *>(widget);
        emit group->styleChanged(group->style() ^ GroupTextStyleButtonWidget::Italic);
    };
    // A QGroupBox has no click() function, so it is flipped through setChecked(). A check box is
    // clicked, which also emits clicked(), a signal setChecked() does not send.
    const ControlEdit toggle = [](QWidget *widget) {
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            box->setChecked(!box->isChecked());
        else
            static_cast<QCheckBox *>(widget)->click();
    };
    // The picker passes its value on as XML, so a whole gradient is built and serialised. Several
    // parts may change at once, hence the row's field is the prefix /gradient_bg_main_menu/ and
    // not a single member.
    const ControlEdit gradient = [](QWidget *widget) {
        GradientData value;
        value.has_gradient = true;
        value.col2.setColor(QColor("#445566"));
        emit static_cast<PickerGradientWidget *>(widget)->valueXmlChanged(
            value.toXmlString(QStringLiteral("dump"), true));
    };

    const struct {
        const char *control;
        const char *field;
        ControlEdit edit;
    } rows[] = {
        {"comboFont_1", "/root_style/text_style/family", font},
        {"comboSize_1", "/root_style/text_style/size", size},
        {"group_text_align_1", "/root_style/text_style/align", align},
        {"group_text_style_1", "/root_style/text_style/italic", italic},
        {"bt_text_color_1", "/root_style/text_style/color", colour},
        {"gradient_bg_menu_1", "/gradient_bg_main_menu/", gradient},
        {"cb_over_style_box_1", "/root_style/over_style/enabled", toggle},
        {"bt_over_text_color_1", "/root_style/over_style/color_text", colour},
        {"bt_over_bg_color_1", "/root_style/over_style/color_bg", colour},
        {"cb_over_text_underlined_1", "/root_style/over_style/underline", toggle},
        {"cb_menu_corner_size_1", "/main_menu_corner_size", corner},
        {"bt_separator_color_1", "/color_separator", colour},
        {"bt_menu_border_color_1", "/main_menu_border_color", colour},
        {"comboFont_2", "/submenu_style/text_style/family", font},
        {"comboSize_2", "/submenu_style/text_style/size", size},
        {"group_text_align_2", "/submenu_style/text_style/align", align},
        {"group_text_style_2", "/submenu_style/text_style/italic", italic},
        {"bt_text_color_2", "/submenu_style/text_style/color", colour},
        {"bt_color_bg_menu_2", "/gradient_bg_sub_menu/col1", colour},
        {"cb_over_style_box_2", "/submenu_style/over_style/enabled", toggle},
        {"bt_over_text_color_2", "/submenu_style/over_style/color_text", colour},
        {"bt_over_bg_color_2", "/submenu_style/over_style/color_bg", colour},
        {"cb_over_text_underlined_2", "/submenu_style/over_style/underline", toggle},
        {"cb_menu_corner_size_2", "/sub_menu_corner_size", corner},
        {"bt_menu_border_color_2", "/sub_menu_border_color", colour},
        {"cb_sub_menu_has_shadow", "/sub_menu_has_shadow", toggle},
    };
    for (const auto &row : rows)
        QTest::newRow(row.control) << QString::fromLatin1(row.control)
                                   << QString::fromLatin1(row.field) << row.edit;
}

void tst_DynMenuDesignPage::eachControlWritesItsOwnField()
{
    QFETCH(QString, control);
    QFETCH(QString, field);
    QFETCH(ControlEdit, edit);
    // Found by object name as a plain QWidget. Most edits then use static_cast, which checks
    // nothing, so a table row must pair a control with an edit written for its widget type.
    QWidget *widget = designPage()->findChild<QWidget *>(control);
    QVERIFY(widget);
    // The over groups are switched on first, so that their controls act.
    for (const char *name : {"cb_over_style_box_1", "cb_over_style_box_2"})
        design<QGroupBox>(name)->setChecked(true);

    // Mark and dump come after the groups were switched on, so that preparation is not counted as
    // part of the edit. In the rows for the over style boxes the toggle therefore switches the
    // group off.
    const int mark = undoStack().count();
    const QString before = dump();
    // This string hides the design() lookup for the rest of the function, so widgets have to be
    // fetched above it.
    const QString design = menu()->menu_graphics.toXmlString(QStringLiteral("dump"), false);
    edit(widget);
    const QStringList changed =
        changedPaths(design, menu()->menu_graphics.toXmlString(QStringLiteral("dump"), false));
    QVERIFY2(!changed.isEmpty(), "nothing written");
    for (const QString &path : changed) {
        // The editor measures the line heights again after a font change.
        if (path.startsWith(QLatin1String("/height_rootmenu"))
            || path.startsWith(QLatin1String("/height_submenu")))
            continue;
        // A prefix match, since one field may cover several paths. A path outside the prefix means
        // the control wrote into another field, such as a _1 control reaching into submenu_style.
        QVERIFY2(path.startsWith(field), qPrintable(path + QLatin1String(" by ") + control));
    }
    verifyOneUndoStep(mark, before);
}

void tst_DynMenuDesignPage::englishTexts()
{
    QTranslator translator;
    // The translator is loaded but not installed; the lookups below ask it directly, so the
    // running program's own texts stay as they are.
    QVERIFY(translator.load(QString::fromUtf8(TestPaths::DatasDir)
                            + QStringLiteral("/languages/app_en.qm")));
    const auto english = [&](const char *context, const char *key) {
        return translator.translate(context, key);
    };
    // These keys are identifiers or carry a "tab:" prefix and are unfit for display, so the exact
    // English text is compared. For the later ones a non-empty result is enough: translate()
    // returns an empty string when the file has no entry for that context and key.
    QCOMPARE(english("inspect_dynmenu_generalClass", "inspect_dynmenu_generalClass"),
             QStringLiteral("Menu entries"));
    QCOMPARE(english("inspect_dynmenu_designClass", "inspect_dynmenu_designClass"),
             QStringLiteral("Menu design"));
    QCOMPARE(english("inspect_dynmenu_designClass", "tab:Main menu"), QStringLiteral("Main menu"));
    QCOMPARE(english("inspect_dynmenu_designClass", "tab:Sub menu"), QStringLiteral("Sub menu"));
    for (const char *key : {"Menu label", "Modify link"})
        QVERIFY2(!english("inspect_dynmenu_generalClass", key).isEmpty(), key);
    for (const char *key : {"Horizontal", "Vertical", "Add a menu", "Delete the menu",
                            "Move menu up", "Move menu down"})
        QVERIFY2(!english("InspectorDynMenu_general", key).isEmpty(), key);
    for (const char *key : {"new menu", "Do you want to remove no empty element"})
        QVERIFY2(!english("DynMenuTreeView", key).isEmpty(), key);
    for (const char *key : {"Background", "Has custom over style", "Text color", "Background color",
                            "Underlined", "Border", "Corner", "Color separator", "Shadow"})
        QVERIFY2(!english("inspect_dynmenu_designClass", key).isEmpty(), key);
}

QUILLORA_TEST_MAIN(tst_DynMenuDesignPage)
#include "tst_dynmenudesignpage.moc"
