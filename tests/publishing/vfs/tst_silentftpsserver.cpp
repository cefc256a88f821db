#include "support/silentftpphases.h"
#include "support/testcertificates.h"
#include "support/testprogram.h"
#include "support/trustedstore.h"

#include <QtTest>

// An FTPS server, scripted, with explicit and with implicit TLS, that falls
// silent at each moment of a session, its TLS handshakes among them:
// libcurl's FTPS gives it up within the bound of a silent server, and says so.
class TestSilentFtpsServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void phaseEnds_data();
    void phaseEnds();

private:
    TestCertificates m_certificates;
    // The computer's authorities and the test's, as a user trusts their server's.
    TrustedStore m_trusted;
};

void TestSilentFtpsServer::initTestCase()
{
    QVERIFY2(m_certificates.create(), qPrintable(m_certificates.errorString()));
    QVERIFY2(m_trusted.install(m_certificates.caFile()), qPrintable(m_trusted.errorString()));
}

void TestSilentFtpsServer::phaseEnds_data()
{
    SilentFtpPhases::addRows({TransferProtocol::ExplicitFtps, TransferProtocol::ImplicitFtps});
}

void TestSilentFtpsServer::phaseEnds()
{
    SilentFtpPhases::run(&m_certificates);
}

QUILLORA_TEST_MAIN(TestSilentFtpsServer)
#include "tst_silentftpsserver.moc"
