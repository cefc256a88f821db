/*
 * Checks RichTextData, a record of marked-up text, a list of links and two flags, one for valid
 * and one for exceeding text. Records are filled, written to XML and read back, or laid out again
 * with relayout(), which breaks the text into lines for a box and rewrites it with marks. Box
 * sizes are derived from the font metrics of the default character format, so the expected breaks
 * do not depend on the font of the machine. Laying out text that already carries marks must give
 * the same text again.
 */
#include "components/text/richtextcharformat.h"
#include "components/text/richtextdata.h"
#include "model/values/hyperlink.h"

#include "support/testprogram.h"

#include <QFont>
#include <QFontMetrics>
#include <QtTest>

namespace {

// The anchor holds "0" instead of an address, which comes in the separate link list. Read as plain
// text this is "ab cd ef gh", four words of two letters, and the box sizes below are chosen to fit
// that.
const QString LinkedText = QStringLiteral(
    "<div align=\"left\"><a href=\"0\"><font STYLE=\"font-size:12px;color:000000;\">ab</font></a>"
    "<font STYLE=\"font-size:12px;color:000000;\">&nbsp;cd&nbsp;ef&nbsp;gh</font></div>");

RichTextLinkList oneLink()
{
    HyperLink link;
    link.setWebUrl(QStringLiteral("https://example.org/"));
    RichTextLinkList links;
    links.append(link);
    return links;
}

int lineHeight()
{
    // One less than the font height, used as the height of one line when a box is sized for a
    // number of lines.
    return QFontMetrics(*RichTextCharFormat().font()).height() - 1;
}

} // namespace

class TestRichTextData : public QObject
{
    Q_OBJECT

private slots:
    void newRecordRoundTrip();
    void storedRoundTrip();
    void setTextDropsLinks();
    void relayoutThatFits();
    void relayoutThatOverflows();
    void relayoutIsStable_data();
    void relayoutIsStable();
    void relayoutWithoutLinks();
    void relayoutWithDefaultFormat_data();
    void relayoutWithDefaultFormat();
};

void TestRichTextData::newRecordRoundTrip()
{
    RichTextData record;
    QVERIFY(record.validText());
    QVERIFY(!record.exceedingText());
    RichTextData read;
    // The target is filled first, so the checks show that reading replaces old text and links even
    // when the stored ones are empty.
    read.setContent(QStringLiteral("x"), oneLink());
    QVERIFY(read.fromXmlString(record.toXmlString(QStringLiteral("rt_data"), true),
                               QStringLiteral("rt_data")));
    QCOMPARE(read.text(), QString());
    QCOMPARE(read.links().size(), 0);
    QVERIFY(read.validText());
    QVERIFY(!read.exceedingText());
}

void TestRichTextData::storedRoundTrip()
{
    RichTextData record;
    record.setContent(LinkedText, oneLink());
    const QRect box(0, 0, 10, 10);
    // A box of 10 by 10 is too small for the text and sets the exceeding flag. The round trip thus
    // carries a value that differs from that of a new record.
    record.relayout(&box, true);
    const QString xml = record.toXmlString(QStringLiteral("rt_data"), true);
    QVERIFY(xml.indexOf(QLatin1String("<links")) < xml.indexOf(QLatin1String("<text")));
    QVERIFY(xml.indexOf(QLatin1String("<exceeding_text")) < xml.indexOf(QLatin1String("<valid_text")));
    RichTextData read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("rt_data")));
    QCOMPARE(read.text(), record.text());
    QVERIFY(read.links() == record.links());
    QVERIFY(read.exceedingText());
    QVERIFY(read.validText());
}

void TestRichTextData::setTextDropsLinks()
{
    RichTextData record;
    record.setContent(QStringLiteral("a"), oneLink());
    QCOMPARE(record.links().size(), 1);
    // Links belong to the text they were set with. Replacing only the text empties the list, so
    // that no old link is left behind for it.
    record.setText(QStringLiteral("b"));
    QCOMPARE(record.text(), QStringLiteral("b"));
    QCOMPARE(record.links().size(), 0);
}

void TestRichTextData::relayoutThatFits()
{
    RichTextData record;
    record.setContent(LinkedText, oneLink());
    // A null box means no limit, so nothing can overflow and no end mark is written.
    record.relayout(nullptr, true);
    QVERIFY(record.validText());
    QVERIFY(!record.exceedingText());
    QVERIFY(!record.text().contains(QLatin1String("<end>")));
    QVERIFY(record.text().contains(QLatin1String("<a href=\"0\">")));
    QCOMPARE(record.links().size(), 1);
    QCOMPARE(record.toPlainText(), QStringLiteral("ab cd ef gh"));
}

