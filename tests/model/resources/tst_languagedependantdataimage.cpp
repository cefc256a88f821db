/*
 * Exercises the per-language tooltip record of an image: its written form, line breaks,
 * comparison, copying, creation by class name and its place in a language list. Most records come
 * from makeImage, which reads them from XML, because the getter shows a stored line break as a
 * space and would hide it. CaptionVariant serves as a record of another kind for comparing and
 * copying across types.
 */
#include "model/values/languagedependantdatalist.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/resources/languagedependantdataimage.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// Another kind of per-language record, for comparisons across kinds.
class CaptionVariant : public LanguageDependantData
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        LanguageDependantData::xmlSerialize(ctx);
        // The tag is the same one that image records use, so the two kinds look alike in XML and
        // can be told apart only by their type.
        mapString(ctx, QStringLiteral("toolip"), &text);
    }
    bool isEmpty() const override { return text.isEmpty(); }
    // The tests pass a caption only as the argument of a comparison, so this constant takes no
    // part in their results.
    int compare(const LanguageDependantData *) const override { return 1; }
    void applyOperation(ResourceReferenceOperation *) override {}

    QString text;
};

std::unique_ptr<LanguageDependantDataImage> makeImage(const QString &code, const QString &stored)
{
    // Read from its stored form, so that line breaks stay as stored.
    auto image = std::make_unique<LanguageDependantDataImage>();
    // The call of arg() with two strings replaces both marks in one pass, so a "%1" inside the
    // text is not replaced again. The text is escaped first because an XML parser turns a raw line
    // break in an attribute into a space. The language code goes in unescaped and must be plain.
    const QString xml = QStringLiteral("<dump><lang val=\"%1\"/><toolip val=\"%2\"/></dump>")
                            .arg(code, XmlMapping::escapeXml(stored));
    image->fromXmlString(xml, QStringLiteral("dump"));
    return image;
}

// Reduces a comparison result to -1, 0 or 1, since the tests rely only on its sign and not on its
// size.
int sign(int value)
{
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

} // namespace

class tst_LanguageDependantDataImage : public QObject
{
    Q_OBJECT

private slots:
    void writtenForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("expected");

