/*
 * Drives a WebPageHistory through adding, stepping back and forward, and deleting pages, and
 * compares its entries, position, return values and signals. Entries run from oldest to newest, at
 * most ten of them, and the position is the index of the current page, or -1 when there is none.
 * Every test builds its own history, so none depends on another's steps. Where signals are
 * counted, the moment a spy is created or cleared decides which steps it sees.
 */
#include "model/site/webpagehistory.h"

#include "support/testprogram.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Gives both sides of a QCOMPARE the same type, whichever container entries() returns.
QStringList toList(const QVector<QString> &entries)
{
    return QStringList(entries.begin(), entries.end());
}

void addAll(WebPageHistory &history, const QStringList &names)
{
    for (const QString &name : names)
        history.add(name);
}

} // namespace

class TestWebPageHistory : public QObject
{
    Q_OBJECT

private slots:
    void addMovesToNewest_data();
    void addMovesToNewest();
    void backThenAddDropsForward();
    void fullHistoryDropsForwardEntriesFirst();
    void fullHistoryAtNewestDropsOldest();
    void backAndForwardAtTheEnds();
    void changedCarriesNeighbours();
    void deletePage_data();
    void deletePage();
    void deleteOnlyEntry();
};

void TestWebPageHistory::addMovesToNewest_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("position");
    QTest::newRow("three pages") << QStringList({"a", "b", "c"})
                                 << QStringList({"a", "b", "c"}) << 2;
    // A repeat is dropped only when it equals the newest entry: a, b, b stays at two entries,
    // while a, b, a in the next row keeps all three.
    QTest::newRow("newest again") << QStringList({"a", "b", "b"}) << QStringList({"a", "b"}) << 1;
    QTest::newRow("older page again") << QStringList({"a", "b", "a"})
                                      << QStringList({"a", "b", "a"}) << 2;
    QTest::newRow("case matters") << QStringList({"a", "A"}) << QStringList({"a", "A"}) << 1;
    // The eleventh page pushes out "1". Ten entries remain, so the position is 9 and not 10.
    QTest::newRow("eleven keep the ten newest")
        << QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"})
        << QStringList({"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}) << 9;
}

void TestWebPageHistory::addMovesToNewest()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, entries);
    QFETCH(int, position);
    WebPageHistory history;
    addAll(history, added);
    QCOMPARE(toList(history.entries()), entries);
    QCOMPARE(history.position(), position);
    QVERIFY(!history.canGoForward());
}

void TestWebPageHistory::backThenAddDropsForward()
{
    WebPageHistory history;
    addAll(history, {"a", "b", "c"});
    // The spy is created after the three adds, so the single signal it counts comes from back().
    // Going from index 2 to 1 leaves "c" ahead, hence the value true.
    QSignalSpy next(&history, &WebPageHistory::enabledNext);
    QCOMPARE(history.back(), QStringLiteral("b"));
    QCOMPARE(next.count(), 1);
    QCOMPARE(next.at(0).at(0).toBool(), true);

    // Adding from the middle discards what lay ahead: "c" goes and "d" takes its place at index 2.
    history.add("d");
    QCOMPARE(toList(history.entries()), QStringList({"a", "b", "d"}));
    QCOMPARE(history.position(), 2);
}

