/*
 * Checks how the settings of a shop installation are written to XML and read back. Each slot goes
 * through toXmlString() and fromXmlString() with the same tag name, "prestashop". The password
 * gets the closest look: it may be read in plain form, but it is written enciphered and has to
 * survive the way back.
 */
#include "model/publication/shopinstallsettings.h"

#include <QDomDocument>
#include <QtTest>

#include "support/testprogram.h"
#include "support/xmltestutils.h"

using XmlTestUtils::childNames;
using XmlTestUtils::parseRoot;

class TestShopInstallSettings : public QObject
{
    Q_OBJECT

private slots:
    void newRecordStoredForm();
    void plainPasswordWrittenEnciphered();
    void missingKeysKeepValues();
    void roundTripAndEquality();
};

void TestShopInstallSettings::newRecordStoredForm()
{
    const ShopInstallSettings settings;
    const QDomElement root = parseRoot(settings.toXmlString("prestashop", false));
    // The comparison covers the order of the children too, so moving or adding a stored field has
    // to be matched here.
    QCOMPARE(childNames(root),
             QStringList({"db_engine", "db_table_prefix", "shop_name", "shop_activity",
                          "first_name", "last_name", "admin_password", "language_code",
                          "country_code", "timezone_code", "email", "current_version"}));
    QCOMPARE(root.firstChildElement("db_engine").attribute("val"), QStringLiteral("InnoDB"));
    QCOMPARE(root.firstChildElement("email").attribute("val"), QString());
    // Even an empty password is marked as encrypted.
    QCOMPARE(root.firstChildElement("admin_password").attribute("encrypted"),
             QStringLiteral("true"));
}

void TestShopInstallSettings::plainPasswordWrittenEnciphered()
{
    ShopInstallSettings settings;
    // The element has no "encrypted" attribute, so its value is taken as plain text.
    QVERIFY(settings.fromXmlString(
        "<prestashop><admin_password val=\"letmein99\"/></prestashop>", "prestashop"));
    QCOMPARE(settings.adminPassword.text(), QStringLiteral("letmein99"));
    const QString xml = settings.toXmlString("prestashop", false);
    // Searches the whole output, so the plain password may not turn up in another element or
    // attribute either.
    QVERIFY(!xml.contains("letmein99"));
    QCOMPARE(parseRoot(xml).firstChildElement("admin_password").attribute("encrypted"),
             QStringLiteral("true"));

    // A fresh record is used, so the password can only come from the XML.
    ShopInstallSettings back;
    QVERIFY(back.fromXmlString(xml, "prestashop"));
    QCOMPARE(back.adminPassword.text(), QStringLiteral("letmein99"));
}

// Reading changes just the keys that are present: "InnoDB" is the default from construction and
// the email was set by hand, and both outlive a document that holds only a shop name.
void TestShopInstallSettings::missingKeysKeepValues()
{
    ShopInstallSettings settings;
    settings.email = "kept@example.org";
    QVERIFY(settings.fromXmlString("<prestashop><shop_name val=\"Corner\"/></prestashop>",
                                   "prestashop"));
    QCOMPARE(settings.dbEngine, QStringLiteral("InnoDB"));
    QCOMPARE(settings.email, QStringLiteral("kept@example.org"));
    QCOMPARE(settings.shopName, QStringLiteral("Corner"));
}

void TestShopInstallSettings::roundTripAndEquality()
{
    ShopInstallSettings settings;
    settings.dbTablePrefix = "zu_ps_";
    // The angle brackets would break the XML if the value were written without escaping.
    settings.shopName = "Corner <shop>";
    settings.shopActivity = "books";
    settings.firstName = "Ada";
    settings.lastName = "Byron";
    settings.adminPassword.setText("s3cret-pass");
    settings.languageCode = "en";
    settings.countryCode = "GB";
    settings.timezoneCode = "Europe/London";
    settings.email = "ada@example.org";
    settings.currentVersion = "1.5.2.0";

    ShopInstallSettings back;
    QVERIFY(back.fromXmlString(settings.toXmlString("prestashop", false), "prestashop"));
    // The two separate comparisons below name the field that differs, which this one cannot do
    // when it fails.
    QVERIFY(back == settings);
    QCOMPARE(back.shopName, settings.shopName);
    QCOMPARE(back.timezoneCode, settings.timezoneCode);

    const ShopInstallSettings copy = settings;
    QVERIFY(copy == settings);
    // One differing field is enough to make the records unequal.
    back.lastName = "Lovelace";
    QVERIFY(back != settings);
}

QUILLORA_TEST_GUILESS_MAIN(TestShopInstallSettings)
#include "tst_shopinstallsettings.moc"
