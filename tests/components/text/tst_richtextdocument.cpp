/*
 * Exercises a rich text document as a flat list of character items: inserting, removing, splitting
 * strings into characters, and formatting all items at once. Most tests build a small document
 * with documentOf(), make one change and compare toPlainText() with an expected string, which
 * shows both the content and the order of the items. Where a call returns a position, that is
 * compared too. Tests with a _data partner run once per row and build a fresh document each time,
 * so rows do not influence each other.
 */
#include "components/text/richtextcharformat.h"
#include "components/text/richtextdocument.h"
#include "components/text/richtextstylechange.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// Gives the items a default format and alignment 1, so a test that looks for a changed link or
// alignment starts from known values. The string goes through appendText(), so the number of items
// is the number of characters a reader sees, which can be smaller than letters.size().
RichTextDocument documentOf(const QString &letters)
{
    RichTextDocument document;
    document.appendText(letters, RichTextCharFormat(), 1);
    return document;
}

} // namespace

// QtTest runs the private slots in the order they are declared and takes a slot ending in _data as
// the row source of the slot with the same name. Renaming one of a pair without the other leaves
// its QFETCH calls without data.
class TestRichTextDocument : public QObject
{
    Q_OBJECT

private slots:
    void newDocument();
    void itemOutOfRange();
    void insert_data();
    void insert();
    void insertDocument_data();
    void insertDocument();
    void insertDocumentIntoItself();
    void appendDocument();
    void remove_data();
    void remove();
    void removeAt_data();
    void removeAt();
    void appendText();
    void charactersAreItems_data();
    void charactersAreItems();
    void appendPlainText();
    void appendPlainTextWithFormatAddsToItems();
    void applyFormat();
    void applyStyleChange();
};

void TestRichTextDocument::newDocument()
{
    const RichTextDocument document;
    QCOMPARE(document.size(), 0);
    QCOMPARE(document.verticalAlignment(), int(Qt::AlignTop));
    QCOMPARE(document.toPlainText(), QString());
}

// Three items have the indexes 0 to 2, so -1 and 3 must both give a null pointer, 3 being the
// first index past the end. The pointer for a valid index leads into the document itself: setting
// the text through it changes "abc" to "abz".
void TestRichTextDocument::itemOutOfRange()
{
    RichTextDocument document = documentOf(QStringLiteral("abc"));
    QVERIFY(!document.item(-1));
    QVERIFY(!document.item(3));
    QVERIFY(document.item(2));
    document.item(2)->setText(QStringLiteral("z"));
    QCOMPARE(document.toPlainText(), QStringLiteral("abz"));
}

// A position outside the document is moved to the nearest end instead of being refused. The
// returned number is the index just after the new item, counted from the corrected position: 99
// becomes 3 in "abc", so the result is 4, and -5 becomes 0, so the result is 1.
void TestRichTextDocument::insert_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("next");
    QTest::newRow("beyond the end") << 99 << QStringLiteral("abcX") << 4;
    QTest::newRow("before the start") << -5 << QStringLiteral("Xabc") << 1;
    QTest::newRow("inside") << 1 << QStringLiteral("aXbc") << 2;
    QTest::newRow("at the end") << 3 << QStringLiteral("abcX") << 4;
}

void TestRichTextDocument::insert()
{
    QFETCH(int, pos);
    QFETCH(QString, text);
    QFETCH(int, next);
    RichTextDocument document = documentOf(QStringLiteral("abc"));
    QCOMPARE(document.insert(pos, RichTextItem(QLatin1Char('X'), RichTextCharFormat(), 1)), next);
    QCOMPARE(document.size(), 4);
    QCOMPARE(document.toPlainText(), text);
}

// The result is the corrected position plus the number of inserted items, so a caller can go on
// inserting there. Position 50 in "abc" becomes 3, and the two items of "XY" make it 5.
void TestRichTextDocument::insertDocument_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("next");
    QTest::newRow("inside") << 1 << QStringLiteral("aXYbc") << 3;
    QTest::newRow("beyond the end") << 50 << QStringLiteral("abcXY") << 5;
    QTest::newRow("before the start") << -1 << QStringLiteral("XYabc") << 2;
}

void TestRichTextDocument::insertDocument()
{
    QFETCH(int, pos);
    QFETCH(QString, text);
    QFETCH(int, next);
    RichTextDocument document = documentOf(QStringLiteral("abc"));
    QCOMPARE(document.insertDocument(pos, documentOf(QStringLiteral("XY"))), next);
    QCOMPARE(document.toPlainText(), text);
}

