/*
 * Checks how text becomes weighted search words, kept apart for each language. indexText splits
 * and normalises a text and adds a weight to each word it yields; entries then gives a language's
 * words as sorted strings of the form word:weight, or word@location:weight when a location was
 * passed. The table-driven test feeds one text per row to a fresh indexer, while the other tests
 * call one indexer several times to see weights add up, languages appear and the word map being
 * shared with its caller.
 */
#include "model/search/searchindexer.h"

#include "support/testprogram.h"

#include <QtTest>

class TestSearchIndexer : public QObject
{
    Q_OBJECT

private slots:
    void indexText_data();
    void indexText();
    void weightsAddUpPerLanguage();
    void emptyTextAddsNoLanguage();
    void wordMapCreatesOnlyWhenAsked();
};

// Each row gives a text, the location passed with it and the full list of entries expected. The
// list is compared as a whole, so a word missing from it must have been dropped, and its order
// counts: entries come sorted by word, not in the order of the text.
void TestSearchIndexer::indexText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QStringList>("expected");

    // Three letters are enough for a word, as "sur" shows; two are not, as "le" and "of" show in
    // the next row.
    QTest::newRow("sentence") << QStringLiteral("Bienvenue sur notre site !") << QString()
                              << QStringList{QStringLiteral("bienvenue:1"), QStringLiteral("notre:1"),
                                             QStringLiteral("site:1"), QStringLiteral("sur:1")};
    // The published search takes no number under four digits.
    QTest::newRow("short words and numbers")
        << QStringLiteral("le 42 of 123 2027") << QString() << QStringList{QStringLiteral("2027:1")};
    // The split leaves a lone "l", too short to be kept, and a word of three letters, which is
    // just long enough.
    QTest::newRow("apostrophe separates, accents dropped")
        << QStringLiteral("l'\u00e9t\u00e9") << QString() << QStringList{QStringLiteral("ete:1")};
    // The first word writes its accents as separate combining characters, the second as single
    // letters. Both must end as the same key, giving one entry of weight 1 + 1 = 2.
    QTest::newRow("decomposed accents composed, one word with the composed")
        << QStringLiteral("Prec\u0327a\u0301rio Pre\u00e7\u00e1rio") << QString()
        << QStringList{QStringLiteral("precario:2")};
    QTest::newRow("decomposed accents composed, with a location")
        << QStringLiteral("Cafe\u0301") << QStringLiteral("index.wpml/k3-0")
        << QStringList{QStringLiteral("cafe@index.wpml/k3-0:1")};
    QTest::newRow("hyphen and underscore inside words")
        << QStringLiteral("e-mail;arc_en_ciel") << QString()
        << QStringList{QStringLiteral("arc_en_ciel:1"), QStringLiteral("e-mail:1")};
    QTest::newRow("every separator")
        << QStringLiteral("one,two;three+four(five)six'seven|eight\"nine\\ten<eleven>twelve:"
                          "thirteen?fourteen!fifteen/sixteen.seventeen")
        << QString()
        << QStringList{QStringLiteral("eight:1"),     QStringLiteral("eleven:1"),
                       QStringLiteral("fifteen:1"),   QStringLiteral("five:1"),
                       QStringLiteral("four:1"),      QStringLiteral("fourteen:1"),
                       QStringLiteral("nine:1"),      QStringLiteral("one:1"),
                       QStringLiteral("seven:1"),     QStringLiteral("seventeen:1"),
                       QStringLiteral("six:1"),       QStringLiteral("sixteen:1"),
                       QStringLiteral("ten:1"),       QStringLiteral("thirteen:1"),
                       QStringLiteral("three:1"),     QStringLiteral("twelve:1"),
                       QStringLiteral("two:1")};
    QTest::newRow("line break separates")
        << QStringLiteral("Hello\nWorld\r\nagain") << QString()
        << QStringList{QStringLiteral("again:1"), QStringLiteral("hello:1"),
                       QStringLiteral("world:1")};
    // A no-break space both separates and joins. The 1250 pair gives each half and the whole,
    // while the 10 km pair gives only the whole, since two digits and two letters are each too
    // short alone.
    QTest::newRow("words joined by no-break spaces are also one")
        << QStringLiteral("Rondrit 1250\u00a0kilometer 10\u00a0km") << QString()
        << QStringList{QStringLiteral("10 km:1"), QStringLiteral("1250:1"),
                       QStringLiteral("1250 kilometer:1"), QStringLiteral("kilometer:1"),
                       QStringLiteral("rondrit:1")};
    QTest::newRow("numbers of four digits or more")
        << QStringLiteral("le 42 123 e-mail arc_en_ciel 12345") << QString()
        << QStringList{QStringLiteral("12345:1"), QStringLiteral("arc_en_ciel:1"),
                       QStringLiteral("e-mail:1")};
    QTest::newRow("an e-mail address is indexed as its parts")
        << QStringLiteral("info@site.com") << QString()
        << QStringList{QStringLiteral("com:1"), QStringLiteral("info:1"), QStringLiteral("site:1")};
    QTest::newRow("only the location follows @")
        << QStringLiteral("Write to shop@example") << QStringLiteral("index.wpml/k3-0")
        << QStringList{QStringLiteral("example@index.wpml/k3-0:1"),
                       QStringLiteral("shop@index.wpml/k3-0:1"),
                       QStringLiteral("write@index.wpml/k3-0:1")};
    QTest::newRow("with a location")
        << QStringLiteral("Sunset at Sea") << QStringLiteral("index.wpml/k3-0")
        << QStringList{QStringLiteral("sea@index.wpml/k3-0:1"),
                       QStringLiteral("sunset@index.wpml/k3-0:1")};
}

