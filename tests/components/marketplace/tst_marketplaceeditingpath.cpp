/*
 * Takes one market component through a whole editing session in a single test. It is inserted into
 * a page, changed through its inspector page and its modal item editor, and saved. The site is
 * then opened a second time from disk, generated into a temporary folder and loaded in a headless
 * browser. Each stage works on what the previous one left behind, so the order of the steps is
 * part of the test. The expected titles and the XML dump are taken while the editor is open and
 * serve as the reference for the data read back. The current project is a global pointer, which is
 * cleared between the two projects and again at the end.
 */
#include "support/editorsite.h"

#include "components/marketitems/marketitemeditdlg.h"
#include "components/marketitems/marketlistview.h"
#include "components/marketitems/marketlistviewitem.h"
#include "components/marketplace/inspectormarketplace_general.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"
#include "model/resources/librariesresource.h"
#include "model/output/projectgeneration.h"
#include "market/payments/marketstockscript.h"
#include "support/generationrun.h"
#include "support/modaldialogwatcher.h"
#include "support/pageeditorwindow.h"
#include "support/pagescriptprobe.h"
#include "support/reopenedsite.h"
#include "support/testprogram.h"
#include "testpaths.h"
#include "widgets/styled/stylizedbutton.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

// A market place placed in the page editor, its products changed through
// its general inspector page, saved with its page, read again with the
// site, published, and shown by a real browser.
class tst_MarketPlaceEditingPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void placedEditedSavedPublishedAndShown();

private:
    QString m_workingFolder;
};

void tst_MarketPlaceEditingPath::initTestCase()
{
    // The working folder belongs to the whole process, so the old one is kept before the switch
    // for cleanupTestCase to restore.
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    // A failure here stops Qt Test from running the test function, so missing installation data
    // shows up as such and not as a later generation error.
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "quillora_core.js"));
}

void tst_MarketPlaceEditingPath::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

namespace {

QStringList titles(TrelmDataMarketPlace *market, const QString &language)
{
    QStringList result;
    // A language without a record gives an empty list, so a comparison with the expected titles
    // fails with a readable difference instead of a null access.
    if (TrelmLanguageDataMarketPlace *record = market->existingLanguageData(language)) {
        for (const MarketProductTexts &texts : record->productTexts())
            result << texts.title;
    }
    return result;
}

} // namespace

