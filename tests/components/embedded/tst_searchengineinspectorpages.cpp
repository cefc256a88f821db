/*
 * Drives the page editor through its real window: each test places search boxes on index.wpml,
 * reads or works the inspector's widgets, and checks the outcome in the component's stored data,
 * on the undo stack or in the rendered page. A fresh site and window are built before each test
 * and taken down after it, so what the tests share is the working folder and the loaded French
 * messages. The inspector follows the selection, so a box has to be placed or selected before a
 * widget is read.
 */
#include "support/editorsite.h"

#include "components/button/inspectorbutton_general.h"
#include "components/button/inspectorbutton_text.h"
#include "components/embedded/inspectorsearchengine_general.h"
#include "components/embedded/trelmdatasearchengine.h"
#include "components/embedded/trelmlanguagedatasearchengine.h"
#include "core/language/languagesupport.h"
#include "core/values/richtextstyle.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "components/embedded/uisearchsettings.h"
#include "testpaths.h"

#include "support/pageeditorwindow.h"
#include "support/testprogram.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <memory>

namespace {

// Picks an entry by its item data, as a user would. setCurrentIndex alone does not emit activated,
// which Qt keeps for choices made by the user, so it is emitted by hand. A value that is not in
// the list fails the check and leaves this helper, but the calling test runs on.
void choose(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    QVERIFY2(index >= 0, qPrintable(combo->objectName()));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

} // namespace

// Search boxes placed in the page editor over a real site: what a new box
// holds, which pages it gets and what they write.
class tst_SearchEngineInspectorPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void placedBox();
    void pagesAndTitle();
    void widthList();
    void severalBoxes();
    void labelPerLanguage();
    void lookPageHidesWhatTheBoxLacks();
    void settingsDialog();
    void rendering();

private:
    WysiwygComponent *place();
    void selectOnly(const QList<WysiwygComponent *> &items);
    // Gives null both for a null item and for data of another type, so a caller needs one check
    // after placing. The pointer is borrowed from the component.
    static TrelmDataSearchEngine *stored(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataSearchEngine *>(item->componentData()) : nullptr;
    }
    WysiwygInspector *inspector() const { return view->inspector(); }
    // The class name finds the page and T casts it, so both must name the same class. A mismatch
    // gives null, which the callers use without a check.
    template<class T>
    T *sheet(const char *className) const
    {
        return qobject_cast<T *>(inspector()->sheetByClassName(QLatin1String(className)));
    }
    // The list is found by its object name, so renaming it in the form makes this return null.
    QComboBox *widthCombo() const
    {
        return sheet<InspectorSearchEngine_general>("InspectorSearchEngine_general")
            ->findChild<QComboBox *>(QStringLiteral("cb_button_size"));
    }
    QUndoStack &undoStack() const { return *view->scene()->undoStack(); }

    // Declared before the window, which is built on this site's project, so that it is also
    // destroyed after it.
    std::unique_ptr<EditorSite> site;
    std::unique_ptr<PageEditorWindow> window;
    // Borrowed from the window and fetched anew in init, because cleanup destroys the window it
    // came from.
    WysiwygTrelmaticView *view = nullptr;
    QString m_workingFolder;
};

