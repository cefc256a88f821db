/*
 * Checks that passwords set in user, site and shop settings end up in the secret store, that the
 * files name only their entries, and that loading brings the passwords back. A private secret
 * service and a temporary data folder, both set up in initTestCase, are shared by the slots.
 * checkStoredFile compares a saved file with the store, while older files are written by hand to
 * test their move into it. Slots build on one another: the web space "alpha" and the site under
 * "gamma" are saved by earlier slots and read again by the last, which locks the store.
 */
#include "core/foundation/secretstore.h"
#include "model/market/marketoptions.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/privatesecretservice.h"
#include "support/storedsecrets.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/xmltestutils.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <sys/stat.h>

namespace {

// The six values differ from one another, so a match names the password that leaked. This one also
// carries a space and a non-ASCII letter through the file and the store.
const QString FtpPassword = QStringLiteral("ftp p\u00e4ss 1");
const QString SqlPassword = QStringLiteral("sql-pass-2");
const QString AdminPassword = QStringLiteral("shop admin 3");
const QString AccessPassword = QStringLiteral("pages-4");
const QString ShopToken = QStringLiteral("TOKEN5TOKEN5");
const QString PagSeguroToken = QStringLiteral("pagseguro-6");

QStringList everyPassword()
{
    return {FtpPassword, SqlPassword, AdminPassword, AccessPassword, ShopToken, PagSeguroToken};
}

// The store entries a file names, in the order it names them.
QStringList entriesNamedIn(const QByteArray &text)
{
    QStringList keys;
    // At least one character is required between the quotes, so an empty secret attribute does not
    // count as an entry.
    static const QRegularExpression entry(QStringLiteral("secret=\"([^\"]+)\""));
    for (auto match = entry.globalMatch(QString::fromUtf8(text)); match.hasNext();)
        keys << match.next().captured(1);
    return keys;
}

// user.xml as a program before the secret store wrote it: the passwords
// enciphered under the built-in key (or, older still, plain) in the file.
QByteArray olderUserFile(const QString &form)
{
    // Only "plain" writes the text as it is; any other form is enciphered. The plain text is not
    // escaped, so the passwords must hold no XML special characters.
    const auto element = [&form](const QString &tag, const QString &text) {
        if (form == QLatin1String("plain"))
            return QStringLiteral("<%1 val=\"%2\"/>").arg(tag, text);
        EncryptedString cipher;
        cipher.setText(text);
        return cipher.toXmlString(tag, false).trimmed();
    };
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<user_settings>\n"
                           "  <custom_connexion_settings>\n"
                           "    <host_code val=\"custom\"/>\n"
                           "    <ftp_settings>\n      <host val=\"ftp.example\"/>\n"
                           "      <login val=\"me\"/>\n      ")
            + element(QStringLiteral("password"), FtpPassword)
            + QStringLiteral("\n    </ftp_settings>\n    <sql_settings>\n"
                             "      <enabled val=\"true\"/>\n      <sql_driver val=\"0\"/>\n      ")
            + element(QStringLiteral("sql_password"), SqlPassword)
            + QStringLiteral("\n    </sql_settings>\n    <prestashop>\n      ")
            + element(QStringLiteral("admin_password"), AdminPassword)
            + QStringLiteral("\n    </prestashop>\n"
                             "  </custom_connexion_settings>\n</user_settings>\n"))
        .toUtf8();
}

// A site of the web space name: its project file and a home page.
QString makeSite(const QString &webSpaceFolder)
{
    // The path is joined without a separator, so webSpaceFolder must end in a slash.
    const QString root = webSpaceFolder + QStringLiteral("web_sites/site_1/");
    TestFiles::writeText(root + QStringLiteral("web_pages/index.wpml"),
                         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n"
                         "  <virtual_name val=\"home\"/>\n</web_page>\n");
    TestFiles::writeText(root + QStringLiteral("web_project.xml"),
                         "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_project>\n"
                         "  <project_context><home_page><ref val=\"index.wpml\"/></home_page>"
                         "</project_context>\n</web_project>\n");
    return root;
}

} // namespace

