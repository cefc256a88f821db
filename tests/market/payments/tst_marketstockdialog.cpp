/*
 * Runs the stock dialog against a copied shop site and checks when an edit is recorded, when it
 * reaches the products and when it is dropped. Each test makes an OpenShopSite first, because the
 * dialog is given only a parent and a language and takes its rows from the current project. The
 * tests then filter and select rows through the dialog's child widgets, found by object name, and
 * answer the modal stock editor from a timer queued beforehand. Results are read twice: in the
 * dialog's pending entries and in the products themselves.
 */
#include "model/market/marketitem.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "core/foundation/filesystemutil.h"
#include "market/payments/marketstockdialog.h"
#include "model/market/marketstockentry.h"
#include "components/marketitems/simplemarketstockitemeditor.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "widgets/styled/searchedit.h"
#include "widgets/styled/stylizedbutton.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QGroupBox>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

namespace {

// The shop fixture as the open site: three products on a.wpml, two on the
// template b.wtml ("Template product", "Second").
struct OpenShopSite
{
    // The copy must be in place and the root folder and languages set before the project becomes
    // current, since a dialog built afterwards lists what it finds there. A constructor cannot end
    // the test with QVERIFY, so the outcome of the copy is kept in copied for the test to check.
    OpenShopSite()
    {
        const QString root = dir.path() + QStringLiteral("/site/");
        copied = FileSystemUtil::copyDirectory(QFINDTESTDATA("../data/shopsite"), root, QString());
        project.projectContext().setRootFolder(root);
        SiteLanguageSettings languages;
        languages.setMultilanguage(true);
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
        project.setLanguageSettings(languages);
        WebProject::setCurrent(&project);
    }
    // Runs before the members are destroyed, so the current project never points at a dead one.
    // The project then goes before the folder it was loaded from, as members are destroyed in
    // reverse order.
    ~OpenShopSite() { WebProject::setCurrent(nullptr); }

    // Gives a reference into the loaded page, not a copy, so a test sees what the dialog wrote.
    // The marketplace has to be the page's first component and index has to be within its
    // products; neither is checked here.
    MarketItem &item(const QString &page, int index)
    {
        WebPageData *data = project.loadPage(page, true);
        auto *component = dynamic_cast<TrelmDataMarketPlace *>(data->components().at(0));
        return component->market_items.items[index];
    }

    QTemporaryDir dir;
    WebProject project;
    bool copied = false;
};

// Runs action on the stock editor once it is shown modally.
void whenEditorShows(std::function<void(SimpleMarketStockItemEditor *)> action)
{
    // Has to be called before the click that opens the editor: that click returns only after the
    // editor has closed, so the action must already be queued and run inside the editor's own
    // event loop. A failed QVERIFY here leaves only this lambda, not the test.
    QTimer::singleShot(0, [action] {
        auto *editor =
            qobject_cast<SimpleMarketStockItemEditor *>(QApplication::activeModalWidget());
        QVERIFY(editor);
        action(editor);
    });
}

// Waits until the view shows the given number of rows, because the filter text does not take
// effect at once.
void filterBy(MarketStockDialog &dialog, const QString &keyword, int rows)
{
    auto *filter = dialog.findChild<SearchEdit *>(QStringLiteral("leFilter"));
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("tvItems"));
    filter->setText(keyword);
    QTRY_COMPARE(view->model()->rowCount(), rows);
}

void selectRow(MarketStockDialog &dialog, int row)
{
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("tvItems"));
    // The row is counted in the filtered view, not in the full list. Column 2 is used because
    // column 0 is hidden.
    view->setCurrentIndex(view->model()->index(row, 2));
}

} // namespace

class tst_MarketStockDialog : public QObject
{
    Q_OBJECT

private slots:
    void filteredEditReachesItsRow();
    void cancelWritesNothing();
    void editNeedsASelection();
};