void tst_SearchEngineInspectorPages::initTestCase()
{
    // The working folder belongs to the whole process, so it is kept here for cleanupTestCase to
    // restore.
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // The French of the published pages' messages, which a new box's label
    // takes on French pages.
    QVERIFY(LanguageSupport::loadTranslators(
        QStringLiteral("web_"), {QStringLiteral("fr")},
        {QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/")}));
}

void tst_SearchEngineInspectorPages::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

void tst_SearchEngineInspectorPages::init()
{
    // The order matters: the window needs the opened project, the view comes from the window, and
    // the page is opened last so that there is a view to show it.
    site = std::make_unique<EditorSite>();
    QVERIFY(site->opened);
    site->project.staticFiles()->rebuild();
    window = std::make_unique<PageEditorWindow>(site->project);
    view = window->view();
    QVERIFY(window->show());
    QVERIFY(site->project.openPage(QStringLiteral("index.wpml"), true));
}

void tst_SearchEngineInspectorPages::cleanup()
{
    // The window goes first, as it works on the project that the site holds.
    window.reset();
    site.reset();
}

WysiwygComponent *tst_SearchEngineInspectorPages::place()
{
    return window->place(QStringLiteral("TrelmDataSearchEngine"));
}

void tst_SearchEngineInspectorPages::selectOnly(const QList<WysiwygComponent *> &items)
{
    window->selectOnly(items);
}

void tst_SearchEngineInspectorPages::placedBox()
{
    WysiwygComponent *item = place();
    // A failed placement passes through stored as null, so the next check covers it too.
    TrelmDataSearchEngine *search = stored(item);
    QVERIFY(search);
    QCOMPARE(search->geometry.size, QSize(260, 24));
    QCOMPARE(search->button_width, 70);
    // Labelled in each of the site's languages with its own word.
    QCOMPARE(search->lang_datas.count(), 2);
    // With the count fixed at two, finding both en and fr shows that there is no record for a
    // third language.
    const TrelmLanguageDataSearchEngine *record = search->languageData(QStringLiteral("en"), false);
    QVERIFY(record);
    QCOMPARE(record->label, QStringLiteral("Search"));
    QVERIFY(record->tooltip.isEmpty());
    // The French word comes from the messages loaded in initTestCase, not from the site.
    const TrelmLanguageDataSearchEngine *french = search->languageData(QStringLiteral("fr"), false);
    QVERIFY(french);
    QCOMPARE(french->label, QStringLiteral("Rechercher"));

    const ButtonGraphicProperties &look = search->button_graphics;
    QCOMPARE(look.button_style, 2);
    QCOMPARE(look.corner, 50);
    QVERIFY(look.enabled_over);
    // Converted to int because QCOMPARE wants the same type on both sides.
    QCOMPARE(int(look.textStyle().fontSize()), 11);
    QVERIFY(!look.textStyle().isBold());
    QCOMPARE(look.state_normal.bg.color.color(), QColor("#a1a1a1"));
    QCOMPARE(look.state_normal.font_color.color(), QColor("#2b2b2b"));
    QCOMPARE(look.state_over.bg.color.color(), QColor("#6b6b6b"));
    QCOMPARE(look.state_over.font_color.color(), QColor("#ffffff"));
    // Both states must follow the same rule, each with its own colour: the border is #a1a1a1 in
    // the normal state and #6b6b6b under the pointer.
    for (const ButtonStateProperties *state : {&look.state_normal, &look.state_over}) {
        QVERIFY(state->personalized_bg && state->personalized_text && state->chain_colors);
        // Aqua derivation: the border is the background itself.
        QCOMPARE(state->border_color.color(), state->bg.color.color());
    }
    QCOMPARE(item->minimumSize(), QSize(70, 20));
    QVERIFY(!item->module()->isRotatable());
}

void tst_SearchEngineInspectorPages::pagesAndTitle()
{
    // Nothing is selected by hand here, so the test also relies on a newly placed box being the
    // selected one.
    QVERIFY(place());
    QStringList offered;
    for (QWidget *page : inspector()->toolBar()->offeredWidgets())
        offered << QLatin1String(page->metaObject()->className());
    // Compared as a list, so the order of the pages counts as well as their names.
    QCOMPARE(offered, QStringList({"InspectorButton_general", "InspectorButton_text",
                                   "InspectorSearchEngine_general", "InspectorDialogCustomization",
                                   "InspectorGeometry"}));
    QCOMPARE(inspector()->windowTitle(), QStringLiteral("SearchEngine properties"));
}

void tst_SearchEngineInspectorPages::widthList()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    QComboBox *combo = widthCombo();
    QVERIFY(combo);
    // Entries from 20 to 200 in steps of ten make (200 - 20) / 10 + 1 = 19, the last one at index
    // 18.
    QCOMPARE(combo->count(), 19);
    QCOMPARE(combo->itemText(0), QStringLiteral("20"));
    QCOMPARE(combo->itemData(18).toInt(), 200);
    QCOMPARE(combo->currentData().toInt(), 70);

    // Placing the box may have pushed commands of its own, so the count is compared with this
    // starting point and not with zero.
    const int commands = undoStack().count();
    choose(combo, 120);
    QCOMPARE(stored(item)->button_width, 120);
    // One choice must be one undo step, or the single undo below would not bring back 70.
    QCOMPARE(undoStack().count(), commands + 1);
    undoStack().undo();
    QCOMPARE(stored(item)->button_width, 70);
}

void tst_SearchEngineInspectorPages::severalBoxes()
{
    WysiwygComponent *first = place();
    WysiwygComponent *second = place();
    QVERIFY(first && second);
    // The box placed last is the selected one, so 90 goes to the second box while the first keeps
    // its 70.
    choose(widthCombo(), 90);
    selectOnly({first, second});
    // Different widths: no common choice.
    QCOMPARE(widthCombo()->currentIndex(), -1);
    // Choosing from the empty state writes the value to each selected box, not just to the last
    // one.
    choose(widthCombo(), 40);
    QCOMPARE(stored(first)->button_width, 40);
    QCOMPARE(stored(second)->button_width, 40);
    // Selecting again makes the page read its values from the boxes, so 40 is not merely what the
    // list still showed after the choice.
    selectOnly({first, second});
    QCOMPARE(widthCombo()->currentData().toInt(), 40);
}

void tst_SearchEngineInspectorPages::labelPerLanguage()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    // These widgets are used again after the language change, so the page has to be refreshed in
    // place and not built anew.
    auto *textPage = sheet<InspectorButton_text>("InspectorButton_text");
    auto *label = textPage->findChild<QLineEdit *>(QStringLiteral("edit_button_label"));
    auto *tooltip = textPage->findChild<QLineEdit *>(QStringLiteral("edit_tooltip"));
    QCOMPARE(label->text(), QStringLiteral("Search"));

    const int commands = undoStack().count();
    // setText emits textChanged but not textEdited, and no Enter or loss of focus follows, so the
    // page has to store its text on textChanged.
    label->setText(QStringLiteral("Find"));
    tooltip->setText(QStringLiteral("In the site"));
    QCOMPARE(stored(item)->languageData(QStringLiteral("en"), false)->label, QStringLiteral("Find"));
    QCOMPARE(stored(item)->languageData(QStringLiteral("en"), false)->tooltip,
             QStringLiteral("In the site"));
    // How many commands two edited fields make is left open; the edits must just be undoable.
    QVERIFY(undoStack().count() > commands);

    // The window's language is changed first, then the view takes it over, and selecting the box
    // again fills the page with the French record.
    window->setLanguage(QStringLiteral("fr"));
    view->changeLanguage();
    selectOnly({item});
    QCOMPARE(label->text(), QStringLiteral("Rechercher"));
    label->setText(QStringLiteral("Chercher"));
    QCOMPARE(stored(item)->languageData(QStringLiteral("fr"), false)->label,
             QStringLiteral("Chercher"));
    // The edit made under French must leave the English label as it was typed before.
    QCOMPARE(stored(item)->languageData(QStringLiteral("en"), false)->label, QStringLiteral("Find"));

    // The font controls reach the search button's look.
    choose(textPage->findChild<QComboBox *>(QStringLiteral("comboSize")), 20);
    // The size lives in button_graphics on the box itself and not in a language record, so one
    // choice holds for both languages.
    QCOMPARE(int(stored(item)->button_graphics.textStyle().fontSize()), 20);
}

void tst_SearchEngineInspectorPages::lookPageHidesWhatTheBoxLacks()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    auto *general = sheet<InspectorButton_general>("InspectorButton_general");
    auto *tabs = general->findChild<QTabWidget *>(QStringLiteral("tab_button"));
    QVERIFY(tabs);
    // QTabWidget counts disabled and hidden tabs too, so a tab the box has no use for must be
    // taken out to reach two.
    QCOMPARE(tabs->count(), 2);
    choose(general->findChild<QComboBox *>(QStringLiteral("cb_corner_button")), 20);
    // A new box has a corner of 50, so 20 shows a real change.
    QCOMPARE(stored(item)->button_graphics.corner, 20);
}