// Source and target are the same object, so the items to insert have to be those present before
// the call. With "ab" and position 1 that gives a, then ab, then b, and the returned index is 1 +
// 2 = 3. Reading the source while it grows would give other text or not end.
void TestRichTextDocument::insertDocumentIntoItself()
{
    RichTextDocument document = documentOf(QStringLiteral("ab"));
    QCOMPARE(document.insertDocument(1, document), 3);
    QCOMPARE(document.toPlainText(), QStringLiteral("aabb"));
}

void TestRichTextDocument::appendDocument()
{
    RichTextDocument document = documentOf(QStringLiteral("ab"));
    document.appendDocument(documentOf(QStringLiteral("cd")));
    // Appending a document without items must leave the text as it is, with no paragraph end or
    // blank added at the seam.
    document.appendDocument(RichTextDocument());
    QCOMPARE(document.toPlainText(), QStringLiteral("abcd"));
}

// The range includes from and excludes to: 1 to 3 in "abcde" takes out b and c. Limits outside the
// document are cut to it, so -2 to 2 removes a and b. A reversed range is not swapped but removes
// nothing, just like one whose limits are equal.
void TestRichTextDocument::remove_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("text");
    QTest::newRow("middle") << 1 << 3 << QStringLiteral("ade");
    QTest::newRow("all") << 0 << 5 << QString();
    QTest::newRow("to before from removes nothing") << 3 << 1 << QStringLiteral("abcde");
    QTest::newRow("empty range") << 2 << 2 << QStringLiteral("abcde");
    QTest::newRow("to beyond the end") << 3 << 99 << QStringLiteral("abc");
    QTest::newRow("from before the start") << -2 << 2 << QStringLiteral("cde");
    QTest::newRow("from beyond the end") << 9 << 12 << QStringLiteral("abcde");
}

void TestRichTextDocument::remove()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    RichTextDocument document = documentOf(QStringLiteral("abcde"));
    document.remove(from, to);
    QCOMPARE(document.toPlainText(), text);
}

// Unlike insert(), which corrects a bad position, removeAt() ignores one. Index 3 in "abc" is a
// place to insert at but has no item to remove, so correcting it would wrongly delete the c.
void TestRichTextDocument::removeAt_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("first") << 0 << QStringLiteral("bc");
    QTest::newRow("last") << 2 << QStringLiteral("ab");
    QTest::newRow("negative") << -1 << QStringLiteral("abc");
    QTest::newRow("size") << 3 << QStringLiteral("abc");
}

void TestRichTextDocument::removeAt()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    RichTextDocument document = documentOf(QStringLiteral("abc"));
    document.removeAt(index);
    QCOMPARE(document.toPlainText(), text);
}

// The blank in "a b" becomes an item of its own with kind Character; only isSpace() tells it from
// a letter. All three items carry the link and alignment that were passed in, since a document
// keeps formatting per item and not per run.
void TestRichTextDocument::appendText()
{
    RichTextCharFormat format;
    format.setLink(2);
    RichTextDocument document;
    document.appendText(QStringLiteral("a b"), format, 132);
    QCOMPARE(document.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const RichTextItem *item = document.item(i);
        QCOMPARE(item->kind(), int(RichTextItem::Character));
        QCOMPARE(item->alignment(), 132);
        QCOMPARE(item->format().link(), 2);
        QVERIFY(item->isVisible());
    }
    QVERIFY(document.item(1)->isSpace());
}

// One item holds what a reader sees as one character, however many UTF-16 units it takes. The flag
// is two code points of two units each, yet one item, so "flag!" gives two items and not five. The
// joined family is three emoji and two joiners, eight units in one item. Splitting by QChar would
// cut such characters in half.
void TestRichTextDocument::charactersAreItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("emoji beyond the basic plane")
        << QStringLiteral("a\U0001F377b")
        << QStringList{"a", QStringLiteral("\U0001F377"), "b"};
    QTest::newRow("flag") << QStringLiteral("\U0001F1F5\U0001F1F9!")
                          << QStringList{QStringLiteral("\U0001F1F5\U0001F1F9"), "!"};
    QTest::newRow("joined family")
        << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 x")
        << QStringList{QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"), " ", "x"};
    QTest::newRow("keycap and skin tone")
        << QStringLiteral("1\uFE0F\u20E3\U0001F44D\U0001F3FD")
        << QStringList{QStringLiteral("1\uFE0F\u20E3"), QStringLiteral("\U0001F44D\U0001F3FD")};
    QTest::newRow("combining accent") << QStringLiteral("Cafe\u0301")
                                      << QStringList{"C", "a", "f", QStringLiteral("e\u0301")};
    // A conjunct, its consonants joined by a virama, is one character.
    QTest::newRow("Devanagari") << QStringLiteral("\u0928\u092E\u0938\u094D\u0924\u0947")
                                << QStringList{QStringLiteral("\u0928"), QStringLiteral("\u092E"),
                                               QStringLiteral("\u0938\u094D\u0924\u0947")};
}

