#include "publishing/vfs/sshloginsetup.h"

#include "publishing/vfs/vfsconnectioninfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// What one informational line of libcurl may hold, and what is kept of it.
constexpr size_t MaximumLine = 2048;
constexpr int MaximumKept = 300;
constexpr int MaximumKeyFailures = 6;

// A private key file is a few kilobytes: one far larger is no key.
constexpr qint64 MaximumKeyFileSize = 64 * 1024;

constexpr long PasswordMethods = CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD;

// libssh2 signs with an RSA key in SHA-2 from its version 1.11 on; before,
// in SHA-1 only.
bool rsaSignsWithSha1Only()
{
    const curl_version_info_data *version = curl_version_info(CURLVERSION_NOW);
    if (!version || !version->libssh_version)
        return false;
    static const QRegularExpression number(QStringLiteral("^libssh2/(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match =
        number.match(QString::fromLatin1(version->libssh_version));
    if (!match.hasMatch())
        return false;
    const int major = match.captured(1).toInt();
    const int minor = match.captured(2).toInt();
    return major < 1 || (major == 1 && minor < 11);
}

// One SSH wire string (a length of four bytes, then the bytes) read from
// data at offset, which moves past it; false when data holds no such string.
bool readSshString(const QByteArray &data, int &offset, QByteArray *value)
{
    if (offset < 0 || offset + 4 > data.size())
        return false;
    const auto *length = reinterpret_cast<const uchar *>(data.constData() + offset);
    const quint32 size = (quint32(length[0]) << 24) | (quint32(length[1]) << 16)
                         | (quint32(length[2]) << 8) | quint32(length[3]);
    if (size > quint32(data.size() - offset - 4))
        return false;
    if (value)
        *value = data.mid(offset + 4, int(size));
    offset += 4 + int(size);
    return true;
}

// Whether a private key's text holds an RSA key: 1 yes, 0 no, -1 when the
// text does not tell (an enciphered PKCS #8 key, or no key). OpenSSH's own
// form keeps the public key in the clear, its kind first; the PEM forms
// name RSA in their head, PKCS #8 by the algorithm's identifier.
int holdsRsaKey(const QByteArray &text)
{
    if (text.contains("-----BEGIN RSA PRIVATE KEY-----"))
        return 1;
    const QByteArray pkcs8Begin = "-----BEGIN PRIVATE KEY-----";
    const int pkcs8 = text.indexOf(pkcs8Begin);
    const int pkcs8End = text.indexOf("-----END PRIVATE KEY-----");
    if (pkcs8 >= 0 && pkcs8End > pkcs8) {
        const QByteArray der = QByteArray::fromBase64(
            text.mid(pkcs8 + pkcs8Begin.size(), pkcs8End - pkcs8 - pkcs8Begin.size()));
        // rsaEncryption, 1.2.840.113549.1.1.1
        return der.contains(QByteArray::fromHex("06092a864886f70d010101")) ? 1 : 0;
    }
    const QByteArray begin = "-----BEGIN OPENSSH PRIVATE KEY-----";
    const int start = text.indexOf(begin);
    const int end = text.indexOf("-----END OPENSSH PRIVATE KEY-----");
    if (start < 0 || end < start)
        return text.contains("-----BEGIN EC PRIVATE KEY-----") ? 0 : -1;
    const QByteArray body =
        QByteArray::fromBase64(text.mid(start + begin.size(), end - start - begin.size()));
    // "openssh-key-v1\0", the cipher, the key derivation and its options,
    // the number of keys, then the first public key, its kind first.
    const QByteArray magic("openssh-key-v1\0", 15);
    int offset = magic.size();
    QByteArray publicKey;
    QByteArray kind;
    int inKey = 0;
    if (!body.startsWith(magic) || !readSshString(body, offset, nullptr)
        || !readSshString(body, offset, nullptr) || !readSshString(body, offset, nullptr))
        return -1;
    offset += 4;
    if (!readSshString(body, offset, &publicKey) || !readSshString(publicKey, inKey, &kind))
        return -1;
    return kind == "ssh-rsa" ? 1 : 0;
}

// Whether the key file holds an RSA key: its text says so, or failing that
// the public key beside it names its kind, or the file's name does.
bool isRsaKey(const QString &keyFile)
{
    QFile privateKey(keyFile);
    if (privateKey.open(QIODevice::ReadOnly) && privateKey.size() <= MaximumKeyFileSize) {
        const int held = holdsRsaKey(privateKey.readAll());
        if (held >= 0)
            return held == 1;
    }
    QFile publicKey(keyFile + QStringLiteral(".pub"));
    if (publicKey.open(QIODevice::ReadOnly))
        return publicKey.read(16).startsWith("ssh-rsa ");
    return QFileInfo(keyFile).fileName() == QLatin1String("id_rsa");
}

// Whether the private key text is enciphered with a passphrase: OpenSSH's
// own form names its cipher ("none" when it has none), the older PEM forms
// say so in their head.
bool isPassphraseProtected(const QByteArray &text)
{
    if (text.contains("Proc-Type: 4,ENCRYPTED")
        || text.contains("-----BEGIN ENCRYPTED PRIVATE KEY-----"))
        return true;
    const QByteArray begin = "-----BEGIN OPENSSH PRIVATE KEY-----";
    const int start = text.indexOf(begin);
    const int end = text.indexOf("-----END OPENSSH PRIVATE KEY-----");
    if (start < 0 || end < start)
        return false;
    const QByteArray body =
        QByteArray::fromBase64(text.mid(start + begin.size(), end - start - begin.size()));
    // "openssh-key-v1\0", then the cipher's name.
    const QByteArray magic("openssh-key-v1\0", 15);
    int offset = magic.size();
    QByteArray cipher;
    if (!body.startsWith(magic) || !readSshString(body, offset, &cipher) || cipher.size() > 64)
        return false;
    return cipher != "none";
}

} // namespace

QStringList SshLoginSetup::userKeyFiles()
{
    QStringList files;
    const QDir keys(QDir::homePath() + QStringLiteral("/.ssh"));
    for (const char *name : {"id_ed25519", "id_ecdsa", "id_rsa"}) {
        const QString keyFile = keys.filePath(QLatin1String(name));
        if (QFileInfo(keyFile).isFile())
            files << keyFile;
    }
    return files;
}

bool SshLoginSetup::isUsableKeyFile(const QString &keyFile, QString *problem)
{
    const auto refuse = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return false;
    };
    const QString shown = QDir::toNativeSeparators(keyFile);
    QFile file(keyFile);
    QString reason;
    if (!QFileInfo(keyFile).isFile())
        reason = tr("no such file");
    else if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    if (!reason.isEmpty()) {
        return refuse(tr("The key file %1 of the publication settings cannot be read (%2): it "
                         "was not tried.")
                          .arg(shown, reason));
    }
    const QByteArray text = file.read(MaximumKeyFileSize + 1);
    if (text.size() > MaximumKeyFileSize) {
        return refuse(tr("The key file %1 of the publication settings is larger than %2 bytes, "
                         "which no SSH private key is: it was not tried.")
                          .arg(shown)
                          .arg(MaximumKeyFileSize));
    }
    if (isPassphraseProtected(text)) {
        return refuse(tr("The key file %1 of the publication settings is protected by a "
                         "passphrase, which this program does not ask for: add the key to your "
                         "SSH agent (ssh-add %1) to log in with it.")
                          .arg(shown));
    }
    return true;
}

