/*
 * Makes a throwaway authority and a server certificate by running the openssl command in a
 * temporary folder. create() and createForNames() only build the configuration text;
 * createSigned() writes it to a file and runs three openssl commands, which pass their results on
 * through files of fixed names in that folder. The first failure leaves its reason in m_error and
 * stops the rest. serverFingerprint() reads the finished certificate back, so it has an answer
 * only once a certificate was made.
 */
#include "testcertificates.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QProcess>

bool TestCertificates::openssl(const QStringList &arguments)
{
    QProcess process;
    // openssl reports its errors on stderr; merged, they reach the error text through readAll().
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The commands name their files without a folder, so they must run in the temporary one.
    process.setWorkingDirectory(m_dir.path());
    process.start(QStringLiteral("openssl"), arguments);
    // The wait also fails when openssl could not be started or takes over 30 seconds. The exit
    // code means something only after a normal exit, so that is checked first.
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0)
        return true;
    m_error = QStringLiteral("openssl %1 failed: %2")
                  .arg(arguments.value(0), QString::fromLocal8Bit(process.readAll()));
    return false;
}

bool TestCertificates::create(const QString &serverName)
{
    const QByteArray alternative = QHostAddress(serverName).isNull() ? QByteArray("DNS:")
                                                                     : QByteArray("IP:");
    return createSigned(QStringLiteral("/CN=") + serverName,
                        "subjectAltName=" + alternative + serverName.toLatin1() + "\n",
                        QByteArray());
}

bool TestCertificates::createForNames(const QStringList &names)
{
    // openssl reads the values of its configuration with quotes, escapes,
    // variables and comments of its own: each such character is escaped.
    QByteArray section = "[alternatives]\n";
    // Each name needs a key of its own, as a repeated key would not add an entry: "a$b" and "c"
    // become "DNS.1 = a\$b" and "DNS.2 = c".
    for (int i = 0; i < names.size(); ++i) {
        QByteArray value;
        for (const char c : names.at(i).toUtf8()) {
            if (c == '\\' || c == '"' || c == '\'' || c == '#' || c == '$')
                value += '\\';
            value += c;
        }
        section += "DNS." + QByteArray::number(i + 1) + " = " + value + "\n";
    }
    // The names go in a section because an inline subjectAltName value is split at commas. The
    // subject stays fixed, since a common name is limited to 64 characters and the names may be
    // longer.
    return createSigned(QStringLiteral("/CN=Quillora test server"),
                        "subjectAltName=@alternatives\n", section);
}

bool TestCertificates::createSigned(const QString &subject,
                                    const QByteArray &alternativeNames,
                                    const QByteArray &sections)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("No temporary folder");
        return false;
    }
    // Used for both the authority and the server, each of which gets a new key. Without -nodes
    // openssl would ask for a passphrase.
    const QStringList ecKey{QStringLiteral("-newkey"), QStringLiteral("ec"),
                            QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                            QStringLiteral("-nodes")};
    QFile extensions(m_dir.filePath(QStringLiteral("server.ext")));
    // The sections must come last: a line after the "[alternatives]" header would belong to that
    // section and no longer be an extension.
    if (!extensions.open(QIODevice::WriteOnly)
        || extensions.write(alternativeNames
                            + "basicConstraints=CA:FALSE\n"
                              "keyUsage=digitalSignature\n"
                              "extendedKeyUsage=serverAuth\n"
                            + sections)
               < 0) {
        m_error = QStringLiteral("Cannot write the certificate extensions");
        return false;
    }
    // Closing flushes the text to disk before openssl, another process, opens the file by name.
    extensions.close();

    // The order matters: the authority's key and self-signed certificate come first, then the
    // server's key and request, then the signing that reads them all. The extensions are given at
    // the signing, as the request carries none. A serial number on the command line spares a
    // serial file.
    return openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
                   + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"),
                                 QStringLiteral("-out"), QStringLiteral("ca.pem"),
                                 QStringLiteral("-days"), QStringLiteral("2"),
                                 QStringLiteral("-subj"), QStringLiteral("/CN=Quillora test CA"),
                                 QStringLiteral("-addext"),
                                 QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                 QStringLiteral("-addext"),
                                 QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")})
           && openssl(QStringList{QStringLiteral("req")} + ecKey
                      + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                    QStringLiteral("-out"), QStringLiteral("server.csr"),
                                    QStringLiteral("-subj"), subject})
           && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                       QStringLiteral("server.csr"), QStringLiteral("-CA"),
                       QStringLiteral("ca.pem"), QStringLiteral("-CAkey"),
                       QStringLiteral("ca.key"), QStringLiteral("-set_serial"),
                       QStringLiteral("1"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-extfile"), QStringLiteral("server.ext"),
                       QStringLiteral("-out"), QStringLiteral("server.pem")});
}

QString TestCertificates::serverFingerprint() const
{
    // The digest of the certificate's DER bytes, which the PEM file holds in
    // Base64 between its marker lines.
    QFile file(certificateFile());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray base64;
    // Dropping the marker lines and line ends leaves one unbroken Base64 text.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.startsWith("-----"))
            base64 += line.trimmed();
    }
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromBase64(base64), QCryptographicHash::Sha256);
    // The 32 bytes of the digest become 95 characters; bytes 0x0a and 0xff would read "0A:FF".
    return QString::fromLatin1(digest.toHex(':').toUpper());
}
