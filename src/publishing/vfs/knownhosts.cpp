/*
 * Turns a host, port and key into one line of a known_hosts file and rewrites the file around it.
 * accept() checks the key, reads the whole file, leaves out the server's old lines, appends the
 * new one and writes everything back. The static helpers need no file, and accept() relies on two
 * of them for the name and the type.
 */
#include "publishing/vfs/knownhosts.h"

#include "publishing/vfs/trustrecordfile.h"

#include <QCryptographicHash>
#include <QList>
#include <QRegularExpression>

KnownHosts::KnownHosts(const QString &file)
    : m_file(file)
{
}

QByteArray KnownHosts::serverName(const QString &host, quint16 port)
{
    const QByteArray name = host.toLower().toUtf8();
    // Port 0 counts as the default: Example.org gives "example.org" with 0 or 22, and
    // "[example.org]:2222" with 2222.
    return port == 22 || port == 0 ? name : '[' + name + "]:" + QByteArray::number(port);
}

QString KnownHosts::fingerprintOf(const QByteArray &key)
{
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    return QStringLiteral("SHA256:")
           + QString::fromLatin1(digest.toBase64(QByteArray::OmitTrailingEquals));
}

QByteArray KnownHosts::typeOf(const QByteArray &key)
{
    // The key's bytes start with its type: a length on four bytes, then the name.
    if (key.size() < 4)
        return QByteArray();
    const auto *bytes = reinterpret_cast<const uchar *>(key.constData());
    const quint32 length = quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16
                           | quint32(bytes[2]) << 8 | quint32(bytes[3]);
    // The length comes from the key itself, so it is bounded before use: 0 0 0 11 needs at least
    // 15 bytes in all for "ssh-ed25519" to be read.
    if (length == 0 || length > 64 || qint64(length) + 4 > key.size())
        return QByteArray();
    const QByteArray type = key.mid(4, int(length));
    static const QRegularExpression name(QStringLiteral("^[a-z0-9@.-]+$"));
    return name.match(QString::fromLatin1(type)).hasMatch() ? type : QByteArray();
}

bool KnownHosts::accept(const QString &host, quint16 port, const QByteArray &hostKey)
{
    const QList<QByteArray> fields = hostKey.trimmed().split(' ');
    const QByteArray key = fields.size() == 2 ? QByteArray::fromBase64(fields.at(1)) : QByteArray();
    // The type written beside the key must equal the one inside its bytes, so a record cannot name
    // another type than its key has.
    if (m_file.isEmpty() || host.isEmpty() || key.isEmpty() || typeOf(key) != fields.at(0)) {
        m_error = tr("No host key of %1 can be accepted here.").arg(host);
        return false;
    }
    QByteArray content;
    // A failed read ends here, before anything is written, as the rewrite below would otherwise
    // drop the records not read.
    if (!TrustRecordFile::read(m_file, &content, &m_error))
        return false;
    // Earlier records of the server go, those written without the port too.
    const QByteArray server = serverName(host, port);
    const QByteArray bare = host.toLower().toUtf8();
    QByteArray kept;
    for (const QByteArray &line : content.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        const QList<QByteArray> names = trimmed.split(' ').value(0).split(',');
        if (names.contains(server) || names.contains(bare))
            continue;
        kept += trimmed + '\n';
    }
    kept += server + ' ' + fields.at(0) + ' ' + fields.at(1) + '\n';

    if (!TrustRecordFile::write(m_file, kept, &m_error))
        return false;
    m_error.clear();
    return true;
}