void tst_MarketStockDialog::filteredEditReachesItsRow()
{
    OpenShopSite site;
    QVERIFY(site.copied);
    MarketStockDialog dialog(nullptr, QStringLiteral("fr"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("tvItems"));
    // Three products of a.wpml and two of b.wtml make five rows.
    QCOMPARE(view->model()->rowCount(), 5);
    QVERIFY(view->isColumnHidden(0));

    filterBy(dialog, QStringLiteral("SECOND"), 1);
    selectRow(dialog, 0);
    auto *edit = dialog.findChild<StylizedButton *>(QStringLiteral("tbEdit"));
    QVERIFY(edit->isEnabled());
    whenEditorShows([](SimpleMarketStockItemEditor *editor) {
        editor->findChild<QGroupBox *>(QStringLiteral("gbEnableStock"))->setChecked(true);
        editor->findChild<QSpinBox *>(QStringLiteral("sbStock"))->setValue(7);
        editor->accept();
    });
    QTest::mouseClick(edit, Qt::LeftButton);
    // Row 0 is the filtered row: the view's model now holds only "Second", which is item 1 of its
    // page.
    QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("7 in stock"));

    // Editing the same row twice keeps the last values.
    whenEditorShows([](SimpleMarketStockItemEditor *editor) {
        editor->findChild<QSpinBox *>(QStringLiteral("sbStock"))->setValue(8);
        editor->accept();
    });
    // The rectangle is in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the view. The plain click comes first because an item view takes a double click
    // only on the index that was pressed before it.
    const QRect rowRect = view->visualRect(view->model()->index(0, 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rowRect.center());

    const MarketStockEntryList modified = dialog.modifiedEntries();
    QCOMPARE(modified.size(), 1);
    // Page and item index show that the edit went to the right product: visible row 0 was traced
    // back to item 1 of b.wtml.
    QCOMPARE(modified.first().pageFileName(), QStringLiteral("b.wtml"));
    QCOMPARE(modified.first().mIdentity.index_item, 1);
    // Pending until OK.
    QCOMPARE(site.item(QStringLiteral("b.wtml"), 1).info_quantity, QString());
    dialog.accept();
    QCOMPARE(site.item(QStringLiteral("b.wtml"), 1).info_quantity, QStringLiteral("8"));
    QCOMPARE(site.item(QStringLiteral("b.wtml"), 1).managed_stock, true);
    // The neighbour on the same page stays untouched.
    QCOMPARE(site.item(QStringLiteral("b.wtml"), 0).info_quantity, QString());
}

void tst_MarketStockDialog::cancelWritesNothing()
{
    OpenShopSite site;
    QVERIFY(site.copied);
    const QString before = site.item(QStringLiteral("b.wtml"), 0).info_quantity;
    MarketStockDialog dialog(nullptr, QStringLiteral("fr"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    filterBy(dialog, QStringLiteral("template"), 1);
    selectRow(dialog, 0);
    // An editor closed with Cancel records nothing.
    whenEditorShows([](SimpleMarketStockItemEditor *editor) {
        editor->findChild<QSpinBox *>(QStringLiteral("sbStock"))->setValue(3);
        editor->reject();
    });
    // click() returns once the editor is closed, so the next line already sees the outcome.
    dialog.findChild<StylizedButton *>(QStringLiteral("tbEdit"))->click();
    QVERIFY(dialog.modifiedEntries().isEmpty());
    whenEditorShows([](SimpleMarketStockItemEditor *editor) {
        editor->findChild<QSpinBox *>(QStringLiteral("sbStock"))->setValue(3);
        editor->accept();
    });
    dialog.findChild<StylizedButton *>(QStringLiteral("tbEdit"))->click();
    QCOMPARE(dialog.modifiedEntries().size(), 1);
    // Escape rejects a QDialog, so the entry recorded just above is dropped and the product keeps
    // its old quantity.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(site.item(QStringLiteral("b.wtml"), 0).info_quantity, before);
}

void tst_MarketStockDialog::editNeedsASelection()
{
    OpenShopSite site;
    QVERIFY(site.copied);
    MarketStockDialog dialog(nullptr, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *edit = dialog.findChild<StylizedButton *>(QStringLiteral("tbEdit"));
    QVERIFY(!edit->isEnabled());
    // A double click below the rows opens no editor.
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("tvItems"));
    // Three pixels above the bottom edge of the viewport; this counts on the five rows leaving
    // empty space there.
    const QPoint below(10, view->viewport()->height() - 3);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, below);
    QVERIFY(!edit->isEnabled());
    QVERIFY(!QApplication::activeModalWidget());
}

QUILLORA_TEST_MAIN(tst_MarketStockDialog)
#include "tst_marketstockdialog.moc"