void TestRichTextDocument::charactersAreItems()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    const RichTextDocument document = documentOf(text);
    QStringList texts;
    for (int i = 0; i < document.size(); ++i)
        texts.append(document.item(i)->text());
    QCOMPARE(texts, items);
    QCOMPARE(document.toPlainText(), text);
    // Text read as plain text keeps the characters beyond the basic plane.
    RichTextDocument plain;
    // appendPlainText() drops blanks at both ends, hence the comparison with the trimmed text.
    // None of the present rows has such blanks, but a new row may.
    plain.appendPlainText(text);
    QCOMPARE(plain.toPlainText(), text.trimmed());
}

// The outer blanks and the tab leave no item, while the line feed becomes a paragraph end, so ten
// input characters shrink to four items: a, b, the paragraph end and c. Without a format argument,
// alignment and link both stay at -1, the unset value.
void TestRichTextDocument::appendPlainText()
{
    RichTextDocument document;
    document.appendPlainText(QStringLiteral("  a\tb\nc  "));
    QCOMPARE(document.size(), 4);
    // The blank at index 2 only holds the place of the paragraph end, so that this string and the
    // list of kinds share their indexes. Its text is not compared.
    const QString characters = QStringLiteral("ab c");
    const QList<int> kinds{RichTextItem::Character, RichTextItem::Character,
                           RichTextItem::ParagraphEnd, RichTextItem::Character};
    for (int i = 0; i < 4; ++i) {
        const RichTextItem *item = document.item(i);
        QCOMPARE(item->kind(), kinds.at(i));
        QCOMPARE(item->alignment(), -1);
        QCOMPARE(item->format().link(), -1);
        if (!item->isParagraphEnd())
            QCOMPARE(item->text(), QString(characters.at(i)));
    }
    QCOMPARE(document.toPlainText(), QStringLiteral("ab\nc"));
}

// The format passed by pointer reaches only the items added by this call. The x that was there
// before must keep link -1.
void TestRichTextDocument::appendPlainTextWithFormatAddsToItems()
{
    RichTextCharFormat format;
    format.setLink(4);
    format.setColor(Qt::red);
    RichTextDocument document = documentOf(QStringLiteral("x"));
    document.appendPlainText(QStringLiteral("y"), &format);
    QCOMPARE(document.toPlainText(), QStringLiteral("xy"));
    QCOMPARE(document.item(1)->format().link(), 4);
    QCOMPARE(document.item(1)->format().color(), QColor(Qt::red));
    QCOMPARE(document.item(0)->format().link(), -1);
}

// The text has three items, with the paragraph end at index 1, and the loop checks that one as
// well: alignment and format belong to paragraph ends just as to letters.
void TestRichTextDocument::applyFormat()
{
    RichTextDocument document;
    document.appendPlainText(QStringLiteral("a\nb"));
    RichTextCharFormat format;
    format.setLink(1);
    document.applyFormat(format, 8);
    for (int i = 0; i < document.size(); ++i) {
        QCOMPARE(document.item(i)->alignment(), 8);
        QCOMPARE(document.item(i)->format().link(), 1);
    }
}

// Only alignment and pixel size are set in the change, and both must reach each item. Reading the
// size back through font() also needs that pointer to be non-null once the change is applied.
void TestRichTextDocument::applyStyleChange()
{
    RichTextDocument document = documentOf(QStringLiteral("ab"));
    RichTextStyleChange change;
    change.alignment = 2;
    change.pixelSize = 30;
    document.applyStyleChange(change);
    for (int i = 0; i < document.size(); ++i) {
        QCOMPARE(document.item(i)->alignment(), 2);
        QCOMPARE(document.item(i)->format().font()->pixelSize(), 30);
    }
}

// A class with Q_OBJECT defined in a source file needs its generated moc code included in that
// same file, after the class definition, so the include below has to stay at the end.
QUILLORA_TEST_MAIN(TestRichTextDocument)
#include "tst_richtextdocument.moc"
