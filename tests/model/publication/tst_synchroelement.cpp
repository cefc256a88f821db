/*
 * Checks what a SynchroElement stores and the order in which transferLessThan() places files for
 * transfer. The order is tried on pairs, then on triples for the rules that std::sort relies on,
 * and last on the permutations of a small set, where each start must end in the same sequence. The
 * helpers at the top build the elements and reduce a sorted vector to its paths for comparison.
 */
#include "publishing/publisher/publishedelementinfo.h"
#include "model/publication/synchroelement.h"

#include "support/testprogram.h"

#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// Gives the elements the same id, so that only path and size can tell them apart in the order.
SynchroElement transfer(const QString &remotePath, qint64 size = 0)
{
    SynchroElement element(remotePath, QStringLiteral("id"));
    element.setRemotePath(remotePath);
    element.setSize(size);
    return element;
}

// One file in each of the folders that order badly when folders of
// different lengths are compared by their beginnings alone.
std::vector<SynchroElement> awkwardFolders()
{
    std::vector<SynchroElement> elements;
    // With default size 0 and one file per folder, the folder alone decides the order of this set.
    for (const char *folder : {"a", "b", "aa", "q/r", "t", "q"})
        elements.push_back(transfer(QLatin1String(folder) + QStringLiteral("/f.html")));
    return elements;
}

QStringList paths(const std::vector<SynchroElement> &elements)
{
    QStringList result;
    for (const SynchroElement &element : elements)
        result.append(element.remotePath());
    return result;
}

} // namespace

class TestSynchroElement : public QObject
{
    Q_OBJECT

private slots:
    void storedForm();
    void transferOrder_data();
    void transferOrder();
    void transferOrderIsStrictWeak();
    void everyPermutationSortsAlike();
    void publishedElementInfo();
};

void TestSynchroElement::storedForm()
{
    // Name and id contain characters that XML has to escape, so the round trip fails if either is
    // written raw.
    SynchroElement element(QStringLiteral("a&b/\"page\".html"), QStringLiteral("fr#0#1#m<1>"));
    element.setSeen(true);
    element.setUnchanged(true);
    element.setSize(5000000000LL);
    element.setLocalPath(QStringLiteral("/tmp/x"));
    QCOMPARE(element.elementName(), QStringLiteral("synchro_element"));
    const QString xml = element.toXmlString(element.elementName(), true);

    SynchroElement read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("synchro_element")));
    QCOMPARE(read.name(), element.name());
    QCOMPARE(read.id(), element.id());
    // Only the name and the id are stored.
    QVERIFY(!read.isSeen());
    QVERIFY(!read.isUnchanged());
    QCOMPARE(read.size(), qint64(0));
    QVERIFY(read.localPath().isEmpty());
    QVERIFY(read.remotePath().isEmpty());
    QVERIFY(read.content().isEmpty());
    // The size does not fit into 32 bits, so this also shows that it is kept in full.
    QCOMPARE(element.size(), 5000000000LL);
}

// In the rows with different folders the element that must come first has the larger size, 9
// against 1. Size therefore cannot produce the expected result there; it counts only within one
// folder.
void TestSynchroElement::transferOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<qint64>("firstSize");
    QTest::addColumn<QString>("second");
    QTest::addColumn<qint64>("secondSize");

    // first must come before second, and not the other way round.
    QTest::newRow("deeper folder of the branch first")
        << "a/b/x.html" << qint64(9) << "a/y.html" << qint64(1);
    QTest::newRow("a path without folder lies in \".\"")
        << "x.html" << qint64(9) << "a/x.html" << qint64(1);
    QTest::newRow("server paths") << "/site/a/b.png" << qint64(9) << "/site/x.html" << qint64(1);
    QTest::newRow("folders by name") << "aa/x.html" << qint64(9) << "b/x.html" << qint64(1);
    QTest::newRow("a folder beginning alike is no branch of it")
        << "ab/x.html" << qint64(9) << "a/x.html" << qint64(1);
    QTest::newRow("same folder: smaller first")
        << "a/b/x.html" << qint64(10) << "a/b/z.html" << qint64(20);
    // Cut down to 32 unsigned bits, 5000000000 would become 705032704 and fall below 3000000000,
    // which would turn the order round.
    QTest::newRow("sizes above 2 GiB") << "a/x.bin" << qint64(3000000000LL) << "a/y.bin"
                                       << qint64(5000000000LL);
}

