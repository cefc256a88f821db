/*
 * Checks how groups of properties, and lists of such groups, answer lookups, behave when copied,
 * and are written to and read from XML. Small helpers build colour properties and XML fragments,
 * readInto feeds a fragment to xmlSerialize, and namesOf reduces the result to names that can be
 * compared in order. Reading has two cases that run through the tests: an empty target takes over
 * what is stored and ends up sorted by name, while a filled one keeps its own entries, order and
 * types and takes over values only. The default lists are tested themselves and then serve as the
 * filled target of the merge tests.
 */
#include "core/serialization/xmlmappingcontext.h"
#include "shop/look/psexposablepropertygrouplist.h"

#include "support/testprogram.h"

#include <QColor>
#include <QtTest>

namespace {

using Property = PSExposableProperty;
using Group = PSExposablePropertyGroup;
using GroupList = PSExposablePropertyGroupList;

// An invalid colour becomes a null QVariant, not a QVariant holding an invalid QColor, so
// colour("backgroundColor") makes a property whose value tests as null.
Property colour(const char *name, const QColor &value = QColor())
{
    return Property(Property::TypeColor, QString::fromLatin1(name),
                    value.isValid() ? QVariant(value) : QVariant());
}

QString storedProperty(int type, const char *name, const char *value)
{
    // Name and value go in through one arg() call, so a percent sequence in the name is not taken
    // for the next placeholder. Nothing is escaped: the text has to be valid inside an XML
    // attribute.
    return QStringLiteral("<OBJECT><type val=\"%1\"/><name val=\"%2\"/><value val=\"%3\"/></OBJECT>")
        .arg(type)
        .arg(QLatin1String(name), QLatin1String(value));
}

QString storedGroup(const char *name, const QString &properties)
{
    // The properties are inserted as markup. An empty string leaves an empty properties element,
    // which is not the same input as having no such element.
    return QStringLiteral("<OBJECT><name val=\"%1\"/><properties>%2</properties></OBJECT>")
        .arg(QLatin1String(name), properties);
}

// Reads the children into target, as the project file does.
template<class T>
void readInto(T &target, const QString &children)
{
    // The children may be several siblings or none at all, so they need one root element around
    // them to parse as a document.
    QDomDocument document;
    // On failure QVERIFY leaves only this helper. The calling test is marked as failed but runs on
    // with target unchanged.
    QVERIFY(document.setContent(QStringLiteral("<e>") + children + QStringLiteral("</e>")));
    XmlMappingContext ctx(document.documentElement());
    target.xmlSerialize(&ctx);
}

QStringList namesOf(const Group &group)
{
    // Goes by position and not through nameIndexMap(), so the order shows and a name that occurs
    // twice is listed twice.
    QStringList names;
    for (int i = 0; i < group.count(); ++i)
        names << group.value(i).name();
    return names;
}

QStringList namesOf(const GroupList &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.value(i).name();
    return names;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot it
// is named after, which then runs once per row. There are no data members, so the tests do not
// depend on each other's order.
class tst_PSExposablePropertyGroupList : public QObject
{
    Q_OBJECT

private slots:
    void groupLookups();
    void groupPointerDoesNotReachACopy();
    void groupStoredForm();
    void groupReading_data();
    void groupReading();
    void groupWithoutStoredPropertiesKeepsThem();
    void defaults_data();
    void defaults();
    void productDefaultsStoredOrder();
    void listLookups();
    void listMergesStoredValues_data();
    void listMergesStoredValues();
    void emptyListTakesTheStoredGroupsSorted();
    void prepareEditingHidesColourAlpha();
};

void tst_PSExposablePropertyGroupList::groupLookups()
{
    Group group(QStringLiteral("general"));
    // The second fontColor is added beside the first and does not replace it, which is why the
    // count below is 3.
    group.append(colour("fontColor", Qt::red))
        .append(colour("backgroundColor"))
        .append(colour("fontColor", Qt::blue));
    QCOMPARE(group.count(), 3);
    // The map has one entry per name. fontColor is at positions 0 and 2, and the entry holds 2.
    QCOMPARE(group.nameIndexMap(), (QMap<QString, int>{{"backgroundColor", 1}, {"fontColor", 2}}));
    // The later of two properties of a name wins.
    QCOMPARE(group.value(QStringLiteral("fontColor")).value(), QVariant(QColor(Qt::blue)));
    // Compares addresses: find() has to return the element inside the group, not a copy, so that
    // edits made through it reach the group.
    QCOMPARE(group.find(QStringLiteral("fontColor")), group.at(2));
    // Valid positions are 0 to 2, so these are the nearest ones outside on either side. value()
    // answers with a blank property, at() with a null pointer, so only callers of at() have to
    // check before use.
    for (int position : {-1, 3}) {
        QCOMPARE(group.value(position).type(), 0);
        QVERIFY(group.value(position).name().isEmpty());
        QVERIFY(group.value(position).value().isNull());
        QVERIFY(!group.at(position));
    }
    QVERIFY(!group.find(QStringLiteral("none")));
    QVERIFY(group.value(QStringLiteral("none")).name().isEmpty());
}

void tst_PSExposablePropertyGroupList::groupPointerDoesNotReachACopy()
{
    Group group(QStringLiteral("general"));
    group.append(colour("fontColor", Qt::red));
    // Taken before the write. If the two objects share their data, at() on the group has to
    // separate them before it hands out a pointer, or the green would show up here as well.
    const Group before = group;
    group.at(0)->setValue(QColor(Qt::green));
    QCOMPARE(before.value(0).value(), QVariant(QColor(Qt::red)));
    QCOMPARE(group.value(0).value(), QVariant(QColor(Qt::green)));
}

void tst_PSExposablePropertyGroupList::groupStoredForm()
{
    // The stored text is compared character by character, so the order of the elements, the
    // indentation by two spaces and the final line break are all part of what is checked.
    Group group(QStringLiteral("general"));
    // fontColor is appended first on purpose for this check: the order is not alphabetical, so the
    // output shows that writing keeps the order of the group.
    group.append(colour("fontColor", QColor(0, 0, 0)))
        .append(colour("backgroundColor", QColor(238, 238, 238)));
    // Colours are stored as #rrggbb. 238 is ee in hexadecimal, so the second property is written
    // as #eeeeee.
    QCOMPARE(group.toXmlString(QStringLiteral("OBJECT"), false),
             QStringLiteral("<OBJECT>\n"
                            "  <name val=\"general\"/>\n"
                            "  <properties>\n"
                            "    <OBJECT>\n"
                            "      <type val=\"5\"/>\n"
                            "      <name val=\"fontColor\"/>\n"
                            "      <value val=\"#000000\"/>\n"
                            "    </OBJECT>\n"
                            "    <OBJECT>\n"
                            "      <type val=\"5\"/>\n"
                            "      <name val=\"backgroundColor\"/>\n"
                            "      <value val=\"#eeeeee\"/>\n"
                            "    </OBJECT>\n"
                            "  </properties>\n"
                            "</OBJECT>\n"));

    // Read into a new group, the properties come sorted by name.
    Group read;
    QVERIFY(read.fromXmlString(group.toXmlString(QStringLiteral("OBJECT"), false),
                               QStringLiteral("OBJECT")));
    QCOMPARE(read.name(), QStringLiteral("general"));
    // Written as fontColor, backgroundColor, the two come back the other way round: a round trip
    // through an empty group keeps the contents but not the order.
    QCOMPARE(namesOf(read), (QStringList{"backgroundColor", "fontColor"}));
}

void tst_PSExposablePropertyGroupList::groupReading_data()
{
    // filled tells whether the group already holds the two colours that groupReading() appends.
    // names, values and types run in parallel, one entry per property expected after reading.
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QList<int>>("types");

    // The two values differ so that the result tells which entry counted. The comment between them
    // is a node that is no element, and reading has to step over it.
    const QString twice = storedProperty(5, "fontColor", "#111111")
                          + QStringLiteral("<!-- skipped -->")
                          + storedProperty(5, "fontColor", "#222222");
    // Unlike append(), reading does not add a second property of the same name: the entry exists
    // once and holds the later value.
    QTest::newRow("same name twice, empty group")
        << false << twice << QStringList{"fontColor"} << QVariantList{QColor(0x22, 0x22, 0x22)}
        << QList<int>{5};
    // Only fontColor is stored, so backgroundColor keeps the (1, 1, 1) it had before reading.
    QTest::newRow("same name twice, filled group")
        << true << twice << QStringList{"backgroundColor", "fontColor"}
        << QVariantList{QColor(1, 1, 1), QColor(0x22, 0x22, 0x22)} << QList<int>{5, 5};
    // The stored type governs the conversion; the group keeps its type.
    QTest::newRow("other stored type")
        << true << storedProperty(7, "backgroundColor", "#abcdef")
        << QStringList{"backgroundColor", "fontColor"}
        << QVariantList{QStringLiteral("#abcdef"), QColor(2, 2, 2)} << QList<int>{5, 5};
    // An empty group would take this property over. A filled one accepts values only for names it
    // already has.
    QTest::newRow("unknown stored property is dropped")
        << true << storedProperty(5, "borderColor", "#ffffff")
        << QStringList{"backgroundColor", "fontColor"}
        << QVariantList{QColor(1, 1, 1), QColor(2, 2, 2)} << QList<int>{5, 5};
    // The elements are called p and q here, not OBJECT. Stored as b, a they come out as a, b, and
    // a has no value element, so its int value is 0 and the expected values are 0, 3.
    QTest::newRow("any tag name is a property")
        << false
        << QStringLiteral("<p><type val=\"1\"/><name val=\"b\"/><value val=\"3\"/></p>"
                          "<q><type val=\"1\"/><name val=\"a\"/></q>")
        << QStringList{"a", "b"} << QVariantList{0, 3} << QList<int>{1, 1};
}

void tst_PSExposablePropertyGroupList::groupReading()
{
    QFETCH(bool, filled);
    QFETCH(QString, stored);
    QFETCH(QStringList, names);
    QFETCH(QVariantList, values);
    QFETCH(QList<int>, types);

    Group group(QStringLiteral("general"));
    // Neither colour occurs in a stored fragment of the table, so a value in the result shows
    // whether it was read or kept.
    if (filled)
        group.append(colour("backgroundColor", QColor(1, 1, 1)))
            .append(colour("fontColor", QColor(2, 2, 2)));
    readInto(group, QStringLiteral("<name val=\"general\"/><properties>") + stored
                        + QStringLiteral("</properties>"));
    // Has to come before the loop: a mismatch ends the test here, so values.at(i) and types.at(i)
    // stay within their lists.
    QCOMPARE(namesOf(group), names);
    for (int i = 0; i < group.count(); ++i) {
        QCOMPARE(group.value(i).value(), values.at(i));
        QCOMPARE(group.value(i).type(), types.at(i));
    }
}

void tst_PSExposablePropertyGroupList::groupWithoutStoredPropertiesKeepsThem()
{
    Group group(QStringLiteral("old"));
    group.append(colour("fontColor", Qt::red));
    // There is no properties element, so the name changes from old to general while the red
    // fontColor stays.
    readInto(group, QStringLiteral("<name val=\"general\"/>"));
    QCOMPARE(group.name(), QStringLiteral("general"));
    QCOMPARE(group.value(0).value(), QVariant(QColor(Qt::red)));
    // Without a name element the name stays.
    readInto(group, QString());
    QCOMPARE(group.name(), QStringLiteral("general"));
}

void tst_PSExposablePropertyGroupList::defaults_data()
{
    // component is an index into the array in defaults(), so the numbers here and the order there
    // must change together. In the rows, nothing after the equals sign stands for a null value.
    QTest::addColumn<int>("component");
    QTest::addColumn<QStringList>("rows");

    // group/property:type=default
    QTest::newRow("cart") << 0
                          << QStringList{"general/backgroundColor:5=#eeeeee",
                                         "general/fontColor:5=#000000",
                                         "general/cartImage:10=",
                                         "general/separatorColor:5=#999999",
                                         "buyButton/image:10=",
                                         "buyButton/backgroundColor:5=",
                                         "buyButton/fontColor:5=#000000"};
    QTest::newRow("account") << 1
                             << QStringList{"general/fontColor:5=#000000",
                                            "general/loginImage:10=",
                                            "general/logoutImage:10="};
    QTest::newRow("currency") << 2
                              << QStringList{"general/backgroundColor:5=#000000",
                                             "general/fontColor:5=#cccccc",
                                             "general/arrowImage:10="};
    QTest::newRow("product") << 3
                             << QStringList{"general/backgroundColor:5=#ffffff",
                                            "general/borderColor:5=#cccccc",
                                            "general/titleFontColor:5=#000000",
                                            "general/descriptionFontColor:5=#666666",
                                            "general/priceFontColor:5=#990000",
                                            "seeLink/fontColor:5=#0088cc",
                                            "seeLink/arrowImage:10=",
                                            "buyButton/image:10=",
                                            "buyButton/color:5=",
                                            "buyButton/fontColor:5=#000000"};
}

void tst_PSExposablePropertyGroupList::defaults()
{
    QFETCH(int, component);
    QFETCH(QStringList, rows);

    const GroupList lists[] = {GroupList::cartDefaults(), GroupList::accountDefaults(),
                               GroupList::currencyDefaults(), GroupList::productDefaults()};
    const GroupList &list = lists[component];
    QStringList actual;
    // Flattens the list by position, so comparing with the rows checks the order of groups and
    // properties along with their contents.
    for (int g = 0; g < list.count(); ++g) {
        const Group group = list.value(g);
        for (int p = 0; p < group.count(); ++p) {
            const Property property = group.value(p);
            // A default is a value or none at all, and opaque.
            QVERIFY(property.value().isNull()
                    || property.value().value<QColor>().alpha() == 255);
            // Editor options are no part of the defaults. The prepare methods, such as
            // prepareProductEditing(), add them later.
            QVERIFY(property.editorOption().isNull());
            // The two names are filled in together, then type and value take the placeholders left
            // over. QColor::name() leaves out the alpha channel, which is why alpha is checked
            // separately above.
            actual << QStringLiteral("%1/%2:%3=%4")
                          .arg(group.name(), property.name())
                          .arg(property.type())
                          .arg(property.value().isNull() ? QString()
                                                         : property.value().value<QColor>().name());
        }
    }
    QCOMPARE(actual, rows);
}

void tst_PSExposablePropertyGroupList::productDefaultsStoredOrder()
{
    const QString xml = GroupList::productDefaults().toXmlString(QStringLiteral("l"), false);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    QStringList names;
    // Visits the direct child elements of the root only, one per group, and passes over the line
    // breaks and indentation between them.
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        QCOMPARE(e.tagName(), QStringLiteral("OBJECT"));
        QVERIFY(!e.hasAttribute(QStringLiteral("type")));
        names << e.firstChildElement(QStringLiteral("name")).attribute(QStringLiteral("val"));
    }
    // Writing keeps the order of the list. Sorted by name, buyButton would come first.
    QCOMPARE(names, (QStringList{"general", "seeLink", "buyButton"}));
}

void tst_PSExposablePropertyGroupList::listLookups()
{
    GroupList list = GroupList::productDefaults();
    // An empty second general goes behind the three default groups, to position 3. Being the later
    // one it wins lookups by name, so the count is 0 although the first general has five
    // properties.
    list.append(Group(QStringLiteral("general")));
    QCOMPARE(list.nameIndexMap().value(QStringLiteral("general")), 3);
    QCOMPARE(list.value(QStringLiteral("general")).count(), 0);
    QCOMPARE(list.find(QStringLiteral("seeLink")), list.at(1));
    // The list now has four groups, so 4 is the first position behind the end.
    for (int position : {-1, 4}) {
        QVERIFY(!list.at(position));
        QVERIFY(list.value(position).name().isEmpty());
        QCOMPARE(list.value(position).count(), 0);
    }
    QVERIFY(!list.find(QStringLiteral("none")));
    QCOMPARE(list.value(QStringLiteral("none")).count(), 0);

    // Pointers edit this list only.
    const GroupList copy = list;
    // The write passes through two levels, from list to group to property, and the copy has to be
    // unaffected at both of them. White is the default it must still show.
    list.at(0)->at(0)->setValue(QColor(Qt::red));
    QCOMPARE(copy.value(0).value(0).value(), QVariant(QColor(Qt::white)));
}

void tst_PSExposablePropertyGroupList::listMergesStoredValues_data()
{
    // changed holds only the values that differ from the cart defaults after reading, as
    // group/property=value and in the order of the defaults.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("changed");

    const QString general = storedGroup(
        "general", storedProperty(5, "backgroundColor", "#123456")
                       + storedProperty(5, "fontColor", "#654321"));
    // Two of the four properties in general are stored. The other two, cartImage and
    // separatorColor, keep their defaults and so do not appear.
    QTest::newRow("missing property keeps its default")
        << general << QStringList{"general/backgroundColor=#123456", "general/fontColor=#654321"};
    // buyButton is stored first but reported last, since the list keeps the order of the defaults.
    QTest::newRow("reordered groups")
        << storedGroup("buyButton", storedProperty(5, "fontColor", "#00ff00")) + general
        << QStringList{"general/backgroundColor=#123456", "general/fontColor=#654321",
                       "buyButton/fontColor=#00ff00"};
    // The later group replaces the earlier one as a whole; the two are not combined.
    // backgroundColor=#123456 from the first is lost, the default stays, and only fontColor
    // differs.
    QTest::newRow("later group of a name wins")
        << general + storedGroup("general", storedProperty(5, "fontColor", "#0000ff"))
        << QStringList{"general/fontColor=#0000ff"};
    // seeLink is a group of the product defaults but not of the cart, and shadowColor is in
    // neither, so every value stays at its default.
    QTest::newRow("unknown group and property are dropped")
        << storedGroup("seeLink", storedProperty(5, "fontColor", "#111111"))
               + storedGroup("general", storedProperty(5, "shadowColor", "#111111"))
        << QStringList();
    // The text is converted by the stored type 1 and not as a colour. The property then holds 12
    // while its own type is still that of the default.
    QTest::newRow("stored type differs: value only")
        << storedGroup("general", storedProperty(1, "fontColor", "12"))
        << QStringList{"general/fontColor=12"};
    QTest::newRow("nothing stored") << QString() << QStringList();
}

void tst_PSExposablePropertyGroupList::listMergesStoredValues()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, changed);

    // Kept as the reference while the copy below is read into, which works only because changing a
    // list leaves its copies alone.
    const GroupList defaults = GroupList::cartDefaults();
    GroupList list = defaults;
    readInto(list, stored);
    // Groups, properties, their order and types stay those of the defaults.
    QCOMPARE(namesOf(list), namesOf(defaults));
    QStringList actual;
    for (int g = 0; g < list.count(); ++g) {
        const Group group = list.value(g);
        const Group defaultGroup = defaults.value(g);
        QCOMPARE(namesOf(group), namesOf(defaultGroup));
        for (int p = 0; p < group.count(); ++p) {
            const Property property = group.value(p);
            QCOMPARE(property.type(), defaultGroup.value(p).type());
            // Reports differences only, so a stored value equal to the default would leave no
            // trace in the result.
            if (property.value() != defaultGroup.value(p).value()) {
                const QVariant value = property.value();
                // A merged value need not be a colour, as the row with a different stored type
                // shows. Such a value is listed by its text, so 12 appears as 12.
                actual << QStringLiteral("%1/%2=%3").arg(
                    group.name(), property.name(),
                    value.userType() == QMetaType::QColor ? value.value<QColor>().name()
                                                          : value.toString());
            }
        }
    }
    QCOMPARE(actual, changed);
    // Saving writes only the default vocabulary.
    const QString saved = list.toXmlString(QStringLiteral("l"), false);
    // These two checks carry weight for the row that stores both names; in the other rows neither
    // name occurs in the input.
    QVERIFY(!saved.contains(QStringLiteral("seeLink")));
    QVERIFY(!saved.contains(QStringLiteral("shadowColor")));
}

