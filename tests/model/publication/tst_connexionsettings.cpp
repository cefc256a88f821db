/*
 * Checks how the connection settings of a web space are stored as XML and how addresses, folders
 * and transports are worked out from them. Most tests fill a settings object, write it with
 * toXmlString, read the text into a fresh object and compare, or read hand-written XML that stands
 * for older records. The address, folder and transport tests instead set a host code and compare a
 * computed value, with several codes looked up in a test catalogue of host presets. That catalogue
 * is installed once, before the first test, in a temporary directory that becomes the current one.
 * Slots ending in _data supply rows to the slot of the same name, which Qt Test runs once per row.
 */
#include "model/settings/usersettings.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/emailvariable.h"
#include "model/publication/ftpsettings.h"
#include "model/publication/sqlsettings.h"

#include <functional>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/testprogram.h"
#include "support/xmltestutils.h"

using XmlTestUtils::childNames;
using XmlTestUtils::parseRoot;

using Edit = std::function<void(CustomConnexionSettings &)>;
// Qt Test keeps row values in QVariant-like storage, so a std::function can be a data column and
// be fetched with QFETCH only when its type is known to the meta-type system.
Q_DECLARE_METATYPE(Edit)

class TestConnexionSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name once, before the other slots. If it fails, the remaining
    // tests are not run.
    void initTestCase();

    void ftpSettingsStoredForm();
    void ftpSettingsMissingKeysKeepDefaults();
    void ftpSettingsPlainPasswordWrittenEnciphered();
    void ftpSettingsEarlierFolderForm_data();
    void ftpSettingsEarlierFolderForm();

    void sqlSettingsDefaults();
    void sqlSettingsEarlierKeys_data();
    void sqlSettingsEarlierKeys();
    void sqlSettingsRoundTrip();

    void publicationDefaults();
    void publicationRoundTrip();
    void userFileNeverHoldsPlainPasswords();
    void emailVariablePair();
    void emailVariableList();
    void renewDynamicPageId();
    void comparisons_data();
    void comparisons();
    void publicationLegacyCustomFields_data();
    void publicationLegacyCustomFields();
    void hostKinds_data();
    void hostKinds();
    void transport_data();
    void transport();
    void composition_data();
    void composition();
    void compositionWithUnknownPreset();
    void addressCompositionKeepsPasswords();
    void publicUrl_data();
    void publicUrl();
    void publicationPath_data();
    void publicationPath();

private:
    // Lives as long as the test object and deletes its contents when destroyed. It holds the
    // copied catalogue and the user.xml written by one test, and is the current directory of the
    // process after initTestCase().
    QTemporaryDir m_dir;
};

// The steps depend on each other: the folders must exist before the copy, because QFile::copy does
// not create them, and the catalogue must be found and copied before the current directory
// changes.
void TestConnexionSettings::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath("datas/products"));
    // Looked up while the original current directory is still in force, since the result may be a
    // relative path that would no longer lead to the file after setCurrent().
    const QString catalogue = QFINDTESTDATA("../data/connexionsettings.xml");
    QVERIFY(!catalogue.isEmpty());
    QVERIFY(QFile::copy(catalogue, m_dir.filePath("datas/products/host_config.xml")));
    // From here on a relative path such as datas/products/host_config.xml leads to the test
    // catalogue, so the presets used below (ftphost, typed, fixedroot and so on) do not depend on
    // where the program was started.
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

// Pins the stored form of the FTP settings, then reads it back. The names and the order of the
// elements are part of what is checked, so adding, renaming or moving a key makes this test fail.
void TestConnexionSettings::ftpSettingsStoredForm()
{
    FtpSettings settings;
    settings.vfsProtocol = TransferProtocol::Sftp;
    settings.host = "files.example";
    settings.port = 2222;
    settings.passiveMode = false;
    settings.login = "me@example";
    // The angle brackets make the password look different once escaped for XML, so a leak could
    // take two shapes: the raw text or one with &lt; in it.
    settings.password.setText("pa<ss>word");
    settings.path = "/www/";

    const QString xml = settings.toXmlString("ftp_settings", false);
    const QDomElement root = parseRoot(xml);
    // path_form comes with the path and tells the reader that the folder is already in the current
    // form; see ftpSettingsEarlierFolderForm() for what happens without it.
    QCOMPARE(childNames(root), QStringList({"vfs_protocol", "host", "port", "passive_mode",
                                            "login", "password", "path", "path_form"}));
    QCOMPARE(root.firstChildElement("password").attribute("encrypted"), QStringLiteral("true"));
    // Both shapes are searched for. The escaped search stops after "ss" because a writer may leave
    // the closing bracket unescaped.
    QVERIFY(!xml.contains("pa<ss>word") && !xml.contains("pa&lt;ss"));

    FtpSettings back;
    QVERIFY(back.fromXmlString(xml, "ftp_settings"));
    QCOMPARE(back.vfsProtocol, TransferProtocol::Sftp);
    QCOMPARE(back.host, settings.host);
    QCOMPARE(back.port, 2222);
    QCOMPARE(back.passiveMode, false);
    QCOMPARE(back.login, settings.login);
    QCOMPARE(back.password.text(), QStringLiteral("pa<ss>word"));
    QCOMPARE(back.path, settings.path);
    // The field checks above tell which value went wrong; this one also ties operator== to a
    // record that went through the file form.
    QVERIFY(back == settings);
}

