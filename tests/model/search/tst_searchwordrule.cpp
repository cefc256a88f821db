/*
 * Checks the rule that cuts texts into search words and folds their letters, through four
 * functions of SearchWordRule. words() splits and folds a whole text, form() folds one code point,
 * storedWord() folds a word already cut, and scriptData() hands the same rule to the script as
 * JSON. The first three run over tables of input and expected output; the last is parsed and held
 * against the C++ side, since page and visitor must get the same words. No test keeps state, so
 * rows can be added freely.
 */
#include "model/search/searchwordrule.h"

#include "support/testprogram.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// The words of the site search, for a page's texts as for a visitor's.
class TestSearchWordRule : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void forms_data();
    void forms();
    void storedWord_data();
    void storedWord();
    void scriptData();
};

// The expected lists follow the order of the text and keep duplicates: the rows for the final
// sigma and the sharp s expect the same word twice.
void TestSearchWordRule::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("plain") << QStringLiteral("Bienvenue sur notre site")
                           << QStringList{"bienvenue", "sur", "notre", "site"};
    // Three ways to write an i with or without its dot end in a plain "i"; in the last one the
    // combining dot is dropped.
    QTest::newRow("dotted capital I and dotless i")
        << QStringLiteral("\u0130zmir \u0131l\u0131k I\u0307stanbul")
        << QStringList{"izmir", "ilik", "istanbul"};
    QTest::newRow("final sigma") << QStringLiteral("\u039F\u0394\u039F\u03A3 \u03BF\u03B4\u03BF\u03C2")
                                 << QStringList{QStringLiteral("\u03BF\u03B4\u03BF\u03C3"),
                                                QStringLiteral("\u03BF\u03B4\u03BF\u03C3")};
    // Folding can lengthen a word: one sharp s, small or capital, becomes "ss".
    QTest::newRow("sharp s") << QStringLiteral("Stra\u00DFe STRA\u1E9EE")
                             << QStringList{"strasse", "strasse"};
    // These characters are taken out and do not part words: "Fiets" and "verhuur" around a soft
    // hyphen make one word.
    QTest::newRow("soft hyphen, word joiner, zero-width space inside words")
        << QStringLiteral("Fiets\u00ADverhuur Zee\u2060zicht Berg\u200Bpad")
        << QStringList{"fietsverhuur", "zeezicht", "bergpad"};
    QTest::newRow("direction marks and isolates")
        << QStringLiteral("\u200F\u05E9\u05DC\u05D5\u05DD \u2067\u0645\u0631\u062D\u0628\u0627\u2069 \u202Bvoyage\u202C")
        << QStringList{QStringLiteral("\u05E9\u05DC\u05D5\u05DD"),
                       QStringLiteral("\u0645\u0631\u062D\u0628\u0627"), "voyage"};
    // The heart is kept as a word of one character, so the minimum length does not apply to
    // symbols. Its variation selector is dropped.
    QTest::newRow("byte order mark and variation selector")
        << QStringLiteral("\uFEFFAmor \u2764\uFE0F") << QStringList{"amor", QStringLiteral("\u2764")};
    // A no-break space gives the parts and then the pair: "tour", "eiffel", "tour eiffel". With
    // "1250 km" the part "km" is too short to stand alone, but the joined form remains.
    QTest::newRow("every space parts words; no-break ones join them too")
        << QStringLiteral("Tour\u00A0Eiffel\u2003Paris\u3000Lyon 1250\u202Fkm")
        << QStringList{"tour", "eiffel", "tour eiffel", "paris", "lyon", "1250", "1250 km"};
    // Both parts fall below their minimum, so the joined form is the one word left.
    QTest::newRow("short words joined by a no-break space") << QStringLiteral("10\u00A0km")
                                                            << QStringList{"10 km"};
    // "du" is cut off by the tab and the line separator, then dropped as too short.
    QTest::newRow("lines and tabs part words") << QStringLiteral("Titre\r\nSuite\tdu\u2028texte")
                                               << QStringList{"titre", "suite", "texte"};
    // The curly apostrophe parts "d" from "Ouro", and the single letter is then dropped.
    QTest::newRow("punctuation of other scripts")
        << QStringLiteral("d\u2019Ouro \u00ABfado\u00BB \u201Cvinho\u201D caf\u00E9\u2026 bom\u2014sim")
        << QStringList{"ouro", "fado", "vinho", "cafe", "bom", "sim"};
    QTest::newRow("hyphen, underscore, hash and ampersand stay")
        << QStringLiteral("e-mail arc_en_ciel c#d r&d a@b.com")
        << QStringList{"e-mail", "arc_en_ciel", "c#d", "r&d", "com"};
    QTest::newRow("decomposed accents") << QStringLiteral("Cafe\u0301 Prec\u0327a\u0301rio")
                                        << QStringList{"cafe", "precario"};
    // Only some letters lose their accent: in "Ñandú" the ú becomes u and the ñ stays, in "Őrül"
    // the ő stays.
    QTest::newRow("other letters keep their accents")
        << QStringLiteral("\u00D1and\u00FA \u0150r\u00FCl \u00EEle")
        << QStringList{QStringLiteral("\u00F1andu"), QStringLiteral("\u0151rul"),
                       QStringLiteral("\u00EEle")};
    QTest::newRow("Greek capitals and small letters with their accents")
        << QStringLiteral("\u0391\u0398\u0397\u039D\u0391 \u0391\u03B8\u03AE\u03BD\u03B1 \u0395\u03CD\u03B2\u03BF\u03B9\u03B1 "
                          "\u03CA\u03CB\u0390\u03B0\u038F")
        << QStringList{QStringLiteral("\u03B1\u03B8\u03B7\u03BD\u03B1"), QStringLiteral("\u03B1\u03B8\u03B7\u03BD\u03B1"),
                       QStringLiteral("\u03B5\u03C5\u03B2\u03BF\u03B9\u03B1"),
                       QStringLiteral("\u03B9\u03C5\u03B9\u03C5\u03C9")};
    // Four syllables give three overlapping pairs and the last syllable alone, so a search for any
    // two neighbouring syllables, or for the last one, finds the text.
    QTest::newRow("Korean, pairs and its last syllable")
        << QStringLiteral("\uC11C\uC6B8\uC2DC\uCCAD \uC548\uB0B4")
        << QStringList{QStringLiteral("\uC11C\uC6B8"), QStringLiteral("\uC6B8\uC2DC"),
                       QStringLiteral("\uC2DC\uCCAD"), QStringLiteral("\uCCAD"),
                       QStringLiteral("\uC548\uB0B4"), QStringLiteral("\uB0B4")};
    // Numbers need more digits than words need letters: "123" is dropped and "2027" kept. One
    // letter makes "12a" a word, for which three characters are enough.
    QTest::newRow("numbers") << QStringLiteral("42 123 2027 12a")
                             << QStringList{"2027", "12a"};
    // The ideographic full stop ends the run, so no pair spans it. The single character behind it
    // is a run of its own and stays.
    QTest::newRow("Chinese in a run, pairs and its last character")
        << QStringLiteral("\u6771\u4EAC\u90FD\u5E81\u3002\u8336")
        << QStringList{QStringLiteral("\u6771\u4EAC"), QStringLiteral("\u4EAC\u90FD"),
                       QStringLiteral("\u90FD\u5E81"), QStringLiteral("\u5E81"),
                       QStringLiteral("\u8336")};
    // Vowel signs count as characters of the run: six code points give five pairs and the last
    // sign.
    QTest::newRow("Thai") << QStringLiteral("\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35")
                          << QStringList{QStringLiteral("\u0E2A\u0E27"), QStringLiteral("\u0E27\u0E31"),
                                         QStringLiteral("\u0E31\u0E2A"), QStringLiteral("\u0E2A\u0E14"),
                                         QStringLiteral("\u0E14\u0E35"), QStringLiteral("\u0E35")};
    // The character takes two UTF-16 units but is one code point; cutting by units would break it
    // into halves.
    QTest::newRow("ideograph beyond the basic plane")
        << QStringLiteral("Nome \U00020BB7 fim")
        << QStringList{"nome", QStringLiteral("\U00020BB7"), "fim"};
    // The change of script ends the Latin word although no space stands there.
    QTest::newRow("script without spaces beside Latin")
        << QStringLiteral("Tokyo\u6771\u4EAC")
        << QStringList{"tokyo", QStringLiteral("\u6771\u4EAC"), QStringLiteral("\u4EAC")};
    // Joined emoji stay one word, but the joiners inside are dropped, so the family becomes three
    // code points in a row. Of the keycap the "1" goes as a number too short and the enclosing
    // mark remains.
    QTest::newRow("a lone emoji, a flag, a family, a skin tone, a keycap")
        << QStringLiteral("\U0001F377 \U0001F1F5\U0001F1F9 \U0001F468\u200D\U0001F469\u200D\U0001F467 "
                          "\U0001F44D\U0001F3FD 1\uFE0F\u20E3")
        << QStringList{QStringLiteral("\U0001F377"), QStringLiteral("\U0001F1F5\U0001F1F9"),
                       QStringLiteral("\U0001F468\U0001F469\U0001F467"),
                       QStringLiteral("\U0001F44D\U0001F3FD"), QStringLiteral("\u20E3")};
    QTest::newRow("emoji of a later Unicode, glued to a word")
        << QStringLiteral("Vinho\U0001FAE9") << QStringList{"vinho", QStringLiteral("\U0001FAE9")};
    QTest::newRow("musical symbol and private use")
        << QStringLiteral("Clave \U0001D11E \uE000") << QStringList{"clave", QStringLiteral("\U0001D11E"),
                                                                   QStringLiteral("\uE000")};
    // The first word takes four UTF-16 units but is two characters, below the minimum of three, so
    // it is dropped. The second has three and is folded to small letters.
    QTest::newRow("lengths in characters, not units")
        << QStringLiteral("\U00010428\U00010429 \U00010400\U00010401\U00010402")
        << QStringList{QStringLiteral("\U00010428\U00010429\U0001042A")};
    QTest::newRow("full-width punctuation") << QStringLiteral("\uFF01\u6C34\uFF0C\u706B\uFF1F")
                                            << QStringList{QStringLiteral("\u6C34"),
                                                           QStringLiteral("\u706B")};
    // The no-break space has no words on either side, so it must not produce a joined form.
    QTest::newRow("nothing but separators") << QStringLiteral(" ;\u00A0!\u200B ") << QStringList{};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestSearchWordRule::words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(SearchWordRule::words(text), words);
}

