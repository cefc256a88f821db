#include "model/values/languagedependantdataholder.h"
#include "core/values/languagedependantdataproject.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// The site's general settings hold the site texts, one variant per language.
class SiteTextsHolder : public LanguageDependantDataHolder
{
public:
    const char *languageDataClassName() const override { return "LanguageDependantDataProject"; }
};

LanguageDependantDataProject *texts(LanguageDependantData *variant)
{
    return dynamic_cast<LanguageDependantDataProject *>(variant);
}

} // namespace

class tst_LanguageDependantDataProject : public QObject
{
    Q_OBJECT

private slots:
    void keywords_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("stored");

        QTest::newRow("mixed separators") << QStringLiteral("a ; b,c") << QStringLiteral("a, b, c");
        QTest::newRow("empty part dropped") << QStringLiteral("a;;b") << QStringLiteral("a, b");
        QTest::newRow("blank part kept empty") << QStringLiteral("a; ;b") << QStringLiteral("a, , b");
        QTest::newRow("inner spaces collapse") << QStringLiteral("red  shoes, blue") << QStringLiteral("red shoes, blue");
        QTest::newRow("line breaks") << QStringLiteral("\n red\tshoes ;\nblue \n") << QStringLiteral("red shoes, blue");
        QTest::newRow("only separators") << QStringLiteral(" ;, ;") << QString();
        QTest::newRow("only spaces") << QStringLiteral("   ") << QString();
        QTest::newRow("already normalised") << QStringLiteral("a, b") << QStringLiteral("a, b");
    }

    void keywords()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        LanguageDependantDataProject record;
        record.setKeywords(given);
        QCOMPARE(record.webKeywords(), stored);
    }

    void otherTextsStoredUnchanged()
    {
        LanguageDependantDataProject record;
        record.setTitle(QStringLiteral("  \nMy site "));
        record.setDescription(QStringLiteral("\tabout; this,  "));
        QCOMPARE(record.title(), QStringLiteral("  \nMy site "));
        QCOMPARE(record.description(), QStringLiteral("\tabout; this,  "));
        QVERIFY(!record.isEmpty());
    }

    void compare_data()
    {
        QTest::addColumn<QStringList>("left");  // language, title, description, keywords
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<int>("result");

        QTest::newRow("all empty, other languages") << QStringList{"fr", "", "", ""} << QStringList{"en", "", "", ""} << 0;
        QTest::newRow("same texts") << QStringList{"fr", "T", "D", "k"} << QStringList{"fr", "T", "D", "k"} << 0;
        QTest::newRow("title case") << QStringList{"fr", "T", "D", "k"} << QStringList{"fr", "t", "D", "k"} << 1;
        QTest::newRow("description") << QStringList{"fr", "T", "D", "k"} << QStringList{"fr", "T", "", "k"} << 1;
        QTest::newRow("keywords") << QStringList{"fr", "T", "D", "k"} << QStringList{"fr", "T", "D", "k, l"} << 1;
    }

    void compare()
    {
        QFETCH(QStringList, left);
        QFETCH(QStringList, right);
        QFETCH(int, result);

        LanguageDependantDataProject a;
        LanguageDependantDataProject b;
        a.setLanguage(left.at(0));
        a.setTitle(left.at(1));
        a.setDescription(left.at(2));
        a.setKeywords(left.at(3));
        b.setLanguage(right.at(0));
        b.setTitle(right.at(1));
        b.setDescription(right.at(2).isEmpty() ? QString() : right.at(2));
        b.setKeywords(right.at(3));
        QCOMPARE(a.compare(&b), result);
        QCOMPARE(b.compare(&a), result);
    }

    void storedForm()
    {
        SiteTextsHolder settings;
        auto *french = texts(settings.languageData(QStringLiteral("fr"), true));
        QVERIFY(french);
        french->setTitle(QStringLiteral("Caf\u00e9 \"Chez nous\""));
        french->setDescription(QStringLiteral("d"));
        french->setKeywords(QStringLiteral("a;b"));

        const QString xml = settings.toXmlString(QStringLiteral("general_settings"), false);
        QCOMPARE(xml, QStringLiteral("<general_settings>\n"
                                     "  <lang_dependant_data>\n"
                                     "    <OBJECT type=\"LanguageDependantDataProject\">\n"
                                     "      <lang val=\"fr\"/>\n"
                                     "      <title val=\"Caf\u00e9 &quot;Chez nous&quot;\"/>\n"
                                     "      <description val=\"d\"/>\n"
                                     "      <web_keywords val=\"a, b\"/>\n"
                                     "    </OBJECT>\n"
                                     "  </lang_dependant_data>\n"
                                     "</general_settings>\n"));

        SiteTextsHolder read;
        QVERIFY(read.fromXmlString(xml, QStringLiteral("general_settings")));
        QVERIFY(!read.differs(settings));
        auto *readFrench = texts(read.findLanguageData(QStringLiteral("fr")));
        QVERIFY(readFrench);
        QCOMPARE(readFrench->title(), french->title());
        QCOMPARE(readFrench->webKeywords(), QStringLiteral("a, b"));
    }

    void copies()
    {
        LanguageDependantDataProject record;
        record.setLanguage(QStringLiteral("de"));
        record.setTitle(QStringLiteral("Titel"));
        record.setDescription(QStringLiteral("Beschreibung"));
        record.setKeywords(QStringLiteral("x,y"));

        const std::unique_ptr<XmlMapping> copy = record.clone();
        auto *cloned = dynamic_cast<LanguageDependantDataProject *>(copy.get());
        QVERIFY(cloned);
        QCOMPARE(cloned->language(), QStringLiteral("de"));
        QCOMPARE(cloned->compare(&record), 0);
        QVERIFY(cloned->isEqual(record));

        // Copying over a record replaces every text, the language included.
        LanguageDependantDataProject other;
        other.setLanguage(QStringLiteral("fr"));
        other.setTitle(QStringLiteral("Titre"));
        other.copyFrom(&record);
        QVERIFY(other.isEqual(record));
        other.copyFrom(nullptr);
        QVERIFY(other.isEqual(record));
    }
};

QUILLORA_TEST_GUILESS_MAIN(tst_LanguageDependantDataProject)
#include "tst_languagedependantdataproject.moc"
