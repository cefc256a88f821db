/*
 * Checks the base behaviour of component data through TestComponentData, which adds a caption and
 * an unid to the geometry and the per-language records. The tests fill an object, write it to XML,
 * read or assign it into a second object, and compare the two. Records are reached through
 * languageData(), which hands out plain pointers into the object's own list, so the tests never
 * delete them. That call can also create or convert records, which is why its arguments matter
 * even where only a lookup is wanted.
 */
#include "core/serialization/wysiwygdatageneric.h"
#include "support/testcomponentdata.h"
#include "support/testprogram.h"

#include <QtTest>

class tst_WysiwygDataGeneric : public QObject
{
    Q_OBJECT

private slots:
    void writtenFormWithoutRecords()
    {
        TestComponentData data;
        data.caption = QStringLiteral("hello");
        // The order is fixed: geometry, then lang_datas, then the members of the derived class. An
        // empty record list still writes its opening and closing lines.
        QCOMPARE(data.toXmlString(QStringLiteral("dump"), false),
                 QStringLiteral("<dump>\n"
                                "  <geometry>\n"
                                "    <pos x=\"0\" y=\"0\"/>\n"
                                "    <size width=\"-1\" height=\"-1\"/>\n"
                                "    <rot val=\"0\"/>\n"
                                "    <z val=\"0\"/>\n"
                                "    <kp_ratio val=\"false\"/>\n"
                                "    <size_kp_ratio width=\"100\" height=\"100\"/>\n"
                                "    <layer val=\"-1\"/>\n"
                                "  </geometry>\n"
                                "  <lang_datas>\n"
                                "  </lang_datas>\n"
                                "  <caption val=\"hello\"/>\n"
                                "  <unid val=\"\"/>\n"
                                "</dump>\n"));
        QVERIFY(data.languages().isEmpty());
    }

    void recordsRoundTrip()
    {
        TestComponentData data;
        data.geometry.pos = QPoint(10, 20);
        data.geometry.size = QSize(30, 40);
        // The second argument allows creation and the third names the class to create. The
        // static_cast relies on that name, so the two must be changed together.
        auto *en = static_cast<TestTextRecord *>(
            data.languageData(QStringLiteral("en"), true, QStringLiteral("TestTextRecord")));
        QVERIFY(en);
        en->text = QStringLiteral("Hello");
        auto *fr = static_cast<TestTextRecord *>(
            data.languageData(QStringLiteral("fr"), true, QStringLiteral("TestTextRecord")));
        QVERIFY(fr);
        fr->text = QStringLiteral("Bonjour");
        // Languages come in the order in which the records were created.
        QCOMPARE(data.languages(), (QStringList{QStringLiteral("en"), QStringLiteral("fr")}));

        const QString xml = data.toXmlString(QStringLiteral("dump"), true);
        // Only the block of records is looked for. Each one is an OBJECT element whose type
        // attribute carries the class name, which reading needs to create the right class.
        QVERIFY(xml.contains(QStringLiteral("  <lang_datas>\n"
                                            "    <OBJECT type=\"TestTextRecord\">\n"
                                            "      <lang val=\"en\"/>\n"
                                            "      <text val=\"Hello\"/>\n"
                                            "    </OBJECT>\n"
                                            "    <OBJECT type=\"TestTextRecord\">\n"
                                            "      <lang val=\"fr\"/>\n"
                                            "      <text val=\"Bonjour\"/>\n"
                                            "    </OBJECT>\n"
                                            "  </lang_datas>\n")));

        TestComponentData back;
        QVERIFY(back.fromXmlString(xml, QStringLiteral("dump")));
        QCOMPARE(back.languages(), data.languages());
        QCOMPARE(back.geometry, data.geometry);
        // Creation is off and no class is named, so this neither adds nor converts a record. The
        // dynamic_cast then shows that reading restored the real class.
        auto *readFr = dynamic_cast<TestTextRecord *>(
            back.languageData(QStringLiteral("fr"), false, QString()));
        QVERIFY(readFr);
        QCOMPARE(readFr->text, QStringLiteral("Bonjour"));
        QVERIFY(back == data);
    }

