/*
 * Checks how lists of mapped records are written to XML and read back, for XmlMappingVector and
 * for LanguageCodeList and TypedPropertyList. Small holder classes put such a list under a named
 * child element, since a list is written as part of its owner's text. A test fills a holder,
 * compares the whole text it writes, then reads text into a second holder and compares names,
 * flags or the text written again. Several target holders start with a stale item, so a reader
 * that added to the list instead of replacing it would fail. The last test runs one template over
 * five record types.
 */
#include "core/serialization/languagecodelist.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/legacy/contactformfieldrecord.h"
#include "model/legacy/flashvarentry.h"
#include "model/resources/typedproperty.h"
#include "model/resources/typedpropertylist.h"
#include "model/publication/emailvariable.h"
#include "model/publication/hostcustomfield.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// A record with a list of its own kind, like the entries of a menu.
class Entry : public XmlMapping
{
public:
    // Builds an entry from the member initialisers below. The row "empty item gets the defaults"
    // expects exactly these values for an item with no children.
    Entry() = default;
    Entry(const QString &name, bool flag) : name(name), flag(flag) {}

    // Names the members for writing and reading alike. The order of the calls is the order of the
    // elements in the written text, so moving a line breaks the comparison in writtenForm.
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("name"), &name);
        mapBool(ctx, QStringLiteral("flag"), &flag);
        mapObject(ctx, QStringLiteral("childs"), &childs);
    }

    // Not an empty string on purpose of the rows: a name that was left alone reads "unnamed",
    // while one that was read as empty would differ from it.
    QString name = QStringLiteral("unnamed");
    bool flag = true;
    // Declared while Entry is still an incomplete type, so XmlMappingVector has to be usable as a
    // member before the size of its element is known. Holding elements by value in the vector's
    // own body would stop this line from compiling.
    XmlMappingVector<Entry> childs;
};

// Puts a plain member behind the list, so the written text also shows that output goes on at the
// right depth once the list is closed.
class EntryHolder : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapObject(ctx, QStringLiteral("items"), &items);
        mapInt(ctx, QStringLiteral("after"), &after);
    }

    XmlMappingVector<Entry> items;
    // Appears as val="7" in the expected texts of writtenForm_data; the two must change together.
    int after = 7;
};

// Holds a list whose items are bare texts instead of records with members.
class LanguagesHolder : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapObject(ctx, QStringLiteral("languages"), &languages);
    }

    LanguageCodeList languages;
};

// Puts an ordinary member before the list, so both have to find their place under the same parent
// element.
class ConstraintsHolder : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("code"), &code);
        mapObject(ctx, QStringLiteral("constraints"), &constraints);
    }

    QString code;
    // An object that keeps its items in a member called properties. That inner member must add no
    // element of its own: the items are expected straight under "constraints".
    TypedPropertyList constraints;
};

// Wraps a list of any record type under the fixed element "list", which is the frame that
// holderXml builds. The two have to agree on that name.
template<class T>
class RecordHolder : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapObject(ctx, QStringLiteral("list"), &list);
    }

    XmlMappingVector<T> list;
};

// Puts the frame of a RecordHolder around ready-made items. The result is compared character by
// character, so the items must bring their own indentation, four blanks for OBJECT and six for its
// members, and end in a line feed. An empty string gives the text of an empty list.
QString holderXml(const QString &items)
{
    return QStringLiteral("<holder>\n  <list>\n") + items + QStringLiteral("  </list>\n</holder>\n");
}

// A default element writes defaultItem; a stored item with other values
// reads and writes back unchanged, and a copy of the list writes the same.
template<class T>
void checkRecordType(const QString &defaultItem, const QString &storedItem)
{
    RecordHolder<T> holder;
    holder.list.append(T());
    // A failed comparison leaves this helper but not its caller, so recordTypes goes on with the
    // next type and the failure stays recorded.
    QCOMPARE(holder.toXmlString(QStringLiteral("holder"), false), holderXml(defaultItem));

    RecordHolder<T> stored;
    // The default item comes second, so values left over from the stored item before it would show
    // up in the text compared below.
    QVERIFY(stored.fromXmlString(holderXml(storedItem + defaultItem), QStringLiteral("holder")));
    QCOMPARE(stored.list.count(), 2);
    RecordHolder<T> copy;
    // The text is taken from the copy, not from the list that was read, so one comparison covers
    // reading, assigning and writing.
    copy.list = stored.list;
    QCOMPARE(copy.toXmlString(QStringLiteral("holder"), false), holderXml(storedItem + defaultItem));
}

