/*
 * Drives the product export dialog over a copy of a fixture site, from check marks and filter to
 * the written file. A test opens the site first, as the dialog works on the current project, then
 * shows the dialog and reaches its widgets by object name through the small helpers. Message boxes
 * and file dialogs block the click that opens them, so whenShown() has to be called before that
 * click.
 */
#include "core/foundation/filesystemutil.h"
#include "model/market/marketstockentry.h"
#include "market/payments/marketstockheaderview.h"
#include "market/payments/productexportdialog.h"
#include "model/site/webproject.h"
#include "widgets/styled/searchedit.h"

#include "support/testprogram.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

namespace {

// The shop fixture, which has no project file, opened with default
// settings as the current site: "Chemise bleue",
// "Pantalon" and an untitled product on a.wpml, "Template product" and
// "Second" on b.wtml.
struct ExportShopSite
{
    // The project is loaded only if the copy succeeded. The outcome goes into opened, which a test
    // checks before it builds a dialog.
    ExportShopSite()
    {
        root = dir.path() + QStringLiteral("/site/");
        opened = FileSystemUtil::copyDirectory(QFINDTESTDATA("../data/shopsite"), root, QString())
                 && project.load(root, true);
        WebProject::setCurrent(&project);
    }
    // The body runs before the members are destroyed, so the current project is reset while
    // project still exists. dir, declared first, is removed last.
    ~ExportShopSite() { WebProject::setCurrent(nullptr); }

    QTemporaryDir dir;
    QString root;
    WebProject project;
    bool opened = false;
};

// Runs action on the next modal window of type T.
template <typename T>
void whenShown(std::function<void(T *)> action)
{
    // The timer is only queued here. It fires once an event loop runs, which is the one the modal
    // window starts inside the click, so action works on the open window and must close it for the
    // click to return.
    QTimer::singleShot(0, [action] {
        auto *window = qobject_cast<T *>(QApplication::activeModalWidget());
        QVERIFY(window);
        action(window);
    });
}

QTreeView *view(ProductExportDialog &dialog)
{
    return dialog.findChild<QTreeView *>(QStringLiteral("tvItems"));
}

void exportFilterBy(ProductExportDialog &dialog, const QString &keyword, int rows)
{
    dialog.findChild<SearchEdit *>(QStringLiteral("leFilter"))->setText(keyword);
    // Keeps the event loop running until the row count fits, so the filter need not have acted by
    // the time setText() returns.
    QTRY_COMPARE(view(dialog)->model()->rowCount(), rows);
}

QCheckBox *headerBox(ProductExportDialog &dialog)
{
    return view(dialog)->header()->findChild<QCheckBox *>();
}

// The check marks of every row, filtered out or not, by title.
QStringList checkedTitles(ProductExportDialog &dialog)
{
    const auto *proxy = qobject_cast<const QSortFilterProxyModel *>(view(dialog)->model());
    // Reading the model behind the proxy also reaches rows the filter hides. Column 0 carries the
    // check mark, column 2 the title.
    const QAbstractItemModel *rows = proxy->sourceModel();
    QStringList titles;
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            titles << rows->index(row, 2).data().toString();
    }
    return titles;
}

// The row counts among those shown, so the same number can mean another product once a filter is
// set.
void check(ProductExportDialog &dialog, int row)
{
    QAbstractItemModel *shown = view(dialog)->model();
    QVERIFY(shown->setData(shown->index(row, 0), Qt::Checked, Qt::CheckStateRole));
}

QPushButton *exportButton(ProductExportDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Ok);
}

} // namespace

class tst_ProductExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void headerChecksTheFilteredRows();
    void exportsCheckedRowsTheFilterShows();
    void cancelledChoiceKeepsTheChecks();
};

void tst_ProductExportDialog::headerChecksTheFilteredRows()
{
    ExportShopSite site;
    QVERIFY(site.opened);
    ProductExportDialog dialog(nullptr, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(view(dialog)->model()->rowCount(), 5);
    QVERIFY(view(dialog)->isColumnHidden(1));
    QCOMPARE(exportButton(dialog)->text(), QStringLiteral("Export"));
    QCheckBox *box = headerBox(dialog);
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->height(), view(dialog)->header()->height() - 4);

    check(dialog, 0); // "Chemise bleue", then filtered out
    // The ? stands for one character, so p?odu finds only "Template product". Clicking the header
    // box then checks that row and also drops the mark on the hidden "Chemise bleue".
    exportFilterBy(dialog, QStringLiteral("p?odu"), 1);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(checkedTitles(dialog), QStringList{"Template product"});
    // Changing the filter keeps the checks.
    exportFilterBy(dialog, QString(), 5);
    QCOMPARE(checkedTitles(dialog), QStringList{"Template product"});
    check(dialog, 1);
    // The box was last clicked on, so this click clears the marks of all rows, the one just set on
    // row 1 included.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(checkedTitles(dialog).isEmpty());

    view(dialog)->setColumnHidden(0, true);
    QTRY_VERIFY(!box->isVisible());
}

// A row is exported only if it is both checked and shown: rows 3 and 4 are checked, the filter
// leaves "Second", and the file holds one product.
void tst_ProductExportDialog::exportsCheckedRowsTheFilterShows()
{
    ExportShopSite site;
    QVERIFY(site.opened);
    ProductExportDialog dialog(nullptr, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    check(dialog, 3); // "Template product", left out by the filter below
    check(dialog, 4);
    exportFilterBy(dialog, QStringLiteral("second"), 1);
    dialog.findChild<QLineEdit *>(QStringLiteral("leCategory"))->setText(QStringLiteral("   "));

    const QString csv = site.dir.path() + QStringLiteral("/products.csv");
    whenShown<QFileDialog>([csv](QFileDialog *files) {
        files->selectFile(csv);
        // accept() is protected in QFileDialog, so it is called by name as a slot.
        QMetaObject::invokeMethod(files, "accept");
    });
    exportButton(dialog)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QProcess python;
    // An independent CSV reader takes the file apart. DictReader uses the header line as keys, so
    // the cells are found by column name; the path arrives as argv[1].
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,sys\n"
                                 "rows=list(csv.DictReader(open(sys.argv[1],newline='',"
                                 "encoding='utf-8'),delimiter=';'))\n"
                                 "print(len(rows), rows[0]['Name'], rows[0]['Categories'])"),
                  csv});
    QVERIFY(python.waitForFinished());
    QCOMPARE(python.exitCode(), 0);
    // A category of blanks counts as empty.
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
             QStringLiteral("1 Second Quillora"));
}

void tst_ProductExportDialog::cancelledChoiceKeepsTheChecks()
{
    ExportShopSite site;
    QVERIFY(site.opened);
    ProductExportDialog dialog(nullptr, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Nothing checked: the message, and the dialog stays.
    whenShown<QMessageBox>([](QMessageBox *message) {
        QCOMPARE(message->text(),
                 QStringLiteral("You can not export empty list, pleaase check one or more "
                                "products."));
        message->accept();
    });
    // Returns once the message has been accepted from within its own event loop, so the dialog can
    // be examined right after.
    exportButton(dialog)->click();
    QVERIFY(dialog.isVisible());

    check(dialog, 3);
    whenShown<QFileDialog>([](QFileDialog *files) { files->reject(); });
    exportButton(dialog)->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(checkedTitles(dialog), QStringList{"Template product"});
}

QUILLORA_TEST_MAIN(tst_ProductExportDialog)
#include "tst_productexportdialog.moc"