        // QtTest stores a string literal streamed into a row as a QString, which matches the
        // column type.
        QTest::newRow("tooltip")
            << "fr" << "Vue du port"
            << "<dump>\n  <lang val=\"fr\"/>\n  <toolip val=\"Vue du port\"/>\n</dump>\n";
        // The element is written even though isEmpty() is true for such a record, so an empty
        // tooltip stays in the stored form.
        QTest::newRow("empty tooltip still written")
            << "en" << ""
            << "<dump>\n  <lang val=\"en\"/>\n  <toolip val=\"\"/>\n</dump>\n";
        QTest::newRow("escaped")
            << "de" << "<b>\"&\""
            << "<dump>\n  <lang val=\"de\"/>\n  <toolip val=\"&lt;b&gt;&quot;&amp;&quot;\"/>\n</dump>\n";
    }

    void writtenForm()
    {
        QFETCH(QString, language);
        QFETCH(QString, tooltip);
        QFETCH(QString, expected);

        LanguageDependantDataImage image;
        image.setLanguage(language);
        image.setTooltip(tooltip);
        QCOMPARE(image.toXmlString(QStringLiteral("dump"), false), expected);
        QCOMPARE(image.isEmpty(), tooltip.isEmpty());

        // The fixed text is read here, not the writer's output, so an error shared by writer and
        // reader cannot cancel itself out.
        LanguageDependantDataImage read;
        QVERIFY(read.fromXmlString(expected, QStringLiteral("dump")));
        QCOMPARE(read.language(), language);
        QCOMPARE(read.tooltip(), tooltip);
    }

    void storedLineBreak()
    {
        const auto image = makeImage(QStringLiteral("en"), QStringLiteral("two\nlines\n"));
        // Each line break turns into one space, and the one at the end is kept: "two\nlines\n"
        // reads as "two lines " with a trailing space.
        QCOMPARE(image->tooltip(), QStringLiteral("two lines "));
        QVERIFY(!image->isEmpty());
        // The stored text is kept until it is set again.
        QVERIFY(image->toXmlString(QStringLiteral("dump"), false)
                    .contains(QLatin1String("<toolip val=\"two&#10;lines&#10;\"/>")));

        // Setting the text just read looks like no change, but it replaces the stored breaks with
        // spaces. Code that copies a tooltip through getter and setter loses them.
        image->setTooltip(image->tooltip());
        QVERIFY(image->toXmlString(QStringLiteral("dump"), false)
                    .contains(QLatin1String("<toolip val=\"two lines \"/>")));
        image->setTooltip(QStringLiteral("a\nb"));
        QCOMPARE(image->tooltip(), QStringLiteral("a b"));
    }

    void compare_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("expected");

        QTest::newRow("equal") << "Port" << "Port" << 0;
        QTest::newRow("same stored line break") << "a\nb" << "a\nb" << 0;
        // The comparison works on the text as shown: both sides read "a b" and count as equal,
        // although their stored forms differ.
        QTest::newRow("line break and the space it is shown as") << "a\nb" << "a b" << 0;
        QTest::newRow("smaller") << "Apple" << "Pear" << -1;
        QTest::newRow("greater") << "b" << "a" << 1;
        // The order follows character codes, not the alphabet: "a" is 97 and "A" is 65, so the
        // lower-case letter is the greater one.
        QTest::newRow("letter case counts") << "a" << "A" << 1;
        QTest::newRow("empty against text") << "" << "x" << -1;
    }

    void compare()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, expected);

        const auto a = makeImage(QStringLiteral("en"), first);
        // The two records have different languages, yet equal texts must give 0, so the language
        // takes no part in the comparison.
        const auto b = makeImage(QStringLiteral("fr"), second);
        QCOMPARE(sign(a->compare(b.get())), expected);
        QCOMPARE(sign(b->compare(a.get())), -expected);
    }

    void compareWithOtherKinds()
    {
        const auto empty = makeImage(QStringLiteral("en"), QString());
        const auto text = makeImage(QStringLiteral("en"), QStringLiteral("x"));
        CaptionVariant caption;
        caption.text = QStringLiteral("x");
        QCOMPARE(empty->compare(nullptr), 0);
        // Null and a record of another kind both count as having no text. An empty image record
        // equals them, and one with "x" is greater, even though the caption holds "x" as well.
        QCOMPARE(empty->compare(&caption), 0);
        QVERIFY(text->compare(nullptr) > 0);
        QVERIFY(text->compare(&caption) > 0);
    }

    void copyFrom()
    {
        const auto source = makeImage(QStringLiteral("fr"), QStringLiteral("ligne\nsuite"));
        auto target = makeImage(QStringLiteral("en"), QStringLiteral("kept"));

        QCOMPARE(target->copyFrom(nullptr), target.get());
        QCOMPARE(target->language(), QStringLiteral("en"));
        QCOMPARE(target->tooltip(), QStringLiteral("kept"));

        CaptionVariant caption;
        caption.setLanguage(QStringLiteral("de"));
        caption.text = QStringLiteral("other");
        // A source of another kind is ignored as a whole. Not even the language is taken over,
        // although both kinds have one.
        target->copyFrom(&caption);
        QCOMPARE(target->language(), QStringLiteral("en"));
        QCOMPARE(target->tooltip(), QStringLiteral("kept"));

        QCOMPARE(target->copyFrom(source.get()), target.get());
        QCOMPARE(target->language(), QStringLiteral("fr"));
        // The XML is compared because tooltip() shows a space for a line break and could not tell
        // whether the break itself was copied.
        QCOMPARE(target->toXmlString(QStringLiteral("dump"), false),
                 source->toXmlString(QStringLiteral("dump"), false));
    }

    void createdByName()
    {
        auto created = XmlMapping::createByClassName(QStringLiteral("LanguageDependantDataImage"));
        QVERIFY(dynamic_cast<LanguageDependantDataImage *>(created.get()));
        QCOMPARE(created->className(), QStringLiteral("LanguageDependantDataImage"));

        const auto source = makeImage(QStringLiteral("it"), QStringLiteral("Porto"));
        const auto copy = source->clone();
        // The cast shows that the copy kept its real type. The pointer is borrowed from copy and
        // is valid only as long as that object lives.
        auto *image = dynamic_cast<LanguageDependantDataImage *>(copy.get());
        QVERIFY(image);
        QCOMPARE(image->language(), QStringLiteral("it"));
        QCOMPARE(image->tooltip(), QStringLiteral("Porto"));
    }

    void readInAPerLanguageList()
    {
        const QString xml = QStringLiteral(
            "<dump>"
            "<OBJECT type=\"LanguageDependantDataImage\"><lang val=\"en\"/><toolip val=\"Harbour\"/></OBJECT>"
            "<OBJECT type=\"LanguageDependantDataImage\"><lang val=\"fr\"/><toolip val=\"Port\"/></OBJECT>"
            "</dump>");
        LanguageDependantDataList list;
        QVERIFY(list.fromXmlString(xml, QStringLiteral("dump")));
        QCOMPARE(list.count(), 2);
        auto *french = dynamic_cast<LanguageDependantDataImage *>(list.find(QStringLiteral("fr")));
        QVERIFY(french);
        QCOMPARE(french->tooltip(), QStringLiteral("Port"));

        // With true the list adds a record of the named class when the language is missing: the
        // new one is empty, and the count goes from 2 to 3.
        auto *german = dynamic_cast<LanguageDependantDataImage *>(
            list.languageData(QStringLiteral("de"), true, "LanguageDependantDataImage"));
        QVERIFY(german);
        QVERIFY(german->isEmpty());
        QCOMPARE(list.count(), 3);
        QVERIFY(list.toXmlString(QStringLiteral("dump"), false)
                    .contains(QLatin1String("<OBJECT type=\"LanguageDependantDataImage\">")));
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_LanguageDependantDataImage)
#include "tst_languagedependantdataimage.moc"