void TestSynchroElement::transferOrder()
{
    QFETCH(QString, first);
    QFETCH(qint64, firstSize);
    QFETCH(QString, second);
    QFETCH(qint64, secondSize);

    const SynchroElement a = transfer(first, firstSize);
    const SynchroElement b = transfer(second, secondSize);
    QVERIFY(SynchroElement::transferLessThan(a, b));
    QVERIFY(!SynchroElement::transferLessThan(b, a));
    // An element must not come before itself; std::sort requires this of a comparison.
    QVERIFY(!SynchroElement::transferLessThan(a, a));
}

// Tries each triple of eight elements, 512 in all, for the rules of a strict weak order: nothing
// precedes itself, no two precede each other, and both "less" and "equivalent" carry over from a-b
// and b-c to a-c. If one is broken, the behaviour of std::sort is undefined.
void TestSynchroElement::transferOrderIsStrictWeak()
{
    std::vector<SynchroElement> elements = awkwardFolders();
    // Two files of one folder with the same size are equivalent.
    elements.push_back(transfer(QStringLiteral("q/g.html")));
    // Same folder as the two equivalent files but size 7, so it must come after both.
    elements.push_back(transfer(QStringLiteral("q/h.html"), 7));
    const auto less = &SynchroElement::transferLessThan;
    const auto equivalent = [less](const SynchroElement &x, const SynchroElement &y) {
        return !less(x, y) && !less(y, x);
    };
    for (const SynchroElement &a : elements) {
        QVERIFY(!less(a, a));
        for (const SynchroElement &b : elements) {
            if (less(a, b))
                QVERIFY2(!less(b, a), qPrintable(a.remotePath() + " " + b.remotePath()));
            for (const SynchroElement &c : elements) {
                if (less(a, b) && less(b, c))
                    QVERIFY2(less(a, c), qPrintable(a.remotePath() + " " + b.remotePath() + " "
                                                    + c.remotePath()));
                if (equivalent(a, b) && equivalent(b, c))
                    QVERIFY(equivalent(a, c));
            }
        }
    }
}

void TestSynchroElement::everyPermutationSortsAlike()
{
    std::vector<SynchroElement> elements = awkwardFolders();
    // Ascending order by path is the first permutation. std::next_permutation starts from there
    // and returns false after the last, so starting elsewhere would skip some.
    std::sort(elements.begin(), elements.end(), [](const SynchroElement &x, const SynchroElement &y) {
        return x.remotePath() < y.remotePath();
    });
    std::vector<SynchroElement> first = elements;
    // Here "aa" comes before "a" and "q/r" before "q": where one folder's path begins with the
    // other's, the longer goes first.
    std::sort(first.begin(), first.end(), &SynchroElement::transferLessThan);
    // By folder name, each folder's own files after everything below it.
    const QStringList expected{"aa/f.html", "a/f.html", "b/f.html", "q/r/f.html", "q/f.html",
                               "t/f.html"};
    QCOMPARE(paths(first), expected);

    int permutations = 0;
    do {
        std::vector<SynchroElement> sorted = elements;
        std::sort(sorted.begin(), sorted.end(), &SynchroElement::transferLessThan);
        QCOMPARE(paths(sorted), expected);
        ++permutations;
    } while (std::next_permutation(elements.begin(), elements.end(),
                                   [](const SynchroElement &x, const SynchroElement &y) {
                                       // Must be the same comparison as in the sort above, or the
                                       // sequence of permutations would not be complete.
                                       return x.remotePath() < y.remotePath();
                                   }));
    // Six different paths give 6! = 720 orders, which proves that the loop left none out.
    QCOMPARE(permutations, 720);
}

void TestSynchroElement::publishedElementInfo()
{
    const PublishedElementInfo info;
    QVERIFY(info.sourcePath.isEmpty());
    QVERIFY(info.targetPath.isEmpty());
    QVERIFY(info.elementName.isEmpty());
    QVERIFY(info.modificationId.isEmpty());
    QVERIFY(!info.succeeded);
    QCOMPARE(info.operation, PublishedElementInfo::Operation::None);
}

QUILLORA_TEST_GUILESS_MAIN(TestSynchroElement)
#include "tst_synchroelement.moc"