// Separates a key that is absent from one that is present but unreadable. An absent key leaves the
// default alone, while a present key replaces it whatever its text gives.
void TestConnexionSettings::ftpSettingsMissingKeysKeepDefaults()
{
    FtpSettings settings;
    // The boolean is not read loosely: "yes" counts as false. Protocol and port are absent here
    // and stay at Ftp and 21.
    QVERIFY(settings.fromXmlString("<ftp_settings><host val=\"h\"/>"
                                   "<passive_mode val=\"yes\"/></ftp_settings>",
                                   "ftp_settings"));
    QCOMPARE(settings.vfsProtocol, TransferProtocol::Ftp);
    QCOMPARE(settings.port, 21);
    QCOMPARE(settings.passiveMode, false);

    FtpSettings fresh;
    // A port that is not a number becomes 0 rather than falling back to 21, and "1" is accepted as
    // true.
    QVERIFY(fresh.fromXmlString("<ftp_settings><port val=\"abc\"/>"
                                "<passive_mode val=\"1\"/></ftp_settings>",
                                "ftp_settings"));
    QCOMPARE(fresh.port, 0);
    QCOMPARE(fresh.passiveMode, true);
}

// A password element without the encrypted attribute is taken as plain text. The reader accepts
// it, and the next write replaces it with the enciphered form, so an old record is converted by
// loading and saving it.
void TestConnexionSettings::ftpSettingsPlainPasswordWrittenEnciphered()
{
    FtpSettings settings;
    QVERIFY(settings.fromXmlString("<ftp_settings><password val=\"hunter2\"/></ftp_settings>",
                                   "ftp_settings"));
    QCOMPARE(settings.password.text(), QStringLiteral("hunter2"));
    const QString xml = settings.toXmlString("ftp_settings", false);
    QVERIFY(!xml.contains("hunter2"));
    QCOMPARE(parseRoot(xml).firstChildElement("password").attribute("encrypted"),
             QStringLiteral("true"));

    // Read from an element without any password: still written enciphered.
    FtpSettings none;
    // The object has read a record but found no password in it. The written element must carry the
    // mark all the same, so an empty password is not stored in the plain form either.
    QVERIFY(none.fromXmlString("<ftp_settings/>", "ftp_settings"));
    QCOMPARE(parseRoot(none.toXmlString("ftp_settings", false))
                 .firstChildElement("password")
                 .attribute("encrypted"),
             QStringLiteral("true"));
}

// The protocol column holds the stored number, and each row name tells which transport it stands
// for. With earlierForm set, the record is built without path_form, which is what makes the reader
// convert the folder.
void TestConnexionSettings::ftpSettingsEarlierFolderForm_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("earlierForm");
    QTest::addColumn<QString>("read");

    // Records written before every transport gave a folder the same
    // meaning: the settings page put a "/" before each folder, which the
    // libcurl FTP transports read from the login's folder.
    QTest::newRow("FTP: from the root, as before") << -1 << "/www/" << true << "/www/";
    // For the libcurl FTP variants the leading slash never meant the root, so it is dropped to
    // keep the same target folder: "/www/" with protocol 0 becomes "www/".
    QTest::newRow("FTP Optimized: below the login's folder") << 0 << "/www/" << true << "www/";
    QTest::newRow("FTPS explicit: below the login's folder") << 2 << "/a/b/" << true << "a/b/";
    QTest::newRow("FTPS implicit: below the login's folder") << 3 << "/www/" << true << "www/";
    QTest::newRow("SFTP: from the root, as before") << 4 << "/www/" << true << "/www/";
    // The exception for plain FTP. With protocol -1 "/www/" keeps its slash, yet a slash with
    // nothing after it is read as an empty folder.
    QTest::newRow("a lone slash: the login's folder") << -1 << "/" << true << "";
    QTest::newRow("no folder") << 2 << "" << true << "";
    // Same protocol and same kind of text as the explicit FTPS row, but the path_form mark is
    // there, so the leading slash is meant and must survive.
    QTest::newRow("current form: as stored") << 2 << "/www/" << false << "/www/";
}

void TestConnexionSettings::ftpSettingsEarlierFolderForm()
{
    QFETCH(int, protocol);
    QFETCH(QString, stored);
    QFETCH(bool, earlierForm);
    QFETCH(QString, read);

    // The number fills %1 first. The two-string arg() then fills %2 and %3 in a single pass, so a
    // folder text containing a percent marker would not be expanded a second time.
    const QString xml = QStringLiteral("<ftp_settings><vfs_protocol val=\"%1\"/><path val=\"%2\"/>%3"
                                       "</ftp_settings>")
                            .arg(protocol)
                            .arg(stored, earlierForm ? QString()
                                                     : QStringLiteral("<path_form val=\"1\"/>"));
    FtpSettings settings;
    QVERIFY(settings.fromXmlString(xml, "ftp_settings"));
    QCOMPARE(settings.path, read);

    // Written in the current form, it is read back as it is.
    FtpSettings back;
    // The conversion must happen once only. Without the mark in the written text, the last row
    // would come back as "www/" on this second read instead of "/www/".
    QVERIFY(back.fromXmlString(settings.toXmlString("ftp_settings", false), "ftp_settings"));
    QCOMPARE(back.path, read);
}

// Pins the keys and values written by an untouched object: disabled, driver 1, port 3306, and a
// password that is marked as enciphered although none was set.
void TestConnexionSettings::sqlSettingsDefaults()
{
    const SqlSettings settings;
    const QDomElement root = parseRoot(settings.toXmlString("sql_settings", false));
    QCOMPARE(childNames(root), QStringList({"enabled", "sql_driver", "sql_host", "sql_port",
                                            "sql_database", "sql_login", "sql_password"}));
    QCOMPARE(root.firstChildElement("enabled").attribute("val"), QStringLiteral("false"));
    QCOMPARE(root.firstChildElement("sql_driver").attribute("val"), QStringLiteral("1"));
    QCOMPARE(root.firstChildElement("sql_port").attribute("val"), QStringLiteral("3306"));
    QCOMPARE(root.firstChildElement("sql_password").attribute("encrypted"),
             QStringLiteral("true"));
}