void TestWebPageHistory::fullHistoryDropsForwardEntriesFirst()
{
    WebPageHistory history;
    addAll(history, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    for (int i = 0; i < 5; ++i)
        history.back();
    // Ten entries start at index 9; five steps back lead to index 4, which is "e".
    QCOMPARE(history.entries().at(history.position()), QStringLiteral("e"));

    history.add("k");
    // The forward entries f to j are removed before the limit is checked. That leaves five, and
    // with "k" six, so "a" need not make room. Checking the limit first would lose it for nothing.
    QCOMPARE(toList(history.entries()), QStringList({"a", "b", "c", "d", "e", "k"}));
    QCOMPARE(history.position(), 5);
    QCOMPARE(history.back(), QStringLiteral("e"));
    QCOMPARE(history.back(), QStringLiteral("d"));
}

void TestWebPageHistory::fullHistoryAtNewestDropsOldest()
{
    WebPageHistory history;
    addAll(history, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    history.add("k");
    // With nothing ahead, the oldest entry is the one to go: "a" leaves, b to k remain, and one
    // step back from "k" is "j".
    QCOMPARE(history.entries().count(), 10);
    QCOMPARE(history.entries().first(), QStringLiteral("b"));
    QCOMPARE(history.back(), QStringLiteral("j"));
}

void TestWebPageHistory::backAndForwardAtTheEnds()
{
    WebPageHistory history;
    QSignalSpy prev(&history, &WebPageHistory::enabledPrev);
    QSignalSpy changed(&history, &WebPageHistory::changed);
    // On an empty history both steps return an empty string and emit nothing, so listeners are not
    // told of a move that did not happen.
    QCOMPARE(history.back(), QString());
    QCOMPARE(history.forward(), QString());
    QCOMPARE(prev.count(), 0);
    QCOMPARE(changed.count(), 0);

    addAll(history, {"a", "b"});
    // Discards the signals from the two adds, so the next count covers the refused forward()
    // alone.
    prev.clear();
    QCOMPARE(history.forward(), QString());
    QCOMPARE(prev.count(), 0);
    QCOMPARE(history.back(), QStringLiteral("a"));
    QVERIFY(!history.canGoBack());
    // A refused step must also leave the position alone. If it slipped to -1 here, the following
    // forward() would return "a" instead of "b".
    QCOMPARE(history.back(), QString());
    QCOMPARE(history.forward(), QStringLiteral("b"));
    QCOMPARE(history.position(), 1);
}

void TestWebPageHistory::changedCarriesNeighbours()
{
    WebPageHistory history;
    QSignalSpy changed(&history, &WebPageHistory::changed);
    QSignalSpy prev(&history, &WebPageHistory::enabledPrev);
    QSignalSpy next(&history, &WebPageHistory::enabledNext);
    addAll(history, {"a", "b", "c"});
    // The signal carries the names before and after the current page, with an empty string where
    // there is no neighbour. For a, b, c the pairs are (b, none) at "c", (a, c) at "b" and (none,
    // b) at "a".
    QCOMPARE(changed.last(), QVariantList({"b", ""}));
    QCOMPARE(prev.last().at(0).toBool(), true);
    QCOMPARE(next.last().at(0).toBool(), false);
    history.back();
    QCOMPARE(changed.last(), QVariantList({"a", "c"}));
    history.back();
    QCOMPARE(changed.last(), QVariantList({"", "b"}));
    QCOMPARE(prev.last().at(0).toBool(), false);
    QCOMPARE(next.last().at(0).toBool(), true);
}

void TestWebPageHistory::deletePage_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<int>("backSteps");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("result");

    // Two steps back from index 4 stand on "b" at index 2. Both x entries go, but only the one
    // before the position shifts it, so it becomes 1 and still means "b".
    QTest::newRow("before and after the position")
        << QStringList({"a", "x", "b", "x", "c"}) << 2 << "x" << QStringList({"a", "b", "c"})
        << 1 << "b";
    // Removing "x" would leave a, a side by side; they merge into one, and the position falls to
    // 0.
    QTest::newRow("equal neighbours meet")
        << QStringList({"a", "x", "a"}) << 1 << "x" << QStringList({"a"}) << 0 << "a";
    // When the current page itself goes, the one before it becomes current: "b" at index 1 gives
    // way to "a" at index 0.
    QTest::newRow("the current page") << QStringList({"a", "b", "c"}) << 1 << "b"
                                      << QStringList({"a", "c"}) << 0 << "a";
    // Nothing lies before the deleted page, so the position becomes -1 and the result is empty
    // although "b" is still in the list. A position of -1 therefore does not imply an empty
    // history.
    QTest::newRow("the first page while on it") << QStringList({"a", "b"}) << 1 << "a"
                                                << QStringList({"b"}) << -1 << "";
    QTest::newRow("unknown name") << QStringList({"a", "b"}) << 0 << "z"
                                  << QStringList({"a", "b"}) << 1 << "b";
}

void TestWebPageHistory::deletePage()
{
    QFETCH(QStringList, added);
    QFETCH(int, backSteps);
    QFETCH(QString, deleted);
    QFETCH(QStringList, entries);
    QFETCH(int, position);
    QFETCH(QString, result);

    WebPageHistory history;
    addAll(history, added);
    for (int i = 0; i < backSteps; ++i)
        history.back();
    // The return value is the page that is current after the deletion, the one to show next.
    QCOMPARE(history.delete_page(deleted), result);
    QCOMPARE(toList(history.entries()), entries);
    QCOMPARE(history.position(), position);
}

void TestWebPageHistory::deleteOnlyEntry()
{
    WebPageHistory history;
    history.add("a");
    // Created after the add, so the spies record the deletion alone. It must announce both
    // directions as disabled, with enabledPrev sent exactly once.
    QSignalSpy prev(&history, &WebPageHistory::enabledPrev);
    QSignalSpy next(&history, &WebPageHistory::enabledNext);
    QCOMPARE(history.delete_page("a"), QString());
    QVERIFY(history.entries().isEmpty());
    QCOMPARE(history.position(), -1);
    QCOMPARE(prev.count(), 1);
    QCOMPARE(prev.at(0).at(0).toBool(), false);
    QCOMPARE(next.at(0).at(0).toBool(), false);
}

QUILLORA_TEST_GUILESS_MAIN(TestWebPageHistory)
#include "tst_webpagehistory.moc"
