#include "core/foundation/secretstore.h"
#include "core/serialization/encryptedstring.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"

#include "support/storedsecrets.h"
#include "support/testfiles.h"
#include "support/testprogram.h"
#include "support/unprivilegedprocess.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The passwords of the settings where no secret store runs (the tests' own
// default: the session bus leads nowhere): they stay in the file, enciphered
// as before, and the file and its folder are their owner's only. A file
// written where a store ran leaves them to be entered again.
class tst_StoredPasswordsWithoutStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void passwordsStayInTheOwnersFile();
    void anotherUserReadsNothing();
    void fileFromAComputerWithAStore();

private:
    QTemporaryDir m_dir;
};

void tst_StoredPasswordsWithoutStore::initTestCase()
{
    QVERIFY(!SecretStore::instance().isAvailable());
    QVERIFY(m_dir.isValid());
    // Others may enter the temporary folder: only the program's own modes
    // keep them out below it.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                    | QFileDevice::ExeOther));
    QVERIFY(QDir::setCurrent(m_dir.path()));
    ApplicationSettings::instance().setCustomDataFolder(m_dir.filePath(QStringLiteral("data")));
    ::umask(022);
}

void tst_StoredPasswordsWithoutStore::passwordsStayInTheOwnersFile()
{
    UserSettings settings(QStringLiteral("alpha"));
    settings.publicationSettings().ftpSettings.password.setText(QStringLiteral("ftp-secret"));
    settings.publicationSettings().sqlSettings.sqlPassword.setText(QStringLiteral("sql-secret"));
    QVERIFY(settings.save());

    const QString path = UserSettings::settingsFilePath(QStringLiteral("alpha"));
    const QByteArray text = TestFiles::readText(path);
    QCOMPARE(TestFiles::modeOf(path), QStringLiteral("600"));
    QCOMPARE(TestFiles::modeOf(UserSettings::folderPath(QStringLiteral("alpha"))), QStringLiteral("700"));
    // As before: enciphered, so that older programs still read them.
    QVERIFY(!text.contains("ftp-secret"));
    QVERIFY(!text.contains("secret="));
    QVERIFY(text.contains(StoredSecrets::formsOf(QStringLiteral("ftp-secret")).at(4).toLatin1()));
    UserSettings back(QStringLiteral("alpha"));
    QVERIFY(back.load(QStringLiteral("alpha")));
    QCOMPARE(back.publicationSettings().ftpSettings.password.text(), QStringLiteral("ftp-secret"));
    QCOMPARE(back.publicationSettings().sqlSettings.sqlPassword.text(), QStringLiteral("sql-secret"));
}

void tst_StoredPasswordsWithoutStore::anotherUserReadsNothing()
{
    UserSettings settings(QStringLiteral("beta"));
    settings.publicationSettings().ftpSettings.password.setText(QStringLiteral("ftp-secret"));
    QVERIFY(settings.save());
    const QString folder = UserSettings::folderPath(QStringLiteral("beta"));
    const QString path = UserSettings::settingsFilePath(QStringLiteral("beta"));

    UnprivilegedProcess reader;
    // The folder keeps another user out.
    QVERIFY(reader.run(QStringLiteral("ls"), {folder}));
    QVERIFY(reader.exitCode() != 0);
    QVERIFY(reader.run(QStringLiteral("cat"), {path}));
    QVERIFY(reader.exitCode() != 0);
    QVERIFY2(reader.standardError().contains("Permission denied"), reader.standardError().constData());

    // So does the file alone, in a folder opened up by hand.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther));
    QVERIFY(reader.run(QStringLiteral("ls"), {folder}));
    QCOMPARE(reader.exitCode(), 0);
    QVERIFY(reader.standardOutput().contains("user.xml"));
    QVERIFY(reader.run(QStringLiteral("cat"), {path}));
    QVERIFY(reader.exitCode() != 0);
    QVERIFY(reader.standardOutput().isEmpty());
}

// Brought from a computer whose store kept the passwords: they are to be
// entered again, and the file keeps naming their entries until they are.
void tst_StoredPasswordsWithoutStore::fileFromAComputerWithAStore()
{
    const QString path = UserSettings::settingsFilePath(QStringLiteral("moved"));
    QVERIFY(TestFiles::writeText(
        path, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<user_settings>\n"
              "  <custom_connexion_settings>\n    <ftp_settings>\n"
              "      <password secret=\"password/6c1d\"/>\n    </ftp_settings>\n"
              "    <sql_settings>\n      <sql_password secret=\"sql_password/77e0\"/>\n"
              "    </sql_settings>\n  </custom_connexion_settings>\n</user_settings>\n"));
    UserSettings settings(QStringLiteral("moved"));
    QVERIFY(settings.load(QStringLiteral("moved")));
    CustomConnexionSettings &publication = settings.publicationSettings();
    QVERIFY(publication.ftpSettings.password.isMissing());
    QVERIFY(publication.sqlSettings.sqlPassword.isMissing());

    // One typed again, the other not yet.
    publication.ftpSettings.password.setText(QStringLiteral("typed again"));
    QVERIFY(settings.save());
    const QByteArray text = TestFiles::readText(path);
    QVERIFY2(text.contains("<sql_password secret=\"sql_password/77e0\"/>"), text.constData());
    QVERIFY(!text.contains("password/6c1d"));
    QVERIFY(!text.contains("typed again"));
    UserSettings back(QStringLiteral("moved"));
    QVERIFY(back.load(QStringLiteral("moved")));
    QCOMPARE(back.publicationSettings().ftpSettings.password.text(), QStringLiteral("typed again"));
    QVERIFY(back.publicationSettings().sqlSettings.sqlPassword.isMissing());
}

QUILLORA_TEST_MAIN(tst_StoredPasswordsWithoutStore)
#include "tst_storedpasswordswithoutstore.moc"