// Older records used host, login, password and port without the sql_ prefix. Taking them over also
// sets the driver to 0, while a record with nothing to take over stays at the default driver 1.
void TestConnexionSettings::sqlSettingsEarlierKeys_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("driver");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");

    QTest::newRow("earlier account taken over, port defaults")
        << "<s><host val=\"db\"/><login val=\"joe\"/><password val=\"pw\"/></s>"
        << 0 << "db" << 3306 << "joe" << "pw";
    // The earlier port counts here because a password comes with it: 1234 is used, and the driver
    // becomes 0 even though host and login are empty.
    QTest::newRow("earlier password alone is enough")
        << "<s><port val=\"1234\"/><password val=\"pw\"/></s>" << 0 << "" << 1234 << ""
        << "pw";
    // A port by itself does not show that an account was ever entered, so 1234 is ignored and the
    // defaults 1 and 3306 remain.
    QTest::newRow("earlier port alone takes nothing over")
        << "<s><port val=\"1234\"/></s>" << 1 << "" << 3306 << "" << "";
    // The two forms are not mixed. The earlier login is dropped as well, although no sql_login is
    // present, so the result has host "new" and an empty login rather than "old".
    QTest::newRow("current keys win over earlier ones")
        << "<s><sql_driver val=\"1\"/><sql_host val=\"new\"/><host val=\"old\"/>"
           "<login val=\"old\"/></s>"
        << 1 << "new" << 3306 << "" << "";
}

void TestConnexionSettings::sqlSettingsEarlierKeys()
{
    QFETCH(QString, xml);
    QFETCH(int, driver);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, login);
    QFETCH(QString, password);

    SqlSettings settings;
    QVERIFY(settings.fromXmlString(xml, "s"));
    QCOMPARE(settings.sqlDriver, driver);
    QCOMPARE(settings.sqlHost, host);
    QCOMPARE(settings.sqlPort, port);
    QCOMPARE(settings.sqlLogin, login);
    QCOMPARE(settings.sqlPassword.text(), password);

    // Whatever form was read, the output uses the prefixed names. The list is compared by whole
    // names, so "sql_host" does not count as "host".
    const QString written = settings.toXmlString("s", false);
    const QStringList names = childNames(parseRoot(written));
    QVERIFY(!names.contains("host") && !names.contains("password") && !names.contains("port"));
    // The quotes restrict the search to a complete attribute value, since two letters like "pw"
    // could turn up by chance inside other text. An empty password is left out because a pair of
    // quotes would match any empty attribute.
    if (!password.isEmpty())
        QVERIFY(!written.contains(QStringLiteral("\"") + password + QStringLiteral("\"")));
}

// The values differ from the defaults (enabled instead of disabled, driver 0 instead of 1, port
// 3307 instead of 3306), so a key that is not written or not read shows up as a default in the
// copy.
void TestConnexionSettings::sqlSettingsRoundTrip()
{
    SqlSettings settings;
    settings.enabled = true;
    settings.sqlDriver = 0;
    settings.sqlHost = "sql.example";
    settings.sqlPort = 3307;
    settings.sqlDatabase = "shop";
    settings.sqlLogin = "owner";
    settings.sqlPassword.setText("t0p");
    SqlSettings back;
    QVERIFY(back.fromXmlString(settings.toXmlString("s", false), "s"));
    QVERIFY(back.enabled);
    QCOMPARE(back.sqlDriver, 0);
    QCOMPARE(back.sqlHost, settings.sqlHost);
    QCOMPARE(back.sqlPort, 3307);
    QCOMPARE(back.sqlDatabase, settings.sqlDatabase);
    QCOMPARE(back.sqlLogin, settings.sqlLogin);
    QCOMPARE(back.sqlPassword.text(), QStringLiteral("t0p"));
}

// Covers both a new object and a record that lacks most keys. The two differ for the mail lines: a
// new object starts with three, a read record has just those it stores.
void TestConnexionSettings::publicationDefaults()
{
    const CustomConnexionSettings settings;
    QCOMPARE(settings.extendedSitePath(), QStringLiteral("quillora_app"));
    QCOMPARE(settings.nbSites(), 1);
    QCOMPARE(settings.typePublication(), 0);
    QVERIFY(!settings.hasHostCode());
    QCOMPARE(settings.vfsProtocol(), TransportKind::FtpClient);
    QCOMPARE(settings.sqlSettings.sqlDriver, 1);
    QCOMPARE(settings.emailVariables.count(), 3);
    const QStringList names = {"Content-type", "From", "Return-Path"};
    const QStringList values = {"text/plain;charset=utf-8", "[mail]", "[mail]"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(settings.emailVariables.at(i).name(), names.at(i));
        QCOMPARE(settings.emailVariables.at(i).value(), values.at(i));
    }
    // The key is compared with its unusual spelling, because files already stored use that name;
    // correcting it here or in the writer would lose the header from them.
    const QDomElement root = parseRoot(settings.toXmlString("c", false));
    QCOMPARE(root.firstChildElement("additionnnal_mail_header").attribute("val"),
             QStringLiteral("-f[mail]"));

    // A stored record without a key keeps its default, except the mail
    // lines: a stored record without them has none.
    CustomConnexionSettings read;
    // Only nb_sites is given. The list must end up empty rather than keep the three lines of the
    // new object, otherwise a user who removed every mail line would get them back on the next
    // load.
    QVERIFY(read.fromXmlString("<c><nb_sites val=\"3\"/></c>", "c"));
    QCOMPARE(read.extendedSitePath(), QStringLiteral("quillora_app"));
    QCOMPARE(read.nbSites(), 3);
    QVERIFY(read.emailVariables.isEmpty());
}

