/*
 * Runs AttributedTextReader over short literal sources and checks the hooks it calls, the output
 * it builds and the attributes it keeps. A recording subclass logs the calls in order and wraps
 * what it returns in distinct marks, so a row can state both the sequence and the nesting of the
 * results. Tests of single tag items go through a helper that reads one tag and returns the
 * attributes its run was given. The expected values of the last test come from parse() itself: the
 * links found by runLinks() must match those delivered with the runs. A recorder only appends to
 * its lists, so a test that parses twice has to clear what it compares.
 */
#include "components/text/attributedtextreader.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// Logs every hook call with the attributes in force, and returns marked
// strings so that the collected output shows where each result went.
class RecordingReader : public AttributedTextReader
{
public:
    using AttributedTextReader::AttributedTextReader;

    // Hook calls in the order they came, with the arguments written into the text.
    QStringList calls;
    // Copied at each run, because later tags change the map. Entry i belongs with entry i of
    // runTexts, as both are appended in the same call.
    QList<QMap<QString, QString>> runAttributes;
    QStringList runTexts;

protected:
    // Called even when the source has no marker: those rows expect "S" as the whole output and
    // parse() returning false.
    QString documentStart() override
    {
        calls << QStringLiteral("start");
        return QStringLiteral("S");
    }
    QString documentEnd() override
    {
        calls << QStringLiteral("end");
        return QStringLiteral("E");
    }
    // Reads attributes() during the call, the moment when they are the ones that apply to this
    // run.
    QString textRun(const QString &text) override
    {
        const auto &a = attributes();
        // The arguments are filled in by one arg() call, so a percent sign in the text is not
        // taken for a place marker. A missing key gives an empty string, just like an empty value;
        // the log does not tell them apart.
        calls << QStringLiteral("run %1 f=%2 s=%3 b=%4 i=%5 lnk=%6")
                     .arg(text, a.value(QStringLiteral("f")), a.value(QStringLiteral("s")),
                          a.value(QStringLiteral("b")), a.value(QStringLiteral("i")),
                          a.value(QStringLiteral("lnk")));
        runAttributes << a;
        runTexts << text;
        return QLatin1Char('[') + text + QLatin1Char(']');
    }
    // The content is made of results textRun() has already returned: runs A and B arrive as
    // "[A][B]" and leave as "{[A][B]}". The runs are therefore logged before their paragraph.
    QString paragraph(const QString &content) override
    {
        calls << QStringLiteral("paragraph");
        return QLatin1Char('{') + content + QLatin1Char('}');
    }
    // One call stands for a whole stretch of neighbouring empty paragraphs, with their number.
    QString emptyParagraphs(int count) override
    {
        calls << QStringLiteral("empty %1").arg(count);
        return QStringLiteral("(%1)").arg(count);
    }
};

// The attributes after reading one tag of items before the run x.
QMap<QString, QString> attributesAfterTag(const QString &items)
{
    // The x gives the tag a text to apply to; without a run there would be no attributes to
    // record.
    RecordingReader reader(QStringLiteral("<zu_text_04><") + items + QStringLiteral(">x"));
    // An empty map means failure. It cannot be mistaken for a good result, since a run carries at
    // least the default attributes.
    if (!reader.parse() || reader.runAttributes.size() != 1)
        return {};
    return reader.runAttributes.first();
}

} // namespace

// QtTest runs a slot once for each row of the function of the same name ending in _data, and the
// slots build a new reader each time.
class TestAttributedTextReader : public QObject
{
    Q_OBJECT

private slots:
    void hooks_data();
    void hooks();
    void tagItems_data();
    void tagItems();
    void baseHooksWriteNothing();
    void attributesText();
    void parseAgainStartsOver();
    void runLinksAreThoseTheRunsGet_data();
    void runLinksAreThoseTheRunsGet();
};