void SshLoginSetup::apply(void *handle, const VFSConnectionInfo &info)
{
    m_attempts.clear();
    m_current = 0;
    m_offered.clear();
    m_tried.clear();
    m_keyFailures.clear();
    m_triedRsaWithSha1 = false;
    m_triedPassword = false;
    m_keyFileProblem.clear();
    if (info.protocol != TransferProtocol::Sftp)
        return;

    // The key the user chose for the web space comes before any other.
    if (!info.sshKeyFile.isEmpty() && isUsableKeyFile(info.sshKeyFile, &m_keyFileProblem))
        m_attempts.append({CURLSSH_AUTH_PUBLICKEY, info.sshKeyFile});
    if (!qEnvironmentVariable("SSH_AUTH_SOCK").isEmpty())
        m_attempts.append({CURLSSH_AUTH_AGENT, QString()});
    for (const QString &keyFile : userKeyFiles()) {
        if (keyFile != info.sshKeyFile)
            m_attempts.append({CURLSSH_AUTH_PUBLICKEY, keyFile});
    }
    // With nothing else to try, the password, even an empty one: the
    // server's refusal then says what it would take.
    if (!info.password.isEmpty() || m_attempts.isEmpty()) {
        if (!m_attempts.isEmpty() && m_attempts.last().methods == CURLSSH_AUTH_PUBLICKEY)
            m_attempts.last().methods |= PasswordMethods;
        else
            m_attempts.append({PasswordMethods, QString()});
    }

    CURL *easy = static_cast<CURL *>(handle);
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, debugCallback);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    // No public key file: libssh2 takes the public key from the private
    // one, which a stale or missing ".pub" file beside it cannot spoil.
    curl_easy_setopt(easy, CURLOPT_SSH_PUBLIC_KEYFILE, "");
    setAttempt(handle, 0);
}