void tst_PSExposablePropertyGroupList::emptyListTakesTheStoredGroupsSorted()
{
    GroupList list;
    // The groups are stored in neither alphabetical nor default order, so the expected result can
    // only come from sorting by name.
    readInto(list, storedGroup("seeLink", QString()) + storedGroup("general", QString())
                       + storedGroup("buyButton", QString()));
    QCOMPARE(namesOf(list), (QStringList{"buyButton", "general", "seeLink"}));
}

void tst_PSExposablePropertyGroupList::prepareEditingHidesColourAlpha()
{
    GroupList list = GroupList::productDefaults();
    list.prepareProductEditing();
    QStringList withOption;
    QStringList without;
    for (int g = 0; g < list.count(); ++g) {
        const Group group = list.value(g);
        for (int p = 0; p < group.count(); ++p) {
            const Property property = group.value(p);
            // An option of false is not null, so a null test separates the properties that were
            // given an option from those that were not.
            if (property.editorOption().isNull()) {
                without << property.name();
            } else {
                QCOMPARE(property.editorOption(), QVariant(false));
                withOption << property.name();
            }
        }
    }
    // Listed in list order across all groups: five from general, then fontColor from seeLink, then
    // color and fontColor from buyButton. Together with the two images below, this accounts for
    // all ten product properties.
    QCOMPARE(withOption,
             (QStringList{"backgroundColor", "borderColor", "titleFontColor",
                          "descriptionFontColor", "priceFontColor", "fontColor", "color",
                          "fontColor"}));
    QCOMPARE(without, (QStringList{"arrowImage", "image"}));

    // The three methods share a signature, so one loop can call them through member pointers. All
    // are run on the cart defaults, since that list offers both a colour and an image to check.
    for (auto prepare : {&GroupList::prepareCartEditing, &GroupList::prepareAccountEditing,
                         &GroupList::prepareCurrencyEditing}) {
        GroupList cart = GroupList::cartDefaults();
        (cart.*prepare)();
        QCOMPARE(cart.value(0).value(QStringLiteral("fontColor")).editorOption(), QVariant(false));
        QVERIFY(cart.value(0).value(QStringLiteral("cartImage")).editorOption().isNull());
    }
}

// The test class is defined in this source file and not in a header, so its moc output has to be
// included after it.
QUILLORA_TEST_GUILESS_MAIN(tst_PSExposablePropertyGroupList)
#include "tst_psexposablepropertygrouplist.moc"