void TestSearchWordRule::forms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The accents of the common Latin letters; U+00F0 belongs to the "n"
    // row, which comes before the "o" one.
    QTest::newRow("every row") << QStringLiteral("\u00E8\u00E9\u00EA\u00EB\u00E0\u00E1\u00E2\u00E3"
                                                 "\u00E4\u00E5\u00F9\u00FA\u00FB\u00FC\u00EC\u00ED"
                                                 "\u00EF\u00E7\u00F0\u00F2\u00F3\u00F4\u00F5\u00F6\u00F8")
                               << QStringLiteral("eeeeaaaaaauuuuiiicnoooooo");
    // The capital is made small before the accent is looked up: É becomes é, then e. Ñ stops at ñ,
    // which keeps its tilde.
    QTest::newRow("capitals first folded") << QStringLiteral("\u00C9L\u00C8VE \u00D1AND\u00DA")
                                           << QStringLiteral("eleve \u00F1andu");
    QTest::newRow("untouched letters") << QStringLiteral("\u00FD\u00FF\u00E6\u0153\u00F1\u00EE")
                                       << QStringLiteral("\u00FD\u00FF\u00E6\u0153\u00F1\u00EE");
    // One code point can give several characters, which is why form() returns a string and the
    // results are joined.
    QTest::newRow("ligatures") << QStringLiteral("\uFB01\uFB02\uFB03") << QStringLiteral("fiflffi");
    QTest::newRow("beyond the basic plane") << QStringLiteral("\U00010400") << QStringLiteral("\U00010428");
}

