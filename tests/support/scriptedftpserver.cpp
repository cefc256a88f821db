/*
 * Plays the server side of FTP on Qt's event loop, in the thread it lives in. Control bytes are
 * gathered into lines, and a line is answered from the script if it has an entry there, else by a
 * built-in default; some answers start a transfer over a passive or active data connection
 * instead. m_control points to the one session being served, which a new connection normally
 * replaces, and the line loop checks it again after steps that may clear it. The TLS mode is read
 * when a server socket is made, so setTls() has to come before listen().
 */
#include "scriptedftpserver.h"

#include "endlesssender.h"
#include "testcertificates.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

// These markers are compared by value in answer() and carried out there, not sent as reply lines.
const QByteArray ScriptedFtpServer::Silence = "<silence>";
const QByteArray ScriptedFtpServer::Close = "<close>";
const QByteArray ScriptedFtpServer::Transfer = "<transfer>";
const QByteArray ScriptedFtpServer::TransferWithoutEnd = "<transfer without end>";
const QByteArray ScriptedFtpServer::TrickledTransfer = "<trickled transfer>";

namespace {

// Takes each connection as a TLS socket, which prepare sets up before the
// server hands it out.
class TlsSocketServer : public QTcpServer
{
public:
    TlsSocketServer(QObject *parent, std::function<void(QSslSocket *)> prepare)
        : QTcpServer(parent)
        , m_prepare(std::move(prepare))
    {
    }

protected:
    // QTcpServer would make a plain QTcpSocket here; overriding this is how the pending
    // connections become QSslSockets.
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Runs before the socket is queued, so the certificate, the key and perhaps the handshake
        // are in place when newConnection handlers get it.
        m_prepare(socket);
        addPendingConnection(socket);
    }

private:
    std::function<void(QSslSocket *)> m_prepare;
};

// Whether the socket's TLS handshake is under way: what it sends waits for its end.
bool isHandshaking(QTcpSocket *socket)
{
    const auto *tls = qobject_cast<QSslSocket *>(socket);
    // A socket still in the clear, as before AUTH, counts as not handshaking, and so does a plain
    // QTcpSocket.
    return tls && tls->mode() != QSslSocket::UnencryptedMode && !tls->isEncrypted();
}

} // namespace

ScriptedFtpServer::ScriptedFtpServer(QObject *parent)
    : QObject(parent)
    , m_server(nullptr)
{
}

ScriptedFtpServer::~ScriptedFtpServer() = default;

void ScriptedFtpServer::setTls(Tls tls, const TestCertificates *certificates,
                               SilentHandshake silent)
{
    m_tls = tls;
    m_certificates = certificates;
    m_silentHandshake = silent;
}

QTcpServer *ScriptedFtpServer::makeServer(bool data)
{
    if (m_tls == Tls::None)
        return new QTcpServer(this);
    // Runs for each connection taken, so m_protectedData is read when the client connects: a PROT
    // sent after PASV but before the connection still counts.
    return new TlsSocketServer(this, [this, data](QSslSocket *socket) {
        QFile certificate(m_certificates->certificateFile());
        QFile key(m_certificates->keyFile());
        if (certificate.open(QIODevice::ReadOnly))
            socket->setLocalCertificate(QSslCertificate(&certificate));
        // The key file is read as an elliptic curve key; one of another kind would load as a null
        // key.
        if (key.open(QIODevice::ReadOnly))
            socket->setPrivateKey(QSslKey(&key, QSsl::Ec));
        // The client is not asked for a certificate of its own.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        if (data ? m_protectedData : m_tls == Tls::Implicit)
            startTls(socket, data);
    });
}

void ScriptedFtpServer::startTls(QTcpSocket *socket, bool data)
{
    const SilentHandshake silent = data ? SilentHandshake::Data : SilentHandshake::Control;
    // The mark is what other methods test: onNewConnection() sends no greeting, onReadyRead()
    // leaves the bytes alone and runTransfer() carries nothing.
    if (m_silentHandshake == silent) {
        // Nothing of the client's first bytes is read: neither as TLS nor
        // as commands.
        socket->setProperty("heldHandshake", true);
        return;
    }
    if (auto *tls = qobject_cast<QSslSocket *>(socket))
        tls->startServerEncryption();
}

bool ScriptedFtpServer::listen(const QHostAddress &address)
{
    // Listening again replaces the server socket; port 0 lets the system pick a free port, which
    // port() then reports.
    delete m_server;
    m_server = makeServer(false);
    connect(m_server, &QTcpServer::newConnection, this, &ScriptedFtpServer::onNewConnection);
    return m_server->listen(address, 0);
}

