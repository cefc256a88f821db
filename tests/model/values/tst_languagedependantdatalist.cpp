/*
 * Checks how a list of per-language variants behaves when it is searched, copied, compared,
 * changed by an operation and stored as XML, together with the holder that owns such a list and a
 * separate on/off language setting. Small variant classes carry one text each, so that two helpers
 * can turn a list into a string such as "fr:A,en:B" and back. Most list tests follow that path:
 * build the list from a string, act on it, then compare the string that comes out, which covers
 * order, duplicates and content at once. Tests about ownership compare variant pointers as well.
 * The string form leaves out class names, so tests that depend on the class check it separately.
 */
#include "core/values/languagedependantdata.h"
#include "model/values/languagedependantdataholder.h"
#include "model/values/languagedependantdatalist.h"
#include "core/values/multilanguagesupportsetting.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/resourcereferenceoperation.h"

#include "support/inlineregistration.h"
#include "support/testprogram.h"

#include <QtTest>

namespace {

// A variant with one text; it records the operations that reach it.
class NoteVariant : public LanguageDependantData
{
    QUILLORA_XML_CLASS
public:
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        // The base part goes first, which puts the language element before the text in the stored
        // form; storedForm() compares that order literally.
        LanguageDependantData::xmlSerialize(ctx);
        mapString(ctx, QStringLiteral("text"), &text);
    }
    bool isEmpty() const override { return text.isEmpty(); }
    // Returns 0 for equal and 1 for anything else, so the result gives no ordering. A null pointer
    // or a variant of an unrelated class fails the cast and counts as different. The language is
    // not looked at here.
    int compare(const LanguageDependantData *other) const override
    {
        auto *note = dynamic_cast<const NoteVariant *>(other);
        return note && note->text == text ? 0 : 1;
    }
    void applyOperation(ResourceReferenceOperation *operation) override
    {
        // Only the type number is kept, not the pointer, so the record stays valid after the
        // operation is gone.
        operationsSeen.append(operation->type());
    }

    QString text;
    QList<int> operationsSeen;
};
QUILLORA_REGISTER_XML_CLASS(NoteVariant);

// Has the same content as its base and differs in its registered class name. Being derived from
// NoteVariant, it still passes the cast in note(), so its text can be read in the same way.
class OtherVariant : public NoteVariant
{
    QUILLORA_XML_CLASS
};
QUILLORA_REGISTER_XML_CLASS(OtherVariant);

// A variant whose class nobody registered: it cannot be cloned.
class UnregisteredVariant : public NoteVariant
{
public:
    // Without this override the object would report the name of its registered base class, and the
    // tests for variants that cannot be copied would lose their subject.
    QString className() const override { return QStringLiteral("UnregisteredVariant"); }
};

class NoteHolder : public LanguageDependantDataHolder
{
public:
    // The holder's languageData() takes no class name from its caller; this is the name used when
    // it has to create a variant.
    const char *languageDataClassName() const override { return "NoteVariant"; }
};

// Gives null for a variant of another class. Most callers dereference the result at once, so use
// it only on lists built from NoteVariant and its subclasses.
NoteVariant *note(LanguageDependantData *variant)
{
    return dynamic_cast<NoteVariant *>(variant);
}

// The caller receives sole ownership and passes it on to the list through append().
std::unique_ptr<LanguageDependantData> makeNote(const QString &code, const QString &text)
{
    auto variant = std::make_unique<NoteVariant>();
    variant->setLanguage(code);
    variant->text = text;
    return variant;
}

// "fr:A,en:B" builds two variants; "fr:A,en:B" is also how a list is described.
void fill(LanguageDependantDataList &list, const QString &description)
{
    // Filling replaces the content, so a list can be refilled within one test.
    list.clear();
    // Skipping empty parts makes an empty description yield an empty list instead of one variant
    // with neither code nor text.
    const QStringList entries = description.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The code is what stands before the first colon and the text is the whole remainder: "en:"
    // gives an empty text, and a text may contain colons but no comma.
    for (const QString &entry : entries)
        list.append(makeNote(entry.section(QLatin1Char(':'), 0, 0), entry.section(QLatin1Char(':'), 1)));
}

