/*
 * Writes product exports into a temporary folder and compares the semicolon-separated result cell
 * by cell. A test takes a product from row(), fills in its item and texts, and hands a copy of the
 * row to exportLines(), which exports, reads the file back and returns its lines with the header
 * at index 0. shirt() supplies a product with two options for the tests on declinations. The last
 * test calls the exporter directly, as it looks at return values, error texts and what a failed
 * write leaves in the folder.
 */
#include "model/market/marketitem.h"
#include "model/market/marketstockentry.h"
#include "market/payments/productcsvexporter.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include <memory>
#include <vector>

// The product export for a shop's import: cells, declination lines, their
// quantities and names, and files that fail.
class TestProductCsvExporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textCells_data();
    void textCells();
    void numbersAndCategory();
    void declinations_data();
    void declinations();
    void declinationQuantity_data();
    void declinationQuantity();
    void fileFailures();

private:
    // A row over a new product kept by the test.
    MarketStockEntry &row();
    // Gives a single line telling what went wrong when the export fails or the line ends are
    // wrong. A caller that compares the number of lines first sees this as a size mismatch: 1
    // where one product gives 2.
    QStringList exportLines(const QVector<MarketStockEntry> &rows, bool withDeclinations,
                            const QString &category = QString());

    // Rows, and the copies of them put into a QVector, only point at these items, so the items
    // must stay until the last export. Declared before m_rows, they are destroyed after it.
    std::vector<std::unique_ptr<MarketItem>> m_items;
    // Held by pointer so that a reference from row() stays valid when a later call makes the
    // vector grow: numbersAndCategory() goes on using first after asking for second.
    std::vector<std::unique_ptr<MarketStockEntry>> m_rows;
    QTemporaryDir m_dir;
};

namespace {

QStringList cells(const QString &line)
{
    // The texts of these tests hold no ";".
    return line.split(QLatin1Char(';'));
}

// Fills the given item and returns a new entry pointing at it, which callers assign over the row
// the item came from. A key picks one value per option by index, with -1 for none: 0/0/-1 is Red
// and S, 1/1/-1 is Blue and XL, 0/-1/-1 is Red without a size.
MarketStockEntry shirt(MarketItem *item)
{
    MarketStockEntry entry;
    entry.mItem = item;
    item->managed_stock = true;
    item->nb_option_0_vals = 2;
    item->nb_option_1_vals = 2;
    item->option_custom_prices = QStringList{"0/0/-1=10", "1/1/-1=12", "0/-1/-1=9"};
    item->info_quantity = QStringLiteral("1/1/-1=4|0/0/-1=7|0/-1/-1=3");
    entry.mTexts.title = QStringLiteral("Shirt");
    entry.mTexts.options_0_title = QStringLiteral("Colour");
    entry.mTexts.options_0 = QStringList{"Red", "Blue"};
    entry.mTexts.options_1_title = QStringLiteral("Size");
    entry.mTexts.options_1 = QStringList{"S", "XL"};
    return entry;
}

} // namespace

void TestProductCsvExporter::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

MarketStockEntry &TestProductCsvExporter::row()
{
    m_items.push_back(std::make_unique<MarketItem>());
    m_rows.push_back(std::make_unique<MarketStockEntry>());
    m_rows.back()->mItem = m_items.back().get();
    return *m_rows.back();
}

QStringList TestProductCsvExporter::exportLines(const QVector<MarketStockEntry> &rows,
                                                bool withDeclinations, const QString &category)
{
    const QString path = m_dir.filePath(QStringLiteral("products.csv"));
    ProductCsvExporter exporter;
    if (!exporter.exportToFile(rows, withDeclinations, category, path))
        return QStringList{QStringLiteral("failed: ") + exporter.errorString()};
    const QByteArray file = TestFiles::readText(path);
    if (!file.endsWith('\n') || file.endsWith("\n\n") || file.contains('\r'))
        return QStringList{QStringLiteral("bad line ends")};
    // The text ends in a line feed, so split() yields an empty string after it: "a\nb\n" gives a,
    // b and "". That last one is no line and is dropped.
    QStringList lines = QString::fromUtf8(file).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

// Blanks around the title go, quotes inside it are doubled, and a title left empty gives a bare
// cell without quotes. A leading =, +, - or @ gets an apostrophe before it, which keeps a
// spreadsheet from taking the cell for a formula; the same sign further in, as in A=B, changes
// nothing.
void TestProductCsvExporter::textCells_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cell");

    QTest::newRow("plain") << "Hat" << "\"Hat\"";
    QTest::newRow("blanks and a quote") << "  Big \"red\" hat " << "\"Big \"\"red\"\" hat\"";
    QTest::newRow("blanks only") << "   " << "";
    QTest::newRow("formula") << "=SUM(A1)" << "\"'=SUM(A1)\"";
    QTest::newRow("plus") << "+33 phone" << "\"'+33 phone\"";
    QTest::newRow("minus") << "-1 day" << "\"'-1 day\"";
    QTest::newRow("at") << "@cmd" << "\"'@cmd\"";
    QTest::newRow("sign inside") << "A=B" << "\"A=B\"";
}