// Collects the names in list order, which makes a wrong order fail as well as a wrong item.
QStringList names(const XmlMappingVector<Entry> &list)
{
    QStringList result;
    for (const Entry &e : list)
        result << e.name;
    return result;
}

} // namespace

// Each test builds its own holders and shares nothing with the others, so the order of the slots
// does not matter here.
class tst_XmlMappingVector : public QObject
{
    Q_OBJECT

private slots:
    void writtenForm_data();
    void writtenForm();
    void readingRules_data();
    void readingRules();
    void nestedListsKeepTheirDepth();
    void textItems_data();
    void textItems();
    void copiesShareUntilChanged();
    void writingSharedStorageLeavesBothAlike();
    void propertiesUnderTheHoldersElement();
    void recordTypes();
};

void tst_XmlMappingVector::writtenForm_data()
{
    QTest::addColumn<QStringList>("itemNames");
    QTest::addColumn<QString>("xml");

    // An empty list still takes two lines and is not shortened to a single closed tag.
    QTest::newRow("empty list: opening and closing line only")
        << QStringList()
        << QStringLiteral("<holder>\n"
                          "  <items>\n"
                          "  </items>\n"
                          "  <after val=\"7\"/>\n"
                          "</holder>\n");
    // The name a&b must come out as a&amp;b. Each item also carries its own empty "childs" list,
    // written by the same rule as the outer one.
    QTest::newRow("two items, no type attribute")
        << QStringList{QStringLiteral("a&b"), QStringLiteral("c")}
        << QStringLiteral("<holder>\n"
                          "  <items>\n"
                          "    <OBJECT>\n"
                          "      <name val=\"a&amp;b\"/>\n"
                          "      <flag val=\"true\"/>\n"
                          "      <childs>\n"
                          "      </childs>\n"
                          "    </OBJECT>\n"
                          "    <OBJECT>\n"
                          "      <name val=\"c\"/>\n"
                          "      <flag val=\"true\"/>\n"
                          "      <childs>\n"
                          "      </childs>\n"
                          "    </OBJECT>\n"
                          "  </items>\n"
                          "  <after val=\"7\"/>\n"
                          "</holder>\n");
}

// Goes both ways with one text: the list is written and compared, then the same text is read into
// another holder and written again.
void tst_XmlMappingVector::writtenForm()
{
    QFETCH(QStringList, itemNames);
    QFETCH(QString, xml);

    EntryHolder holder;
    for (const QString &name : itemNames)
        holder.items.append(Entry(name, true));
    QCOMPARE(holder.toXmlString(QStringLiteral("holder"), false), xml);

    EntryHolder back;
    // Has a name and a flag found in no row, so it is noticed if it survives the reading, above
    // all in the row with the empty list.
    back.items.append(Entry(QStringLiteral("stale"), false));
    QVERIFY(back.fromXmlString(xml, QStringLiteral("holder")));
    QCOMPARE(names(back.items), itemNames);
    // The comparison of names says nothing about flags, nested lists or the number after the list;
    // writing everything again covers them.
    QCOMPARE(back.toXmlString(QStringLiteral("holder"), false), xml);
}

// Rows hold only what stands between the holder's tags. They need no indentation, because this
// text is read and not compared.
void tst_XmlMappingVector::readingRules_data()
{
    QTest::addColumn<QString>("itemsXml");
    QTest::addColumn<QStringList>("expectedNames");
    QTest::addColumn<QList<bool>>("expectedFlags");

    // Without an "items" element there is nothing to read items from, yet the list must not keep
    // what it held before.
    QTest::newRow("list element missing: emptied") << QString() << QStringList() << QList<bool>();
    // Text, comment, character data and instruction are all child nodes of "items", but only the
    // two elements count. The first has no flag and so expects the default true, the second stores
    // false.
    QTest::newRow("comments and text between items are skipped")
        << QStringLiteral("<items><!-- note -->text<OBJECT><name val=\"x\"/></OBJECT>"
                          "more<![CDATA[raw]]><?pi data?><OBJECT><name val=\"y\"/>"
                          "<flag val=\"false\"/></OBJECT></items>")
        << QStringList{QStringLiteral("x"), QStringLiteral("y")} << QList<bool>{true, false};
    // The tag of an item is not looked at: ITEM and OBJECT both give an entry, in document order.
    QTest::newRow("items named otherwise still count")
        << QStringLiteral("<items><ITEM><name val=\"x\"/></ITEM><OBJECT><name val=\"y\"/></OBJECT></items>")
        << QStringList{QStringLiteral("x"), QStringLiteral("y")} << QList<bool>{true, true};
    QTest::newRow("empty item gets the defaults")
        << QStringLiteral("<items><OBJECT/></items>")
        << QStringList{QStringLiteral("unnamed")} << QList<bool>{true};
    // The unknown element stands before the known one, so skipping it must not end the reading of
    // the item.
    QTest::newRow("unknown members are ignored")
        << QStringLiteral("<items><OBJECT><colour val=\"red\"/><name val=\"z\"/></OBJECT></items>")
        << QStringList{QStringLiteral("z")} << QList<bool>{true};
}