quint16 ScriptedFtpServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

void ScriptedFtpServer::setAnswers(const QByteArray &verb, const QList<QByteArray> &answers)
{
    m_answers.insert(verb, answers);
    // New answers start from their first one, even if the command came before.
    m_asked.remove(verb);
}

void ScriptedFtpServer::setEndlessGreeting(const QByteArray &head, const QByteArray &piece)
{
    m_endlessGreeting = qMakePair(head, piece);
}

void ScriptedFtpServer::setEndlessAnswer(const QByteArray &verb, const QByteArray &head,
                                         const QByteArray &piece)
{
    m_endlessAnswers.insert(verb, qMakePair(head, piece));
}

void ScriptedFtpServer::sendEndless(QTcpSocket *socket, const QPair<QByteArray, QByteArray> &answer)
{
    auto *sender = new EndlessSender(socket, answer.first, answer.second);
    // Counts what the sender reports as sent before the signal below is connected; later pieces
    // are added by the slot.
    m_endlessSent += sender->bytesSent();
    connect(sender, &EndlessSender::sent, this, [this](qint64 bytes) {
        m_endlessSent += bytes;
        emit endlessPieceSent();
    });
}

void ScriptedFtpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // A server that greets no one keeps each connection to itself, as a
        // real one does: a client that looks at it from a second connection
        // (for a TLS handshake it might wait for) does not end the first.
        if (m_greeting == Silence && m_control
            && m_control->state() == QAbstractSocket::ConnectedState) {
            connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
            ++m_silentConnections;
            continue;
        }
        // One session is served at a time. abort() closes the old one at once, and its
        // disconnected signal passes on as controlConnectionEnded().
        if (m_control)
            m_control->abort();
        m_control = socket;
        // A half-received line, the current folder and the command count belong to one session.
        // The scripted answers' counts and the kept files carry over to the next.
        m_buffer.clear();
        m_folder = QStringLiteral("/");
        ++m_connections;
        m_connectionCommands = 0;
        connect(socket, &QIODevice::readyRead, this, &ScriptedFtpServer::onReadyRead);
        connect(socket, &QAbstractSocket::disconnected, this,
                &ScriptedFtpServer::controlConnectionEnded);
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        // The connection is counted and stays open, but gets no greeting.
        if (socket->property("heldHandshake").toBool())
            continue;
        // With later greetings A and B, the second connection gets A, the third B and the fourth
        // m_greeting again. Under implicit TLS the handshake has only begun here, and the socket
        // holds the line back until it is done.
        const QByteArray greeting =
            m_connections > 1 && !m_laterGreetings.isEmpty() ? m_laterGreetings.takeFirst()
                                                             : m_greeting;
        if (!m_endlessGreeting.second.isEmpty())
            sendEndless(socket, m_endlessGreeting);
        else if (greeting != Silence)
            send(greeting);
        if (greeting.startsWith("421 ")) {
            // disconnectFromHost() still sends what was written before it closes, so the client
            // gets its 421.
            m_control->disconnectFromHost();
            m_control = nullptr;
        }
    }
}

void ScriptedFtpServer::dropConnection()
{
    if (!m_control)
        return;
    m_control->disconnectFromHost();
    m_control = nullptr;
}

void ScriptedFtpServer::send(const QByteArray &line)
{
    if (m_control)
        m_control->write(line + "\r\n");
}

void ScriptedFtpServer::onReadyRead()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    // Bytes from a socket that is no longer the current session must not mix into its buffer.
    if (!socket || socket != m_control || socket->property("heldHandshake").toBool())
        return;
    m_buffer += socket->readAll();
    // One read may bring several commands or part of one: "PWD\r\nTY" yields PWD and leaves "TY"
    // for the next read.
    for (;;) {
        const int end = m_buffer.indexOf("\r\n");
        if (end < 0)
            return;
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 2);
        m_commands << QString::fromUtf8(line);
        emit commandReceived(m_commands.constLast());
        // A slot on the signal may have called dropConnection().
        if (!m_control)
            return;
        // With a limit of 2 the third command gets the 421. It is in commands() all the same, as
        // it was recorded above.
        if (m_commandsPerConnection > 0 && ++m_connectionCommands > m_commandsPerConnection) {
            send("421 Too many commands in this session, goodbye.");
            m_control->disconnectFromHost();
            m_control = nullptr;
            return;
        }
        const int blank = line.indexOf(' ');
        // "cwd my site" gives the verb CWD and the argument "my site"; only the first blank
        // separates.
        const QByteArray verb = (blank < 0 ? line : line.left(blank)).toUpper();
        answer(verb, blank < 0 ? QByteArray() : line.mid(blank + 1));
        if (!m_control)
            return;
    }
}