void TestProductCsvExporter::textCells()
{
    QFETCH(QString, title);
    QFETCH(QString, cell);
    MarketStockEntry &entry = row();
    entry.mTexts.title = title;
    const QStringList lines = exportLines({entry}, true);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(cells(lines.at(1)).size(), 33);
    QCOMPARE(cells(lines.at(1)).at(2), cell);
    QCOMPARE(cells(lines.at(1)).at(24), cell);
}

void TestProductCsvExporter::numbersAndCategory()
{
    MarketStockEntry &first = row();
    first.mItem->price = 12.5;
    first.mItem->weight = 0;
    first.mItem->code_product = QStringLiteral("AB-12");
    first.mItem->big_img.setPublishedImage(QStringLiteral("zu_index_p/market_u/big_0_a.jpg"));
    MarketStockEntry &second = row();
    second.mItem->price = 10;
    // Large enough to show the number format, which keeps six significant digits: 1234567.5 comes
    // out as 1.23457e+06, while the price 10 gets no decimals.
    second.mItem->weight = 1234567.5;

    QStringList lines = exportLines({first, second}, true);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).startsWith(QLatin1String("\"Id\";\"Active\";\"Name\";\"Categories\";")));
    QVERIFY(lines.at(0).endsWith(QLatin1String("\"Feature\";\"Only Available Online\"")));
    const QStringList a = cells(lines.at(1));
    const QStringList b = cells(lines.at(2));
    QCOMPARE(a.at(3), QStringLiteral("\"Quillora\""));
    QCOMPARE(a.at(4), QStringLiteral("12.5"));
    QCOMPARE(b.at(4), QStringLiteral("10"));
    QCOMPARE(a.at(19), QStringLiteral("0"));
    QCOMPARE(b.at(19), QStringLiteral("1.23457e+06"));
    QCOMPARE(a.at(12), QStringLiteral("\"AB-12\""));
    // Stock management off.
    QCOMPARE(a.at(20), QStringLiteral("-1"));
    QVERIFY(a.at(30).startsWith(QLatin1Char('"')));
    QVERIFY(a.at(30).endsWith(QLatin1String("zu_index_p/market_u/big_0_a.jpg\"")));
    QCOMPARE(a.at(31), QString());

    lines = exportLines({first}, true, QStringLiteral("Hats"));
    QCOMPARE(cells(lines.at(1)).at(3), QStringLiteral("\"Hats\""));
}

// The number closing a feature is that of the option, not of the value: Blue has index 1 among the
// colours but gives Colour:Blue:0, and S has index 0 among the sizes but gives Size:S:1. The last
// case keeps the custom prices and sets both value counts to 0, which leaves one line for the
// product.
void TestProductCsvExporter::declinations_data()
{
    QTest::addColumn<bool>("withDeclinations");
    QTest::addColumn<bool>("options");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("features");

    QTest::newRow("declinations")
        << true << true << QStringList{"\"Shirt Red, S\"", "\"Shirt Blue, XL\"", "\"Shirt Red\""}
        << QStringList{"\"Colour:Red:0, Size:S:1\"", "\"Colour:Blue:0, Size:XL:1\"",
                       "\"Colour:Red:0\""};
    QTest::newRow("not asked") << false << true << QStringList{"\"Shirt\""} << QStringList{""};
    QTest::newRow("prices without option values")
        << true << false << QStringList{"\"Shirt\""} << QStringList{""};
}

