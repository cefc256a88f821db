#include "components/anchor/trelmdataanchor.h"

#include "core/serialization/xmlmapping.h"

#include <QDomDocument>
#include <QtTest>

#include <memory>

class tst_TrelmDataAnchor : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        TrelmDataAnchor anchor;
        QCOMPARE(anchor.geometry.size, QSize(100, 30));
        QVERIFY(anchor.anchorName().isEmpty());
        QVERIFY(!anchor.hasContent());
        anchor.setAnchorName(QStringLiteral("form"));
        QVERIFY(anchor.hasContent());
    }

    // Every element survives saving and reading; an anchor has no box style.
    void storedForm()
    {
        TrelmDataAnchor anchor;
        anchor.setAnchorName(QStringLiteral("contact form"));
        anchor.hidden_langs = QStringList{QStringLiteral("en")};
        const QString xml = anchor.toXmlString(QStringLiteral("dump"), true);

        QDomDocument document;
        QVERIFY(document.setContent(xml));
        QStringList names;
        for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            names << child.tagName();
        }
        QCOMPARE(names, (QStringList{"geometry", "lang_datas", "anchor_name", "unid",
                                     "hidden_langs", "text_vector"}));
        QCOMPARE(document.documentElement().firstChildElement(QStringLiteral("anchor_name"))
                     .attribute(QStringLiteral("val")),
                 QStringLiteral("contact form"));

        const std::unique_ptr<XmlMapping> read =
            XmlMapping::createByClassName(QStringLiteral("TrelmDataAnchor"));
        QVERIFY(read);
        QVERIFY(read->fromXmlString(xml, QStringLiteral("dump")));
        const auto *copy = dynamic_cast<const TrelmDataAnchor *>(read.get());
        QVERIFY(copy);
        QCOMPARE(copy->anchorName(), QStringLiteral("contact form"));
        QCOMPARE(copy->hidden_langs, QStringList{QStringLiteral("en")});
        QCOMPARE(copy->toXmlString(QStringLiteral("dump"), true), xml);
    }
};

QTEST_MAIN(tst_TrelmDataAnchor)
#include "tst_trelmdataanchor.moc"