void TestSearchWordRule::forms()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QString formed;
    // Walks over code points, since a character beyond the basic plane would otherwise reach
    // form() as two halves.
    for (const uint c : text.toUcs4())
        formed += SearchWordRule::form(c);
    QCOMPARE(formed, expected);
}

// Stored words are folded but not cut again: "10 km" keeps its space, and quotes that would part
// words in a text remain.
void TestSearchWordRule::storedWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a word of this rule stays") << QStringLiteral("10 km") << QStringLiteral("10 km");
    QTest::newRow("an earlier rule's") << QStringLiteral("\u00C9t\u00E9\u00AD\u03C2")
                                       << QStringLiteral("ete\u03C3");
    QTest::newRow("inner white space") << QStringLiteral("grand \t soleil")
                                       << QStringLiteral("grand soleil");
    QTest::newRow("punctuation kept, not cut") << QStringLiteral("l'\"x\"") << QStringLiteral("l'\"x\"");
}

void TestSearchWordRule::storedWord()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QCOMPARE(SearchWordRule::storedWord(word), expected);
}

void TestSearchWordRule::scriptData()
{
    // A small alphabet, so that the forms below are chosen by it: a, s, i and the small sigma.
    const QSet<uint> alphabet{'a', 's', 'i', 0x3C3};
    const QJsonObject data = QJsonDocument::fromJson(SearchWordRule::scriptData(alphabet).toUtf8()).object();
    QCOMPARE(data.value("version").toInt(), SearchWordRule::Version);
    QCOMPARE(data.value("min_word").toInt(), SearchWordRule::MinWordLength);
    QCOMPARE(data.value("min_number").toInt(), SearchWordRule::MinNumberLength);

    // The ranges, in order and apart, give every code point its kind.
    const QJsonArray kinds = data.value("kinds").toArray();
    // Guards the loop below, which would check nothing if the list were missing or empty.
    QVERIFY(kinds.size() > 20);
    // Starts below 0, so that a first range beginning at code point 0 passes the order check.
    double previous = -1;
    // A range is [first, last, kind]. A start must lie beyond the previous end, so no code point
    // can have two kinds; both ends are then compared with kind().
    for (const QJsonValue &value : kinds) {
        const QJsonArray range = value.toArray();
        QCOMPARE(range.size(), 3);
        QVERIFY(range.at(0).toDouble() > previous);
        QVERIFY(range.at(1).toDouble() >= range.at(0).toDouble());
        previous = range.at(1).toDouble();
        for (const double c : {range.at(0).toDouble(), range.at(1).toDouble()})
            QCOMPARE(int(SearchWordRule::kind(uint(c))), range.at(2).toInt());
    }
    QCOMPARE(int(SearchWordRule::kind('a')), int(SearchWordRule::Kind::Other));

    // The forms whose characters the alphabet holds, and those only.
    const QJsonObject forms = data.value("forms").toObject();
    QCOMPARE(forms.value("A").toString(), QStringLiteral("a"));
    QCOMPARE(forms.value(QStringLiteral("\u00C0")).toString(), QStringLiteral("a"));
    // A form of two characters is listed because both of them, here "s" twice, are in the
    // alphabet.
    QCOMPARE(forms.value(QStringLiteral("\u00DF")).toString(), QStringLiteral("ss"));
    QCOMPARE(forms.value(QStringLiteral("\u0130")).toString(), QStringLiteral("i"));
    QCOMPARE(forms.value(QStringLiteral("\u03C2")).toString(), QStringLiteral("\u03C3"));
    QCOMPARE(forms.value(QStringLiteral("\u03A3")).toString(), QStringLiteral("\u03C3"));
    // "B" would give "b" and É would give "e", neither of which the alphabet holds, so both must
    // be missing.
    QVERIFY(!forms.contains("B"));
    QVERIFY(!forms.contains(QStringLiteral("\u00C9")));
    // The checks above take single keys; this one goes through all the forms and fails on a
    // character outside the alphabet.
    for (auto it = forms.begin(); it != forms.end(); ++it) {
        for (const uint c : it.value().toString().toUcs4())
            QVERIFY2(alphabet.contains(c), qPrintable(it.key()));
    }
}

QUILLORA_TEST_GUILESS_MAIN(TestSearchWordRule)
#include "tst_searchwordrule.moc"
