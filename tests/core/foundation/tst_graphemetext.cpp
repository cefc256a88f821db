/*
 * Checks that text is counted and cut at grapheme borders, so that a visible character built from
 * several code points or UTF-16 units is kept whole or dropped whole. Each _data slot fills a
 * table, and Qt Test runs the slot of the same name once per row, which fetches its cells by
 * column name. One pair of slots measures in characters, the other limits the length in UTF-16
 * units.
 */
#include "core/foundation/graphemetext.h"

#include "support/testprogram.h"

#include <QtTest>

// Counting and cutting by what a person sees as one character.
class TestGraphemeText : public QObject
{
    Q_OBJECT

private slots:
    void countAndCut_data();
    void countAndCut();
    void cutInUnits_data();
    void cutInUnits();
};

void TestGraphemeText::countAndCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    // The text's first two characters.
    QTest::addColumn<QString>("firstTwo");
    QTest::newRow("empty") << QString() << 0 << QString();
    QTest::newRow("plain") << QStringLiteral("abc") << 3 << QStringLiteral("ab");
    QTest::newRow("emoji beyond the basic plane")
        << QStringLiteral("\U0001F377\U0001F377x") << 3 << QStringLiteral("\U0001F377\U0001F377");
    // Each flag takes seven surrogate pairs, or 14 UTF-16 units, so the text is 210 units long but
    // must count as 15.
    QTest::newRow("Scottish flags, seven code points each")
        << QStringLiteral("\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F").repeated(15)
        << 15
        << QStringLiteral("\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F").repeated(2);
    // Regional indicators pair up from the start of the run, so four code points make two flags
    // and the first two characters are the whole text.
    QTest::newRow("country flags") << QStringLiteral("\U0001F1F5\U0001F1F9\U0001F1F3\U0001F1F1") << 2
                                   << QStringLiteral("\U0001F1F5\U0001F1F9\U0001F1F3\U0001F1F1");
    QTest::newRow("joined family and a letter")
        << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467a") << 2
        << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467a");
    QTest::newRow("letter with marks") << QStringLiteral("e\u0301\u0323x") << 2
                                       << QStringLiteral("e\u0301\u0323x");
    QTest::newRow("CR LF is one") << QStringLiteral("a\r\nb") << 3 << QStringLiteral("a\r\n");
    QTest::newRow("keycap") << QStringLiteral("1\uFE0F\u20E3!") << 2 << QStringLiteral("1\uFE0F\u20E3!");
}

void TestGraphemeText::countAndCut()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, firstTwo);
    QCOMPARE(GraphemeText::count(text), count);
    QCOMPARE(GraphemeText::characters(text).size(), count);
    // Joining the pieces must give back the text: the split may not lose, double or change a unit.
    QCOMPARE(GraphemeText::characters(text).join(QString()), text);
    QCOMPARE(GraphemeText::left(text, 2), firstTwo);
    QCOMPARE(GraphemeText::left(text, count), text);
    QCOMPARE(GraphemeText::left(text, count + 5), text);
    QCOMPARE(GraphemeText::left(text, 0), QString());
    QCOMPARE(GraphemeText::left(text, -1), QString());
}

void TestGraphemeText::cutInUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("expected");
    const QString wine = QStringLiteral("ab\U0001F377c");
    QTest::newRow("before the pair") << wine << 2 << QStringLiteral("ab");
    // The emoji fills units 2 and 3, so a limit of 3 falls between its surrogates and the cut
    // moves back to 2.
    QTest::newRow("inside the pair") << wine << 3 << QStringLiteral("ab");
    QTest::newRow("after the pair") << wine << 4 << QStringLiteral("ab\U0001F377");
    QTest::newRow("whole") << wine << 5 << wine;
    QTest::newRow("past the end") << wine << 50 << wine;
    QTest::newRow("nothing") << wine << 0 << QString();
    QTest::newRow("below nothing") << wine << -3 << QString();
    // Unit 4 is the accent on the e, so the e is dropped with it and only three of the four
    // allowed units are used.
    QTest::newRow("between a letter and its mark")
        << QStringLiteral("Cafe\u0301") << 4 << QStringLiteral("Caf");
    // The joined cluster starts at unit 1, and a limit of 4 ends right after its joiner, so the
    // cut goes back to 1.
    QTest::newRow("inside a family")
        << QStringLiteral("x\U0001F468\u200D\U0001F469") << 4 << QStringLiteral("x");
}

void TestGraphemeText::cutInUnits()
{
    QFETCH(QString, text);
    QFETCH(int, units);
    QFETCH(QString, expected);
    QCOMPARE(GraphemeText::leftUnits(text, units), expected);
}

QUILLORA_TEST_GUILESS_MAIN(TestGraphemeText)
#include "tst_graphemetext.moc"
