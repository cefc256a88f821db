#include "components/frame/trelmdataframe.h"

#include "core/serialization/xmlmapping.h"

#include <QDomDocument>
#include <QtTest>

#include <memory>

namespace {

QStringList childNames(const QString &xml)
{
    QDomDocument document;
    if (!document.setContent(xml))
        return {QStringLiteral("<not xml>")};
    QStringList names;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        names << child.tagName();
    }
    return names;
}

} // namespace

class tst_TrelmDataFrame : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        TrelmDataFrame frame;
        QCOMPARE(frame.geometry.size, QSize(100, 100));
        QVERIFY(!frame.hasContent());
        QVERIFY(frame.enabled_preview);
        QVERIFY(frame.isEmbeddedObject());
        QCOMPARE(frame.className(), QStringLiteral("TrelmDataFrame"));
    }

    void frameName_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks and hash") << "My frame #1" << "frm-My_frame__1";
        QTest::newRow("trimmed") << "  news \t" << "frm-news";
        QTest::newRow("latin-1 stays") << QStringLiteral("caf\u00e9") << QStringLiteral("frm-caf\u00e9");
        QTest::newRow("beyond latin-1") << QStringLiteral("a\u20acb\u4e2d") << "frm-a?b?";
        QTest::newRow("quotes pass") << "a\"b/c" << "frm-a\"b/c";
    }

    void frameName()
    {
        QFETCH(QString, description);
        QFETCH(QString, expected);
        TrelmDataFrame frame;
        frame.comp_desc = description;
        QCOMPARE(frame.frameName(), expected);
    }

    void frameNameFromUnid()
    {
        TrelmDataFrame frame;
        frame.unid = QStringLiteral("k3x9");
        QCOMPARE(frame.frameName(), QStringLiteral("frm-k3x9"));
    }

    void previewOnlyForWebAddresses()
    {
        TrelmDataFrame frame;
        frame.frame_data.link.setWebUrl(QStringLiteral("http://example.org"));
        QVERIFY(frame.isPreviewEnabled());
        frame.enabled_preview = false;
        QVERIFY(!frame.isPreviewEnabled());
        frame.enabled_preview = true;
        frame.frame_data.link.setType(HyperLink::PageLink);
        QVERIFY(!frame.isPreviewEnabled());
        QVERIFY(frame.hasLink());
    }

    // A frame keeps every element through saving and reading, and writes no
    // box style of its own.
    void storedForm()
    {
        TrelmDataFrame frame;
        frame.comp_desc = QStringLiteral("Map");
        frame.enabled_preview = false;
        frame.frame_data.link.setWebUrl(QStringLiteral("http://example.org/map"));
        frame.frame_data.link.setOpening(1);
        frame.hidden_langs = QStringList{QStringLiteral("de")};
        frame.geometry.pos = QPoint(12, 34);

        const QString xml = frame.toXmlString(QStringLiteral("dump"), true);
        QCOMPARE(childNames(xml), (QStringList{"geometry", "lang_datas", "comp_desc", "frame_data",
                                               "enabled_preview", "unid", "hidden_langs",
                                               "text_vector"}));
        QVERIFY(xml.contains(QLatin1String("<link")));

        const std::unique_ptr<XmlMapping> read =
            XmlMapping::createByClassName(QStringLiteral("TrelmDataFrame"));
        QVERIFY(read);
        QVERIFY(read->fromXmlString(xml, QStringLiteral("dump")));
        const auto *copy = dynamic_cast<const TrelmDataFrame *>(read.get());
        QVERIFY(copy);
        QCOMPARE(copy->comp_desc, QStringLiteral("Map"));
        QVERIFY(!copy->enabled_preview);
        QCOMPARE(copy->frame_data.link.trimmedUrl(), QStringLiteral("http://example.org/map"));
        QCOMPARE(copy->frame_data.link.opening(), 1);
        QCOMPARE(copy->unid, frame.unid);
        QCOMPARE(copy->geometry.pos, QPoint(12, 34));
        QCOMPARE(copy->toXmlString(QStringLiteral("dump"), true), xml);
    }
};

QTEST_MAIN(tst_TrelmDataFrame)
#include "tst_trelmdataframe.moc"
