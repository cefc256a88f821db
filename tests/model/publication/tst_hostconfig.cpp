/*
 * Checks how hosting presets are looked up in the catalogue behind HostConfig::instance(), and how
 * a HostProviderDefinition answers for its values, custom fields and forbidden texts. The first
 * slot copies the test catalogue into a temporary folder and makes that folder the current
 * directory; the look-ups then go through the shared instance. Qt Test runs the slots in the order
 * of their declaration, and that order matters: one of them deletes the catalogue file, so the
 * later ones depend on what the instance already holds.
 */
#include "model/publication/hostconfig.h"
#include "model/publication/hostproviderdefinition.h"

#include "support/testprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestHostConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findByCode_data();
    void findByCode();
    void unknownCodeLeavesTargetAlone();
    void readOnceOnly();
    void presetValuesAndDefaults();
    void emptyMembersFallBackOnlyInAccessors();
    void findByPublicationServer();
    void customFields();
    void forbiddenEntries_data();
    void forbiddenEntries();

private:
    // Holds the copied catalogue and serves as the current directory for the slots; QTemporaryDir
    // removes the folder when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestHostConfig::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath("datas/products"));
    // Looked up before the current directory changes, because QFINDTESTDATA also tries paths
    // relative to it. An empty result means that the file was not found.
    const QString catalogue = QFINDTESTDATA("../data/hostconfig.xml");
    QVERIFY(!catalogue.isEmpty());
    // QFile::copy() creates no folders, so the mkpath() above has to come first.
    QVERIFY(QFile::copy(catalogue, m_dir.filePath("datas/products/host_config.xml")));
    // Has to happen before the first call of HostConfig::instance(), which reads its catalogue
    // once per process from a place below the current directory.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

// Codes are compared with case: "alpha" and "Alpha" lead to different presets. The retired row
// expects an empty display name, so there it is the code that proves the match.
void TestHostConfig::findByCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("displayName");
    QTest::newRow("first of two equal codes") << "alpha" << "Alpha first";
    QTest::newRow("other case, item not named OBJECT") << "Alpha" << "Other case";
    QTest::newRow("disabled still found") << "retired" << "";
}

void TestHostConfig::findByCode()
{
    QFETCH(QString, code);
    QFETCH(QString, displayName);
    HostProviderDefinition definition;
    QVERIFY(HostConfig::instance().findByCode(code, definition));
    QCOMPARE(definition.code(), code);
    QCOMPARE(definition.displayName(), displayName);
}

void TestHostConfig::unknownCodeLeavesTargetAlone()
{
    HostProviderDefinition definition;
    QVERIFY(HostConfig::instance().findByCode("alpha", definition));
    // The target still holds the preset of the successful look-up. Two misses in a row, one for a
    // wrong case and one for an empty code, must not overwrite it.
    QVERIFY(!HostConfig::instance().findByCode("ALPHA", definition));
    QVERIFY(!HostConfig::instance().findByCode(QString(), definition));
    QCOMPARE(definition.displayName(), QStringLiteral("Alpha first"));
}

void TestHostConfig::readOnceOnly()
{
    const int count = HostConfig::instance().hostItems().count();
    QCOMPARE(count, 4);
    // Deleting the file between the two counts shows that the second one comes from memory. The
    // slots declared after this one run without a file on disk.
    QVERIFY(QFile::remove(HostConfig::filePath()));
    QCOMPARE(HostConfig::instance().hostItems().count(), count);
}

void TestHostConfig::presetValuesAndDefaults()
{
    HostProviderDefinition alpha;
    QVERIFY(HostConfig::instance().findByCode("alpha", alpha));
    QVERIFY(alpha.isEnabled());
    QVERIFY(!alpha.supportsMediaStreaming());
    QVERIFY(alpha.ftpPassiveMode());
    QCOMPARE(alpha.ftpPort(), 21);
    QVERIFY(alpha.usesCustomPath());
    QVERIFY(alpha.dynamicPageConfig().isEnabled());
    QCOMPARE(alpha.dynamicPageConfig().sqlLogin(), QStringLiteral("($login)"));
    // A plain pattern in the catalogue is read as it stands.
    QCOMPARE(alpha.dynamicPageConfig().sqlPassword(), QStringLiteral("($password)"));
    QCOMPARE(alpha.constraints().properties.count(), 1);
    QCOMPARE(alpha.constraints().properties.at(0).value(), QStringLiteral("100"));

    // This preset answers the four flags checked on both in the opposite way, so a getter with a
    // fixed answer would fail on one of them.
    HostProviderDefinition other;
    QVERIFY(HostConfig::instance().findByCode("Alpha", other));
    QVERIFY(!other.isEnabled());
    QVERIFY(other.supportsMediaStreaming());
    QVERIFY(!other.ftpPassiveMode());
    QVERIFY(other.isEnterPasswordEnabled());
    QVERIFY(!other.usesCustomPath());
}

