/*
 * Checks how a ComponentLayoutPair is read from a QVariant: one that holds a pair gives back its
 * two fields, anything else gives 0 and an empty string. The pair is carried both directly in a
 * variant and through a dynamic property of a QObject.
 */
#include "shop/components/componentlayoutpair.h"

#include "support/testprogram.h"

#include <QtTest>

class tst_ComponentLayoutPair : public QObject
{
    Q_OBJECT

private slots:
    void fromOtherValues_data();
    void fromOtherValues();
    void roundTripThroughAVariant();
    void roundTripThroughADynamicProperty();
};

void tst_ComponentLayoutPair::fromOtherValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("null") << QVariant();
    // No conversion from other types is tried.
    QTest::newRow("int") << QVariant(42);
    QTest::newRow("string") << QVariant(QStringLiteral("3,grid"));
    // The keys match the pair's field names, yet the map must still give 0 and an empty layout,
    // not 2 and grid.
    QTest::newRow("map") << QVariant(QVariantMap{{"componentType", 2}, {"layout", "grid"}});
}

void tst_ComponentLayoutPair::fromOtherValues()
{
    QFETCH(QVariant, value);
    const ComponentLayoutPair pair(value);
    QCOMPARE(pair.componentType, 0);
    QCOMPARE(pair.layout, QString());
}

void tst_ComponentLayoutPair::roundTripThroughAVariant()
{
    ComponentLayoutPair pair;
    pair.componentType = 3;
    pair.layout = QStringLiteral("two columns");
    const QVariant value = QVariant::fromValue(pair);
    // Both the id and the registered name must be the pair's own, since the constructor below has
    // only the variant to recognise its type by.
    QCOMPARE(value.userType(), ComponentLayoutPair::metaTypeId());
    QCOMPARE(QMetaType::typeName(value.userType()), "ComponentLayoutPair");
    const ComponentLayoutPair back(value);
    QCOMPARE(back.componentType, 3);
    QCOMPARE(back.layout, QStringLiteral("two columns"));
}

void tst_ComponentLayoutPair::roundTripThroughADynamicProperty()
{
    QObject carrier;
    // Never set: {0, empty}.
    QCOMPARE(ComponentLayoutPair(carrier.property("PSActionTypeDataProperty")).componentType, 0);
    ComponentLayoutPair pair;
    pair.componentType = 1;
    // The name is not a declared property, so setProperty() creates a dynamic one and returns
    // false; the result says nothing about failure here.
    carrier.setProperty("PSActionTypeDataProperty", QVariant::fromValue(pair));
    QCOMPARE(ComponentLayoutPair(carrier.property("PSActionTypeDataProperty")).componentType, 1);
}

QUILLORA_TEST_APPLESS_MAIN(tst_ComponentLayoutPair)
#include "tst_componentlayoutpair.moc"