// Weight 1 makes the number in an entry equal to the times the word occurs. No row has an empty
// text, so "fr" is listed as a language for each of them.
void TestSearchIndexer::indexText()
{
    QFETCH(QString, text);
    QFETCH(QString, location);
    QFETCH(QStringList, expected);

    SearchIndexer indexer;
    indexer.indexText(QStringLiteral("fr"), text, location, 1);
    QCOMPARE(indexer.entries(QStringLiteral("fr")), expected);
    QCOMPARE(indexer.languages(), QStringList{QStringLiteral("fr")});
}

void TestSearchIndexer::weightsAddUpPerLanguage()
{
    SearchIndexer indexer;
    // "Garden" at 15, then two more at 2 each, make 15 + 2 + 2 = 19. The word indexed without a
    // language stays at 1 in its own list.
    indexer.indexText(QStringLiteral("en"), QStringLiteral("Garden"),
                                   QString(), 15);
    indexer.indexText(QStringLiteral("en"),
                                   QStringLiteral("garden, GARDEN tools"), QString(), 2);
    indexer.indexText(QString(), QStringLiteral("garden"), QString(), 1);

    QCOMPARE(indexer.entries(QStringLiteral("en")),
             (QStringList{QStringLiteral("garden:19"), QStringLiteral("tools:2")}));
    QCOMPARE(indexer.entries(QString()), QStringList{QStringLiteral("garden:1")});
    // The empty language sorts first although it was indexed last.
    QCOMPARE(indexer.languages(), (QStringList{QString(), QStringLiteral("en")}));
}

void TestSearchIndexer::emptyTextAddsNoLanguage()
{
    SearchIndexer indexer;
    indexer.indexText(QStringLiteral("en"), QString(), QString(), 1);
    QVERIFY(indexer.languages().isEmpty());
    // Only separators: the language exists, with no words.
    indexer.indexText(QStringLiteral("en"), QStringLiteral(" ; "),
                                   QString(), 1);
    QCOMPARE(indexer.languages(), QStringList{QStringLiteral("en")});
    QVERIFY(indexer.entries(QStringLiteral("en")).isEmpty());
}

void TestSearchIndexer::wordMapCreatesOnlyWhenAsked()
{
    SearchIndexer indexer;
    // A lookup without the create flag gives null for an unknown language and must leave the
    // indexer as it was.
    QCOMPARE(indexer.wordMap(QStringLiteral("fr"), false), nullptr);
    QVERIFY(indexer.languages().isEmpty());

    // The pointer leads to the indexer's own map, not to a copy: the insert shows up in entries,
    // and a later lookup returns the same address.
    SearchIndexer::WordMap *words = indexer.wordMap(QString(), true);
    QVERIFY(words);
    words->insert(QStringLiteral("jardin"), 4);
    QCOMPARE(indexer.wordMap(QString(), false), words);
    QCOMPARE(indexer.entries(QString()), QStringList{QStringLiteral("jardin:4")});
    QCOMPARE(indexer.languages(), QStringList{QString()});
}

// The moc output is included below because the Q_OBJECT class is declared in a .cpp file, not in a
// header.
QUILLORA_TEST_GUILESS_MAIN(TestSearchIndexer)
#include "tst_searchindexer.moc"