// The output column follows from the calls: S and E for the ends, square brackets for runs, braces
// for paragraphs, a number in parentheses for empty ones.
void TestAttributedTextReader::hooks_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("read");

    const QString end = QStringLiteral("end");
    const QString start = QStringLiteral("start");
    const QString paragraph = QStringLiteral("paragraph");

    // No text means no paragraph at all, not an empty one.
    QTest::newRow("marker alone") << QStringLiteral("<zu_text_04>") << QStringList{start, end}
                                  << QStringLiteral("SE") << true;
    // Of the three separators after Hello, the first closes its paragraph and the other two make
    // the empty paragraphs, hence 2. Font and size from the first tag still hold for World, where
    // only b changes.
    QTest::newRow("attributes kept across paragraphs")
        << QStringLiteral("<zu_text_04><f=Verdana s=12>Hello&#10;&#10;&#10;<b=1>World")
        << QStringList{start,
                       QStringLiteral("run Hello f=Verdana s=12 b=0 i=0 lnk="),
                       paragraph,
                       QStringLiteral("empty 2"),
                       QStringLiteral("run World f=Verdana s=12 b=1 i=0 lnk="),
                       paragraph,
                       end}
        << QStringLiteral("S{[Hello]}(2){[World]}E") << true;
    // The first separator closes the paragraph of a; the empty one after it is not reported, since
    // no text follows.
    QTest::newRow("trailing empty paragraphs dropped")
        << QStringLiteral("<zu_text_04>a&#10;&#10;")
        << QStringList{start, QStringLiteral("run a f=Arial s=10 b=0 i=0 lnk="), paragraph, end}
        << QStringLiteral("S{[a]}E") << true;
    // A separator before any text leaves one empty paragraph in front. The run shows the default
    // font and size, Arial and 10.
    QTest::newRow("leading empty paragraph")
        << QStringLiteral("<zu_text_04>&#10;a")
        << QStringList{start, QStringLiteral("empty 1"),
                       QStringLiteral("run a f=Arial s=10 b=0 i=0 lnk="), paragraph, end}
        << QStringLiteral("S(1){[a]}E") << true;
    // Only the complete separator splits. Where three ampersands meet, the last one begins the
    // separator and the two before it stay in the run. The final piece lacks its semicolon and so
    // becomes the text of a second paragraph.
    QTest::newRow("separators cut short are text")
        << QStringLiteral("<zu_text_04>a&#10b&#1;c&&&#10;&#10")
        << QStringList{start, QStringLiteral("run a&#10b&#1;c&& f=Arial s=10 b=0 i=0 lnk="),
                       paragraph, QStringLiteral("run &#10 f=Arial s=10 b=0 i=0 lnk="), paragraph,
                       end}
        << QStringLiteral("S{[a&#10b&#1;c&&]}{[&#10]}E") << true;
    // Reading stops after documentStart(): documentEnd() is not called, yet the S stays in the
    // output.
    QTest::newRow("no marker") << QStringLiteral("Hello") << QStringList{start}
                               << QStringLiteral("S") << false;
    QTest::newRow("marker in capitals") << QStringLiteral("<ZU_TEXT_04>x") << QStringList{start}
                                        << QStringLiteral("S") << false;
    // Unlike the other attributes, lnk lasts for a single run: B has the link, C has it empty
    // although its tag sets only i.
    QTest::newRow("link covers one run")
        << QStringLiteral("<zu_text_04>A<lnk=x>B<i=1>C")
        << QStringList{start,
                       QStringLiteral("run A f=Arial s=10 b=0 i=0 lnk="),
                       QStringLiteral("run B f=Arial s=10 b=0 i=0 lnk=x"),
                       QStringLiteral("run C f=Arial s=10 b=0 i=1 lnk="),
                       paragraph,
                       end}
        << QStringLiteral("S{[A][B][C]}E") << true;
    // The gap between two touching tags counts as a run without text, and that run uses up the
    // link before B is reached.
    QTest::newRow("touching tags hand over an empty run")
        << QStringLiteral("<zu_text_04><lnk=x><b=1>B")
        << QStringList{start,
                       QStringLiteral("run  f=Arial s=10 b=0 i=0 lnk=x"),
                       QStringLiteral("run B f=Arial s=10 b=1 i=0 lnk="),
                       paragraph,
                       end}
        << QStringLiteral("S{[][B]}E") << true;
    QTest::newRow("closing bracket outside a tag is text")
        << QStringLiteral("<zu_text_04>a>b")
        << QStringList{start, QStringLiteral("run a>b f=Arial s=10 b=0 i=0 lnk="), paragraph, end}
        << QStringLiteral("S{[a>b]}E") << true;
    // The text is cut at the opening bracket, so the unclosed piece comes as a run of its own,
    // bracket included.
    QTest::newRow("unclosed tag ends the paragraph as text")
        << QStringLiteral("<zu_text_04>a<b")
        << QStringList{start,
                       QStringLiteral("run a f=Arial s=10 b=0 i=0 lnk="),
                       QStringLiteral("run <b f=Arial s=10 b=0 i=0 lnk="),
                       paragraph,
                       end}
        << QStringLiteral("S{[a][<b]}E") << true;
    // The b=1 in the unclosed tag is text and sets nothing: the run holding it and the next
    // paragraph both show b=0. The link is gone by then, spent on the run a.
    QTest::newRow("unclosed tag, reading goes on with the next paragraph")
        << QStringLiteral("<zu_text_04><lnk=x>a<b=1 c&#10;c")
        << QStringList{start,
                       QStringLiteral("run a f=Arial s=10 b=0 i=0 lnk=x"),
                       QStringLiteral("run <b=1 c f=Arial s=10 b=0 i=0 lnk="),
                       paragraph,
                       QStringLiteral("run c f=Arial s=10 b=0 i=0 lnk="),
                       paragraph,
                       end}
        << QStringLiteral("S{[a][<b=1 c]}{[c]}E") << true;
}