// A default-constructed definition has empty members. The accessors put a usable default in their
// place, while the stored form keeps the value empty, so saving a definition does not turn a
// default into an explicit setting.
void TestHostConfig::emptyMembersFallBackOnlyInAccessors()
{
    HostProviderDefinition definition;
    QCOMPARE(definition.ftpLoginComposition(), QStringLiteral("($login)"));
    QCOMPARE(definition.ftpPasswordComposition(), QStringLiteral("($password)"));
    QCOMPARE(definition.webSiteRootFilename(), QStringLiteral("index.html"));
    QCOMPARE(definition.customPathValidation(), QStringLiteral("[A-Z|a-z|0-9|\\-|.]+"));

    const QString xml = definition.toXmlString("OBJECT", false);
    QDomDocument document;
    QVERIFY(document.setContent(xml));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.firstChildElement("ftp_login_composition").attribute("val"), QString());
    QCOMPARE(root.firstChildElement("web_site_root_filename").attribute("val"), QString());
}

void TestHostConfig::findByPublicationServer()
{
    HostProviderDefinition definition;
    QVERIFY(HostConfig::instance().findByPublicationServer("old.example", definition));
    QCOMPARE(definition.code(), QStringLiteral("retired"));
    // The server is matched as a bare host name: the same name with a scheme before it finds
    // nothing.
    QVERIFY(!HostConfig::instance().findByPublicationServer("ftp://old.example", definition));
}

void TestHostConfig::customFields()
{
    HostProviderDefinition alpha;
    QVERIFY(HostConfig::instance().findByCode("alpha", alpha));
    QCOMPARE(alpha.customFieldCount(), 2);
    QVERIFY(alpha.hasCustomField("sql_host"));
    QVERIFY(!alpha.hasCustomField("SQL_HOST"));
    // Starts as true so that the failed look-up has to clear it; the miss also returns a field
    // with an empty key.
    bool found = true;
    QCOMPARE(alpha.customField("sql_login", &found).key(), QString());
    QVERIFY(!found);
    const HostCustomField password = alpha.customField("sql_password", &found);
    QVERIFY(found);
    QVERIFY(password.isPassword());
    QCOMPARE(password.name(), QStringLiteral("Password"));
}

// Lists are separated by semicolons and the look-up returns the entry that matched, or an empty
// string. The text is compared without regard to case or outer spaces, but the entry is taken as
// written: " Bob-FTP " is caught by "-ftp", while "-FTP" catches nothing. Empty entries need
// skipping, since each text ends with and contains the empty string.
void TestHostConfig::forbiddenEntries_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");

    const QString login = "forbidden_login_suffixe";
    const QString address = "forbidden_adress_pattern";
    QTest::newRow("login ending, any case") << login << "_adm;-ftp" << " Bob-FTP " << "-ftp";
    QTest::newRow("first matching entry") << login << "p;-ftp" << "bob-ftp" << "p";
    QTest::newRow("entry in capitals never matches") << login << "-FTP" << "bob-FTP" << "";
    QTest::newRow("only at the end") << login << "-ftp" << "bob-ftp.x" << "";
    QTest::newRow("trailing separator refuses nothing") << login << "-ftp;" << "bob" << "";
    QTest::newRow("empty entries only") << login << ";;" << "bob" << "";
    QTest::newRow("no list") << login << "" << "bob" << "";
    QTest::newRow("address contains") << address << "www;admin;" << "MyAdminSite" << "admin";
    QTest::newRow("address, trailing separator") << address << "www;" << "shop" << "";
    QTest::newRow("address, empty entry between") << address << "a;;b" << "xyz" << "";
}

void TestHostConfig::forbiddenEntries()
{
    QFETCH(QString, key);
    QFETCH(QString, list);
    QFETCH(QString, text);
    QFETCH(QString, found);

    HostProviderDefinition definition;
    // The two-argument arg() fills both places in one pass, so the list is never searched for
    // place markers. The rows use no characters that XML would need escaped.
    QVERIFY(definition.fromXmlString(
        QStringLiteral("<OBJECT><%1 val=\"%2\"/></OBJECT>").arg(key, list), "OBJECT"));
    const bool forLogin = key == QLatin1String("forbidden_login_suffixe");
    QCOMPARE(forLogin ? definition.forbiddenLoginSuffixFound(text)
                      : definition.forbiddenAddressTextFound(text),
             found);
    // Each list is consulted by its own look-up only.
    QCOMPARE(forLogin ? definition.forbiddenAddressTextFound(text)
                      : definition.forbiddenLoginSuffixFound(text),
             QString());
}

QUILLORA_TEST_GUILESS_MAIN(TestHostConfig)
#include "tst_hostconfig.moc"