// Keeps list order and duplicates, so a comparison with the expected string also checks both. A
// null and an empty language look the same here.
QString describe(const LanguageDependantDataList &list)
{
    QStringList entries;
    for (LanguageDependantData *variant : list.items())
        entries << variant->language() + QLatin1Char(':') + note(variant)->text;
    return entries.join(QLatin1Char(','));
}

} // namespace

// Qt Test runs the private slots as tests. A slot named like another plus "_data" fills the table
// for it, and the test then runs once per row, so the two names must stay in step. QFETCH finds a
// column by its name and type, which must match too.
class tst_LanguageDependantDataList : public QObject
{
    Q_OBJECT

private slots:
    void hasLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("matches");

        QTest::newRow("same") << QStringLiteral("fr") << QStringLiteral("fr") << true;
        QTest::newRow("case differs") << QStringLiteral("fr") << QStringLiteral("FR") << false;
        // The stored code is a null string and the one asked for is empty but not null; the two
        // must match.
        QTest::newRow("empty asks for no code") << QString() << QStringLiteral("") << true;
        QTest::newRow("empty against a code") << QStringLiteral("fr") << QString() << false;
        QTest::newRow("code against none") << QString() << QStringLiteral("fr") << false;
    }

    void hasLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QString, code);
        QFETCH(bool, matches);
        NoteVariant variant;
        variant.setLanguage(stored);
        QCOMPARE(variant.hasLanguage(code), matches);
    }

    void emptyCodeIsStoredAsNull()
    {
        NoteVariant variant;
        variant.setLanguage(QStringLiteral(""));
        // isNull() is needed because a QString comparison treats null and empty as equal and would
        // not show the conversion.
        QVERIFY(variant.language().isNull());
    }

    void findOrCreate()
    {
        LanguageDependantDataList list;
        fill(list, QStringLiteral("fr:A,en:B,fr:C"));

        // The first match wins, whatever the class asked for.
        QCOMPARE(note(list.languageData(QStringLiteral("fr"), true, "OtherVariant"))->text, QStringLiteral("A"));
        // The existing variant was returned although creation was allowed and another class was
        // named, so nothing was added.
        QCOMPARE(list.count(), 3);
        QVERIFY(!list.languageData(QStringLiteral("de"), false, "NoteVariant"));
        QCOMPARE(list.count(), 3);

        // The list has no "de" yet, so this call creates one, of the class named here, and appends
        // it at the end.
        LanguageDependantData *created = list.languageData(QStringLiteral("de"), true, "OtherVariant");
        QVERIFY(created);
        QCOMPARE(created->className(), QStringLiteral("OtherVariant"));
        QCOMPARE(created->language(), QStringLiteral("de"));
        QCOMPARE(list.items().last(), created);
        QCOMPARE(list.find(QStringLiteral("de")), created);

        // A class name that cannot be created gives null and leaves the list alone: the count
        // stays at 4, the three original variants plus "de".
        QVERIFY(!list.languageData(QStringLiteral("it"), true, "NoSuchVariant"));
        QCOMPARE(list.count(), 4);

        // Must come before the call that logs. The text has to match exactly, and the test fails
        // if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, "technical problem (LanguageDependantDataList)");
        QVERIFY(!list.languageData(QStringLiteral("it"), true, nullptr));
        QCOMPARE(list.count(), 4);
    }

    void holderCreatesItsClass()
    {
        NoteHolder holder;
        LanguageDependantData *created = holder.languageData(QStringLiteral("en"), true);
        QVERIFY(created);
        QCOMPARE(created->className(), QStringLiteral("NoteVariant"));
        QCOMPARE(holder.findLanguageData(QStringLiteral("en")), created);
        QVERIFY(!holder.findLanguageData(QStringLiteral("fr")));
    }

    void assignmentCopiesDeeply()
    {
        LanguageDependantDataList original;
        fill(original, QStringLiteral("fr:A,en:B"));
        LanguageDependantDataList copy;
        // The target starts with content of its own, so the assignment has to drop "de:X" as well
        // as copy.
        fill(copy, QStringLiteral("de:X"));

        copy = original;
        QCOMPARE(describe(copy), QStringLiteral("fr:A,en:B"));
        for (int i = 0; i < copy.count(); ++i)
            QVERIFY(copy.items().at(i) != original.items().at(i));
        // Changing the copy must leave the original untouched, which shows that the variants are
        // not shared.
        note(copy.find(QStringLiteral("fr")))->text = QStringLiteral("changed");
        QCOMPARE(describe(original), QStringLiteral("fr:A,en:B"));

        const LanguageDependantDataList constructed(original);
        QCOMPARE(describe(constructed), QStringLiteral("fr:A,en:B"));
        QVERIFY(constructed.items().first() != original.items().first());

        // Self-assignment must keep the very same objects. A list that cleared itself before
        // copying from its source would have nothing left to copy.
        LanguageDependantData *first = original.items().first();
        LanguageDependantDataList &self = original;
        original = self;
        QCOMPARE(original.items().first(), first);
        QCOMPARE(describe(original), QStringLiteral("fr:A,en:B"));

        NoteHolder holder;
        holder.setList(original);
        QCOMPARE(describe(holder.list()), QStringLiteral("fr:A,en:B"));
        QVERIFY(holder.list().items().first() != first);
    }

    void unregisteredVariantsAreNotCopied()
    {
        LanguageDependantDataList list;
        fill(list, QStringLiteral("fr:A"));
        auto stray = std::make_unique<UnregisteredVariant>();
        stray->setLanguage(QStringLiteral("en"));
        stray->text = QStringLiteral("B");
        list.append(std::move(stray));

        // The copy succeeds but leaves out the variant that cannot be cloned, so "en:B" is missing
        // and the copy is shorter than its source.
        const LanguageDependantDataList copy(list);
        QCOMPARE(describe(copy), QStringLiteral("fr:A"));

        fill(list, QStringLiteral("fr:A,de:C"));
        // The earlier pointer was moved into the list and is null by now, so a new object is
        // needed.
        stray = std::make_unique<UnregisteredVariant>();
        stray->setLanguage(QStringLiteral("en"));
        list.append(std::move(stray));
        ResourceReferenceOperation operation;
        operation.initCopyLanguageData(QStringLiteral("en"), QStringLiteral("de"));
        list.applyOperation(&operation);
        // The source "en" is found but cannot be cloned. The target "de" is removed all the same
        // and nothing takes its place. The text after "en:" is empty because this second stray was
        // never given one.
        QCOMPARE(describe(list), QStringLiteral("fr:A,en:"));
    }

    void copyLanguage_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("after");

        // The old "en:B" is removed and a copy of "fr:A" with the code "en" is appended, so the
        // target ends up last instead of keeping its place.
        QTest::newRow("over an existing variant")
            << QStringLiteral("fr:A,en:B,de:C") << QStringLiteral("fr") << QStringLiteral("en") << QStringLiteral("fr:A,de:C,en:A");
        QTest::newRow("target moves to the end")
            << QStringLiteral("fr:A,en:B,de:C") << QStringLiteral("de") << QStringLiteral("fr") << QStringLiteral("en:B,de:C,fr:C");
        QTest::newRow("new target")
            << QStringLiteral("fr:A") << QStringLiteral("fr") << QStringLiteral("it") << QStringLiteral("fr:A,it:A");
        // Source and target are the same variant here. The text A survives, so the source has to
        // be read before the target is removed.
        QTest::newRow("same language")
            << QStringLiteral("fr:A,en:B") << QStringLiteral("fr") << QStringLiteral("fr") << QStringLiteral("en:B,fr:A");
        QTest::newRow("missing source removes the target")
            << QStringLiteral("fr:A,en:B") << QStringLiteral("it") << QStringLiteral("en") << QStringLiteral("fr:A");
        // The text comes from the first "fr" and only the first "en" is removed, so "en:Y" stays
        // and stands before the new "en:A".
        QTest::newRow("duplicates: only the first of each")
            << QStringLiteral("fr:A,en:B,fr:X,en:Y") << QStringLiteral("fr") << QStringLiteral("en") << QStringLiteral("fr:A,fr:X,en:Y,en:A");
    }

    void copyLanguage()
    {
        QFETCH(QString, before);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, after);

        LanguageDependantDataList list;
        fill(list, before);
        ResourceReferenceOperation operation;
        operation.initCopyLanguageData(from, to);
        list.applyOperation(&operation);
        QCOMPARE(describe(list), after);
        // The list carries out the copy itself and does not hand this operation on to its
        // variants.
        for (LanguageDependantData *variant : list.items())
            QVERIFY(note(variant)->operationsSeen.isEmpty());
    }

    void operationsReachVariants_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reached"); // one digit per variant of "fr,en,fr"

        // Search indexing respects the operation's language: in "fr,en,fr" both "fr" variants are
        // reached, duplicates included, which gives "101". An empty language lifts the filter.
        QTest::newRow("search indexing, one language") << int(ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE) << QStringLiteral("fr") << QStringLiteral("101");
        QTest::newRow("search indexing, all") << int(ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE) << QString() << QStringLiteral("111");
        QTest::newRow("other kinds reach all") << int(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF) << QStringLiteral("fr") << QStringLiteral("111");
    }

    void operationsReachVariants()
    {
        QFETCH(int, type);
        QFETCH(QString, language);
        QFETCH(QString, reached);

        LanguageDependantDataList list;
        fill(list, QStringLiteral("fr:A,en:B,fr:C"));
        ResourceReferenceOperation operation(type);
        operation.language = language;
        list.applyOperation(&operation);

        QString seen;
        // Comparing with a one-element list demands exactly one delivery, so a variant reached
        // twice would show as 0.
        for (LanguageDependantData *variant : list.items())
            seen += note(variant)->operationsSeen == QList<int>{type} ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(seen, reached);
    }

    void differs_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("differ");

        QTest::newRow("same, other order") << QStringLiteral("fr:A,en:B") << QStringLiteral("en:B,fr:A") << false;
        QTest::newRow("both empty") << QString() << QString() << false;
        // The one variant on the left has an equal on the right, so only the count tells these two
        // apart.
        QTest::newRow("other count") << QStringLiteral("fr:A") << QStringLiteral("fr:A,en:B") << true;
        QTest::newRow("other text") << QStringLiteral("fr:A,en:B") << QStringLiteral("fr:A,en:C") << true;
        QTest::newRow("other language") << QStringLiteral("fr:A,en:B") << QStringLiteral("fr:A,de:B") << true;
        // Both sides hold two variants, and looking up "fr" on the right yields "fr:A" both times,
        // so "fr:Y" goes unnoticed.
        QTest::newRow("duplicate: only the first is looked up") << QStringLiteral("fr:A,fr:A") << QStringLiteral("fr:A,fr:Y") << false;
    }

    void differs()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, differ);

        NoteHolder a;
        NoteHolder b;
        fill(a.list(), left);
        fill(b.list(), right);
        QCOMPARE(a.differs(b), differ);
    }

    void storedForm()
    {
        NoteHolder holder;
        // The ampersand checks escaping, and the empty text checks that a variant without content
        // is still written, with an empty value.
        fill(holder.list(), QStringLiteral("fr:A & B,en:"));
        const QString xml = holder.toXmlString(QStringLiteral("dump"), false);
        QCOMPARE(xml, QStringLiteral("<dump>\n"
                                     "  <lang_dependant_data>\n"
                                     "    <OBJECT type=\"NoteVariant\">\n"
                                     "      <lang val=\"fr\"/>\n"
                                     "      <text val=\"A &amp; B\"/>\n"
                                     "    </OBJECT>\n"
                                     "    <OBJECT type=\"NoteVariant\">\n"
                                     "      <lang val=\"en\"/>\n"
                                     "      <text val=\"\"/>\n"
                                     "    </OBJECT>\n"
                                     "  </lang_dependant_data>\n"
                                     "</dump>\n"));

        NoteHolder read;
        // Reading must replace what the holder had; "de:old" would show up in the description if
        // variants were merely added.
        fill(read.list(), QStringLiteral("de:old"));
        QVERIFY(read.fromXmlString(xml, QStringLiteral("dump")));
        QCOMPARE(describe(read.list()), QStringLiteral("fr:A & B,en:"));
        QVERIFY(!read.differs(holder));
    }

    void readsOnlyVariants()
    {
        // Each call accounts for one message, and reading the unknown class logs two. Both must be
        // announced before the read.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("NoSuchVariant"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("NoSuchVariant"));
        NoteHolder holder;
        QVERIFY(holder.fromXmlString(QStringLiteral("<dump><lang_dependant_data>"
                                                    "<OBJECT type=\"OtherVariant\"><lang val=\"en\"/><text val=\"1\"/></OBJECT>"
                                                    "<OBJECT type=\"NoSuchVariant\"><lang val=\"fr\"/></OBJECT>"
                                                    "<OBJECT type=\"NoteVariant\"><lang val=\"de\"/><text val=\"2\"/></OBJECT>"
                                                    "</lang_dependant_data></dump>"),
                                     QStringLiteral("dump")));
        // The unknown entry is skipped without failing the read, and the entry after it is still
        // loaded.
        QCOMPARE(describe(holder.list()), QStringLiteral("en:1,de:2"));
        // The class comes from the type attribute, not from the class name the holder uses for new
        // variants.
        QCOMPARE(holder.list().items().first()->className(), QStringLiteral("OtherVariant"));
    }

    void emptyAndMissingLists_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("empty element") << QStringLiteral("<dump><lang_dependant_data/></dump>");
        QTest::newRow("missing element") << QStringLiteral("<dump/>");
    }

    void emptyAndMissingLists()
    {
        QFETCH(QString, xml);
        NoteHolder holder;
        // The old content must disappear even when the XML has no list element at all.
        fill(holder.list(), QStringLiteral("fr:A"));
        QVERIFY(holder.fromXmlString(xml, QStringLiteral("dump")));
        QCOMPARE(holder.list().count(), 0);
        // An empty list still writes its element, so the output is the same for both rows.
        QCOMPARE(holder.toXmlString(QStringLiteral("dump"), false),
                 QStringLiteral("<dump>\n  <lang_dependant_data>\n  </lang_dependant_data>\n</dump>\n"));
    }

    void multilanguageSwitch_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("true") << QStringLiteral("true") << true;
        QTest::newRow("one") << QStringLiteral("1") << true;
        QTest::newRow("false") << QStringLiteral("false") << false;
        QTest::newRow("other text") << QStringLiteral("yes") << false;
    }

    void multilanguageSwitch()
    {
        QFETCH(QString, value);
        QFETCH(bool, enabled);
        MultilanguageSupportSetting setting;
        // Starting from the opposite value proves that the read sets the switch in both
        // directions.
        setting.setEnabled(!enabled);
        QVERIFY(setting.fromXmlString(QStringLiteral("<dump><multilanguage_support val=\"%1\"/></dump>").arg(value),
                                      QStringLiteral("dump")));
        QCOMPARE(setting.isEnabled(), enabled);
        // Writing normalises the value: "1" comes back as "true" and "yes" as "false".
        QCOMPARE(setting.toXmlString(QStringLiteral("dump"), false),
                 QStringLiteral("<dump>\n  <multilanguage_support val=\"%1\"/>\n</dump>\n")
                     .arg(enabled ? QStringLiteral("true") : QStringLiteral("false")));
        QVERIFY(!MultilanguageSupportSetting().isEnabled());
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_LanguageDependantDataList)
#include "tst_languagedependantdatalist.moc"