// Sends a fully filled record through XML and checks three things on the way: no password in
// clear, a fixed order of elements, and an equal object at the end.
void TestConnexionSettings::publicationRoundTrip()
{
    CustomConnexionSettings settings;
    settings.setHostCode("custom");
    settings.setExtendedSitePath("sites/(x)");
    settings.setNbSites(3);
    settings.setEnabledMultisite(true);
    settings.setTypePublication(1);
    settings.setLocalPath("/srv/out");
    settings.setInternetAdress("http://www.example");
    settings.ftpSettings.login = "me";
    settings.ftpSettings.password.setText("ftp-secret");
    settings.sqlSettings.sqlPassword.setText("sql-secret");
    // Removes the Content-type line and leaves From and Return-Path, so the list read back can be
    // told from the default one.
    settings.emailVariables.removeFirst();
    settings.setDefaultEmail("owner@example.org");
    settings.setAdditionalMailHeader("-fowner@example.org");
    settings.setDisablePhpMailWarning(true);
    settings.setUseCustomMailFunction(true);
    settings.shopInstallSettings.shopName = "Corner shop";
    settings.shopInstallSettings.adminPassword.setText("shop-secret");

    const QString xml = settings.toXmlString("custom_connexion_settings", false);
    QVERIFY(!xml.contains("ftp-secret"));
    QVERIFY(!xml.contains("sql-secret"));
    QVERIFY(!xml.contains("shop-secret"));
    const QStringList names = childNames(parseRoot(xml));
    const QStringList ordered = {"dynamic_page_id_modification", "host_code", "extended_site_path",
                                 "nb_sites", "enabled_multisite", "type_publication",
                                 "local_path", "ftp_settings", "internet_adress", "sql_settings"};
    // The ordered list covers the front of the record and the next comparison covers the rest, so
    // between them each child is named and an additional key cannot slip in unnoticed.
    QCOMPARE(names.mid(0, ordered.count()), ordered);
    // Those values are accepted when an older record is read but are not written again;
    // publicationLegacyCustomFields() covers the reading side.
    QVERIFY(!names.contains("custom_fields_values"));
    QCOMPARE(names.mid(ordered.count()),
             QStringList({"use_custom_mail_function", "email_variables", "default_email",
                          "additionnnal_mail_header", "disable_php_mail_warning",
                          "prestashop"}));

    CustomConnexionSettings back;
    QVERIFY(back.fromXmlString(xml, "custom_connexion_settings"));
    QVERIFY(back == settings);
    QCOMPARE(back.ftpSettings.password.text(), QStringLiteral("ftp-secret"));
    QCOMPARE(back.sqlSettings.sqlPassword.text(), QStringLiteral("sql-secret"));
    QCOMPARE(back.extendedSitePath(), QStringLiteral("sites/(x)"));
    QVERIFY(back.enabledMultisite());
    // The new object began with three default lines. A count of two shows that reading replaces
    // the list instead of adding to it.
    QCOMPARE(back.emailVariables.count(), 2);
    QCOMPARE(back.emailVariables.at(0).name(), QStringLiteral("From"));
    QCOMPARE(back.defaultEmail(), QStringLiteral("owner@example.org"));
    QCOMPARE(back.additionalMailHeader(), QStringLiteral("-fowner@example.org"));
    QVERIFY(back.disablePhpMailWarning());
    QVERIFY(back.useCustomMailFunction());
    QCOMPARE(back.shopInstallSettings.shopName, QStringLiteral("Corner shop"));
    QCOMPARE(back.shopInstallSettings.adminPassword.text(), QStringLiteral("shop-secret"));
}

