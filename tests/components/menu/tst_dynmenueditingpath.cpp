/*
 * Follows a menu through the page editor, from placing it to seeing it in a browser. One test
 * renames and adds entries and watches the component's box widen, then shrink back on undo. The
 * other edits an entry, its link, the orientation and a colour, saves the page, reads the site
 * again from disk, generates it and lets a headless Chromium report the link and its colour. Each
 * test opens its own MenuEditor; the class shares just the working folder, which is switched
 * before the tests and put back after them.
 */
#include "support/editorsite.h"
#include "menufontfixture.h"

#include "widgets/colors/colorcontrolpicker.h"
#include "components/menu/dynmenutreeitem.h"
#include "components/menu/dynmenutreeview.h"
#include "components/menu/inspectordynmenu_design.h"
#include "components/menu/inspectordynmenu_general.h"
#include "components/menu/trelmdatadynmenu.h"
#include "components/menu/trelmlanguagedatadynmenu.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "support/generationrun.h"
#include "support/modaldialogwatcher.h"
#include "support/pageeditorwindow.h"
#include "support/pagescriptprobe.h"
#include "support/reopenedsite.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "editor/links/trelmlinkdialog.h"
#include "widgets/styled/stylizedbutton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The page editor over the home page of a site in English, its window shown.
struct MenuEditor
{
    // Has to return true before view is used: the pointer is null until the window is built, and
    // the home page may not be open. A site that failed to open gets no window.
    bool open()
    {
        if (!site.opened)
            return false;
        site.project.staticFiles()->rebuild();
        window = std::make_unique<PageEditorWindow>(site.project);
        view = window->view();
        return window->show() && site.project.openPage(QStringLiteral("index.wpml"), true);
    }

    // Declared ahead of window because members are destroyed in reverse order: the window, built
    // over site.project, goes before the project does.
    EditorSite site;
    std::unique_ptr<PageEditorWindow> window;
    WysiwygTrelmaticView *view = nullptr;
};

// Finds the button by its exact tooltip, so it depends on the inspector showing that English text.
// Gives null when no tooltip matches, which callers check before clicking.
StylizedButton *addButton(QWidget *general)
{
    for (StylizedButton *button : general->findChildren<StylizedButton *>()) {
        if (button->toolTip() == QLatin1String("Add a menu"))
            return button;
    }
    return nullptr;
}

} // namespace

// A menu placed in the page editor and edited only through its inspector
// pages, saved with its page, read again with the site, published, and
// shown by a real browser.
class tst_DynMenuEditingPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void editedSavedPublishedAndShown();
    void entriesAddedShowWithoutAResize();

private:
    QString m_workingFolder;
};

void tst_DynMenuEditingPath::initTestCase()
{
    QVERIFY(MenuFontFixture::pinned);
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "quillora_menu.js"));
}

void tst_DynMenuEditingPath::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

// A menu placed as the insertion menu places it (its sample entries in a
// bar of 200 pixels), whose entries the user names after four pages: each
// shows at once, no resize by hand needed, and the undo takes the room
// back with the edits.
void tst_DynMenuEditingPath::entriesAddedShowWithoutAResize()
{
    MenuEditor editor;
    QVERIFY(editor.open());
    WysiwygTrelmaticView *view = editor.view;
    WysiwygDataGeneric *placed = view->insertComponent(QStringLiteral("TrelmDataDynMenu"), QString());
    QVERIFY(placed);
    WysiwygComponent *item = view->scene()->selectedComponents().value(0);
    QVERIFY(item && item->componentData() == placed);
    const QSize placedSize = item->geometry().size;
    QCOMPARE(placedSize, QSize(200, 30));
    auto *general = qobject_cast<InspectorDynMenu_general *>(
        view->inspector()->sheetByClassName(QStringLiteral("InspectorDynMenu_general")));
    QVERIFY(general);
    auto *tree = general->findChild<DynMenuTreeView *>(QStringLiteral("treeWidget_menu"));
    auto *label = general->findChild<QLineEdit *>(QStringLiteral("editLabelMenu"));
    QVERIFY(tree && label);
    StylizedButton *add = addButton(general);
    QVERIFY(add);

    const auto menu = [&] { return dynamic_cast<TrelmDataDynMenu *>(item->componentData()); };
    // An index counts from 0, so one is added to get a number of entries: with three entries in
    // view the index is 2.
    const auto shownEntries = [&] {
        return menu()->languageData(QStringLiteral("en"))->indexVisibleTopmenu() + 1;
    };
    const QStringList names{"Our home page", "Our breads", "Order online", "Contact us"};
    WysiwygScene *scene = view->scene();
    for (int i = 0; i < names.size(); ++i) {
        // The sample menu has three entries, renamed in turn for i from 0 to 2. The fourth name
        // needs a new entry first; with no current item the button adds it at the top level, where
        // child(3) then finds it.
        if (i == 3) {
            tree->setCurrentItem(nullptr);
            add->click();
        }
        tree->setCurrentItem(tree->rootItem()->child(i));
        label->setText(names.at(i));
        // Runs whatever the edit posted to the event loop, so the visible entries are counted
        // after that work is done.
        QCoreApplication::processEvents();
        QCOMPARE(menu()->menu_data.children().size(), i < 3 ? 3 : 4);
        // Every top-level entry shows, in a box that grew for them.
        QCOMPARE(shownEntries(), menu()->menu_data.children().size());
    }
    // The room is gained in width alone: the bar stays 30 high. The module's reference data must
    // carry the same size as the component, or the two would disagree about the box.
    QVERIFY(item->geometry().size.width() > placedSize.width());
    QCOMPARE(item->geometry().size.height(), placedSize.height());
    QCOMPARE(item->module()->referenceData()->geometry.size, item->geometry().size);

    // Undone, each edit takes its room back.
    while (scene->undoStack()->index() > 1)
        scene->undo();
    QCOMPARE(item->geometry().size, placedSize);
}