int SshLoginSetup::perform(void *handle, const std::function<int(void *)> &run)
{
    CURL *easy = static_cast<CURL *>(handle);
    if (m_attempts.isEmpty())
        return run(easy);

    m_offered.clear();
    m_tried.clear();
    m_keyFailures.clear();
    m_triedRsaWithSha1 = false;
    m_triedPassword = false;
    // From the attempt that logged in last, through the others in their
    // order, each one once.
    const int first = m_current;
    CURLcode code = CURLE_OK;
    for (int step = 0; step < m_attempts.size(); ++step) {
        const int index = (first + step) % m_attempts.size();
        if (step > 0) {
            if (!isOffered(m_attempts.at(index)))
                continue;
            setAttempt(handle, index);
        }
        code = CURLcode(run(easy));
        noteTried(m_attempts.at(index));
        if (code != CURLE_LOGIN_DENIED)
            return code;
    }
    // The next request starts again from the first attempt.
    setAttempt(handle, 0);
    return code;
}

void SshLoginSetup::setAttempt(void *handle, int index)
{
    CURL *easy = static_cast<CURL *>(handle);
    const Attempt &attempt = m_attempts.at(index);
    m_current = index;
    curl_easy_setopt(easy, CURLOPT_SSH_AUTH_TYPES, attempt.methods);
    curl_easy_setopt(easy, CURLOPT_SSH_PRIVATE_KEYFILE,
                     attempt.keyFile.isEmpty() ? nullptr
                                               : QFile::encodeName(attempt.keyFile).constData());
}

bool SshLoginSetup::isOffered(const Attempt &attempt) const
{
    if (m_offered.isEmpty())
        return true;
    const QStringList offered = m_offered.split(QLatin1Char(','));
    if ((attempt.methods & (CURLSSH_AUTH_AGENT | CURLSSH_AUTH_PUBLICKEY))
        && offered.contains(QLatin1String("publickey")))
        return true;
    if ((attempt.methods & CURLSSH_AUTH_PASSWORD) && offered.contains(QLatin1String("password")))
        return true;
    return (attempt.methods & CURLSSH_AUTH_KEYBOARD)
           && offered.contains(QLatin1String("keyboard-interactive"));
}

void SshLoginSetup::noteTried(const Attempt &attempt)
{
    // What libcurl tried: the methods of the attempt the server offered.
    const auto offers = [this](const char *method) {
        return m_offered.isEmpty()
               || m_offered.split(QLatin1Char(',')).contains(QLatin1String(method));
    };
    if ((attempt.methods & CURLSSH_AUTH_AGENT) && offers("publickey"))
        m_tried << tr("the SSH agent");
    if ((attempt.methods & CURLSSH_AUTH_PUBLICKEY) && offers("publickey")) {
        m_tried << tr("the key %1").arg(QDir::toNativeSeparators(attempt.keyFile));
        if (isRsaKey(attempt.keyFile) && rsaSignsWithSha1Only())
            m_triedRsaWithSha1 = true;
    }
    if (((attempt.methods & CURLSSH_AUTH_PASSWORD) && offers("password"))
        || ((attempt.methods & CURLSSH_AUTH_KEYBOARD) && offers("keyboard-interactive"))) {
        m_tried << tr("the password");
        m_triedPassword = true;
    }
    m_tried.removeDuplicates();
}

int SshLoginSetup::debugCallback(CURL *, curl_infotype type, char *text, size_t size, void *data)
{
    if (type == CURLINFO_TEXT && data && text)
        static_cast<SshLoginSetup *>(data)->readInformation(text, size);
    return 0;
}

void SshLoginSetup::readInformation(const char *text, size_t size)
{
    if (size > MaximumLine)
        return;
    const QString line = QString::fromUtf8(text, int(size)).trimmed();
    static const QString offeredPrefix = QStringLiteral("SSH authentication methods available: ");
    if (line.startsWith(offeredPrefix)) {
        m_offered = line.mid(offeredPrefix.size(), MaximumKept).trimmed();
        return;
    }
    const bool keyFailure = line.startsWith(QLatin1String("SSH public key authentication failed"))
                            || line.startsWith(QLatin1String("Failure connecting to agent"))
                            || line.startsWith(QLatin1String("Failure listing keys in agent"))
                            || line.startsWith(QLatin1String("No identity would match"));
    if (keyFailure && m_keyFailures.size() < MaximumKeyFailures)
        m_keyFailures << line.left(MaximumKept);
}