// Goes through UserSettings and a real file, where the other tests use XML strings. Loading and
// saving once must turn the three plain passwords into enciphered ones without changing their
// values.
void TestConnexionSettings::userFileNeverHoldsPlainPasswords()
{
    // A web space's settings file as an older version or a hand edit left
    // it: every password in the plain form.
    const QString path = m_dir.filePath("user.xml");
    {
        // The file object sits in its own block so that it is closed, and its data flushed, before
        // loadFromFile() opens the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<user_settings><custom_connexion_settings>"
                   "<ftp_settings><password val=\"ftp-plain\"/></ftp_settings>"
                   "<sql_settings><sql_driver val=\"0\"/><sql_password val=\"sql-plain\"/>"
                   "</sql_settings>"
                   "<prestashop><admin_password val=\"shop-plain\"/></prestashop>"
                   "</custom_connexion_settings></user_settings>");
    }
    UserSettings settings;
    QVERIFY(settings.loadFromFile(path));
    QCOMPARE(settings.publicationSettings().ftpSettings.password.text(),
             QStringLiteral("ftp-plain"));
    QVERIFY(settings.saveToFile(path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // Each of the three passwords contains the word "plain", so one search covers them all.
    // Nothing else in the saved file may contain that word.
    QVERIFY(!written.contains("plain"));
    QDomDocument document;
    QVERIFY(document.setContent(written));
    const QDomElement publication =
        document.documentElement().firstChildElement("custom_connexion_settings");
    // A missing element yields a null QDomElement whose attribute is empty, so the loop below also
    // fails when a password element was not written at all.
    const QDomElement passwords[] = {
        publication.firstChildElement("ftp_settings").firstChildElement("password"),
        publication.firstChildElement("sql_settings").firstChildElement("sql_password"),
        publication.firstChildElement("prestashop").firstChildElement("admin_password")};
    for (const QDomElement &password : passwords)
        QCOMPARE(password.attribute("encrypted"), QStringLiteral("true"));

    // Finding no clear text would also hold if the passwords had been lost; a second load shows
    // that the enciphered values still give the original ones.
    UserSettings back;
    QVERIFY(back.loadFromFile(path));
    const CustomConnexionSettings &read = back.publicationSettings();
    QCOMPARE(read.ftpSettings.password.text(), QStringLiteral("ftp-plain"));
    QCOMPARE(read.sqlSettings.sqlPassword.text(), QStringLiteral("sql-plain"));
    QCOMPARE(read.shopInstallSettings.adminPassword.text(), QStringLiteral("shop-plain"));
}

// The pair is name first, value second, in both directions. emailVariableList() relies on the same
// order for whole lists.
void TestConnexionSettings::emailVariablePair()
{
    const QPair<QString, QString> pair("From", "[mail]");
    const EmailVariable variable(pair);
    QCOMPARE(variable.name(), QStringLiteral("From"));
    QCOMPARE(variable.toPair(), pair);
}

// The list of pairs is another view of emailVariables. It is checked for the defaults, for
// replaced lines and for an empty list, each in its given order.
void TestConnexionSettings::emailVariableList()
{
    CustomConnexionSettings settings;
    QCOMPARE(settings.emailVariableList(),
             (QList<QPair<QString, QString>>{{"Content-type", "text/plain;charset=utf-8"},
                                             {"From", "[mail]"},
                                             {"Return-Path", "[mail]"}}));

    const QList<QPair<QString, QString>> lines = {{"Reply-To", "[mail]"}, {"X-Site", "shop"}};
    settings.setEmailVariableList(lines);
    CustomConnexionSettings back;
    QVERIFY(back.fromXmlString(settings.toXmlString("c", false), "c"));
    QCOMPARE(back.emailVariableList(), lines);

    // The object read into still holds the two lines from the step before, so an empty result
    // shows both that old lines are cleared and that the default lines do not return.
    settings.setEmailVariableList({});
    QVERIFY(settings.emailVariableList().isEmpty());
    QVERIFY(back.fromXmlString(settings.toXmlString("c", false), "c"));
    QVERIFY(back.emailVariableList().isEmpty());
}

// The new identifier itself is not predictable here, so the test asks that it is not empty,
// differs from the old one and survives storage.
void TestConnexionSettings::renewDynamicPageId()
{
    CustomConnexionSettings settings;
    QVERIFY(settings.fromXmlString(
        "<c><dynamic_page_id_modification val=\"old\"/></c>", "c"));
    QCOMPARE(settings.dynamicPageIdModification(), QStringLiteral("old"));
    settings.renewDynamicPageId();
    const QString renewed = settings.dynamicPageIdModification();
    QVERIFY(!renewed.isEmpty());
    QVERIFY(renewed != QLatin1String("old"));

    CustomConnexionSettings back;
    QVERIFY(back.fromXmlString(settings.toXmlString("c", false), "c"));
    QCOMPARE(back.dynamicPageIdModification(), renewed);
}

// Each row holds one change and tells which of the two comparisons must notice it. A field that
// belongs to neither, such as the number of sites or the FTP login, leaves both true.
void TestConnexionSettings::comparisons_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("sameAddress");
    QTest::addColumn<bool>("sameMailAndSql");

    QTest::newRow("nothing changed") << Edit([](CustomConnexionSettings &) {}) << true << true;
    QTest::newRow("number of sites")
        << Edit([](CustomConnexionSettings &s) { s.setNbSites(4); }) << true << true;
    QTest::newRow("multisite switched on")
        << Edit([](CustomConnexionSettings &s) { s.setEnabledMultisite(true); }) << false << true;
    QTest::newRow("address")
        << Edit([](CustomConnexionSettings &s) { s.setInternetAdress("http://b.example"); })
        << false << true;
    // Multisite is off in the starting object, yet the folder still counts as part of the address.
    QTest::newRow("folder of the sites")
        << Edit([](CustomConnexionSettings &s) { s.setExtendedSitePath("other"); }) << false
        << true;
    QTest::newRow("database password only")
        << Edit([](CustomConnexionSettings &s) { s.sqlSettings.sqlPassword.setText("new"); })
        << true << false;
    // Order is significant for mail lines. Positions 1 and 2 are From and Return-Path, which share
    // the value "[mail]", so the swapped lists differ in their names alone.
    QTest::newRow("same mail lines in another order")
        << Edit([](CustomConnexionSettings &s) {
               QList<QPair<QString, QString>> lines = s.emailVariableList();
               std::swap(lines[1], lines[2]);
               s.setEmailVariableList(lines);
           })
        << true << false;
    QTest::newRow("default e-mail")
        << Edit([](CustomConnexionSettings &s) { s.setDefaultEmail("me@example.org"); }) << true
        << false;
    // An empty header is a change, because the default is "-f[mail]" and not an empty text.
    QTest::newRow("mail header")
        << Edit([](CustomConnexionSettings &s) { s.setAdditionalMailHeader(""); }) << true
        << false;
    QTest::newRow("mail warning")
        << Edit([](CustomConnexionSettings &s) { s.setDisablePhpMailWarning(true); }) << true
        << false;
    QTest::newRow("custom mail function")
        << Edit([](CustomConnexionSettings &s) { s.setUseCustomMailFunction(true); }) << true
        << false;
    QTest::newRow("connection only")
        << Edit([](CustomConnexionSettings &s) { s.ftpSettings.login = "other"; }) << true
        << true;
}

// The edit is applied to a copy, so the starting object stays fixed for each row. Both comparisons
// are called in both directions, since a result that depended on which object is asked would be
// wrong for callers.
void TestConnexionSettings::comparisons()
{
    QFETCH(Edit, edit);
    QFETCH(bool, sameAddress);
    QFETCH(bool, sameMailAndSql);

    CustomConnexionSettings before;
    before.setInternetAdress("http://a.example");
    before.sqlSettings.sqlPassword.setText("old");
    CustomConnexionSettings after = before;
    edit(after);
    QCOMPARE(before.sameSiteAddress(after), sameAddress);
    QCOMPARE(after.sameSiteAddress(before), sameAddress);
    QCOMPARE(before.sameMailAndSqlSettings(after), sameMailAndSql);
    QCOMPARE(after.sameMailAndSqlSettings(before), sameMailAndSql);
}

