/*
 * Checks what remains of the hosting presets when no catalogue file exists: look-ups fail quietly,
 * a preset host yields neither transport nor address, and a host with the code "custom" still
 * works from its own settings. The first slot moves into an empty temporary folder before anything
 * asks for the shared instance.
 */
#include "model/publication/customconnexionsettings.h"
#include "model/publication/hostconfig.h"
#include "model/publication/hostproviderdefinition.h"

#include "support/testprogram.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// An installation without its catalogue of hosting providers: the catalogue
// is read once per process, so this runs apart from the tests that have one.
class TestHostConfigWithoutFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingFound();
    void presetsHaveNoTransportNorValues();

private:
    QTemporaryDir m_dir;
};

void TestHostConfigWithoutFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // Makes sure of the premise: with a catalogue in place the later slots would test something
    // else.
    QVERIFY(!QFile::exists(HostConfig::filePath()));
}

void TestHostConfigWithoutFile::nothingFound()
{
    QVERIFY(HostConfig::instance().hostItems().isEmpty());
    HostProviderDefinition definition;
    QVERIFY(!HostConfig::instance().findByCode("custom", definition));
    // An empty code or server must not match by accident, although the definition's own code is
    // empty too.
    QVERIFY(!HostConfig::instance().findByCode(QString(), definition));
    QVERIFY(!HostConfig::instance().findByPublicationServer(QString(), definition));
    QVERIFY(definition.code().isEmpty());
}

void TestHostConfigWithoutFile::presetsHaveNoTransportNorValues()
{
    CustomConnexionSettings settings;
    settings.setHostCode("anyhost");
    settings.setInternetAdress("http://a.example");
    QCOMPARE(settings.vfsProtocol(), TransportKind::None);
    QCOMPARE(settings.composeFromHostPreset("plain"), QString());
    QCOMPARE(settings.publicUrl(-1, false), QString());

    // A host typed by hand needs no catalogue.
    settings.setHostCode("custom");
    QCOMPARE(settings.vfsProtocol(), TransportKind::FtpClient);
    // For a custom host the transport follows the protocol in the FTP settings: the initial one
    // gives FtpClient, Sftp gives Curl.
    settings.ftpSettings.vfsProtocol = TransferProtocol::Sftp;
    QCOMPARE(settings.vfsProtocol(), TransportKind::Curl);
    // The address set before the host code changed is still there, and gains a closing slash.
    QCOMPARE(settings.publicUrl(-1, false), QStringLiteral("http://a.example/"));
}

QUILLORA_TEST_GUILESS_MAIN(TestHostConfigWithoutFile)
#include "tst_hostconfigwithoutfile.moc"
