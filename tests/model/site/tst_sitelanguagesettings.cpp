/*
 * Checks how SiteLanguageSettings keeps its multilanguage flag and its list of language codes, in
 * memory and in XML. A small fixture embeds the settings in a parent record, so that the nested
 * element can be written and read as part of a larger document. The setter and the reader follow
 * different rules for duplicates, and separate data tables hold each of them in place.
 */
#include "model/site/sitelanguagesettings.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// The site record stores the settings under "multilanguage".
class LanguageSiteFixture : public XmlMapping
{
public:
    // One mapping serves both directions: toXmlString and fromXmlString on the fixture both go
    // through it, so the element name cannot differ between writing and reading.
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapObject(ctx, QStringLiteral("multilanguage"), &languages);
    }

    SiteLanguageSettings languages;
};

} // namespace

// The slots are data-driven where several lists have to be told apart; storedForm and
// copyKeepsBoth each use a single fixed case.
class tst_SiteLanguageSettings : public QObject
{
    Q_OBJECT

private slots:
    void mainLanguage_data()
    {
        QTest::addColumn<bool>("multilanguage");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("mainLanguage");

        QTest::newRow("new record") << false << QStringList() << QString();
        // The main language is the first code, but only while the flag is on. With {"fr", "en"}
        // and the flag off the result is empty, and with the flag on it is "fr".
        QTest::newRow("not multilingual") << false << QStringList{"fr", "en"} << QString();
        QTest::newRow("multilingual") << true << QStringList{"fr", "en"} << QStringLiteral("fr");
        QTest::newRow("multilingual, no language") << true << QStringList() << QString();
    }

    void mainLanguage()
    {
        QFETCH(bool, multilanguage);
        QFETCH(QStringList, codes);
        QFETCH(QString, mainLanguage);

        SiteLanguageSettings settings;
        QVERIFY(!settings.isMultilanguage());
        settings.setMultilanguage(multilanguage);
        settings.setLanguages(codes);
        QCOMPARE(settings.mainLanguage(), mainLanguage);
        // The codes are kept even when the flag is off, so switching the flag does not lose the
        // list.
        QCOMPARE(settings.languageCodes(), codes);
    }

    void setLanguages_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("kept");

        // Empty codes are dropped and the first occurrence of a duplicate stays: fr, en, fr, ""
        // becomes fr, en. Order matters because the first code is the main language.
        QTest::newRow("duplicates and empty") << QStringList{"fr", "en", "fr", ""} << QStringList{"fr", "en"};
        QTest::newRow("order kept") << QStringList{"en", "", "de", "fr"} << QStringList{"en", "de", "fr"};
        // Codes are compared exactly, so "fr" and "FR" count as two languages.
        QTest::newRow("case matters") << QStringList{"fr", "FR"} << QStringList{"fr", "FR"};
        QTest::newRow("nothing") << QStringList() << QStringList();
    }

    void setLanguages()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, kept);
        SiteLanguageSettings settings;
        // The earlier "it" must be gone afterwards, which shows that the call replaces the list
        // instead of adding to it; the "nothing" row shows that an empty list clears it.
        settings.setLanguages({"it"});
        settings.setLanguages(given);
        QCOMPARE(settings.languageCodes(), kept);
    }

    void storedForm()
    {
        LanguageSiteFixture site;
        site.languages.setMultilanguage(true);
        site.languages.setLanguages({"fr", "en"});
        const QString xml = site.toXmlString(QStringLiteral("web_project"), false);
        // The whole text is compared, so indentation, element order and the OBJECT name of the
        // entries are all fixed by this test.
        QCOMPARE(xml, QStringLiteral("<web_project>\n"
                                     "  <multilanguage>\n"
                                     "    <support_multilanguage val=\"true\"/>\n"
                                     "    <languages>\n"
                                     "      <OBJECT val=\"fr\"/>\n"
                                     "      <OBJECT val=\"en\"/>\n"
                                     "    </languages>\n"
                                     "  </multilanguage>\n"
                                     "</web_project>\n"));

        LanguageSiteFixture read;
        QVERIFY(read.fromXmlString(xml, QStringLiteral("web_project")));
        QVERIFY(read.languages.isMultilanguage());
        QCOMPARE(read.languages.languageCodes(), (QStringList{"fr", "en"}));
    }

    void read_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("multilanguage");
        QTest::addColumn<QStringList>("codes");

        QTest::newRow("empty codes dropped")
            << QStringLiteral("<support_multilanguage val=\"1\"/><languages><OBJECT val=\"fr\"/><OBJECT val=\"\"/><OBJECT val=\"en\"/></languages>")
            << true << QStringList{"fr", "en"};
        // Reading does not remove duplicates, unlike setLanguages: fr, fr stays as two entries.
        // Only the empty codes are dropped on both paths.
        QTest::newRow("duplicates as stored")
            << QStringLiteral("<support_multilanguage val=\"false\"/><languages><OBJECT val=\"fr\"/><OBJECT val=\"fr\"/></languages>")
            << false << QStringList{"fr", "fr"};
        // Entries are taken by position and their "val", not by tag name. The missing flag element
        // leaves the flag at false.
        QTest::newRow("children of any name")
            << QStringLiteral("<languages><item val=\"de\"/><OBJECT val=\"nl\"/></languages>")
            << false << QStringList{"de", "nl"};
    }

    void read()
    {
        QFETCH(QString, content);
        QFETCH(bool, multilanguage);
        QFETCH(QStringList, codes);

        LanguageSiteFixture site;
        QVERIFY(site.fromXmlString(QStringLiteral("<web_project><multilanguage>") + content
                                       + QStringLiteral("</multilanguage></web_project>"),
                                   QStringLiteral("web_project")));
        QCOMPARE(site.languages.isMultilanguage(), multilanguage);
        QCOMPARE(site.languages.languageCodes(), codes);
    }

    void copyKeepsBoth()
    {
        SiteLanguageSettings settings;
        settings.setMultilanguage(true);
        settings.setLanguages({"fr", "en"});
        SiteLanguageSettings copy(settings);
        // The source gets a new list after the copy was made, so a shared list would show "de" in
        // the copy.
        settings.setLanguages({"de"});
        QVERIFY(copy.isMultilanguage());
        QCOMPARE(copy.languageCodes(), (QStringList{"fr", "en"}));
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_SiteLanguageSettings)
#include "tst_sitelanguagesettings.moc"