// The passwords of the web space's and the site's settings with a secret
// store running (gnome-keyring on a bus of the test's own): none of the
// files holds one in any form, the store does, and they read back.
class tst_StoredPasswords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void webSpacePasswordsGoToTheStore();
    void unchangedPasswordKeepsItsEntry();
    void olderFileMovesItsPasswordsAtTheNextSave_data();
    void olderFileMovesItsPasswordsAtTheNextSave();
    void sitePasswordsGoToTheStore();
    // Locks the keyring: last.
    void lockedStoreLeavesThePasswordsToBeEnteredAgain();

private:
    QString dataFolder() const { return m_dir.filePath(QStringLiteral("data")) + QLatin1Char('/'); }
    void checkStoredFile(const QString &path, const QStringList &passwords, int entries);

    QTemporaryDir m_dir;
    PrivateSecretService m_service;
};

void tst_StoredPasswords::initTestCase()
{
    // The service is started before the store is first asked for, so that the availability check
    // below meets a running one.
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
    QVERIFY(SecretStore::instance().isAvailable());
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    ApplicationSettings::instance().setCustomDataFolder(dataFolder());
    // A common umask: files and folders are made readable by others unless
    // the program says otherwise.
    ::umask(022);
}

// The file has the owner-only mode, names `entries` store entries, and holds
// none of the passwords in any form; the store holds each entry.
void tst_StoredPasswords::checkStoredFile(const QString &path, const QStringList &passwords,
                                          int entries)
{
    // A failing check in here returns from this helper only. The test is recorded as failed, but
    // the calling slot carries on with its next line.
    const QByteArray text = TestFiles::readText(path);
    const QString found = StoredSecrets::foundIn(text, passwords);
    QVERIFY2(found.isEmpty(), qPrintable(path + QStringLiteral(": ") + found));
    QCOMPARE(TestFiles::modeOf(path), QStringLiteral("600"));
    const QStringList keys = entriesNamedIn(text);
    // Without this count, a file that names no entry would pass, since the loop below would have
    // nothing to check.
    QCOMPARE(keys.size(), entries);
    // The shop's tokens are one entry, "name=token".
    for (const QString &key : keys) {
        const QString secret = m_service.lookup(key);
        // Containing is enough, because a token is stored with its name, as in
        // "shop=TOKEN5TOKEN5". A key may hold any of the passwords, so a mix-up between two
        // records would not show here.
        const bool holdsOne = std::any_of(passwords.cbegin(), passwords.cend(),
                                          [&secret](const QString &password) { return secret.contains(password); });
        QVERIFY2(holdsOne, qPrintable(key + QStringLiteral(" is not in the keyring, which holds:\n")
                                      + m_service.listing()));
    }
}

void tst_StoredPasswords::webSpacePasswordsGoToTheStore()
{
    UserSettings settings(QStringLiteral("alpha"));
    CustomConnexionSettings &publication = settings.publicationSettings();
    publication.ftpSettings.password.setText(FtpPassword);
    publication.sqlSettings.sqlPassword.setText(SqlPassword);
    publication.shopInstallSettings.adminPassword.setText(AdminPassword);
    QVERIFY(settings.save());

    const QString path = UserSettings::settingsFilePath(QStringLiteral("alpha"));
    // Three passwords were set, so three entries are expected; the search still covers all six
    // values.
    checkStoredFile(path, everyPassword(), 3);
    QCOMPARE(TestFiles::modeOf(UserSettings::folderPath(QStringLiteral("alpha"))), QStringLiteral("700"));
    // Each entry is the record's own.
    const QDomElement root = XmlTestUtils::parseRoot(TestFiles::readText(path));
    const QDomElement saved = root.firstChildElement(QStringLiteral("custom_connexion_settings"));
    // Follows the FTP record's own key to its value, which checkStoredFile does not tie together.
    const QString ftpKey = saved.firstChildElement(QStringLiteral("ftp_settings"))
                               .firstChildElement(QStringLiteral("password"))
                               .attribute(QStringLiteral("secret"));
    QCOMPARE(m_service.lookup(ftpKey), FtpPassword);

    // A second object is used so that the values come from the file and the store and not from the
    // memory of the one that saved them.
    UserSettings back(QStringLiteral("alpha"));
    QVERIFY(back.load(QStringLiteral("alpha")));
    const CustomConnexionSettings &read = back.publicationSettings();
    QCOMPARE(read.ftpSettings.password.text(), FtpPassword);
    QCOMPARE(read.sqlSettings.sqlPassword.text(), SqlPassword);
    QCOMPARE(read.shopInstallSettings.adminPassword.text(), AdminPassword);
    QVERIFY(!read.ftpSettings.password.isMissing());
}