void TestRichTextData::relayoutThatOverflows()
{
    RichTextData record;
    record.setText(LinkedText);
    // Room for about one word a line and two lines.
    const QFontMetrics metrics(*RichTextCharFormat().font());
    // The width holds one word and a blank and the height two lines, so about half of the four
    // words fit.
    const QRect box(0, 0, metrics.horizontalAdvance(QStringLiteral("ab ")), 2 * lineHeight());
    record.relayout(&box, false);
    QVERIFY(record.exceedingText());
    QCOMPARE(record.text().count(QLatin1String("<end>")), 1);
    // Line breaks made by wrapping carry their own mark, which lets them be told from breaks in
    // the text and read over later.
    QVERIFY(record.text().contains(QLatin1String("<br w>")));
    // Nothing is lost: marks are read over, hidden spaces read back.
    QCOMPARE(record.toPlainText(), QStringLiteral("ab cd ef gh"));
}

void TestRichTextData::relayoutIsStable_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");
    // A width of -1 stands for no box at all. The box is still computed in the test but not
    // passed, so the 0 lines have no effect.
    QTest::newRow("unbounded") << -1 << 0;
    QTest::newRow("wrapped") << 3 << 10;
    QTest::newRow("overflowing") << 3 << 2;
    // Twenty lines are more than the 11 characters of the text need, even with one letter on each.
    QTest::newRow("one letter a line") << 1 << 20;
}

void TestRichTextData::relayoutIsStable()
{
    QFETCH(int, width);
    QFETCH(int, lines);
    const QFontMetrics metrics(*RichTextCharFormat().font());
    // The width is counted in letters "m", a wide letter, so a width of 3 has room for a
    // two-letter word.
    const QRect box(0, 0, width * metrics.horizontalAdvance(QLatin1Char('m')), lines * lineHeight());
    RichTextData record;
    record.setContent(LinkedText, oneLink());
    record.relayout(width < 0 ? nullptr : &box, true);
    const QString once = record.text();
    const bool exceeding = record.exceedingText();
    // The second pass reads the marks written by the first. If they were taken for text or for
    // real breaks, the text would grow or break differently each time.
    record.relayout(width < 0 ? nullptr : &box, true);
    QCOMPARE(record.text(), once);
    QCOMPARE(record.exceedingText(), exceeding);
}

void TestRichTextData::relayoutWithoutLinks()
{
    RichTextData record;
    record.setContent(LinkedText, oneLink());
    // Passing false takes the anchors out of the text only. The link list keeps its entry, so the
    // two can differ after this call.
    record.relayout(nullptr, false);
    QVERIFY(!record.text().contains(QLatin1String("<a href=")));
    QCOMPARE(record.links().size(), 1);
}

void TestRichTextData::relayoutWithDefaultFormat_data()
{
    QTest::addColumn<bool>("overflowing");
    QTest::addColumn<int>("runs");
    QTest::newRow("fits") << false << 1;
    QTest::newRow("overflows") << true << 2;
}

void TestRichTextData::relayoutWithDefaultFormat()
{
    QFETCH(bool, overflowing);
    QFETCH(int, runs);
    QFont font = *RichTextCharFormat().font();
    font.setPixelSize(15);
    const RichTextCharFormat format(font, Qt::red);
    const int alignment = Qt::AlignRight;
    // The box is wide enough that only height matters. At one line high "a" fits and "b", on the
    // second line, does not, which splits the text into two runs; at 1000 high it stays one.
    const QRect box(0, 0, 1000, overflowing ? QFontMetrics(font).height() - 1 : 1000);
    RichTextData record;
    record.setContent(QStringLiteral("a<br><div align=\"center\"><a href=\"0\">b</a></div>"), oneLink());
    // A given format and alignment override those in the text: the centred div becomes a single
    // right-aligned one. The anchor goes too, although links are asked for.
    record.relayout(&box, true, &format, &alignment);
    const QString text = record.text();
    QCOMPARE(text.count(QLatin1String("<div")), 1);
    QVERIFY(text.startsWith(QLatin1String("<div align=\"right\">")));
    QCOMPARE(text.count(QLatin1String("<font STYLE=\"font-size:15px;color:ff0000;")), runs);
    QVERIFY(!text.contains(QLatin1String("<a href=")));
}

QUILLORA_TEST_MAIN(TestRichTextData)
#include "tst_richtextdata.moc"