void tst_MarketPlaceEditingPath::placedEditedSavedPublishedAndShown()
{
    EditorSite site;
    QVERIFY(site.opened);
    site.project.buildVirtualFolders(false);
    site.project.registerGlobalResource(new MarketStockScript);
    site.project.staticFiles()->rebuild();
    PageEditorWindow editorWindow(site.project);
    WysiwygTrelmaticView *view = editorWindow.view();
    QVERIFY(editorWindow.show());
    QVERIFY(site.project.openPage(QStringLiteral("index.wpml"), true));

    // Placed as the insertion menu places it: four sample products.
    const int stepsBefore = view->scene()->undoStack()->count();
    WysiwygDataGeneric *placed = view->insertComponent(QStringLiteral("TrelmDataMarketPlace"), QString());
    QVERIFY(placed);
    WysiwygComponent *item = nullptr;
    // The insertion returns the component's data, not its scene item. The item is found by
    // comparing data pointers among the selected components, which relies on the insertion leaving
    // the new component selected.
    for (WysiwygComponent *selected : view->scene()->selectedComponents()) {
        if (selected->componentData() == placed)
            item = selected;
    }
    QVERIFY(item);
    auto *market = dynamic_cast<TrelmDataMarketPlace *>(item->componentData());
    QVERIFY(market);
    QCOMPARE(market->market_items.count(), 4);
    QCOMPARE(market->geometry.size, QSize(550, 330));
    view->scene()->clearSelection();
    view->scene()->selectComponents({item});

    // The sheet is asked for by class name and then cast. A missing sheet and a sheet of another
    // class both end as a null pointer, caught by the check below.
    auto *general = qobject_cast<InspectorMarketPlace_general *>(
        view->inspector()->sheetByClassName(QStringLiteral("InspectorMarketPlace_general")));
    QVERIFY(general);
    MarketListView *list = general->itemsView();
    QCOMPARE(list->topLevelItemCount(), 4);
    // Buttons are recognised by their tool tip, so a tool tip reworded in the inspector has to be
    // changed in the calls below too.
    const auto button = [general](const char *toolTip) -> StylizedButton * {
        for (StylizedButton *candidate : general->findChildren<StylizedButton *>()) {
            if (candidate->toolTip() == QLatin1String(toolTip))
                return candidate;
        }
        return nullptr;
    };

    // One product added, then the first moved down, each click in an event
    // of its own.
    QCoreApplication::processEvents();
    button("Add item(s)")->click();
    QCoreApplication::processEvents();
    // The addition may have left another row selected. Clearing first makes the move concern row 0
    // alone.
    list->clearSelection();
    list->topLevelItem(0)->setSelected(true);
    button("Move item(s) down")->click();
    // The samples carry the numbers 1 to 4 and the added product 5. Moving row 0 down swaps it
    // with row 1, so 1, 2, 3, 4, 5 becomes 2, 1, 3, 4, 5.
    const QStringList expected = {"New item 2", "New item 1", "New item 3", "New item 4", "New item 5"};
    QCOMPARE(titles(market, "en"), expected);
    // The placement and the two list changes: each is a step of the
    // editor's history.
    QCOMPARE(view->scene()->undoStack()->count(), stepsBefore + 3);

    // The first product gets an option of two values, the second of which
    // costs more, through the item editor.
    list->clearSelection();
    // Row 0 is now "New item 2", the product that was moved up by the swap.
    list->topLevelItem(0)->setSelected(true);
    {
        // The handler has to be in place before editCurrentMarketItemProperties opens the dialog,
        // because the test continues only after the dialog has closed. The block ends the
        // watcher's life right after that.
        ModalDialogWatcher watcher;
        // Returns false for a dialog that is not the item editor, and true once the editor has
        // been filled in and accepted.
        watcher.setHandler([](QWidget *dialog, const QString &) {
            auto *editor = qobject_cast<MarketItemEditDlg *>(dialog);
            if (!editor)
                return false;
            editor->findChild<QLineEdit *>("leOption1")->setText(QStringLiteral("Size"));
            QToolButton *add = nullptr;
            for (QToolButton *candidate :
                 editor->findChild<QWidget *>("sgbOption1")->findChildren<QToolButton *>()) {
                if (candidate->toolTip() == QLatin1String("Add a new option"))
                    add = candidate;
            }
            // Two clicks create two option values, at rows 0 and 1.
            add->click();
            add->click();
            // The price goes to the current row, so the second value has to be selected before the
            // price is entered.
            editor->findChild<QListWidget *>("lwOption1")->setCurrentRow(1);
            auto *price = editor->findChild<QDoubleSpinBox *>("leCustomPrice");
            price->setValue(15.25);
            // setValue does not emit editingFinished, which a user causes by leaving the field, so
            // the signal is emitted by hand.
            emit price->editingFinished();
            editor->accept();
            return true;
        });
        general->editCurrentMarketItemProperties();
    }
    const MarketItem &optioned = market->market_items.items.at(0);
    QCOMPARE(optioned.nb_option_0_vals, 2);
    // The key holds one value index per option and -1 for an option the product does not have.
    // Value 1 of the first option, with no second or third option, at 15.25 gives "1/-1/-1=15.25".
    QCOMPARE(optioned.option_custom_prices, QStringList({"1/-1/-1=15.25"}));
    // The item editor's OK is a step of its own.
    QCOMPARE(view->scene()->undoStack()->count(), stepsBefore + 4);

    QString pageName = QStringLiteral("index.wpml");
    QVERIFY(site.project.savePage(pageName));
    // Saving gives the images their published names; reading changes nothing.
    const QString edited = market->market_items.toXmlString(QStringLiteral("dump"), true);
    editorWindow.window()->close();
    // The editor's project must no longer be the current one when the same folder is opened as a
    // second project.
    WebProject::setCurrent(nullptr);
    // Opened from the same root folder, so everything compared from here on comes from the saved
    // files and not from the editor's memory.
    ReopenedSite reopenedSite(site.root);
    QVERIFY(reopenedSite.isOpen());
    WebProject &reopened = reopenedSite.project();
    WebPageData *reread = reopened.loadPage(QStringLiteral("index.wpml"));
    QVERIFY(reread);
    TrelmDataMarketPlace *stored = nullptr;
    for (const auto &component : reread->components()) {
        if (auto *found = dynamic_cast<TrelmDataMarketPlace *>(component.get()))
            stored = found;
    }
    QVERIFY(stored);
    QCOMPARE(stored->market_items.count(), 5);
    QCOMPARE(titles(stored, "en"), expected);
    // The prices show that whole products changed places, not just their titles: index 0 holds the
    // former second sample at 11, index 4 the added product at 10.
    QCOMPARE(stored->market_items.items.at(0).price, 11.0);
    QCOMPARE(stored->market_items.items.at(4).price, 10.0);
    QVERIFY(stored->market_items.items.at(0).th_img.reference().startsWith("zu-market-def1"));
    // Comparing the full dumps also covers the fields that no single check here names.
    QCOMPARE(stored->market_items.toXmlString(QStringLiteral("dump"), true), edited);
    QCOMPARE(stored->existingLanguageData("en")->productTexts(0).options_0_title, QStringLiteral("Size"));
    // These are the names the two clicks on the add button gave; the test typed none of its own.
    QCOMPARE(stored->existingLanguageData("en")->productTexts(0).options_0,
             QStringList({"New option value 1", "New option value 2"}));

    QTemporaryDir output;
    QVERIFY(output.isValid());
    const QString folder = output.path() + QLatin1Char('/');
    GenerationRun run(&reopened, folder, true);
    QVERIFY(run.generate());
    const QStringList files = run.generatedFiles();
    QString pageFile;
    for (const QString &file : files) {
        // The first index page found is taken, and a later one replaces it only if its name
        // contains "_en". With index.html and index_fr.html the first stays; with index.html and
        // index_en.html the second wins.
        if (file.startsWith(QLatin1String("index")) && file.endsWith(QLatin1String(".html"))
            && (pageFile.isEmpty() || file.contains(QLatin1String("_en"))))
            pageFile = file;
    }
    QVERIFY2(!pageFile.isEmpty(), qPrintable(files.join(QLatin1Char(' '))));
    // The combination price reaches the shop's product definition.
    QString definition;
    for (const QString &file : files) {
        if (file.endsWith(QLatin1String("market-definition.js"))) {
            QFile script(folder + file);
            QVERIFY(script.open(QIODevice::ReadOnly));
            definition += QString::fromUtf8(script.readAll());
        }
    }
    // The text is matched to the character, without spaces. The indexes 1, -1, -1 are those of the
    // key "1/-1/-1" stored in the product.
    QVERIFY2(definition.contains(QLatin1String("{\"tab\":[1,-1,-1],\"pr\":15.25}")),
             qPrintable(files.join(QLatin1Char(' '))));

    // The virtual time budget lets the page's timers run for up to 10000 ms of simulated time
    // before the DOM is dumped.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        folder + pageFile,
        QStringLiteral("'blocks ' + document.querySelectorAll('.zu-market-product, [id^=\"zu_market\"] img').length"),
        {"--virtual-time-budget=10000"});
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(report.contains(QLatin1String("errors 0 ")), qPrintable(report));
    QVERIFY2(browser.dom.contains(QLatin1String("New item 5")), qPrintable(report));
    QVERIFY2(browser.dom.indexOf(QLatin1String("New item 2")) < browser.dom.indexOf(QLatin1String("New item 1")),
             qPrintable(report));
    // Cleared before reopenedSite goes out of scope, so that the global pointer does not outlive
    // its project.
    WebProject::setCurrent(nullptr);
}

QUILLORA_TEST_MAIN(tst_MarketPlaceEditingPath)
#include "tst_marketplaceeditingpath.moc"
