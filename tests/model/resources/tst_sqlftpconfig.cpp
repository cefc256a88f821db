/*
 * Checks how the FTP and SQL settings objects are written to XML and read back. The tests fill a
 * config from constructor values, reference getters or hand-written XML, then compare its getters
 * or the parsed output of toXmlString. Each test builds its own objects, so they can run in any
 * order. Reading is treated as an update: what the XML leaves out keeps the value the object had
 * before.
 */
#include "model/resources/ftpconfig.h"
#include "model/resources/sqlconfig.h"

#include <QDomDocument>
#include <QtTest>

#include "support/testprogram.h"
#include "support/xmltestutils.h"

using XmlTestUtils::childNames;
using XmlTestUtils::parseRoot;

class TestSqlFtpConfig : public QObject
{
    Q_OBJECT

private slots:
    void ftpPortReported_data();
    void ftpPortReported();
    void ftpConfigStoredForm();
    void ftpConfigMissingPortKeepsDefault();
    void sqlConfigDefaultStoredForm();
    void sqlConfigIgnoresUnmappedKeys();
    void sqlConfigPlainPasswordWrittenEnciphered();
    void sqlConfigComparisonIgnoresPort();
};

void TestSqlFtpConfig::ftpPortReported_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("reported");
    // Negative values count as not set and are reported as 21. Zero is not negative, so it must
    // come back as 0; a check for "port <= 0" would break that row.
    QTest::newRow("not set") << -1 << 21;
    QTest::newRow("any negative") << -7 << 21;
    QTest::newRow("zero is a port") << 0 << 0;
    QTest::newRow("explicit") << 2121 << 2121;
}

void TestSqlFtpConfig::ftpPortReported()
{
    QFETCH(int, stored);
    QFETCH(int, reported);
    QCOMPARE(FtpConfig(stored, false).port(), reported);
    // The defaults are passive mode and port 21, while the false passed above switches passive
    // mode off.
    QVERIFY(FtpConfig().isPassive());
    QCOMPARE(FtpConfig().port(), 21);
}

void TestSqlFtpConfig::ftpConfigStoredForm()
{
    const FtpConfig config(2121, false);
    QCOMPARE(config.elementName(), QStringLiteral("ftp_config"));
    const QDomElement root = parseRoot(config.toXmlString(config.elementName(), false));
    QCOMPARE(root.tagName(), QStringLiteral("ftp_config"));
    // The names are compared as a list, so the order of the elements is fixed too.
    QCOMPARE(childNames(root), QStringList({"port", "pasv"}));
    QCOMPARE(root.firstChildElement("port").attribute("val"), QStringLiteral("2121"));
    QCOMPARE(root.firstChildElement("pasv").attribute("val"), QStringLiteral("false"));

    // A default object has port 21 and passive mode on. Both differ from the stored values, so a
    // read that changed nothing would fail here.
    FtpConfig read;
    QVERIFY(read.fromXmlString(config.toXmlString("ftp_config", false), "ftp_config"));
    QCOMPARE(read.port(), 2121);
    QVERIFY(!read.isPassive());
}

void TestSqlFtpConfig::ftpConfigMissingPortKeepsDefault()
{
    FtpConfig config;
    QVERIFY(config.fromXmlString("<ftp_config><pasv val=\"false\"/></ftp_config>", "ftp_config"));
    QCOMPARE(config.port(), 21);
    QVERIFY(!config.isPassive());
}

void TestSqlFtpConfig::sqlConfigDefaultStoredForm()
{
    const SqlConfig config;
    const QDomElement root = parseRoot(config.toXmlString("sql", false));
    QCOMPARE(childNames(root),
             QStringList({"enabled", "sql_enabled", "sql_driver", "sql_login", "sql_password",
                          "sql_host", "sql_database", "sql_can_create_database"}));
    // Runs parallel to the element names above, one value per sibling: "0" is the driver, the four
    // empty strings are login, password, host and database.
    const QStringList expected = {"false", "false", "0", "", "", "", "", "false"};
    QDomElement e = root.firstChildElement();
    for (const QString &value : expected) {
        // The mark is expected even on an empty password.
        if (e.tagName() == QLatin1String("sql_password"))
            QCOMPARE(e.attribute("encrypted"), QStringLiteral("true"));
        QCOMPARE(e.attribute("val"), value);
        e = e.nextSiblingElement();
    }
}

void TestSqlFtpConfig::sqlConfigIgnoresUnmappedKeys()
{
    SqlConfig config;
    // Set beforehand so that picking up 5432 or 1 from the XML would show.
    config.sqlPort() = 3306;
    QVERIFY(config.fromXmlString("<sql><sql_port val=\"5432\"/><port val=\"1\"/>"
                                 "<sql_host val=\"db.example\"/></sql>",
                                 "sql"));
    QCOMPARE(config.sqlPort(), 3306);
    QCOMPARE(config.sqlHost(), QStringLiteral("db.example"));
    QCOMPARE(config.sqlDriver(), 0);
    QVERIFY(!config.isEnabled());
}

void TestSqlFtpConfig::sqlConfigPlainPasswordWrittenEnciphered()
{
    SqlConfig config;
    // The password has no "encrypted" attribute and is therefore taken as plain text. "1" is read
    // as true, like "true".
    QVERIFY(config.fromXmlString("<sql><enabled val=\"true\"/><sql_enabled val=\"1\"/>"
                                 "<sql_driver val=\"1\"/><sql_login val=\"bob\"/>"
                                 "<sql_password val=\"s3cret!\"/>"
                                 "<sql_can_create_database val=\"true\"/></sql>",
                                 "sql"));
    QVERIFY(config.isEnabled());
    QVERIFY(config.isSqlEnabled());
    QCOMPARE(config.sqlDriver(), 1);
    QCOMPARE(config.sqlLogin(), QStringLiteral("bob"));
    QCOMPARE(config.sqlPassword(), QStringLiteral("s3cret!"));
    QVERIFY(config.canCreateDatabase());

    const QString written = config.toXmlString("sql", false);
    QVERIFY(!written.contains("s3cret"));
    const QDomElement password = parseRoot(written).firstChildElement("sql_password");
    QCOMPARE(password.attribute("encrypted"), QStringLiteral("true"));
    // Without this check, a password that was simply dropped would pass the test above.
    QVERIFY(!password.attribute("val").isEmpty());

    SqlConfig back;
    QVERIFY(back.fromXmlString(written, "sql"));
    QCOMPARE(back.sqlPassword(), QStringLiteral("s3cret!"));
    QVERIFY(back == config);

    // A later read without the element leaves the password as it was.
    QVERIFY(back.fromXmlString("<sql/>", "sql"));
    QCOMPARE(back.sqlPassword(), QStringLiteral("s3cret!"));
}

void TestSqlFtpConfig::sqlConfigComparisonIgnoresPort()
{
    SqlConfig a;
    SqlConfig b;
    b.sqlPort() = 5432;
    QVERIFY(a == b);
    b.sqlHost() = QStringLiteral("other");
    QVERIFY(a != b);

    // Comparison ignores the port, so a == check could not tell whether the copy kept it; the
    // getter is asked instead.
    SqlConfig copy = b;
    QCOMPARE(copy.sqlPort(), 5432);
    QCOMPARE(copy.sqlHost(), QStringLiteral("other"));
}

// The Q_OBJECT class is defined in a source file, so its generated moc code has to be included
// after it.
QUILLORA_TEST_GUILESS_MAIN(TestSqlFtpConfig)
#include "tst_sqlftpconfig.moc"