void TestProductCsvExporter::declinations()
{
    QFETCH(bool, withDeclinations);
    QFETCH(bool, options);
    QFETCH(QStringList, names);
    QFETCH(QStringList, features);
    MarketStockEntry &entry = row();
    entry = shirt(entry.mItem);
    if (!options) {
        entry.mItem->nb_option_0_vals = 0;
        entry.mItem->nb_option_1_vals = 0;
    }
    const QStringList lines = exportLines({entry}, withDeclinations);
    QCOMPARE(lines.size(), names.size() + 1);
    for (int i = 0; i < names.size(); ++i) {
        const QStringList line = cells(lines.at(i + 1));
        QCOMPARE(line.at(2), names.at(i));
        QCOMPARE(line.at(24), names.at(i));
        QCOMPARE(line.at(31), features.at(i));
    }
}

// Stock is matched to a custom price by key, not by position. A key without a stock line counts as
// 0, as does a value that is no number, while -1 and -2 pass through unchanged.
void TestProductCsvExporter::declinationQuantity_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QStringList>("quantities");

    // Custom prices 0/0/-1, 1/1/-1 and 0/-1/-1, in that order.
    QTest::newRow("lines in another order") << "1/1/-1=4|0/0/-1=7|0/-1/-1=3"
                                            << QStringList{"7", "4", "3"};
    QTest::newRow("a line missing") << "0/0/-1=7" << QStringList{"7", "0", "0"};
    QTest::newRow("state codes") << "0/0/-1=-2|1/1/-1=-1|0/-1/-1=x"
                                 << QStringList{"-2", "-1", "0"};
}

void TestProductCsvExporter::declinationQuantity()
{
    QFETCH(QString, stock);
    QFETCH(QStringList, quantities);
    MarketStockEntry &entry = row();
    entry = shirt(entry.mItem);
    entry.mItem->info_quantity = stock;
    const QStringList lines = exportLines({entry}, true);
    QCOMPARE(lines.size(), quantities.size() + 1);
    for (int i = 0; i < quantities.size(); ++i)
        QCOMPARE(cells(lines.at(i + 1)).at(20), quantities.at(i));
    // On its own line the product has no single quantity.
    QCOMPARE(cells(exportLines({entry}, false).at(1)).at(20), QStringLiteral("0"));
}

void TestProductCsvExporter::fileFailures()
{
    ProductCsvExporter exporter;
    const QString path = m_dir.filePath(QStringLiteral("kept.csv"));
    QVERIFY(TestFiles::writeText(path, "earlier"));
    QVERIFY(!exporter.exportToFile({}, true, QString(), path));
    QCOMPARE(exporter.errorString(), QStringLiteral("Can't export empty list"));
    QCOMPARE(TestFiles::readText(path), QByteArray("earlier"));

    MarketStockEntry &entry = row();
    const QString missing = m_dir.filePath(QStringLiteral("no/such/folder/products.csv"));
    QVERIFY(!exporter.exportToFile({entry}, true, QString(), missing));
    QVERIFY(!exporter.errorString().isEmpty());
    QVERIFY(!QFileInfo::exists(missing));

    // The disk fills half-way (a file size limit of this process): the
    // earlier file stays, nothing else is left, and the system says why.
    QVector<MarketStockEntry> many;
    // A line has 33 cells, so at least 32 separators and a line feed: 200 lines take 6600 bytes or
    // more, past the 4096 allowed below.
    for (int i = 0; i < 200; ++i)
        many.append(entry);
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error the exporter can report.
    const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = exporter.exportToFile(many, true, QString(), path);
    // Limit and handler are put back before the result is checked, because a failing QVERIFY
    // returns at once and would leave the process under the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    QVERIFY(!written);
    QVERIFY(!exporter.errorString().isEmpty());
    QCOMPARE(TestFiles::readText(path), QByteArray("earlier"));
    // Hidden files are listed too, so a partly written file whose name starts with kept would show
    // up here.
    QCOMPARE(QDir(m_dir.path()).entryList({"kept*"}, QDir::Files | QDir::Hidden),
             (QStringList{"kept.csv"}));

    QVERIFY(exporter.exportToFile(many, true, QString(), path));
    QVERIFY(exporter.errorString().isEmpty());
    QCOMPARE(TestFiles::readText(path).count('\n'), 201);
}

QUILLORA_TEST_GUILESS_MAIN(TestProductCsvExporter)
#include "tst_productcsvexporter.moc"
