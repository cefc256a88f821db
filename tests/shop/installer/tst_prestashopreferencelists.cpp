/*
 * Checks the lists of countries, languages and time zones and the table that links countries to
 * zones. Some tests load the XML compiled into the program and compare it with an independent
 * count or known entries; others set the codes directly or write small files of their own, so that
 * rows and gaps are known exactly. Two rules run through them: a lookup ignores case but matches
 * whole codes only, and a load that fails keeps the earlier content.
 */
#include "core/language/languagesupport.h"
#include "shop/installer/prestashopcountrymodel.h"
#include "shop/installer/prestashopcountrytotimezone.h"
#include "shop/installer/prestashoplanguagemodel.h"
#include "shop/installer/prestashopresources.h"
#include "shop/installer/prestashoptimezonemodel.h"

#include "support/testprogram.h"

#include <QtTest>

namespace {

// How many elements of that name the compiled-in reference list holds.
int countElements(const QString &fileName, const QString &element)
{
    // Returns -1 when the resource cannot be opened or is malformed. No row count can equal that,
    // so a comparison with a model fails instead of passing on two empty lists.
    QFile file(QStringLiteral(":/prestashop/installer/data/xml/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader reader(&file);
    int count = 0;
    while (!reader.atEnd()) {
        // Only start elements count, because the reader reports an end element for self-closing
        // tags too.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            ++count;
    }
    // atEnd() also becomes true on a parse error, so a count cut short has to be told apart here.
    return reader.hasError() ? -1 : count;
}

// An empty result means the file could not be written completely. The file lives only as long as
// the caller's temporary folder.
QString writeReferenceFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return file.fileName();
}

} // namespace

class tst_PrestaShopReferenceLists : public QObject
{
    Q_OBJECT

private slots:
    void countriesFromResources();
    void timeZonesFromResources();
    void countryToTimeZone_data();
    void countryToTimeZone();
    void indexOfIgnoresCase_data();
    void indexOfIgnoresCase();
    void timeZoneFileWithMissingNames();
    void relationFileWithMissingZones();
    void missingFileKeepsRows();
    void invalidIndexGoesToBase();
};

void tst_PrestaShopReferenceLists::countriesFromResources()
{
    PrestaShopCountryModel countries;
    QVERIFY(countries.load(PrestaShopResources::installerXmlPath("country.xml")));
    const int expected = countElements("country.xml", "country");
    // Rejects a failed count and a list cut short before the model is compared with it.
    QVERIFY(expected > 200);
    QCOMPARE(countries.rowCount(), expected);
    const QModelIndex france = countries.indexOf("FR");
    QVERIFY(france.isValid());
    QCOMPARE(countries.data(france, Qt::UserRole).toString(), QString("FR"));
    QCOMPARE(countries.code(france), QString("FR"));
    // The shown name depends on the language the test runs in, so it is compared with
    // LanguageSupport and not with a fixed text.
    QCOMPARE(countries.data(france, Qt::DisplayRole).toString(),
             LanguageSupport::countryName("FR", LanguageSupport::currentLanguage()));
    QCOMPARE(countries.data(france, Qt::EditRole), countries.data(france, Qt::DisplayRole));
}

void tst_PrestaShopReferenceLists::timeZonesFromResources()
{
    PrestaShopTimeZoneModel zones;
    QVERIFY(zones.load(PrestaShopResources::installerXmlPath("timezone.xml")));
    QCOMPARE(zones.rowCount(), countElements("timezone.xml", "timezone"));
    // The id is written with an underscore, while the shown name has a slash.
    const QModelIndex paris = zones.indexOf("Europe_Paris");
    QVERIFY(paris.isValid());
    QCOMPARE(zones.data(paris, Qt::DisplayRole).toString(), QString("Europe/Paris"));
    QCOMPARE(zones.data(paris, Qt::UserRole).toString(), QString("Europe_Paris"));
    // QCOMPARE treats null and empty strings as equal, so this accepts either for an unknown id.
    QCOMPARE(zones.name("Nowhere_Land"), QString());
    zones.clear();
    QCOMPARE(zones.rowCount(), 0);
    // Clearing must drop the names as well as the rows, or a zone no longer listed would still be
    // found.
    QCOMPARE(zones.name("Europe_Paris"), QString());
}

// An empty zone is the expected answer for a code that is blank or not in the table.
void tst_PrestaShopReferenceLists::countryToTimeZone_data()
{
    QTest::addColumn<QString>("isoCode");
    QTest::addColumn<QString>("zone");
    QTest::newRow("upper case") << "FR" << "Europe/Paris";
    QTest::newRow("lower case") << "fr" << "Europe/Paris";
    QTest::newRow("mixed case") << "De" << "Europe/Berlin";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("unknown") << "QQ" << "";
}

void tst_PrestaShopReferenceLists::countryToTimeZone()
{
    QFETCH(QString, isoCode);
    QFETCH(QString, zone);
    PrestaShopCountryToTimeZone table;
    QVERIFY(table.load(PrestaShopResources::installerXmlPath("iso_to_timezone.xml")));
    QCOMPARE(table.timeZone(isoCode), zone);
    // The way back gives the code in upper case however it was asked: "De" leads to
    // "Europe/Berlin", and that leads to "DE". Rows without a zone have nothing to look up.
    if (!zone.isEmpty()) {
        QCOMPARE(table.isoCode(zone), isoCode.toUpper());
        QCOMPARE(table.isoCode(zone.toLower()), isoCode.toUpper());
        QCOMPARE(table.isoCode(zone.toUpper()), isoCode.toUpper());
    }
}

// The rows refer to the short lists set in the test: "fr" is fourth of five languages, so row 3,
// and "AT" is second of the countries, so row 1. The value -1 stands for an invalid index. "d" and
// "A" only begin a listed code and must not match.
void tst_PrestaShopReferenceLists::indexOfIgnoresCase_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<int>("row");
    QTest::newRow("language asked in upper case") << "language" << "DE" << 0;
    QTest::newRow("language as stored") << "language" << "fr" << 3;
    QTest::newRow("language unknown") << "language" << "pt" << -1;
    QTest::newRow("language part of a code") << "language" << "d" << -1;
    QTest::newRow("country asked in lower case") << "country" << "at" << 1;
    QTest::newRow("country part of a code") << "country" << "A" << -1;
    QTest::newRow("time zone in any case") << "zone" << "europe_PARIS" << 1;
}