void ScriptedFtpServer::answer(const QByteArray &verb, const QByteArray &argument)
{
    // m_delayed is set just around the second call, so that it passes this test instead of being
    // held back again. The line loop does not wait meanwhile: a command sent behind the delayed
    // one can be answered first.
    if (m_delays.contains(verb) && !m_delayed) {
        QTimer::singleShot(m_delays.value(verb), this, [this, verb, argument] {
            m_delayed = true;
            answer(verb, argument);
            m_delayed = false;
        });
        return;
    }
    QByteArray reply;
    // An endless answer goes before any scripted one for the same verb.
    if (m_endlessAnswers.contains(verb)) {
        sendEndless(m_control, m_endlessAnswers.value(verb));
        return;
    }
    const QByteArray command = verb + ' ' + argument;
    // An entry for the command with its argument wins over the verb's own: "RNTO index.html" is
    // looked up before "RNTO".
    const QByteArray scripted = m_answers.contains(command) ? command : verb;
    if (m_answers.contains(scripted)) {
        const QList<QByteArray> &answers = m_answers.value(scripted);
        const int asked = m_asked[scripted]++;
        // With two answers, the first three requests take indexes 0, 1 and 1.
        reply = answers.value(qMin(asked, answers.size() - 1));
        reply.replace("<argument>", argument);
    } else if (verb == "USER") {
        reply = "331 Password please.";
    } else if (verb == "PASS") {
        reply = "230 Logged in.";
    } else if (verb == "PWD") {
        reply = "257 \"/\" is the current directory";
    } else if (verb == "CWD" || verb == "DELE" || verb == "RMD" || verb == "RNTO") {
        reply = "250 OK.";
    } else if (verb == "MKD") {
        reply = "257 \"" + argument + "\" created";
    } else if (verb == "RNFR") {
        reply = "350 Ready for the new name.";
    } else if (verb == "TYPE" || verb == "OPTS") {
        reply = "200 OK.";
    } else if (verb == "AUTH" && m_tls == Tls::Explicit) {
        // The answer goes in the clear, then the handshake.
        send("234 Proceed with negotiation.");
        startTls(m_control, false);
        return;
    } else if (verb == "PBSZ" && m_tls != Tls::None) {
        reply = "200 PBSZ=0";
    } else if (verb == "PROT" && m_tls != Tls::None) {
        // Any level but P turns protection off again. It applies to data connections taken from
        // now on.
        m_protectedData = argument.toUpper() == "P";
        reply = "200 Protection level set.";
    } else if (verb == "PASV") {
        // Each PASV gets a server socket and port of its own; deleteLater() lets slots of the old
        // one finish.
        if (m_passive)
            m_passive->deleteLater();
        m_passive = makeServer(true);
        m_passive->listen(QHostAddress::LocalHost, 0);
        connect(m_passive, &QTcpServer::newConnection, this, [this] {
            if (QTcpSocket *data = m_passive->nextPendingConnection())
                m_passiveData = data;
        });
        // The latest of PASV and PORT decides: a port left from PORT would make startTransfer()
        // connect actively.
        m_passiveData = nullptr;
        m_activePort = 0;
        const quint16 port = m_passive->serverPort();
        // The port goes out as two bytes: 50000 becomes 195,80, as 195 * 256 + 80 = 50000.
        reply = "227 Entering Passive Mode (" + m_passiveAddress + ','
                + QByteArray::number(port >> 8) + ',' + QByteArray::number(port & 0xff) + ").";
    } else if (verb == "PORT") {
        const QList<QByteArray> fields = argument.split(',');
        m_activePort = fields.size() == 6
                           ? quint16(fields.at(4).toInt() * 256 + fields.at(5).toInt())
                           : 0;
        reply = "200 PORT command successful.";
    } else if (verb == "LIST" || verb == "RETR" || verb == "STOR") {
        reply = Transfer;
    } else if (verb == "QUIT") {
        send("221 Goodbye.");
        m_control->disconnectFromHost();
        return;
    } else {
        reply = "502 Not implemented.";
    }

    // An upload the script lets through is kept as an unscripted one is.
    if (m_listsKept && (!m_answers.contains(verb) || (verb == "STOR" && reply == Transfer)))
        keep(verb, argument);
    // Keeping comes before the reply is carried out, so a LIST has its folder in m_listed by the
    // time its data is written.
    if (reply == Silence)
        return;
    if (reply == Close) {
        // abort() drops the connection without sending anything still waiting.
        m_control->abort();
        return;
    }
    if (reply == Transfer || reply == TransferWithoutEnd || reply == TrickledTransfer) {
        // Remembered because the data connection may come only later, when runTransfer() needs to
        // know how to end.
        m_transferAnswer = reply;
        startTransfer(verb);
        return;
    }
    send(reply);
    // A server closes the session it ends in its answer.
    if ((reply.startsWith("421 ") || reply.startsWith("500 OOPS:")) && m_control) {
        m_control->disconnectFromHost();
        m_control = nullptr;
    }
}