void TestAttributedTextReader::hooks()
{
    QFETCH(QString, source);
    QFETCH(QStringList, calls);
    QFETCH(QString, output);
    QFETCH(bool, read);

    RecordingReader reader(source);
    // The result is compared with the row rather than required to be true, because sources without
    // a valid marker must give false while their calls and output are still checked.
    QCOMPARE(reader.parse(), read);
    QCOMPARE(reader.calls, calls);
    QCOMPARE(reader.output(), output);
}

// The value "<absent>" is what the lookup in tagItems() falls back to, so a row can tell a key
// that was not stored from one stored empty.
void TestAttributedTextReader::tagItems_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("quoted value") << QStringLiteral("tt='Two'") << QStringLiteral("tt")
                                  << QStringLiteral("Two");
    // Quotes come off only as a pair; a value with just the opening one keeps it.
    QTest::newRow("opening quote only") << QStringLiteral("tt='Two") << QStringLiteral("tt")
                                        << QStringLiteral("'Two");
    // A value that is nothing but one quote comes out empty, unlike the row above.
    QTest::newRow("lone quote") << QStringLiteral("tt='") << QStringLiteral("tt") << QString();
    QTest::newRow("first equals sign splits") << QStringLiteral("a=b=c") << QStringLiteral("a")
                                              << QStringLiteral("b=c");
    // The word without an equals sign makes no entry, neither under its name nor with an empty
    // value.
    QTest::newRow("item without equals ignored")
        << QStringLiteral("bold f=Verdana") << QStringLiteral("bold") << QStringLiteral("<absent>");
    QTest::newRow("runs of blanks") << QStringLiteral("   s=12    b=1  ") << QStringLiteral("b")
                                    << QStringLiteral("1");
    QTest::newRow("empty key") << QStringLiteral("=x") << QString() << QStringLiteral("x");
    QTest::newRow("later item wins") << QStringLiteral("s=12 s=14") << QStringLiteral("s")
                                     << QStringLiteral("14");
    QTest::newRow("unknown key stored") << QStringLiteral("zz=1") << QStringLiteral("zz")
                                        << QStringLiteral("1");
    QTest::newRow("empty tag changes nothing") << QString() << QStringLiteral("f")
                                               << QStringLiteral("Arial");
    // Keys are told apart whole: one that a known key begins, ends or
    // differs from by its case is another key.
    QTest::newRow("longer key than a known one")
        << QStringLiteral("ff=Verdana lnkx=a") << QStringLiteral("f") << QStringLiteral("Arial");
    QTest::newRow("longer key kept as its own")
        << QStringLiteral("ff=Verdana") << QStringLiteral("ff") << QStringLiteral("Verdana");
    // Empty and not "<absent>": lnk is among the default attributes with an empty value, and ln
    // does not touch it. The same holds for as_lnk in the row on keys it begins with.
    QTest::newRow("shorter key than a known one")
        << QStringLiteral("ln=a t=b") << QStringLiteral("lnk") << QString();
    QTest::newRow("key in capitals") << QStringLiteral("F=Verdana") << QStringLiteral("f")
                                     << QStringLiteral("Arial");
    QTest::newRow("older link key") << QStringLiteral("as_lnk=o") << QStringLiteral("as_lnk")
                                    << QStringLiteral("o");
    QTest::newRow("key a known key begins with")
        << QStringLiteral("as=o a=center") << QStringLiteral("as_lnk") << QString();
    // A lone quote does not swallow the blank and the item after it, so s is still read.
    QTest::newRow("value of one quote among items")
        << QStringLiteral("tt=' s=12") << QStringLiteral("s") << QStringLiteral("12");
    QTest::newRow("quoted value with blanks around")
        << QStringLiteral(" c='#ff0000' ") << QStringLiteral("c") << QStringLiteral("#ff0000");
}

void TestAttributedTextReader::tagItems()
{
    QFETCH(QString, items);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QMap<QString, QString> attributes = attributesAfterTag(items);
    // Without this check a failed reading would pass the rows that expect "<absent>", since an
    // empty map gives the same fallback.
    QVERIFY(!attributes.isEmpty());
    QCOMPARE(attributes.value(key, QStringLiteral("<absent>")), value);
}