void tst_DynMenuEditingPath::editedSavedPublishedAndShown()
{
    MenuEditor editor;
    QVERIFY(editor.open());
    EditorSite &site = editor.site;
    QWidget &window = *editor.window->window();
    WysiwygTrelmaticView *view = editor.view;

    // Placed as the insertion menu places it, then given room for a
    // vertical bar.
    WysiwygDataGeneric *placed = view->insertComponent(QStringLiteral("TrelmDataDynMenu"), QString());
    QVERIFY(placed);
    WysiwygComponent *item = nullptr;
    for (WysiwygComponent *selected : view->scene()->selectedComponents()) {
        if (selected->componentData() == placed)
            item = selected;
    }
    QVERIFY(item);
    // The size is written both to the component's data and to the module's reference data, which
    // have to agree. geometryChanged() follows because assigning to the field notifies nobody by
    // itself.
    for (WysiwygDataGeneric *data : {item->componentData(), item->module()->referenceData()})
        data->geometry.size = QSize(200, 160);
    item->module()->geometryChanged(QStringLiteral("resizing"));
    view->scene()->clearSelection();
    view->scene()->selectComponents({item});

    WysiwygInspector *inspector = view->inspector();
    auto *general = qobject_cast<InspectorDynMenu_general *>(
        inspector->sheetByClassName(QStringLiteral("InspectorDynMenu_general")));
    auto *design = qobject_cast<InspectorDynMenu_design *>(
        inspector->sheetByClassName(QStringLiteral("InspectorDynMenu_design")));
    QVERIFY(general);
    QVERIFY(design);
    auto *tree = general->findChild<DynMenuTreeView *>(QStringLiteral("treeWidget_menu"));
    QVERIFY(tree);

    // An entry added at the top level, labelled and linked to the other page.
    tree->setCurrentItem(nullptr);
    StylizedButton *add = addButton(general);
    QVERIFY(add);
    add->click();
    // With nothing selected the new entry goes to the end of the top level, so it is the root's
    // last child.
    QTreeWidgetItem *added = tree->rootItem()->child(tree->rootItem()->childCount() - 1);
    QCOMPARE(added->text(0), QStringLiteral("new menu"));
    tree->setCurrentItem(added);
    general->findChild<QLineEdit *>(QStringLiteral("editLabelMenu"))->setText(QStringLiteral("Our shop"));
    ModalDialogWatcher watcher;
    // Has to be set before the click: the dialog is modal, so click() returns only once the dialog
    // has been closed. For a dialog of another type the handler returns false and does nothing to
    // it.
    watcher.setHandler([](QWidget *dialog, const QString &) {
        auto *links = qobject_cast<TrelmLinkDialog *>(dialog);
        if (!links)
            return false;
        HyperLink page;
        page.setTypeValue(HyperLink::PageLink);
        page.setUrl(QStringLiteral("other.wpml"));
        links->onValueChanged(page);
        links->accept();
        return true;
    });
    general->findChild<QPushButton *>(QStringLiteral("buttonChooseLink"))->click();
    QCOMPARE(watcher.seen().size(), 1);

    // Vertical, and red labels on the top level.
    auto *orientation = general->findChild<QComboBox *>(QStringLiteral("cb_main_menu_orientation"));
    const int vertical = orientation->findData(1);
    orientation->setCurrentIndex(vertical);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand.
    emit orientation->activated(vertical);
    design->findChild<ColorControlPicker *>(QStringLiteral("bt_text_color_1"))
        ->onColorChanged(QColor("#ff0000"));

    auto *menu = dynamic_cast<TrelmDataDynMenu *>(item->componentData());
    QVERIFY(menu);
    QCOMPARE(menu->menu_graphics.menu_orientation, 1);
    QCOMPARE(menu->menu_data.children().size(), 4);
    QVERIFY(menu->menu_data.children().at(3).nodeData().link().isPageLink());

    // Saved, then the site is read again from its folder.
    QString pageName = QStringLiteral("index.wpml");
    QVERIFY(site.project.savePage(pageName));
    // The editor is closed and the current project dropped before the site is read again, so the
    // values compared below come from the saved files and not from the project that was edited.
    window.close();
    WebProject::setCurrent(nullptr);
    ReopenedSite reopenedSite(site.root);
    QVERIFY(reopenedSite.isOpen());
    WebProject &reopened = reopenedSite.project();
    WebPageData *reread = reopened.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(reread);
    TrelmDataDynMenu *stored = nullptr;
    for (const auto &component : reread->components()) {
        if (auto *found = dynamic_cast<TrelmDataDynMenu *>(component.get()))
            stored = found;
    }
    QVERIFY(stored);
    QCOMPARE(stored->menu_graphics.menu_orientation, 1);
    QCOMPARE(stored->menu_graphics.root_style.textStyle().color().color(), QColor("#ff0000"));
    const TrelmLanguageDataDynMenu *english = stored->languageData(QStringLiteral("en"), false);
    QVERIFY(english);
    // last() needs a non-empty list. The added entry was the last one created, so its label is
    // expected at the end.
    QVERIFY(!english->labels().isEmpty());
    QCOMPARE(english->labels().last().label(), QStringLiteral("Our shop"));

    QTemporaryDir output;
    QVERIFY(output.isValid());
    const QString folder = output.path() + QLatin1Char('/');
    GenerationRun run(&reopened, folder, true);
    QVERIFY(run.generate());
    const QStringList files = run.generatedFiles();
    QString pageFile;
    for (const QString &file : files) {
        // The first index*.html is taken, and after that only a name with _en replaces it: from
        // index.html and index_en.html the English page is chosen in either order.
        if (file.startsWith(QLatin1String("index")) && file.endsWith(QLatin1String(".html"))
            && (pageFile.isEmpty() || file.contains(QLatin1String("_en"))))
            pageFile = file;
    }
    QVERIFY2(!pageFile.isEmpty(), qPrintable(files.join(QLatin1Char(' '))));

    QVERIFY(TestFiles::readText(folder + pageFile).contains("zu-dynmenu"));
    // The script returns one line, such as "entry other.html rgb(255, 0, 0)". Non-breaking spaces
    // in a label become plain ones before the comparison, and getAttribute() gives the link as
    // written, not resolved to a full address, so it can be matched with a file name.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        folder + pageFile,
        "(function () {\n"
        "  var links = document.querySelectorAll('div.zu-dynmenu a');\n"
        "  var found = 'none';\n"
        "  for (var i = 0; i < links.length; ++i) {\n"
        "    if (links[i].textContent.replace(/\\u00a0/g, ' ') == 'Our shop')\n"
        "      found = links[i].getAttribute('href') + ' '\n"
        "        + getComputedStyle(links[i]).color;\n"
        "  }\n"
        "  return 'entry ' + found + '\\n';\n"
        "})()");
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString &dom = browser.dom;
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    const int at = dom.indexOf(QLatin1String("entry "));
    QVERIFY2(at >= 0, qPrintable(report));
    // Skips the six characters of "entry " and reads to the end of the line. Splitting at spaces
    // leaves the link as the first part but breaks a colour like rgb(255, 0, 0) into three, so the
    // colour is searched for as a whole in the report below.
    const QStringList entry = dom.mid(at + 6, dom.indexOf(QLatin1Char('\n'), at) - at - 6)
                                  .split(QLatin1Char(' '));
    QVERIFY2(entry.size() >= 2 && entry.first() != QLatin1String("none"), qPrintable(report));
    // The link leads to the other page's published file.
    const QString href = entry.first();
    QVERIFY2(href.contains(QLatin1String("other")) && href.endsWith(QLatin1String(".html")),
             qPrintable(report));
    QVERIFY2(files.contains(href), qPrintable(href + QLatin1Char(' ') + files.join(QLatin1Char(' '))));
    QVERIFY2(report.contains(QLatin1String("rgb(255, 0, 0)")), qPrintable(report));
    // Cleared while the reopened project still exists; it is destroyed on leaving the function,
    // and the current project must not point at it afterwards.
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(tst_DynMenuEditingPath)
#include "tst_dynmenueditingpath.moc"