void ScriptedFtpServer::startTransfer(const QByteArray &verb)
{
    send("150 Opening data connection.");
    if (m_activePort != 0) {
        const quint16 port = m_activePort;
        // A PORT serves one transfer; the next needs a new PORT or PASV.
        m_activePort = 0;
        auto *data = new QTcpSocket(this);
        auto connectData = [this, data, port, verb] {
            // The slot is connected before connectToHost(), so the connected signal cannot be
            // missed.
            connect(data, &QAbstractSocket::connected, this,
                    [this, data, verb] { runTransfer(data, verb); });
            data->connectToHost(QHostAddress::LocalHost, port);
        };
        if (!m_stranger) {
            connectData();
            return;
        }
        // The stranger's bytes are sent and the connection kept open, so
        // that only a client that refuses it gets the real data.
        auto *stranger = new QTcpSocket(this);
        // Binding to another loopback address makes it the one the client sees as the peer. The
        // real connection starts only once this one stands, which fixes their order.
        stranger->bind(QHostAddress(QStringLiteral("127.0.0.2")));
        connect(stranger, &QAbstractSocket::connected, this, [stranger, connectData] {
            stranger->write("stranger's bytes");
            connectData();
        });
        stranger->connectToHost(QHostAddress::LocalHost, port);
        return;
    }
    // The client may connect right after the PASV answer, before it sends the command; its
    // connection is then already here.
    if (m_passiveData) {
        runTransfer(m_passiveData, verb);
        return;
    }
    if (!m_passive)
        return;
    // Otherwise the transfer waits for it. Qt calls slots in the order they were connected, so the
    // one from PASV has already set m_passiveData when this one runs.
    connect(m_passive, &QTcpServer::newConnection, this, [this, verb] {
        if (m_passiveData)
            runTransfer(m_passiveData, verb);
    });
}

void ScriptedFtpServer::runTransfer(QTcpSocket *data, const QByteArray &verb)
{
    // A data connection whose handshake the server never answers carries nothing.
    if (data->property("heldHandshake").toBool())
        return;
    // Called again once the handshake ends; the second time this test fails and the transfer goes
    // on.
    if (isHandshaking(data)) {
        auto *tls = qobject_cast<QSslSocket *>(data);
        connect(tls, &QSslSocket::encrypted, this, [this, data, verb] { runTransfer(data, verb); });
        return;
    }
    // The final reply belongs to the session that asked for the transfer. If another has replaced
    // it by the time the data ends, a 226 would be a stray answer there, so none is sent.
    QPointer<QTcpSocket> control = m_control;
    // Copied now, since another transfer may change m_transferAnswer before this one's connection
    // closes.
    const bool ends = m_transferAnswer == Transfer;
    connect(data, &QAbstractSocket::disconnected, this, [this, data, control, verb, ends] {
        if (verb == "STOR") {
            // Takes what is still buffered before the upload is announced as received.
            readUpload(data);
            emit uploadReceived();
        }
        data->deleteLater();
        if (ends && control && control == m_control)
            send("226 Transfer complete.");
    });
    if (verb == "STOR") {
        // uploaded() holds the latest upload only.
        m_uploaded.clear();
        // Past the limit, nothing more leaves the system's buffers.
        if (m_uploadReadLimit >= 0)
            data->setReadBufferSize(64 * 1024);
        connect(data, &QIODevice::readyRead, this, [this, data] { readUpload(data); });
        // Bytes that came before the slot was connected raise no new signal of their own, so they
        // are read here.
        readUpload(data);
        return;
    }
    if (!m_endlessData.isEmpty()) {
        sendEndless(data, qMakePair(QByteArray(), m_endlessData));
        return;
    }
    if (m_transferAnswer == TrickledTransfer) {
        QByteArray bytes = verb == "LIST" ? m_listing : m_download;
        // The trickle takes its position modulo the size, so it needs at least one byte.
        if (bytes.isEmpty())
            bytes = "-rw-r--r-- 1 user user 4 Jan 01 00:00 a.txt\r\n";
        // As a child of the data socket the timer goes with it. The position lasts from one
        // timeout to the next: "abcde" in pieces of 3 goes out as "abc", "dea", "bcd".
        auto *trickle = new QTimer(data);
        connect(trickle, &QTimer::timeout, data,
                [data, bytes, piece = m_tricklePiece, next = 0]() mutable {
                    QByteArray sent;
                    while (sent.size() < piece)
                        sent += bytes.at(next++ % bytes.size());
                    data->write(sent);
                });
        trickle->start(m_trickleInterval);
        return;
    }
    // Closing after the last byte marks the end of the data; the disconnected slot above then
    // sends the 226.
    data->write(verb == "LIST" ? m_listing + keptListing(m_listed) : m_download);
    data->disconnectFromHost();
}