    void readingOrderAndMissingParts()
    {
        TestComponentData data;
        // The record is there so that the empty list checked below has to come from reading.
        data.languageData(QStringLiteral("de"), true, QStringLiteral("TestTextRecord"));
        data.geometry.z = 9;
        data.caption = QStringLiteral("kept");
        // Elements in another order, no "lang_datas", geometry without "z".
        QVERIFY(data.fromXmlString(QStringLiteral("<dump><unid val=\"u1\"/>"
                                                  "<geometry><pos x=\"1\" y=\"2\"/></geometry></dump>"),
                                   QStringLiteral("dump")));
        // Missing parts are treated differently: a missing lang_datas empties the list, while a
        // missing z or caption keeps the value set before reading.
        QVERIFY(data.languages().isEmpty());
        QCOMPARE(data.geometry.pos, QPoint(1, 2));
        QCOMPARE(data.geometry.z, 9);
        QCOMPARE(data.caption, QStringLiteral("kept"));
        QCOMPARE(data.unid, QStringLiteral("u1"));
    }

    void assignDataReplacesRecords()
    {
        TestComponentData source;
        source.caption = QStringLiteral("source");
        source.geometry.pos = QPoint(5, 5);
        source.languageData(QStringLiteral("en"), true, QStringLiteral("TestTextRecord"));
        // The two records have different classes, so copying has to keep the class of each record
        // as well as its language and text.
        source.languageData(QStringLiteral("fr"), true, QStringLiteral("TestImageRecord"));

        TestComponentData target;
        // The target starts with three records and the source has two. A copy that only overwrote
        // by position would leave "es" behind.
        target.languageData(QStringLiteral("de"), true, QStringLiteral("TestTextRecord"));
        target.languageData(QStringLiteral("it"), true, QStringLiteral("TestTextRecord"));
        target.languageData(QStringLiteral("es"), true, QStringLiteral("TestTextRecord"));
        target.assignData(&source);

        QCOMPARE(target.languages(), (QStringList{QStringLiteral("en"), QStringLiteral("fr")}));
        QCOMPARE(target.caption, QStringLiteral("source"));
        QCOMPARE(target.geometry.pos, QPoint(5, 5));
        QVERIFY(target == source);

        // The records are copies, not shared. (Asking for the French record
        // as an image record made the English one an image record too.)
        auto *copied = dynamic_cast<TestImageRecord *>(
            target.languageData(QStringLiteral("fr"), false, QString()));
        QVERIFY(copied);
        // Changing the copy and then looking at the source shows whether both lists point to the
        // same record. The source's text was never set and must still be empty.
        copied->text = QStringLiteral("changed");
        auto *original = dynamic_cast<TestImageRecord *>(
            source.languageData(QStringLiteral("fr"), false, QString()));
        QVERIFY(original);
        QCOMPARE(original->text, QString());
    }

    void setSizeOnlyChangesSize()
    {
        TestComponentData data;
        data.geometry.pos = QPoint(3, 4);
        data.geometry.rot = 30;
        data.geometry.z = 2;
        data.geometry.kp_ratio = true;
        data.geometry.size_kp_ratio = QSize(4, 3);
        data.geometry.layer = 6;
        // A copy taken before the call, with only size replaced, stands for the expected result.
        // Comparing whole records catches a change to any other field.
        WysiwygComponentGeometricData expected = data.geometry;
        data.setSize(QSize(120, 80));
        expected.size = QSize(120, 80);
        QCOMPARE(data.geometry, expected);
    }

    void baseHooks()
    {
        TestComponentData data;
        ComponentClipboardContext context;
        // The qualified name calls the base version even if the derived class overrides the
        // function. With no work to do it must report success.
        QVERIFY(data.WysiwygDataGeneric::pasteInto(context, context));
        QVERIFY(!data.createModule());
        // The written text serves as a snapshot of the object, unid included, so the base
        // renewIdentity() must leave everything that is stored unchanged.
        const QString before = data.toXmlString(QStringLiteral("dump"), false);
        data.WysiwygDataGeneric::renewIdentity();
        QCOMPARE(data.toXmlString(QStringLiteral("dump"), false), before);
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_WysiwygDataGeneric)
#include "tst_wysiwygdatageneric.moc"