// The source has runs and an empty paragraph, so an empty output shows that the unoverridden hooks
// add nothing while parse() still succeeds.
void TestAttributedTextReader::baseHooksWriteNothing()
{
    AttributedTextReader reader(QStringLiteral("<zu_text_04><b=1>a&#10;&#10;b"));
    QVERIFY(reader.parse());
    QCOMPARE(reader.output(), QString());
}

void TestAttributedTextReader::attributesText()
{
    AttributedTextReader reader(QStringLiteral("<zu_text_04>"));
    QVERIFY(reader.parse());
    // The attributes come in a fixed order, not the sorted order of the map, and each pair ends
    // with a blank, the last one too.
    QCOMPARE(reader.attributesText(), QStringLiteral("f=Arial s=10 a=left c=#000000 b=0 i=0 u=0 y=0 "));

    RecordingReader tagged(QStringLiteral("<zu_text_04><c=#ff0000 w=600>x"));
    QVERIFY(tagged.parse());
    // The changed colour shows up here, but w does not: it is stored, yet is no part of this fixed
    // list and has to be asked for by name.
    QCOMPARE(tagged.attributesText(), QStringLiteral("f=Arial s=10 a=left c=#ff0000 b=0 i=0 u=0 y=0 "));
    QCOMPARE(tagged.attributeText(QStringLiteral("w")), QStringLiteral("w=600 "));
    QCOMPARE(tagged.attributeText(QStringLiteral("never")), QStringLiteral("never= "));
    // Asking for an unknown key must not add it to the map, as the non-const index operator of
    // QMap would.
    QVERIFY(!tagged.attributes().contains(QStringLiteral("never")));
}

void TestAttributedTextReader::parseAgainStartsOver()
{
    RecordingReader reader(QStringLiteral("<zu_text_04>a<i=1>b&#10;&#10;c"));
    QVERIFY(reader.parse());
    const QString first = reader.output();
    // The recorder keeps its log across readings, so it is emptied here to make index 1 the first
    // run of the second reading.
    reader.calls.clear();
    QVERIFY(reader.parse());
    QCOMPARE(reader.output(), first);
    // The second reading starts from the defaults, not from the italic the
    // first one ended with.
    QCOMPARE(reader.calls.at(1), QStringLiteral("run a f=Arial s=10 b=0 i=0 lnk="));
}

// Rows hold just a source; the test works out the expected links from the runs.
void TestAttributedTextReader::runLinksAreThoseTheRunsGet_data()
{
    QTest::addColumn<QString>("source");

    QTest::newRow("no marker") << QStringLiteral("<lnk=a>x");
    QTest::newRow("one link") << QStringLiteral("<zu_text_04><f=Arial lnk=http://a| >x<f=Arial >y");
    // The empty run between the touching tags takes link a, so x has none and the list is b alone.
    QTest::newRow("link before an empty run is lost")
        << QStringLiteral("<zu_text_04><lnk=a ><b=1 >x<lnk=b >y");
    QTest::newRow("last link item wins") << QStringLiteral("<zu_text_04><lnk=a lnk=b >x");
    QTest::newRow("link in the next tag before the run")
        << QStringLiteral("<zu_text_04>x<lnk=a ><s=12 >y");
    QTest::newRow("quoted, lone quote and empty values")
        << QStringLiteral("<zu_text_04><lnk='q' >x<lnk=' >y<lnk= >z<as_lnk=o >w");
    // The tag with c is never closed and counts as text, which leaves a, b and d.
    QTest::newRow("paragraphs and an unclosed tag")
        << QStringLiteral("<zu_text_04><lnk=a >x&#10;&#10;<lnk=b >y<lnk=c unclosed&#10;<lnk=d >z");
    QTest::newRow("text before the first tag")
        << QStringLiteral("<zu_text_04>x<lnk=a >&#10;<lnk=b >");
}

// The links found without reading the other attributes are those parse()
// hands over with the runs that hold text.
void TestAttributedTextReader::runLinksAreThoseTheRunsGet()
{
    QFETCH(QString, source);
    RecordingReader reader(source);
    // The result is not checked, since the row without a marker makes it false; no runs are
    // recorded then and the expected list is empty.
    reader.parse();
    QStringList handedOver;
    for (int i = 0; i < reader.runAttributes.size(); ++i) {
        const QString link = reader.runAttributes.at(i).value(QStringLiteral("lnk"));
        // A run without text uses up its link but does not count as a linked run, so both
        // conditions are needed.
        if (!link.isEmpty() && !reader.runTexts.at(i).isEmpty())
            handedOver.append(link);
    }
    QCOMPARE(reader.runLinks(), handedOver);
}

// The class with Q_OBJECT is defined in this source file, so its moc code has to be included
// below, after the definition.
QUILLORA_TEST_MAIN(TestAttributedTextReader)
#include "tst_attributedtextreader.moc"