void tst_PrestaShopReferenceLists::indexOfIgnoresCase()
{
    QFETCH(QString, model);
    QFETCH(QString, asked);
    QFETCH(int, row);
    PrestaShopLanguageModel languages;
    languages.setStringList({"de", "en", "es", "fr", "it"});
    PrestaShopCountryModel countries;
    countries.setStringList({"DE", "AT", "FR"});
    PrestaShopTimeZoneModel zones;
    zones.setStringList({"Europe_Berlin", "Europe_Paris"});
    // The three models are different types, so each is cast to their common base for the
    // conditional to have one type.
    const PrestaShopCodeModel *list = model == "language" ? static_cast<PrestaShopCodeModel *>(&languages)
        : model == "country"                              ? static_cast<PrestaShopCodeModel *>(&countries)
                                                          : static_cast<PrestaShopCodeModel *>(&zones);
    const QModelIndex found = list->indexOf(asked);
    QCOMPARE(found.isValid() ? found.row() : -1, row);
    if (found.isValid())
        QCOMPARE(found.column(), 0);
}

// The second zone in the broken file has no name, which leaves three codes and two names. Paired
// by position, Africa_Accra would get "Africa/Cairo", so the whole file has to be refused.
void tst_PrestaShopReferenceLists::timeZoneFileWithMissingNames()
{
    QTemporaryDir dir;
    const QString good = writeReferenceFile(dir, "good.xml",
        "<entity_timezone><entities>"
        "<timezone id=\"Europe_Paris\" name=\"Europe/Paris\"/>"
        "<timezone id=\"Asia_Tokyo\" name=\"Asia/Tokyo\"/>"
        "</entities></entity_timezone>");
    const QString broken = writeReferenceFile(dir, "broken.xml",
        "<entity_timezone><entities>"
        "<timezone id=\"Africa_Abidjan\" name=\"Africa/Abidjan\"/>"
        "<timezone id=\"Africa_Accra\"/>"
        "<timezone id=\"Africa_Cairo\" name=\"Africa/Cairo\"/>"
        "</entities></entity_timezone>");
    PrestaShopTimeZoneModel zones;
    QVERIFY(zones.load(good));
    // The expected warning must be announced before the call. If it does not come, or its text
    // differs, the test fails.
    QTest::ignoreMessage(QtWarningMsg, "bool PrestaShopTimeZoneModel::load(const QString&): "
                                       "Codes and names does not have same count");
    QVERIFY(!zones.load(broken));
    // The rows and the names both still come from the good file, and nothing of the broken one was
    // mixed in.
    QCOMPARE(zones.stringList(), QStringList({"Europe_Paris", "Asia_Tokyo"}));
    QCOMPARE(zones.name("Asia_Tokyo"), QString("Asia/Tokyo"));
    QCOMPARE(zones.name("Africa_Cairo"), QString());
}