void tst_StoredPasswords::unchangedPasswordKeepsItsEntry()
{
    // A web space of its own keeps the password change below away from the entries of "alpha",
    // which the last slot reads again.
    UserSettings settings(QStringLiteral("beta"));
    settings.publicationSettings().ftpSettings.password.setText(FtpPassword);
    QVERIFY(settings.save());
    const QString path = UserSettings::settingsFilePath(QStringLiteral("beta"));
    const QStringList first = entriesNamedIn(TestFiles::readText(path));
    QCOMPARE(first.size(), 1);

    UserSettings reread(QStringLiteral("beta"));
    QVERIFY(reread.load(QStringLiteral("beta")));
    QVERIFY(reread.save());
    // The same key must come back: loading and saving without a change may not create a new entry.
    QCOMPARE(entriesNamedIn(TestFiles::readText(path)), first);

    // A changed password gets an entry of its own; a copy of the file that
    // names the first one still reads the first password.
    reread.publicationSettings().ftpSettings.password.setText(QStringLiteral("changed"));
    QVERIFY(reread.save());
    const QStringList second = entriesNamedIn(TestFiles::readText(path));
    // The file now names the new key alone, while the store holds both: the old entry is not
    // removed when the password changes.
    QCOMPARE(second.size(), 1);
    QVERIFY(second.first() != first.first());
    QCOMPARE(m_service.lookup(second.first()), QStringLiteral("changed"));
    QCOMPARE(m_service.lookup(first.first()), FtpPassword);
}

void tst_StoredPasswords::olderFileMovesItsPasswordsAtTheNextSave_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("enciphered") << QStringLiteral("enciphered");
    QTest::newRow("plain") << QStringLiteral("plain");
}

void tst_StoredPasswords::olderFileMovesItsPasswordsAtTheNextSave()
{
    QFETCH(QString, form);
    // The form is part of the name, so the two rows work in separate folders and the second does
    // not meet files already moved by the first.
    const QString name = QStringLiteral("older-") + form;
    const QString path = UserSettings::settingsFilePath(name);
    QVERIFY(TestFiles::writeText(path, olderUserFile(form)));
    // The open modes are checked first, so that 600 and 700 after the save are known to be the
    // work of the save.
    QCOMPARE(TestFiles::modeOf(path), QStringLiteral("644"));
    QCOMPARE(TestFiles::modeOf(UserSettings::folderPath(name)), QStringLiteral("755"));
    // Shows that the search recognises this older form. Without that, finding nothing after the
    // save would prove little.
    QVERIFY(!StoredSecrets::foundIn(TestFiles::readText(path), everyPassword()).isEmpty());

    UserSettings settings(name);
    QVERIFY(settings.load(name));
    QCOMPARE(settings.publicationSettings().ftpSettings.password.text(), FtpPassword);
    QCOMPARE(settings.publicationSettings().sqlSettings.sqlPassword.text(), SqlPassword);
    // Nothing is edited between load and save: a plain save is enough to move the passwords to the
    // store.
    QVERIFY(settings.save());

    checkStoredFile(path, everyPassword(), 3);
    QCOMPARE(TestFiles::modeOf(UserSettings::folderPath(name)), QStringLiteral("700"));
    UserSettings back(name);
    QVERIFY(back.load(name));
    QCOMPARE(back.publicationSettings().ftpSettings.password.text(), FtpPassword);
    QCOMPARE(back.publicationSettings().sqlSettings.sqlPassword.text(), SqlPassword);
    QCOMPARE(back.publicationSettings().shopInstallSettings.adminPassword.text(), AdminPassword);
}