// The numbered entries map to host (0), login (1), password (2) and database (3). An entry that is
// absent leaves the stored value alone, and one that is present wins over it.
void TestConnexionSettings::publicationLegacyCustomFields_data()
{
    QTest::addColumn<QString>("hostCode");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QStringList>("expected"); // host, login, password, database

    QTest::newRow("only entry 1 gives the login")
        << "" << "<item key=\"custom_sql_1\" val=\"legacy_login\"/>"
        << QStringList({"stored_host", "legacy_login", "stored_pw", "stored_db"});
    QTest::newRow("all four entries")
        << "ftphost"
        << "<item key=\"custom_sql_0\" val=\"h\"/><item key=\"custom_sql_1\" val=\"l\"/>"
           "<item key=\"custom_sql_2\" val=\"p\"/><item key=\"custom_sql_3\" val=\"d\"/>"
        << QStringList({"h", "l", "p", "d"});
    // For this host code entry 0 means the database instead of the host, and entry 1 is ignored:
    // "w_db" goes to the database while the login stays "stored_login".
    QTest::newRow("wanadoo keeps entry 0 as database only")
        << "wanadoo"
        << "<item key=\"custom_sql_0\" val=\"w_db\"/><item key=\"custom_sql_1\" val=\"l\"/>"
        << QStringList({"stored_host", "stored_login", "stored_pw", "w_db"});
}

void TestConnexionSettings::publicationLegacyCustomFields()
{
    QFETCH(QString, hostCode);
    QFETCH(QString, fields);
    QFETCH(QStringList, expected);

    CustomConnexionSettings stored;
    stored.setHostCode(hostCode);
    stored.sqlSettings.sqlHost = "stored_host";
    stored.sqlSettings.sqlLogin = "stored_login";
    stored.sqlSettings.sqlPassword.setText("stored_pw");
    stored.sqlSettings.sqlDatabase = "stored_db";
    QString xml = stored.toXmlString("c", false);
    // The root is named "c", so its closing tag occurs once, at the end, and the legacy element
    // becomes the last child of a record that also has current SQL values.
    xml.replace("</c>", "<custom_fields_values>" + fields + "</custom_fields_values></c>");

    CustomConnexionSettings settings;
    QVERIFY(settings.fromXmlString(xml, "c"));
    QCOMPARE(settings.sqlSettings.sqlHost, expected.at(0));
    QCOMPARE(settings.sqlSettings.sqlLogin, expected.at(1));
    QCOMPARE(settings.sqlSettings.sqlPassword.text(), expected.at(2));
    QCOMPARE(settings.sqlSettings.sqlDatabase, expected.at(3));
    // The legacy entries must vanish on the first write. If they were kept, they would override
    // the SQL values again at each load and undo later edits.
    QVERIFY(!settings.toXmlString("c", false).contains("custom_fields_values"));
}

// The empty code means no host, the exact text "custom" means a host set by hand, and other codes
// count as presets. The match is case-sensitive, which the capital "Custom" row pins.
void TestConnexionSettings::hostKinds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("hasHost");
    QTest::addColumn<bool>("preset");
    QTest::addColumn<bool>("custom");
    QTest::newRow("none") << "" << false << false << false;
    QTest::newRow("custom") << "custom" << true << false << true;
    QTest::newRow("capital Custom is a preset") << "Custom" << true << true << false;
    QTest::newRow("preset") << "ftphost" << true << true << false;
}

void TestConnexionSettings::hostKinds()
{
    QFETCH(QString, code);
    QFETCH(bool, hasHost);
    QFETCH(bool, preset);
    QFETCH(bool, custom);
    CustomConnexionSettings settings;
    settings.setHostCode(code);
    QCOMPARE(settings.hasHostCode(), hasHost);
    QCOMPARE(settings.usesHostPreset(), preset);
    QCOMPARE(settings.usesCustomHost(), custom);
}

// The protocol column is the number kept in the FTP settings, and the transport column is the
// TransportKind expected from it. With no host or an FTP host, -1 gives 2 and the other protocols
// tried give 3.
void TestConnexionSettings::transport_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("transport");
    QTest::newRow("no host, libcurl variant") << "" << 4 << 3;
    QTest::newRow("no host, plain FTP") << "" << -1 << 2;
    QTest::newRow("custom without definition") << "custom" << 0 << 3;
    // A preset that is not in the catalogue gives -1 whatever the protocol, so the stored FTP
    // choice does not stand in for a host that cannot be resolved.
    QTest::newRow("unknown preset") << "nowhere" << -1 << -1;
    QTest::newRow("unknown preset, variant") << "nowhere" << 4 << -1;
    QTest::newRow("ftp preset") << "ftphost" << -1 << 2;
    QTest::newRow("ftp preset, variant") << "ftphost" << 2 << 3;
    // The address scheme of this preset is written in capitals and must still be recognised, with
    // the same results as for ftphost.
    QTest::newRow("scheme in capitals") << "shouting" << -1 << 2;
    QTest::newRow("scheme in capitals, variant") << "shouting" << 3 << 3;
    QTest::newRow("folder provider") << "folderhost" << -1 << 0;
    QTest::newRow("apple_dot_mac") << "apple_dot_mac" << -1 << -1;
}

// The vfsProtocol() of the publication settings is computed from the host code together with the
// field of the same name inside ftpSettings; the two use different enumerations, hence the
// separate casts.
void TestConnexionSettings::transport()
{
    QFETCH(QString, code);
    QFETCH(int, protocol);
    QFETCH(int, transport);
    CustomConnexionSettings settings;
    settings.setHostCode(code);
    settings.ftpSettings.vfsProtocol = TransferProtocol(protocol);
    QCOMPARE(settings.vfsProtocol(), TransportKind(transport));
}

