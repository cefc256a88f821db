/*
 * Makes a small site in a temporary folder, stores four passwords with it, zips it, and unzips it
 * again into another folder. The archive is searched for the passwords themselves, and the
 * unpacked files are then loaded to see that the same four values come back. Qt Test runs the
 * private slots in the order of their declaration, and the tests depend on it: initTestCase()
 * writes the site, the second slot writes the archive, the third unpacks that archive. They share
 * the folder and the secret service, which live as long as the test object.
 */
#include "app/settings/backupmanager.h"
#include "app/settings/sitebackup.h"
#include "app/settings/uitrelmaticbackupmanager.h"
#include "core/foundation/secretstore.h"
#include "model/market/marketoptions.h"
#include "model/publication/customconnexionsettings.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"

#include "support/privatesecretservice.h"
#include "support/storedsecrets.h"
#include "support/testfiles.h"
#include "support/testprogram.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QString FtpPassword = QStringLiteral("ftp-backup-1");
const QString SqlPassword = QStringLiteral("sql-backup-2");
const QString AccessPassword = QStringLiteral("pages-backup-3");
const QString PagSeguroToken = QStringLiteral("pagseguro-backup-4");

// The archive is searched for exactly these values, so a further password stored in initTestCase()
// has to be listed here too, or its leak would go unnoticed.
QStringList everyBackedUpPassword()
{
    return {FtpPassword, SqlPassword, AccessPassword, PagSeguroToken};
}

bool runBackupToEnd(BackupManager &manager)
{
    // The spy has to exist before start(), or a taskFinished sent early would be missed. The run
    // counts as good only if it ends in time, reports once and reports true.
    QSignalSpy finished(&manager, &BackupManager::taskFinished);
    manager.setExcludedFolderPattern(QStringLiteral("$"));
    manager.start();
    return manager.wait(60000) && finished.size() == 1 && finished.at(0).at(0).toBool();
}

} // namespace

// A site's backup with a secret store running (gnome-keyring on a bus of
// the test's own): the archive holds no password in any form, the backup
// dialog says so, and a restore on the same computer has them all again.
class tst_BackupWithSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backupHoldsNoPassword();
    void restoreOnTheSameComputerKeepsThePasswords();

private:
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

    QTemporaryDir m_dir;
    PrivateSecretService m_service;
};

void tst_BackupWithSecretStore::initTestCase()
{
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
    // If this fails, Qt Test skips the other slots. Without a store they would not test what they
    // are meant to.
    QVERIFY(SecretStore::instance().isAvailable());
    QVERIFY(m_dir.isValid());
    ::umask(022);

    // The site with its passwords, and the web space's connection settings
    // the main window puts beside them when the user keeps them.
    const QString root = path("space/web_sites/site_1/");
    QVERIFY(TestFiles::writeText(root + "web_pages/index.wpml",
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page/>\n"));
    QVERIFY(TestFiles::writeText(root + "web_project.xml",
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_project>\n"
                                 "  <project_context><home_page><type val=\"2\"/><ref val=\"index.wpml\"/>"
                                 "</home_page></project_context>\n</web_project>\n"));
    WebProject site;
    QVERIFY(site.load(root, false));
    // The settings are changed in a copy and handed back before save(), so that the password is
    // among what gets saved.
    SiteGlobalSettings general = *site.generalSettings();
    general.setAccessPassword(AccessPassword);
    site.setGeneralSettings(general);
    QVERIFY(site.save());
    MarketOptions shop;
    shop.pagseguro_security_token.setText(PagSeguroToken);
    QVERIFY(shop.writeTo(MarketOptions::settingsFilePath(&site)));
    CustomConnexionSettings publication;
    publication.ftpSettings.password.setText(FtpPassword);
    publication.sqlSettings.sqlPassword.setText(SqlPassword);
    QVERIFY(publication.saveToFile(root + SiteBackup::connexionSettingsFileName(),
                                   SiteBackup::connexionSettingsTag()));
}

void tst_BackupWithSecretStore::backupHoldsNoPassword()
{
    const QString root = path("space/web_sites/site_1/");
    UITrelmaticBackupManager dialog(root, path("backups/site.zip"), BackupManager::Zip, nullptr,
                                    nullptr, nullptr);
    // The label is looked up by object name and used without a check, so it must keep this name.
    // The dialog is only constructed, never shown.
    const QString notice = dialog.findChild<QLabel *>(QStringLiteral("lSmallInformations"))->text();
    QVERIFY2(notice.startsWith(QStringLiteral("The backup holds no password")), qPrintable(notice));

    BackupManager zip(root, path("backups/site.zip"), BackupManager::Zip, nullptr);
    QVERIFY(runBackupToEnd(zip));
    const QString found = StoredSecrets::foundInArchive(path("backups/site.zip"), everyBackedUpPassword());
    QVERIFY2(found.isEmpty(), qPrintable(found));
    // With the umask of 022 set in initTestCase(), a file created with the usual mode 666 would
    // end up as 644, so 600 has to come from a deliberate restriction.
    QCOMPARE(TestFiles::modeOf(path("backups/site.zip")), QStringLiteral("600"));
}

void tst_BackupWithSecretStore::restoreOnTheSameComputerKeepsThePasswords()
{
    // For UnZip the first path is the archive and the second the target folder, the reverse of the
    // Zip call.
    BackupManager unzip(path("backups/site.zip"), path("restored"), BackupManager::UnZip, nullptr);
    QVERIFY(runBackupToEnd(unzip));
    const QString root = path("restored/") + unzip.archiveRootFolder() + QLatin1Char('/');
    // The same umask would turn a plain 777 folder into 755, not 700.
    QCOMPARE(TestFiles::modeOf(path("restored")), QStringLiteral("700"));
    QCOMPARE(TestFiles::modeOf(root + "web_project.xml"), QStringLiteral("600"));

    WebProject site;
    QVERIFY(site.load(root, false));
    QCOMPARE(site.generalSettings()->accessPassword(), AccessPassword);
    MarketOptions shop;
    QVERIFY(shop.readFrom(MarketOptions::settingsFilePath(&site)));
    QCOMPARE(shop.pagseguro_security_token.text(), PagSeguroToken);
    CustomConnexionSettings publication;
    QVERIFY(publication.loadFromFile(root + SiteBackup::connexionSettingsFileName(),
                                     SiteBackup::connexionSettingsTag()));
    QCOMPARE(publication.ftpSettings.password.text(), FtpPassword);
    QCOMPARE(publication.sqlSettings.sqlPassword.text(), SqlPassword);
}

QUILLORA_TEST_MAIN(tst_BackupWithSecretStore)
#include "tst_backupwithsecretstore.moc"