void tst_XmlMappingVector::readingRules()
{
    QFETCH(QString, itemsXml);
    QFETCH(QStringList, expectedNames);
    QFETCH(QList<bool>, expectedFlags);

    EntryHolder holder;
    // Its flag is false, the opposite of the default, so a reused entry would show in the flags
    // even if its name had been replaced.
    holder.items.append(Entry(QStringLiteral("stale"), false));
    QVERIFY(holder.fromXmlString(QStringLiteral("<holder>") + itemsXml + QStringLiteral("</holder>"),
                                 QStringLiteral("holder")));
    QCOMPARE(names(holder.items), expectedNames);
    QList<bool> flags;
    for (const Entry &e : holder.items)
        flags << e.flag;
    QCOMPARE(flags, expectedFlags);
    // Checks the list's own count besides the number of items that the loops meet.
    QCOMPARE(holder.items.count(), expectedNames.size());
}

// Builds a tree of three generations and checks it after a round trip, first by the indentation in
// the text, then value by value.
void tst_XmlMappingVector::nestedListsKeepTheirDepth()
{
    EntryHolder holder;
    Entry top(QStringLiteral("top"), true);
    Entry middle(QStringLiteral("middle"), false);
    // The tree is filled from the leaves up, each entry being complete before it goes into its
    // parent. Later changes to middle or top would therefore not be expected in holder.
    middle.childs.append(Entry(QStringLiteral("leaf1"), true));
    middle.childs.append(Entry(QStringLiteral("leaf2"), false));
    top.childs.append(middle);
    holder.items.append(top);
    holder.items.append(Entry(QStringLiteral("second"), true));

    const QString xml = holder.toXmlString(QStringLiteral("holder"), true);
    // A leaf's name stands at depth seven, two blanks a level: items 2, OBJECT 4, childs 6, OBJECT
    // 8, childs 10, OBJECT 12, name 14. The line feeds on both sides make the search match the
    // whole line, not a deeper one.
    QVERIFY(xml.contains(QStringLiteral("\n              <name val=\"leaf1\"/>\n")));

    EntryHolder back;
    QVERIFY(back.fromXmlString(xml, QStringLiteral("holder")));
    QCOMPARE(names(back.items), (QStringList{QStringLiteral("top"), QStringLiteral("second")}));
    QCOMPARE(back.items.at(0).childs.count(), 1);
    const Entry &readMiddle = back.items.at(0).childs.at(0);
    QCOMPARE(readMiddle.name, QStringLiteral("middle"));
    QCOMPARE(readMiddle.flag, false);
    QCOMPARE(names(readMiddle.childs), (QStringList{QStringLiteral("leaf1"), QStringLiteral("leaf2")}));
    QCOMPARE(readMiddle.childs.at(1).flag, false);
    // The second entry follows a deep branch and must not pick up any of its children.
    QVERIFY(back.items.at(1).childs.isEmpty());
    // EntryHolder declares no comparison itself, so this uses an inherited or free one. It comes
    // last because the checks above tell more precisely where a difference lies.
    QVERIFY(back == holder);
}

void tst_XmlMappingVector::textItems_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("codes");

    // The text sits in the val attribute of the item itself, with no child elements. The code a&"b
    // needs both its ampersand and its quote escaped, or the attribute would end early.
    QTest::newRow("escaped")
        << QStringLiteral("<holder>\n"
                          "  <languages>\n"
                          "    <OBJECT val=\"fr\"/>\n"
                          "    <OBJECT val=\"a&amp;&quot;b\"/>\n"
                          "  </languages>\n"
                          "</holder>\n")
        << QStringList{QStringLiteral("fr"), QStringLiteral("a&\"b")};
    QTest::newRow("empty")
        << QStringLiteral("<holder>\n"
                          "  <languages>\n"
                          "  </languages>\n"
                          "</holder>\n")
        << QStringList();
}

