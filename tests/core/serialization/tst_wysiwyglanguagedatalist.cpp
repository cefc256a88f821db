/*
 * Checks the list that keeps one component's records by language: finding, creating on demand,
 * converting to another class, copying and storing. Nearly everything goes through
 * languageData(code, create, class), which walks the list from the front and returns a pointer the
 * list keeps owning. The same call may change the list, so the order of calls within a test
 * matters. A small mapping object gives the list a root element for the XML tests.
 */
#include "core/serialization/wysiwyglanguagedatalist.h"
#include "support/testcomponentdata.h"
#include "support/testprogram.h"

#include <QtTest>

namespace {
const QString Text = QStringLiteral("TestTextRecord");
const QString Image = QStringLiteral("TestImageRecord");

// Puts the list under a lang_datas element of a root object, since the tests write and read whole
// root elements. The same xmlSerialize() serves both directions.
class Holder : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapObject(ctx, QStringLiteral("lang_datas"), &list);
    }
    WysiwygLanguageDataList list;
};
} // namespace

class tst_WysiwygLanguageDataList : public QObject
{
    Q_OBJECT

private slots:
    void createOnDemand()
    {
        WysiwygLanguageDataList list;
        // A miss gives null in two cases: when creation is not allowed, and when it is allowed but
        // no class is named. Neither may leave a record behind, as the count of 0 confirms.
        QVERIFY(!list.languageData(QStringLiteral("fr"), false, Image));
        QVERIFY(!list.languageData(QStringLiteral("fr"), true, QString()));
        QCOMPARE(list.count(), 0);

        WysiwygLanguageData *created = list.languageData(QStringLiteral("fr"), true, Image);
        QVERIFY(dynamic_cast<TestImageRecord *>(created));
        QCOMPARE(created->lang, QStringLiteral("fr"));
        // Asking again with creation allowed must find the existing record, so the same pointer
        // comes back and the count stays at 1.
        QCOMPARE(list.languageData(QStringLiteral("fr"), true, Image), created);
        QCOMPARE(list.count(), 1);
    }

    void conversionOfVisitedRecords()
    {
        WysiwygLanguageDataList list;
        // "fr" comes first and "en" second. The search stops at its first match, so the later
        // lookup of "fr" never reaches "en".
        auto *fr = static_cast<TestTextRecord *>(list.languageData(QStringLiteral("fr"), true, Text));
        fr->text = QStringLiteral("bonjour");
        list.languageData(QStringLiteral("en"), true, Text);

        // Asking for "fr" converts only the record visited.
        QTest::ignoreMessage(QtDebugMsg, "probleme INCOMPATIBILITE \"TestTextRecord\"  \"TestImageRecord\"");
        // ignoreMessage() does more than keep the log quiet: the test fails if the message does
        // not arrive, so the conversion has to report itself with exactly this text.
        auto *converted = dynamic_cast<TestImageRecord *>(list.languageData(QStringLiteral("fr"), false, Image));
        QVERIFY(converted);
        QCOMPARE(converted->text, QStringLiteral("bonjour"));
        // The text is carried over to the new record, while width, which the test never set, is
        // expected to be 64.
        QCOMPARE(converted->width, 64);
        QVERIFY(dynamic_cast<TestTextRecord *>(list.languageData(QStringLiteral("en"), false, QString())));

        // Asking for "en" converts it too; the codes stay in order.
        QTest::ignoreMessage(QtDebugMsg, "probleme INCOMPATIBILITE \"TestTextRecord\"  \"TestImageRecord\"");
        // This search passes "fr" first, which is already an image record, so one message for "en"
        // is all that is expected. The conversion replaces the record in its place.
        QVERIFY(dynamic_cast<TestImageRecord *>(list.languageData(QStringLiteral("en"), false, Image)));
        QCOMPARE(list.languageCodes(), (QStringList{QStringLiteral("fr"), QStringLiteral("en")}));
    }

    void firstMatchAndEmptyCode()
    {
        Holder holder;
        // Reading does not merge records with the same code, so all three are kept. A lookup
        // returns the first "fr", and a record without a lang element is found under the empty
        // code.
        QVERIFY(holder.fromXmlString(QStringLiteral(
            "<h><lang_datas>"
            "<OBJECT type=\"TestTextRecord\"><lang val=\"fr\"/><text val=\"one\"/></OBJECT>"
            "<OBJECT type=\"TestTextRecord\"><lang val=\"fr\"/><text val=\"two\"/></OBJECT>"
            "<OBJECT type=\"TestTextRecord\"><text val=\"none\"/></OBJECT>"
            "</lang_datas></h>"), QStringLiteral("h")));
        QCOMPARE(holder.list.count(), 3);
        auto *fr = static_cast<TestTextRecord *>(holder.list.languageData(QStringLiteral("fr"), false, Text));
        QCOMPARE(fr->text, QStringLiteral("one"));
        auto *empty = static_cast<TestTextRecord *>(holder.list.languageData(QString(), false, Text));
        QCOMPARE(empty->text, QStringLiteral("none"));
    }

    void copiesDoNotShareRecords()
    {
        WysiwygLanguageDataList source;
        static_cast<TestTextRecord *>(source.languageData(QStringLiteral("en"), true, Text))->text =
            QStringLiteral("original");
        WysiwygLanguageDataList copy;
        // The copy already holds "de", so the assignment has to replace the old content and not
        // add to it.
        copy.languageData(QStringLiteral("de"), true, Text);
        copy = source;
        QCOMPARE(copy.languageCodes(), QStringList{QStringLiteral("en")});
        static_cast<TestTextRecord *>(copy.languageData(QStringLiteral("en"), false, Text))->text =
            QStringLiteral("changed");
        // The copy was changed after the assignment. The source still having its own text shows
        // that the records themselves were duplicated.
        QCOMPARE(static_cast<TestTextRecord *>(source.languageData(QStringLiteral("en"), false, Text))->text,
                 QStringLiteral("original"));

        // Copy construction is a separate path from the assignment above, and being const the
        // result also needs languageCodes() to be callable on a const list.
        const WysiwygLanguageDataList constructed(source);
        QCOMPARE(constructed.languageCodes(), QStringList{QStringLiteral("en")});
    }

    void storedForm()
    {
        Holder holder;
        // An empty list still writes its element, unlike a list written by mapObjectList(), which
        // leaves out the whole block.
        QCOMPARE(holder.toXmlString(QStringLiteral("h"), false),
                 QStringLiteral("<h>\n  <lang_datas>\n  </lang_datas>\n</h>\n"));
        holder.list.languageData(QStringLiteral("en"), true, Text);
        holder.list.languageData(QStringLiteral("fr"), true, Image);
        const QString xml = holder.toXmlString(QStringLiteral("h"), true);

        Holder back;
        // The "de" record must be gone after reading, because what is read replaces the list.
        back.list.languageData(QStringLiteral("de"), true, Text);
        QVERIFY(back.fromXmlString(xml, QStringLiteral("h")));
        QCOMPARE(back.list.languageCodes(), (QStringList{QStringLiteral("en"), QStringLiteral("fr")}));
        QVERIFY(dynamic_cast<TestImageRecord *>(back.list.languageData(QStringLiteral("fr"), false, QString())));

        // Without a lang_datas element the list is emptied; the two records from the previous read
        // do not survive.
        QVERIFY(back.fromXmlString(QStringLiteral("<h/>"), QStringLiteral("h")));
        QCOMPARE(back.list.count(), 0);
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_WysiwygLanguageDataList)
#include "tst_wysiwyglanguagedatalist.moc"
