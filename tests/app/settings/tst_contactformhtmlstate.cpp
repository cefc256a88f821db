/*
 * Checks how a contact form's language record becomes the texts of its HTML, and that the record
 * survives being written to XML and read again. A ContactFormHtmlState is built from an element id
 * and a pointer to the record, and its public members are compared with the expected escaped
 * texts. No widgets are needed.
 */
#include "app/settings/contactformhtmlstate.h"
#include "components/forms/trelmlanguagedatacontactform.h"

#include "support/testprogram.h"

#include <QtTest>

class TestContactFormHtmlState : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void withoutLanguageRecord();
    void recordIsReadBack();
};

void TestContactFormHtmlState::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    // The outer blanks go and the markup character turns into its decimal reference, so \" a<b \"
    // gives \"a&#60;b\".
    QTest::newRow("blanks around, markup inside") << " a<b " << "a&#60;b";
    QTest::newRow("inner blanks kept") << "  a < b  " << "a &#60; b";
    // Only blanks are cut from the ends: QString::trimmed() would drop this line break as well,
    // while here it has to arrive as &#10;.
    QTest::newRow("trailing line break kept") << "x\n" << "x&#10;";
    QTest::newRow("quote and ampersand") << "\"A&B\"" << "&#34;A&#38;B&#34;";
    QTest::newRow("only blanks") << "   " << "";
}

void TestContactFormHtmlState::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, html);

    TrelmLanguageDataContactForm language;
    language.setLabels({text, QStringLiteral("Name")});
    // Set in place: the setters would drop the line breaks.
    language.defaultValList() = QStringList{QStringLiteral("d"), text};
    language.valList() = QStringList{text};
    const ContactFormHtmlState state(QStringLiteral("zu-id-7"), &language);
    QCOMPARE(state.labels, (QStringList{html, QStringLiteral("Name")}));
    QCOMPARE(state.defaultValues, (QStringList{QStringLiteral("d"), html}));
    QCOMPARE(state.values, QStringList{html});
    QCOMPARE(state.elementId, QStringLiteral("zu-id-7"));
    // Only the id and the record were passed, so the index and the class keep the values they have
    // when nothing is given.
    QCOMPARE(state.fieldIndex, -1);
    QCOMPARE(state.cssClass, QString());
    // The record itself is left as it was.
    QCOMPARE(language.labels().first(), text);
}

void TestContactFormHtmlState::withoutLanguageRecord()
{
    // A null record is allowed and gives empty lists.
    const ContactFormHtmlState state(QString(), nullptr);
    QVERIFY(state.labels.isEmpty());
    QVERIFY(state.defaultValues.isEmpty());
    QVERIFY(state.values.isEmpty());
    QCOMPARE(state.elementId, QString());
    QCOMPARE(state.fieldIndex, -1);
    QCOMPARE(state.cssClass, QString());
}

void TestContactFormHtmlState::recordIsReadBack()
{
    TrelmLanguageDataContactForm language;
    language.lang = QStringLiteral("fr");
    language.setLabels({QStringLiteral("Nom"), QStringLiteral("E-mail")});
    // The setter drops line breaks, so the result is compared below with what the record holds and
    // not with this literal.
    language.setDefaultVals({QStringLiteral("a\nb")});
    language.setVals({QStringLiteral("<v>")});
    const QString xml = language.toXmlString(QStringLiteral("record"), false);
    TrelmLanguageDataContactForm read;
    // The tag name must be the one that toXmlString() was given.
    QVERIFY(read.fromXmlString(xml, QStringLiteral("record")));
    QCOMPARE(read.lang, QStringLiteral("fr"));
    QCOMPARE(read.labels(), language.labels());
    QCOMPARE(read.defaultVals(), language.defaultVals());
    QCOMPARE(read.vals(), language.vals());
}

QUILLORA_TEST_GUILESS_MAIN(TestContactFormHtmlState)
#include "tst_contactformhtmlstate.moc"