void tst_StoredPasswords::sitePasswordsGoToTheStore()
{
    const QString root = makeSite(UserSettings::folderPath(QStringLiteral("gamma")));
    QCOMPARE(TestFiles::modeOf(root), QStringLiteral("755"));
    {
        // The inner scope destroys these objects before the files are checked, and the names are
        // declared anew for reading back.
        WebProject site;
        QVERIFY(site.load(root, false));
        // The general settings are copied, changed and handed back, since the change to the copy
        // reaches the site only through setGeneralSettings.
        SiteGlobalSettings general = *site.generalSettings();
        general.setAccessPassword(AccessPassword);
        site.setGeneralSettings(general);
        site.setShopSecurityToken(QStringLiteral("shop"), ShopToken);
        QVERIFY(site.save());
        MarketOptions shop;
        shop.pagseguro_security_token.setText(PagSeguroToken);
        // The shop options have a file of their own and are written separately from the save of
        // the site.
        QVERIFY(shop.writeTo(MarketOptions::settingsFilePath(&site)));
    }
    // The project file names two entries, one for the access password and one for the shop token;
    // the shop's options file names one.
    checkStoredFile(root + QStringLiteral("web_project.xml"), everyPassword(), 2);
    checkStoredFile(root + QStringLiteral("market_settings.xml"), everyPassword(), 1);
    QCOMPARE(TestFiles::modeOf(root), QStringLiteral("700"));

    WebProject site;
    QVERIFY(site.load(root, false));
    QCOMPARE(site.generalSettings()->accessPassword(), AccessPassword);
    QCOMPARE(site.shopSecurityToken(QStringLiteral("shop")), ShopToken);
    MarketOptions shop;
    QVERIFY(shop.readFrom(MarketOptions::settingsFilePath(&site)));
    QCOMPARE(shop.pagseguro_security_token.text(), PagSeguroToken);
}

void tst_StoredPasswords::lockedStoreLeavesThePasswordsToBeEnteredAgain()
{
    // Needs the files that webSpacePasswordsGoToTheStore and sitePasswordsGoToTheStore saved, so
    // it cannot run without them.
    const QString path = UserSettings::settingsFilePath(QStringLiteral("alpha"));
    // The keys are noted before the locked save, to be compared with what that save writes.
    const QStringList entries = entriesNamedIn(TestFiles::readText(path));
    const QString root = UserSettings::folderPath(QStringLiteral("gamma"))
                         + QStringLiteral("web_sites/site_1/");
    QVERIFY(m_service.lock());

    UserSettings settings(QStringLiteral("alpha"));
    // Loading succeeds although the store gives nothing. Callers learn of the lost passwords from
    // isMissing and not from the result of load.
    QVERIFY(settings.load(QStringLiteral("alpha")));
    const CustomConnexionSettings &read = settings.publicationSettings();
    QVERIFY(read.ftpSettings.password.isMissing());
    QVERIFY(read.sqlSettings.sqlPassword.isMissing());
    QVERIFY(read.shopInstallSettings.adminPassword.isMissing());
    // Saved while the store is locked, the file still names the entries: no
    // empty password takes their place.
    QVERIFY(settings.save());
    QCOMPARE(entriesNamedIn(TestFiles::readText(path)), entries);
    const QDomElement saved = XmlTestUtils::parseRoot(TestFiles::readText(path));
    for (const QString &tag : {QStringLiteral("password"), QStringLiteral("sql_password"),
                               QStringLiteral("admin_password")}) {
        // If the tag is absent, at(0) gives a null element that has no attributes, so the first
        // check below fails and prints the tag.
        const QDomElement element = saved.elementsByTagName(tag).at(0).toElement();
        QVERIFY2(element.hasAttribute(QStringLiteral("secret")), qPrintable(tag));
        // A val attribute here would mean that a password, even an empty one, had been written
        // into the file itself.
        QVERIFY2(!element.hasAttribute(QStringLiteral("val")), qPrintable(tag));
    }

    // A protected page stays protected while its password is not known.
    WebProject site;
    QVERIFY(site.load(root, false));
    // The text alone cannot tell an unset password from an unreadable one, as it is empty in both
    // cases; the missing flag makes the difference.
    QVERIFY(site.generalSettings()->isAccessPasswordMissing());
    QCOMPARE(site.generalSettings()->accessPassword(), QString());
    WebPageData *page = site.loadPage(QStringLiteral("index.wpml"), true);
    QVERIFY(page);
    page->setProtectedPage(true);
    QVERIFY(page->isPasswordProtected());
}

QUILLORA_TEST_MAIN(tst_StoredPasswords)
#include "tst_storedpasswords.moc"