void tst_SearchEngineInspectorPages::settingsDialog()
{
    QVERIFY(place());
    auto *page = sheet<InspectorSearchEngine_general>("InspectorSearchEngine_general");
    auto *button = page->findChild<QPushButton *>(QStringLiteral("pbSettings"));
    QVERIFY(button);
    // pixelSize gives -1 for a font set in points, so this also checks that the size was set in
    // pixels.
    QCOMPARE(button->font().pixelSize(), 11);
    bool seen = false;
    // The click does not return while the modal dialog is open. The timer is therefore set
    // beforehand and fires inside the dialog's own event loop, where it notes the dialog and
    // closes it.
    QTimer::singleShot(0, this, [&seen] {
        auto *dialog = qobject_cast<UISearchSettings *>(QApplication::activeModalWidget());
        seen = dialog;
        if (dialog)
            dialog->reject();
    });
    button->click();
    QVERIFY(seen);
    // After the rejection no modal window may be left to block the tests that follow.
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_SearchEngineInspectorPages::rendering()
{
    WysiwygComponent *item = place();
    QVERIFY(item);
    auto *module = qobject_cast<TrelmModuleGeneric *>(item->module());
    // The spy is connected before the reload, so a quick load cannot be missed.
    QSignalSpy loaded(module, &TrelmModuleGeneric::webkitContentLoaded);
    module->reloadWebKitRenderer();
    QTRY_VERIFY(!loaded.isEmpty());
    // Asks for the page at each call, since a rebuild may replace it. Without a page it returns a
    // sentence, so the comparison fails with a readable text instead of crashing on a null
    // pointer.
    const auto evaluate = [module](const char *script) {
        QWebPage *renderer = module->rendererPage();
        return renderer ? renderer->mainFrame()->evaluateJavaScript(QLatin1String(script)).toString()
                        : QStringLiteral("no page shows the component");
    };
    QCOMPARE(evaluate("document.querySelector('.zu-search-engine input').type"),
             QStringLiteral("search"));
    QCOMPARE(evaluate("document.querySelector('.zu-search-engine .zu-but-txt').textContent"),
             QStringLiteral("Search"));
    // A resize rebuilds the rendering: the button keeps to the right end.
    loaded.clear();
    // The spy was emptied just before, or the wait below would be satisfied by the first load. The
    // size is written straight into the data, so the module has to be told by sizeChanged.
    stored(item)->setSize(QSize(300, 20));
    item->module()->sizeChanged();
    QTRY_VERIFY(!loaded.isEmpty());
    // The new width of 300 less the button's 70 puts the button's left edge at 230.
    QCOMPARE(evaluate("document.querySelector('.zu-search-engine .zu-button-link').style.left"),
             QStringLiteral("230px"));
}

QUILLORA_TEST_MAIN(tst_SearchEngineInspectorPages)
#include "tst_searchengineinspectorpages.moc"
