#include "model/fonts/fontglyphentry.h"
#include "model/fonts/fontglyphindex.h"
#include "model/market/marketproducttexts.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/search/searchindexer.h"
#include "model/site/resourcereferenceoperation.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

XmlMappingVector<MarketProductTexts> fixtureTexts()
{
    XmlMappingVector<MarketProductTexts> texts;
    const QString path = QFINDTESTDATA("../data/marketproducttexts.xml");
    if (!texts.loadFromFile(path, QStringLiteral("items")))
        qFatal("the product texts fixture does not load");
    return texts;
}

MarketProductTexts reopenedTexts(const MarketProductTexts &texts)
{
    MarketProductTexts copy;
    copy.fromXmlString(texts.toXmlString(QStringLiteral("OBJECT"), true), QStringLiteral("OBJECT"));
    return copy;
}

} // namespace

class tst_MarketProductTexts : public QObject
{
    Q_OBJECT

private slots:
    void olderFormReads()
    {
        const XmlMappingVector<MarketProductTexts> texts = fixtureTexts();
        QCOMPARE(texts.size(), 2);
        // Joined labels of earlier versions: empty pieces dropped, nothing
        // unescaped.
        QCOMPARE(texts.at(0).options_0, (QStringList{"S", "M", "L"}));
        QCOMPARE(texts.at(0).options_1, (QStringList{"a\\", "b"}));
        QCOMPARE(texts.at(0).options_0_title, QStringLiteral("Size"));
        QCOMPARE(texts.at(1).title, QString());
        QCOMPARE(texts.at(1).sub_title, QStringLiteral("Only a sub title"));
        QVERIFY(texts.at(1).options_2.isEmpty());
    }

    void labelsSurviveReopening_data()
    {
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("plain") << QStringList{"S", "M", "L"};
        QTest::newRow("semicolon") << QStringList{"a;b", "c"};
        QTest::newRow("empty label in the middle") << QStringList{"red", "", "blue"};
        QTest::newRow("one empty label") << QStringList{""};
        QTest::newRow("backslashes") << QStringList{"C:\\", "\\;", "x\\\\y"};
        QTest::newRow("no label") << QStringList();
    }

    void labelsSurviveReopening()
    {
        QFETCH(QStringList, labels);
        MarketProductTexts texts;
        texts.options_1 = labels;
        texts.title = QStringLiteral("T;itle");
        const MarketProductTexts again = reopenedTexts(texts);
        QCOMPARE(again.options_1, labels);
        QCOMPARE(again.title, texts.title);
        QVERIFY(again == texts);
    }

    void glyphsOfTitleAndSubTitle()
    {
        TrelmDataMarketPlace component;
        ResourceReferenceOperation operation;
        operation.initFontGlyphIndexing();
        operation.setCurrentElement(&component);
        MarketProductTexts texts;
        texts.title = QStringLiteral("Ab");
        texts.sub_title = QStringLiteral("cd");
        texts.description = QStringLiteral("XYZ");
        texts.applyOperation(QString(), &operation);

        // Families are kept in lower case.
        FontGlyphIndex &found = *operation.fontGlyphIndex;
        const FontGlyphIndex::CharacterSet title{'A', 'b'};
        const FontGlyphIndex::CharacterSet subTitle{'c', 'd'};
        QCOMPARE(found.characterSet(true, false, QStringLiteral("arial"), QString()), title);
        QCOMPARE(found.characterSet(false, false, QStringLiteral("arial"), QString()), subTitle);
        QCOMPARE(found.entries().size(), 2);
    }

    void searchLocations()
    {
        TrelmDataMarketPlace component;
        component.unid = QStringLiteral("U");
        TrelmLanguageDataMarketPlace *record = component.languageData(QStringLiteral("fr"));
        record->items.resize(3);
        record->items[0].title = QStringLiteral("premier produit");
        record->items[2].description = QStringLiteral("troisieme produit");

        ResourceReferenceOperation operation;
        operation.initSearchIndexing();
        operation.setOwnerName(QStringLiteral("P"));
        operation.setCurrentElement(&component);
        record->applyOperation(&operation);

        const QStringList words = operation.searchIndex->entries(QStringLiteral("fr"));
        // The place keeps its case: it names the page and the component.
        QVERIFY2(words.contains(QStringLiteral("premier@P/U-0:1")), qPrintable(words.join(' ')));
        QVERIFY(words.contains(QStringLiteral("troisieme@P/U-2:1")));
        // The entries themselves keep their index: copies were indexed.
        QCOMPARE(record->items.at(2).index, 0);
        QCOMPARE(record->productTexts(5).title, QString());
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_MarketProductTexts)
#include "tst_marketproducttexts.moc"