// Each row is a pattern with the login and password to put in; the remaining values are fixed in
// composition(). An empty login leaves nothing in place of its placeholders.
void TestConnexionSettings::composition_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no placeholder") << "me" << "pw" << "ftp.example/(x)" << "ftp.example/(x)";
    QTest::newRow("empty login")
        << "" << "pw" << "[($login)|($short_login)|($login_replacing_arroba_by_dot)]" << "[||]";
    // The short login ends before the last at sign, so "a@b@c" gives "a@b", while the other form
    // turns each at sign into a dot and gives "a.b.c".
    QTest::newRow("two at signs")
        << "a@b@c" << "pw" << "($short_login) ($login_replacing_arroba_by_dot)" << "a@b a.b.c";
    // Cutting at an at sign in first position would leave an empty name, so the login is kept
    // whole.
    QTest::newRow("leading at sign only") << "@home" << "pw" << "($short_login)" << "@home";
    QTest::newRow("no at sign") << "plain" << "pw" << "($short_login)=($login)" << "plain=plain";
    // A placeholder is matched letter by letter: a capital or an added space leaves the text as it
    // is.
    QTest::newRow("exact placeholders only")
        << "me" << "pw" << "($Login) ( $login) ($login)" << "($Login) ( $login) me";
    QTest::newRow("address and password")
        << "me" << "pw" << "($custom_path)/($password)" << "shop/pw";
    // The driver is put in as its number, and the port is the default 3306 since composition()
    // does not set one.
    QTest::newRow("database values")
        << "me" << "pw"
        << "($sql_driver):($sql_port):($sql_host):($sql_database):($sql_login):($sql_password)"
        << "0:3306:db.example:base:dbuser:dbpw";
    // A value put in is never scanned for placeholders again.
    QTest::newRow("earlier value meets later placeholder")
        << "($sql_host)" << "pw" << "($login)" << "($sql_host)";
    QTest::newRow("password holding a placeholder")
        << "me" << "x($sql_host)" << "<($password)>" << "<x($sql_host)>";
    // The login supplies "($sql" and the pattern continues with "_host)". The joined text looks
    // like a placeholder but must stay as it is, which rules out replacing one placeholder after
    // another over the whole string.
    QTest::newRow("value completing a placeholder")
        << "($sql" << "pw" << "($login)_host)" << "($sql_host)";
}

// The host code must exist in the catalogue, because an unknown preset would give an empty result
// for every pattern. The address "shop" is what ($custom_path) stands for.
void TestConnexionSettings::composition()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    CustomConnexionSettings settings;
    settings.setHostCode("ftphost");
    settings.setInternetAdress("shop");
    settings.ftpSettings.login = login;
    settings.ftpSettings.password.setText(password);
    settings.sqlSettings.sqlDriver = 0;
    settings.sqlSettings.sqlHost = "db.example";
    settings.sqlSettings.sqlDatabase = "base";
    settings.sqlSettings.sqlLogin = "dbuser";
    settings.sqlSettings.sqlPassword.setText("dbpw");
    QCOMPARE(settings.composeFromHostPreset(pattern), expected);
}

// An unknown preset gives an empty text even when the pattern needs no replacement, so a caller
// can tell that the host was not found. The code "custom" needs no catalogue entry and returns the
// pattern.
void TestConnexionSettings::compositionWithUnknownPreset()
{
    CustomConnexionSettings settings;
    settings.setHostCode("nowhere");
    QCOMPARE(settings.composeFromHostPreset("no placeholder"), QString());
    settings.setHostCode("custom");
    QCOMPARE(settings.composeFromHostPreset("no placeholder"), QStringLiteral("no placeholder"));
}

// The address variant replaces logins and other values but leaves ($password) and ($sql_password)
// as written, so neither password ends up in an address. It shares the empty result for an unknown
// preset.
void TestConnexionSettings::addressCompositionKeepsPasswords()
{
    CustomConnexionSettings settings;
    settings.setHostCode("ftphost");
    settings.ftpSettings.login = "me";
    settings.ftpSettings.password.setText("pw");
    settings.sqlSettings.sqlLogin = "dbuser";
    settings.sqlSettings.sqlPassword.setText("dbpw");
    QCOMPARE(settings.composeAddressFromHostPreset(
                 "http://($login):($password)@h/($sql_login)/($sql_password)"),
             QStringLiteral("http://me:($password)@h/dbuser/($sql_password)"));
    settings.setHostCode("nowhere");
    QCOMPARE(settings.composeAddressFromHostPreset("http://h/"), QString());
}

