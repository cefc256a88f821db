/*
 * Tells a server's protocol from the first bytes it sends, makes that line fit to show, and builds
 * the record that gets a waiting TLS server to speak. Telling and showing take the same raw line
 * but do not depend on each other, and no state is kept between calls. The TLS record is put
 * together from the inside out, as each length in it covers everything that follows inside its
 * part.
 */
#include "publishing/vfs/servergreeting.h"

#include "publishing/vfs/servertext.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// Puts the size of body in front of it, most significant byte first: 14 bytes with a lengthBytes
// of 2 become 00 0e and the body. A size too large for the field loses its high bits, so the field
// must be wide enough for the body.
QByteArray withLength(const QByteArray &body, int lengthBytes)
{
    QByteArray length;
    for (int shift = 8 * (lengthBytes - 1); shift >= 0; shift -= 8)
        length.append(char((body.size() >> shift) & 0xff));
    return length + body;
}

} // namespace

ServerGreeting::Protocol ServerGreeting::protocolOf(const QByteArray &line)
{
    // The code must stand alone: "220-Hello" matches, "2200 Hello" does not.
    static const QRegularExpression ftpReply(QStringLiteral("^[1-5][0-9][0-9]([ -]|$)"));
    static const QRegularExpression sshIdentification(QStringLiteral("^SSH-[0-9]+\\.[0-9]+-"));
    static const QRegularExpression httpAnswer(QStringLiteral("^HTTP/[0-9]+(\\.[0-9]+)? "));
    if (line.size() >= 2 && (line.at(0) == '\x15' || line.at(0) == '\x16') && line.at(1) == '\x03')
        return Protocol::Tls;
    // The others start with plain ASCII; what follows does not count.
    const QString start = QString::fromLatin1(line.left(16));
    if (ftpReply.match(start).hasMatch())
        return Protocol::Ftp;
    if (sshIdentification.match(start).hasMatch())
        return Protocol::Ssh;
    if (httpAnswer.match(start).hasMatch())
        return Protocol::Http;
    return Protocol::Unknown;
}

QString ServerGreeting::shown(const QByteArray &line)
{
    QByteArray text = line.left(MaximumLineBytes);
    // Taken off first, as ServerText would show a line's end as a replacement character.
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return ServerText::shown(QString::fromUtf8(text), MaximumLineLength);
}

QByteArray ServerGreeting::tlsClientHello()
{
    QByteArray random(32, '\0');
    for (char &byte : random)
        byte = char(QRandomGenerator::global()->bounded(256));
    // TLS 1.2, no session, suites every TLS library of the last decade
    // knows (ECDHE with AES-GCM, RSA with AES-CBC), no compression, and
    // the groups and signatures an ECDHE suite needs.
    const QByteArray suites = QByteArray::fromHex("c02fc030c02bc02c009c002f0035");
    // The inner length counts the list, the outer one the list with its length: 6 bytes get 00 06,
    // then these 8 bytes get 00 08.
    const QByteArray groups = withLength(withLength(QByteArray::fromHex("001d00170018"), 2), 2);
    const QByteArray formats = withLength(withLength(QByteArray::fromHex("00"), 1), 2);
    const QByteArray signatures =
        withLength(withLength(QByteArray::fromHex("040105010601040305030603"), 2), 2);
    const QByteArray extensions = QByteArray::fromHex("000a") + groups + QByteArray::fromHex("000b")
                                  + formats + QByteArray::fromHex("000d") + signatures;
    const QByteArray hello = QByteArray::fromHex("0303") + random + QByteArray(1, '\0')
                             + withLength(suites, 2) + QByteArray::fromHex("0100")
                             + withLength(extensions, 2);
    const QByteArray handshake = QByteArray(1, '\x01') + withLength(hello, 3);
    return QByteArray::fromHex("160301") + withLength(handshake, 2);
}
