/*
 * Tests what TrelmDataGeneric gives a component data class: its XML form, its identity in unid,
 * pasting and copying. A small subclass with one field of its own stands in for a real component
 * and is registered with the XML classes. The tests write and reread it, then check when unid is
 * kept, as in a round trip or an assignment, and when it is renewed, as in a paste.
 */
#include "core/componentclipboardcontext.h"
#include "editor/trelmdatageneric.h"

#include <QtTest>

class TestTrelmData : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    // Maps the subclass's own field alone; the generic fields still reach the XML, as storedForm
    // shows.
    void mapData(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("caption"), &caption);
    }

    QString caption;
};

QUILLORA_REGISTER_XML_CLASS(TestTrelmData);

class tst_TrelmDataGeneric : public QObject
{
    Q_OBJECT

private slots:
    void storedForm()
    {
        TestTrelmData data;
        data.unid = QStringLiteral("abc");
        data.caption = QStringLiteral("c");
        data.hidden_langs = QStringList{QStringLiteral("en"), QStringLiteral("fr")};
        const QString xml = data.toXmlString(QStringLiteral("dump"), false);
        // The order is part of the format: the subclass's caption comes after lang_datas and
        // before the generic fields. The list of languages is stored as one value joined with ";".
        QVERIFY2(xml.endsWith(QStringLiteral("  </lang_datas>\n"
                                             "  <caption val=\"c\"/>\n"
                                             "  <unid val=\"abc\"/>\n"
                                             "  <hidden_langs val=\"en;fr\"/>\n"
                                             "  <text_vector val=\"false\"/>\n"
                                             "</dump>\n")),
                 qPrintable(xml));

        TestTrelmData back;
        QVERIFY(back.fromXmlString(xml, QStringLiteral("dump")));
        QCOMPARE(back.unid, QStringLiteral("abc"));
        QCOMPARE(back.hidden_langs, data.hidden_langs);
        QCOMPARE(back.elementId(), QStringLiteral("zu-id-abc"));
    }

    void identities()
    {
        TestTrelmData a;
        TestTrelmData b;
        QVERIFY(!a.unid.isEmpty());
        QVERIFY(a.unid != b.unid);

        // A stored component without "unid" gets one.
        a.unid = QStringLiteral("old");
        // An empty unid counts as missing, and the old one must not survive the reading.
        QVERIFY(a.fromXmlString(QStringLiteral("<dump><unid val=\"\"/></dump>"), QStringLiteral("dump")));
        QVERIFY(!a.unid.isEmpty());
        QVERIFY(a.unid != QStringLiteral("old"));

        a.geometry.layer = 3;
        const QString before = a.unid;
        a.renewIdentity();
        QVERIFY(a.unid != before);
        // A renewed component also loses its layer: 3 becomes -1.
        QCOMPARE(a.geometry.layer, -1);
    }

    void pasteWithoutSite()
    {
        TestTrelmData data;
        const QString before = data.unid;
        ComponentClipboardContext source;
        ComponentClipboardContext target;
        // The paste reports failure without a site, yet the identity has been renewed by then.
        QVERIFY(!data.pasteInto(source, target));
        QVERIFY(data.unid != before);
    }

    void assignCopiesEverything()
    {
        TestTrelmData source;
        source.caption = QStringLiteral("x");
        TestTrelmData target;
        target.assignData(&source);
        QCOMPARE(target.unid, source.unid);
        QCOMPARE(target.caption, QStringLiteral("x"));
        QCOMPARE(target.pageFileName(), source.pageFileName());
    }
};

QTEST_GUILESS_MAIN(tst_TrelmDataGeneric)
#include "tst_trelmdatageneric.moc"