// Site indexes start at 0, and the marker (x) becomes the index plus one: index 0 with "site(x)"
// gives "site1". With index -1 the marker is removed, which gives "site". A result that is not
// empty ends with one slash.
void TestConnexionSettings::publicUrl_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("localPath"); // a local publication when not empty
    QTest::addColumn<QString>("sitesFolder"); // multisite enabled when not empty
    QTest::addColumn<int>("siteIndex");
    QTest::addColumn<bool>("multisite");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no host code") << "" << "http://a.example" << "" << "" << -1 << false << "";
    // Without a host code the result is empty even for a local publication, so the local folder
    // alone is not enough.
    QTest::newRow("no host code, local")
        << "" << "http://a.example" << "/srv/out" << "" << -1 << false << "";
    QTest::newRow("slash appended")
        << "custom" << "http://a.example" << "" << "" << -1 << false << "http://a.example/";
    QTest::newRow("slash kept")
        << "custom" << "http://a.example/" << "" << "" << 0 << false << "http://a.example/";
    QTest::newRow("first site")
        << "custom" << "http://a.example" << "" << "site(x)" << 0 << true
        << "http://a.example/site1/";
    QTest::newRow("no particular site")
        << "custom" << "http://a.example" << "" << "site(x)" << -1 << true
        << "http://a.example/site/";
    QTest::newRow("folder of the sites not asked")
        << "custom" << "http://a.example" << "" << "site(x)" << 0 << false
        << "http://a.example/";
    // The caller asks for the folder of the sites, but multisite is off in the settings, and both
    // are needed for it to be added.
    QTest::newRow("multisite switched off")
        << "custom" << "http://a.example" << "" << "" << 0 << true << "http://a.example/";
    // The marker in the address itself is replaced whether or not the folder of the sites is asked
    // for; index 1 gives "s2".
    QTest::newRow("marker in the address")
        << "custom" << "http://s(x).example" << "" << "" << 1 << false << "http://s2.example/";
    QTest::newRow("marker in the address, no site")
        << "custom" << "http://s(x).example" << "" << "" << -1 << false << "http://s.example/";
    // The local folder takes the place of the internet address and is normalised first: the double
    // slash, "." and "x/.." disappear before the final slash is added.
    QTest::newRow("local folder cleaned")
        << "custom" << "http://a.example" << "/srv//out/./x/../" << "" << -1 << false
        << "/srv/out/";
    QTest::newRow("local folder with sites")
        << "custom" << "" << "/srv/out" << "site(x)" << 2 << true << "/srv/out/site3/";
    QTest::newRow("placeholders put in, passwords kept")
        << "custom" << "http://($login):($password)@h/($sql_password)" << "" << "" << -1
        << false << "http://me:($password)@h/($sql_password)/";
    QTest::newRow("preset: typed part in place")
        << "typed" << "shop" << "" << "" << -1 << false << "http://shop.typed.example/";
    // When the preset needs a typed part and none was given, the result is empty rather than an
    // address with a gap in it.
    QTest::newRow("preset: nothing typed") << "typed" << "" << "" << "" << -1 << false << "";
    QTest::newRow("preset: typed part alone")
        << "wholetyped" << "http://mine.example" << "" << "" << -1 << false
        << "http://mine.example/";
    // The text after the marker stays even when the root begins with it.
    QTest::newRow("preset: typed part first")
        << "typedfront" << "shop" << "" << "" << -1 << false << "shop.front.example/";
    // This preset does not use the typed address: "ignored" is dropped, the login "me" is put into
    // the preset's own root, and the site folder follows.
    QTest::newRow("preset: fixed root composed")
        << "fixedroot" << "ignored" << "" << "site(x)" << 0 << true
        << "http://fixed.example/me/site1/";
    QTest::newRow("preset missing from the catalogue")
        << "nowhere" << "http://a.example" << "" << "" << -1 << false << "";
}

void TestConnexionSettings::publicUrl()
{
    QFETCH(QString, code);
    QFETCH(QString, address);
    QFETCH(QString, localPath);
    QFETCH(QString, sitesFolder);
    QFETCH(int, siteIndex);
    QFETCH(bool, multisite);
    QFETCH(QString, expected);

    CustomConnexionSettings settings;
    settings.setHostCode(code);
    settings.setInternetAdress(address);
    settings.ftpSettings.login = "me";
    settings.ftpSettings.password.setText("pw");
    settings.sqlSettings.sqlPassword.setText("dbpw");
    // An empty column leaves the publication type at its default 0, in which case the internet
    // address is used. Type 1 selects the local folder.
    if (!localPath.isEmpty()) {
        settings.setTypePublication(1);
        settings.setLocalPath(localPath);
    }
    // When skipped, the folder keeps its default "quillora_app". In the row with multisite off,
    // that name would show up in the result if the switch were ignored.
    if (!sitesFolder.isEmpty()) {
        settings.setEnabledMultisite(true);
        settings.setExtendedSitePath(sitesFolder);
    }
    QCOMPARE(settings.publicUrl(siteIndex, multisite), expected);
}

// Numbers and the (x) marker work as in publicUrl(), but no slash is added at the end. A remote
// folder with a trailing slash is joined with a single one: "/www/" and "site(x)" give
// "/www/site1".
void TestConnexionSettings::publicationPath_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("remotePath");
    QTest::addColumn<QString>("sitesFolder"); // multisite enabled when not empty
    QTest::addColumn<int>("siteNumber");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QString>("expected");

    // Extended is true here, but multisite is off, so the root is returned unchanged.
    QTest::newRow("hand-set root") << "custom" << "/www" << "" << -1 << true << "/www";
    QTest::newRow("folder of the sites") << "custom" << "/www" << "site(x)" << -1 << true
                                         << "/www/site";
    QTest::newRow("first site") << "custom" << "/www/" << "site(x)" << 0 << true
                                << "/www/site1";
    QTest::newRow("not extended") << "custom" << "/www" << "site(x)" << 0 << false << "/www";
    // With a preset, the remote folder from the FTP settings is not used. As this preset brings no
    // root, what remains is the site folder, relative and without a leading slash: index 1 gives
    // "s2".
    QTest::newRow("preset without root") << "fixedroot" << "/ignored" << "s(x)" << 1 << true
                                         << "s2";
}

// Unlike publicUrl(), this sets the folder of the sites in every row, so an empty column clears
// the default name as well as switching multisite off.
void TestConnexionSettings::publicationPath()
{
    QFETCH(QString, code);
    QFETCH(QString, remotePath);
    QFETCH(QString, sitesFolder);
    QFETCH(int, siteNumber);
    QFETCH(bool, extended);
    QFETCH(QString, expected);

    CustomConnexionSettings settings;
    settings.setHostCode(code);
    settings.ftpSettings.path = remotePath;
    settings.setEnabledMultisite(!sitesFolder.isEmpty());
    settings.setExtendedSitePath(sitesFolder);
    QCOMPARE(settings.resolvePublicationPath(siteNumber, extended), expected);
}

// Supplies the program's entry point for this test class. The moc output is included after it
// because a class with Q_OBJECT declared in a .cpp file needs its generated code in the same
// translation unit.
QUILLORA_TEST_GUILESS_MAIN(TestConnexionSettings)
#include "tst_connexionsettings.moc"