// Compares the written form of the codes, then reads twice into the same holder. The second
// reading must drop the result of the first, just as the first drops the stale code.
void tst_XmlMappingVector::textItems()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, codes);

    LanguagesHolder holder;
    for (const QString &code : codes)
        holder.languages.append(code);
    QCOMPARE(holder.toXmlString(QStringLiteral("holder"), false), xml);

    LanguagesHolder back;
    back.languages.append(QStringLiteral("stale"));
    QVERIFY(back.fromXmlString(xml, QStringLiteral("holder")));
    QCOMPARE(QStringList(back.languages.toList()), codes);

    // An item without "val" is an empty text.
    QVERIFY(back.fromXmlString(QStringLiteral("<holder><languages><OBJECT/><X val=\"en\"/>"
                                              "</languages></holder>"),
                               QStringLiteral("holder")));
    // Two items are expected: the one without val must not be dropped, and the one tagged X counts
    // too. QString compares null and empty as equal, so either passes for the first.
    QCOMPARE(QStringList(back.languages.toList()), (QStringList{QString(), QStringLiteral("en")}));
}

// Copies must behave as separate values, whichever way they were made and changed: by constructor
// and append, or by assignment and index.
void tst_XmlMappingVector::copiesShareUntilChanged()
{
    XmlMappingVector<Entry> first;
    first.append(Entry(QStringLiteral("a"), true));
    XmlMappingVector<Entry> copy(first);
    copy.append(Entry(QStringLiteral("b"), true));
    QCOMPARE(names(first), QStringList{QStringLiteral("a")});
    QCOMPARE(names(copy), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    XmlMappingVector<Entry> assigned;
    assigned = copy;
    // Writes through the index operator, which hands out a changeable element. The list has to
    // part from copy before it does so, or copy would change its first name as well.
    assigned[0].name = QStringLiteral("changed");
    QCOMPARE(names(copy), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    XmlMappingVector<Entry> &self = assigned;
    // Assigns the list to itself by way of a reference. An assignment that let go of its own
    // storage before taking over the other's would lose both items here.
    assigned = self;
    QCOMPARE(names(assigned), (QStringList{QStringLiteral("changed"), QStringLiteral("b")}));
}

// Writing runs through the same non-const xmlSerialize as reading and hands out pointers to the
// members, so a list that is only being written could still disturb a copy of itself.
void tst_XmlMappingVector::writingSharedStorageLeavesBothAlike()
{
    EntryHolder holder;
    holder.items.append(Entry(QStringLiteral("a"), false));
    // Taken before the text is written, so it is a copy that exists while holder is being
    // serialised.
    const XmlMappingVector<Entry> shared = holder.items;
    const QString xml = holder.toXmlString(QStringLiteral("holder"), false);
    QCOMPARE(names(shared), QStringList{QStringLiteral("a")});
    QCOMPARE(names(holder.items), QStringList{QStringLiteral("a")});

    EntryHolder other;
    other.items = shared;
    // The text also holds the flag, which is false and not the default, so this compares more than
    // the names above.
    QCOMPARE(other.toXmlString(QStringLiteral("holder"), false), xml);
}

void tst_XmlMappingVector::propertiesUnderTheHoldersElement()
{
    // Stands for both directions: it is read first and must come out again letter for letter, so
    // its spacing has to be exactly the written form.
    const QString xml = QStringLiteral(
        "<provider>\n"
        "  <code val=\"acme\"/>\n"
        "  <constraints>\n"
        "    <OBJECT>\n"
        "      <name val=\"php\"/>\n"
        "      <type val=\"bool\"/>\n"
        "      <value val=\"true\"/>\n"
        "    </OBJECT>\n"
        "    <OBJECT>\n"
        "      <name val=\"since\"/>\n"
        "      <type val=\"date\"/>\n"
        "      <value val=\"2020-01-01\"/>\n"
        "    </OBJECT>\n"
        "    <OBJECT>\n"
        "      <name val=\"os\"/>\n"
        "      <type val=\"string\"/>\n"
        "      <value val=\"linux\"/>\n"
        "    </OBJECT>\n"
        "  </constraints>\n"
        "</provider>\n");

    ConstraintsHolder holder;
    QVERIFY(holder.fromXmlString(xml, QStringLiteral("provider")));
    QCOMPARE(holder.constraints.properties.count(), 3);
    QCOMPARE(holder.constraints.properties.at(1).name(), QStringLiteral("since"));
    // Type and value come back as the stored texts; the date is compared as a string and not
    // converted.
    QCOMPARE(holder.constraints.properties.at(1).type(), QStringLiteral("date"));
    QCOMPARE(holder.constraints.properties.at(2).value(), QStringLiteral("linux"));

    // Written back, the items stand directly inside "constraints".
    QCOMPARE(holder.toXmlString(QStringLiteral("provider"), false), xml);

    // Assigning the outer object must take its inner list along.
    ConstraintsHolder copy;
    copy.constraints = holder.constraints;
    QCOMPARE(copy.constraints.properties.count(), 3);
}

// Gives each record type the text of a default element and of one with other values. Members must
// be listed completely and in written order, so a member added to one of these classes needs a
// line in both of its texts.
void tst_XmlMappingVector::recordTypes()
{
    checkRecordType<TypedProperty>(
        QStringLiteral("    <OBJECT>\n      <name val=\"\"/>\n      <type val=\"\"/>\n"
                       "      <value val=\"\"/>\n    </OBJECT>\n"),
        QStringLiteral("    <OBJECT>\n      <name val=\"n\"/>\n      <type val=\"bool\"/>\n"
                       "      <value val=\"true\"/>\n    </OBJECT>\n"));
    checkRecordType<EmailVariable>(
        QStringLiteral("    <OBJECT>\n      <name val=\"\"/>\n      <value val=\"\"/>\n    </OBJECT>\n"),
        QStringLiteral("    <OBJECT>\n      <name val=\"From\"/>\n      <value val=\"[mail]\"/>\n"
                       "    </OBJECT>\n"));
    checkRecordType<HostCustomField>(
        QStringLiteral("    <OBJECT>\n      <name val=\"\"/>\n      <key val=\"\"/>\n"
                       "      <is_password val=\"false\"/>\n    </OBJECT>\n"),
        QStringLiteral("    <OBJECT>\n      <name val=\"Customer id\"/>\n      <key val=\"cid\"/>\n"
                       "      <is_password val=\"true\"/>\n    </OBJECT>\n"));
    checkRecordType<FlashVarEntry>(
        QStringLiteral("    <OBJECT>\n      <name val=\"\"/>\n      <value val=\"\"/>\n    </OBJECT>\n"),
        QStringLiteral("    <OBJECT>\n      <name val=\"autoplay\"/>\n      <value val=\"1\"/>\n"
                       "    </OBJECT>\n"));
    // The defaults here are not all zero or empty: 1, false, 512, 4 and -1. The stored item
    // differs in all five, so a member that is not read cannot pass by luck.
    checkRecordType<ContactFormFieldRecord>(
        QStringLiteral("    <OBJECT>\n      <type val=\"1\"/>\n      <is_mandatory val=\"false\"/>\n"
                       "      <max_char val=\"512\"/>\n      <align val=\"4\"/>\n"
                       "      <height val=\"-1\"/>\n    </OBJECT>\n"),
        QStringLiteral("    <OBJECT>\n      <type val=\"3\"/>\n      <is_mandatory val=\"true\"/>\n"
                       "      <max_char val=\"80\"/>\n      <align val=\"1\"/>\n"
                       "      <height val=\"40\"/>\n    </OBJECT>\n"));

    // Members missing from a stored item keep the element type's defaults.
    RecordHolder<ContactFormFieldRecord> sparse;
    // Stores max_char alone. The type must stay 1 and the height -1 as in a fresh element, instead
    // of falling to 0 because their elements are absent.
    QVERIFY(sparse.fromXmlString(QStringLiteral("<holder><list><OBJECT><max_char val=\"9\"/></OBJECT>"
                                                "</list></holder>"),
                                 QStringLiteral("holder")));
    QCOMPARE(sparse.list.at(0).maxChar(), 9);
    QCOMPARE(sparse.list.at(0).type(), 1);
    QCOMPARE(sparse.list.at(0).height(), -1);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// below it; without that line the class has no meta-object code to link.
QUILLORA_TEST_GUILESS_MAIN(tst_XmlMappingVector)
#include "tst_xmlmappingvector.moc"