void tst_PrestaShopReferenceLists::relationFileWithMissingZones()
{
    QTemporaryDir dir;
    const QString good = writeReferenceFile(dir, "good.xml",
        "<iso_to_timezone><relation iso=\"fr\" zone=\"Europe/Paris\"/></iso_to_timezone>");
    const QString broken = writeReferenceFile(dir, "broken.xml",
        "<iso_to_timezone><relation iso=\"de\" zone=\"Europe/Berlin\"/>"
        "<relation iso=\"it\"/><relation iso=\"es\" zone=\"Europe/Madrid\"/></iso_to_timezone>");
    PrestaShopCountryToTimeZone table;
    QVERIFY(table.load(good));
    // The numbers are codes and then zones: de, it and es make three, while only Berlin and Madrid
    // make two.
    QTest::ignoreMessage(QtWarningMsg, "bool PrestaShopCountryToTimeZone::load(const QString&): "
                                       "Codes and names does not have same count: 3, 2");
    QVERIFY(!table.load(broken));
    QCOMPARE(table.timeZone("FR"), QString("Europe/Paris"));
    // The German relation was complete and came before the faulty one, yet it must not be taken
    // over either.
    QCOMPARE(table.timeZone("DE"), QString());
}

void tst_PrestaShopReferenceLists::missingFileKeepsRows()
{
    QTemporaryDir dir;
    PrestaShopCountryModel countries;
    countries.setStringList({"DE"});
    // A pattern is enough here, as the rest of the message need not be fixed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can't read"));
    QVERIFY(!countries.load(dir.filePath("absent.xml")));
    // The row set by hand is still there, so the list is not emptied before the file has been
    // read.
    QCOMPARE(countries.stringList(), QStringList({"DE"}));
}

void tst_PrestaShopReferenceLists::invalidIndexGoesToBase()
{
    PrestaShopLanguageModel languages;
    languages.setStringList({"de"});
    // An invalid index has row -1. It must give an empty QVariant for both roles and not be used
    // to reach into the list.
    QVERIFY(!languages.data(QModelIndex(), Qt::DisplayRole).isValid());
    QVERIFY(!languages.data(QModelIndex(), Qt::UserRole).isValid());
    QCOMPARE(languages.data(languages.index(0), Qt::UserRole).toString(), QString("de"));
    QCOMPARE(languages.data(languages.index(0), Qt::DisplayRole).toString(),
             LanguageSupport::languageName("de"));
}

QUILLORA_TEST_MAIN(tst_PrestaShopReferenceLists)
#include "tst_prestashopreferencelists.moc"