QString ScriptedFtpServer::pathOf(const QByteArray &argument) const
{
    const QString path = QString::fromUtf8(argument);
    // cleanPath() resolves doubled slashes and "..": from "/site", "../a" becomes "/a", and an
    // empty argument gives "/site" itself.
    return QDir::cleanPath(path.startsWith(QLatin1Char('/')) ? path
                                                             : m_folder + QLatin1Char('/') + path);
}

void ScriptedFtpServer::keep(const QByteArray &verb, const QByteArray &argument)
{
    const QString path = pathOf(argument);
    const auto keepFoldersOf = [this](QString file) {
        // For "/a/b/c.html" this adds "/a/b", then "/a", and stops at the root's slash. file is a
        // copy, so the caller's path stays whole.
        for (int slash = file.lastIndexOf(QLatin1Char('/')); slash > 0;
             slash = file.lastIndexOf(QLatin1Char('/'))) {
            file.truncate(slash);
            m_keptFolders.insert(file);
        }
    };
    if (verb == "CWD") {
        m_folder = path;
    } else if (verb == "LIST") {
        // Its options ("-a") are no folder.
        QList<QByteArray> words = argument.split(' ');
        words.removeAll(QByteArray());
        // "-a my folder" lists "my folder"; "-a" alone leaves nothing, which means the current
        // folder.
        while (!words.isEmpty() && words.first().startsWith('-'))
            words.removeFirst();
        m_listed = pathOf(words.join(' '));
    } else if (verb == "STOR") {
        m_keptFiles.insert(path);
        keepFoldersOf(path);
    } else if (verb == "MKD") {
        m_keptFolders.insert(path);
        keepFoldersOf(path);
    } else if (verb == "DELE") {
        m_keptFiles.remove(path);
    } else if (verb == "RMD") {
        // Only the folder's own entry goes; what was kept beneath it stays.
        m_keptFolders.remove(path);
    } else if (verb == "RNFR") {
        m_renamed = path;
    } else if (verb == "RNTO" && m_keptFiles.remove(m_renamed)) {
        // Reached only if the old name was a kept file, so renaming a folder changes nothing here.
        m_keptFiles.insert(path);
    }
}

QByteArray ScriptedFtpServer::keptListing(const QString &folder) const
{
    // The closing slash keeps "/sites/a" out of the listing of "/site"; the root already ends with
    // one.
    const QString prefix = folder == QLatin1String("/") ? folder : folder + QLatin1Char('/');
    const auto inFolder = [&prefix](const QString &path) {
        // In "/site", "/site/a.html" is listed but "/site/img/b.png" is not, as another slash
        // follows the prefix.
        return path.startsWith(prefix) && path.indexOf(QLatin1Char('/'), prefix.size()) < 0;
    };
    QByteArray lines;
    // A QSet has no fixed order, so the lines may come in any order within folders and files.
    for (const QString &path : m_keptFolders) {
        if (inFolder(path))
            lines += "drwxr-xr-x 2 user user 4096 Jan 01 00:00 " + path.mid(prefix.size()).toUtf8()
                     + "\r\n";
    }
    for (const QString &path : m_keptFiles) {
        if (inFolder(path))
            lines += "-rw-r--r-- 1 user user 4 Jan 01 00:00 " + path.mid(prefix.size()).toUtf8()
                     + "\r\n";
    }
    return lines;
}

void ScriptedFtpServer::readUpload(QTcpSocket *data)
{
    if (m_uploadReadLimit < 0) {
        m_uploaded += data->readAll();
        return;
    }
    // With a limit of 10 and 8 bytes taken, 2 more are read and the signal is sent. Later calls
    // find no room and return, so it is not repeated for that upload.
    const qint64 room = m_uploadReadLimit - m_uploaded.size();
    if (room <= 0)
        return;
    m_uploaded += data->read(room);
    if (m_uploaded.size() >= m_uploadReadLimit)
        emit uploadReadingStopped();
}
