/*
 * Checks how text is cut into words for the search index and how their weights are collected for
 * each language. indexText() splits and lower-cases a text, then adds each word with the given
 * weight to a SearchIndexCollector, which the tests read back through entries() and languages().
 * An entry reads word:weight, or word@location:weight when a location is given, and both lists
 * come back sorted. Each test, and each data row, starts with an empty collector because weights
 * add up over calls.
 */
#include "generation/searchindexcollector.h"
#include "generation/searchindexresource.h"

#include <QtTest>

class TestSearchIndexResource : public QObject
{
    Q_OBJECT

private slots:
    void indexText_data();
    void indexText();
    void weightsAddUpPerLanguage();
    void emptyTextAddsNoLanguage();
};

void TestSearchIndexResource::indexText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QStringList>("expected");

    // The words come back in alphabetical order rather than in that of the sentence, and the lone
    // exclamation mark leaves no entry.
    QTest::newRow("sentence") << QStringLiteral("Bienvenue sur notre site !") << QString()
                              << QStringList{QStringLiteral("bienvenue:1"), QStringLiteral("notre:1"),
                                             QStringLiteral("site:1"), QStringLiteral("sur:1")};
    // Words of two characters are dropped, digits included: "le", "42" and "of" go, and "123"
    // stays with three.
    QTest::newRow("short words and numbers")
        << QStringLiteral("le 42 of 123") << QString() << QStringList{QStringLiteral("123:1")};
    // The split leaves "l", which is too short, and a word of three letters, which is kept. Length
    // is thus counted in characters, not in UTF-8 bytes.
    QTest::newRow("apostrophe separates, accents kept")
        << QStringLiteral("l'\u00e9t\u00e9") << QString()
        << QStringList{QStringLiteral("\u00e9t\u00e9:1")};
    QTest::newRow("hyphen and underscore inside words")
        << QStringLiteral("e-mail;arc_en_ciel") << QString()
        << QStringList{QStringLiteral("arc_en_ciel:1"), QStringLiteral("e-mail:1")};
    // Sixteen separators stand between seventeen words. If one stopped separating, its two
    // neighbours would merge into one entry and the list would differ.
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
    // An ordinary space separates words, as the first row shows, but a line break does not: the
    // result is a single entry with a blank in it.
    QTest::newRow("line break stays inside a word as a blank")
        << QStringLiteral("Hello\nWorld") << QString() << QStringList{QStringLiteral("hello world:1")};
    // The location goes between the word and its weight, and "at" is still dropped for its length.
    QTest::newRow("with a location")
        << QStringLiteral("Sunset at Sea") << QStringLiteral("index.wpml/k3-0")
        << QStringList{QStringLiteral("sea@index.wpml/k3-0:1"),
                       QStringLiteral("sunset@index.wpml/k3-0:1")};
}

void TestSearchIndexResource::indexText()
{
    QFETCH(QString, text);
    QFETCH(QString, location);
    QFETCH(QStringList, expected);

    SearchIndexCollector collector;
    SearchIndexResource::indexText(&collector, QStringLiteral("fr"), text, location, 1);
    QCOMPARE(collector.entries(QStringLiteral("fr")), expected);
    QCOMPARE(collector.languages(), QStringList{QStringLiteral("fr")});
}

void TestSearchIndexResource::weightsAddUpPerLanguage()
{
    SearchIndexCollector collector;
    // "garden" gets 15 here and 2 for each of its two uses in the next call, so 15 + 2 + 2 = 19,
    // whatever the case of its letters. "tools" gets 2.
    SearchIndexResource::indexText(&collector, QStringLiteral("en"), QStringLiteral("Garden"),
                                   QString(), 15);
    SearchIndexResource::indexText(&collector, QStringLiteral("en"),
                                   QStringLiteral("garden, GARDEN tools"), QString(), 2);
    SearchIndexResource::indexText(&collector, QString(), QStringLiteral("garden"), QString(), 1);

    QCOMPARE(collector.entries(QStringLiteral("en")),
             (QStringList{QStringLiteral("garden:19"), QStringLiteral("tools:2")}));
    // An empty language name is a language of its own: its weight of 1 is not added to the 19 of
    // "en".
    QCOMPARE(collector.entries(QString()), QStringList{QStringLiteral("garden:1")});
    // The empty name was added last but is listed first, as the languages are sorted.
    QCOMPARE(collector.languages(), (QStringList{QString(), QStringLiteral("en")}));
}

void TestSearchIndexResource::emptyTextAddsNoLanguage()
{
    SearchIndexCollector collector;
    // An empty text returns without registering its language, unlike the text made of separators
    // below. Code that goes through languages() must therefore accept one that has no entries.
    SearchIndexResource::indexText(&collector, QStringLiteral("en"), QString(), QString(), 1);
    QVERIFY(collector.languages().isEmpty());
    // Only separators: the language exists, with no words.
    SearchIndexResource::indexText(&collector, QStringLiteral("en"), QStringLiteral(" ; "),
                                   QString(), 1);
    QCOMPARE(collector.languages(), QStringList{QStringLiteral("en")});
    QVERIFY(collector.entries(QStringLiteral("en")).isEmpty());
}

QTEST_GUILESS_MAIN(TestSearchIndexResource)
#include "tst_searchindexresource.moc"
