#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

class QTcpServer;
class QTcpSocket;
class TestCertificates;

// An FTP peer on 127.0.0.1 whose answers a test scripts, for the failures a
// real server does not produce at will: silence, a dropped connection, a
// command that fails a given number of times. Runs in the test's thread, so
// the test must let events be processed (QTRY_, QSignalSpy::wait) while a
// client talks to it.
//
// By default it greets, accepts any login, answers PWD with "/", takes any
// folder change, removal or rename, offers passive and active data
// connections, lists what setListing() gives, sends what setDownload()
// gives, and keeps what is uploaded: it lists nothing it took, as a server
// that hides its files from its listings does, unless it is to list what
// it keeps (setListsWhatItKeeps()). With TLS (setTls()) it speaks as an
// FTPS server: explicit TLS after AUTH, with PBSZ and PROT answered, or
// implicit TLS from the first byte, and its passive data connections in TLS
// too (it asks no resumption of the control connection's session).
class ScriptedFtpServer : public QObject
{
    Q_OBJECT

public:
    // Special answers; any other answer is sent as a reply line (and a
    // "421 …" or vsftpd's "500 OOPS: …" one closes the connection after it,
    // as a server ends a session).
    static const QByteArray Silence; // no answer at all
    static const QByteArray Close; // the control connection is dropped
    static const QByteArray Transfer; // 150, the data connection's work, 226
    // 150 and the data connection's work, then nothing: the final reply
    // never comes.
    static const QByteArray TransferWithoutEnd;
    // 150, then the data of a listing or download a piece at a time (a
    // byte, or setTricklePiece()), each once the trickle's interval passed
    // (setTrickleInterval()), over and over: the data connection never
    // ends, yet never stays quiet long.
    static const QByteArray TrickledTransfer;

    enum class Tls {
        None,
        Explicit, // after "AUTH TLS" (or "AUTH SSL")
        Implicit // from the connection's first byte
    };
    // Which TLS handshakes the server never answers: it takes the
    // connection and reads nothing of the client's first bytes.
    enum class SilentHandshake { None, Control, Data };

    explicit ScriptedFtpServer(QObject *parent = nullptr);
    ~ScriptedFtpServer() override;

    // Before listen(): the server's certificate and key are those of
    // certificates, which must outlive the server.
    void setTls(Tls tls, const TestCertificates *certificates,
                SilentHandshake silent = SilentHandshake::None);

    // On 127.0.0.1 unless another address is given (the passive data
    // connections are taken there in any case).
    bool listen(const QHostAddress &address = QHostAddress::LocalHost);
    quint16 port() const;

    // The answers to a command (the verb in capitals), one for each time it
    // comes; the last one is repeated. "<argument>" in an answer stands for
    // the command's argument.
    void setAnswers(const QByteArray &verb, const QList<QByteArray> &answers);
    // The same for the command with that argument only ("RNTO index.html"),
    // whatever the verb's own answers.
    void setAnswers(const QByteArray &verb, const QByteArray &argument,
                    const QList<QByteArray> &answers)
    {
        setAnswers(verb + ' ' + argument, answers);
    }
    // The answers to a command (the verb in capitals) come that many
    // milliseconds after it, as from a server far away or busy.
    void setAnswerDelay(const QByteArray &verb, int milliseconds)
    {
        m_delays.insert(verb, milliseconds);
    }
    // The first line sent on a new connection; Silence sends none.
    void setGreeting(const QByteArray &line) { m_greeting = line; }
    // The first lines sent on the connections after the first, one each,
    // before setGreeting()'s again (a "421 …" closes the connection).
    void setLaterGreetings(const QList<QByteArray> &lines) { m_laterGreetings = lines; }
    void setListing(const QByteArray &text) { m_listing = text; }
    void setDownload(const QByteArray &bytes) { m_download = bytes; }
    // The address the passive answer names, as "h1,h2,h3,h4".
    void setPassiveAddress(const QByteArray &address) { m_passiveAddress = address; }
    // Answers that never end: the head, then the piece again and again for
    // as long as the client reads. A greeting, the answer to a command (the
    // verb in capitals), or the data of every listing and download.
    void setEndlessGreeting(const QByteArray &head, const QByteArray &piece);
    void setEndlessAnswer(const QByteArray &verb, const QByteArray &head, const QByteArray &piece);
    void setEndlessData(const QByteArray &piece) { m_endlessData = piece; }
    // Active mode: before connecting with the data, the server lets a
    // stranger (127.0.0.2) connect to the client's port and send other bytes.
    void setStrangerConnectsFirst(bool enabled) { m_stranger = enabled; }
    // An upload's data connection is read this far only, then left open and
    // unread, as by a server that stopped reading in the middle of the
    // data: the client's bytes stop moving once the buffers on the way are
    // full. Negative: read to the end.
    void setUploadReadLimit(qint64 bytes) { m_uploadReadLimit = bytes; }
    // The milliseconds between two bytes of a TrickledTransfer.
    void setTrickleInterval(int milliseconds) { m_trickleInterval = milliseconds; }
    // The bytes of a TrickledTransfer sent each time.
    void setTricklePiece(int bytes) { m_tricklePiece = bytes; }
    // Each listing shows, after what setListing() gives, the files that
    // uploads placed in the folder listed and the folders on their way, as
    // the unscripted answers to STOR, RNFR and RNTO, DELE, MKD and RMD
    // leave them (and a STOR answered Transfer), by the paths CWD leads to.
    void setListsWhatItKeeps(bool enabled) { m_listsKept = enabled; }

    // Each connection takes that many commands; the next one is answered
    // 421 and the connection closed, as a server that limits a session
    // does. 0: no limit.
    void setCommandsPerConnection(int commands) { m_commandsPerConnection = commands; }
    // Closes the control connection now, between two commands, as a server
    // that ends a session left idle does.
    void dropConnection();

    // Every command received, in order, over all connections ("CWD a").
    QStringList commands() const { return m_commands; }
    QByteArray uploaded() const { return m_uploaded; }
    int connectionCount() const { return m_connections; }
    // The connections a silent greeting left beside the first, each kept to
    // itself.
    int silentConnectionCount() const { return m_silentConnections; }
    // What the endless answers sent so far.
    qint64 endlessBytesSent() const { return m_endlessSent; }

signals:
    // A command came, before it is answered ("RNTO index.html").
    void commandReceived(const QString &line);
    // After each piece of an endless answer handed to a connection.
    void endlessPieceSent();
    // The upload under way reached the read limit: the server reads no more.
    void uploadReadingStopped();
    // The client closed an upload's data connection, its bytes all taken.
    void uploadReceived();
    // A control connection ended: the client left it, or its next
    // connection took its place.
    void controlConnectionEnded();

private:
    void sendEndless(QTcpSocket *socket, const QPair<QByteArray, QByteArray> &answer);
    void onNewConnection();
    void onReadyRead();
    void answer(const QByteArray &verb, const QByteArray &argument);
    void send(const QByteArray &line);
    void startTransfer(const QByteArray &verb);
    void runTransfer(QTcpSocket *data, const QByteArray &verb);
    void readUpload(QTcpSocket *data);
    // The path on the server of a command's argument, from the folder CWD
    // went to.
    QString pathOf(const QByteArray &argument) const;
    // Keeps what the unscripted answer to the command changes.
    void keep(const QByteArray &verb, const QByteArray &argument);
    // The listing's lines of what the folder holds that the server keeps.
    QByteArray keptListing(const QString &folder) const;
    // A server socket that makes TLS sockets where TLS is asked for.
    QTcpServer *makeServer(bool data);
    // Starts the server side of the handshake on socket, unless silent.
    void startTls(QTcpSocket *socket, bool data);

    QTcpServer *m_server;
    QPointer<QTcpServer> m_passive;
    QPointer<QTcpSocket> m_control;
    QPointer<QTcpSocket> m_passiveData;
    QByteArray m_buffer;
    QHash<QByteArray, QList<QByteArray>> m_answers;
    QHash<QByteArray, int> m_asked;
    QHash<QByteArray, int> m_delays;
    // The answer under way is one a delay held back.
    bool m_delayed = false;
    QByteArray m_greeting = "220 Scripted server ready.";
    QList<QByteArray> m_laterGreetings;
    QPair<QByteArray, QByteArray> m_endlessGreeting;
    QHash<QByteArray, QPair<QByteArray, QByteArray>> m_endlessAnswers;
    QByteArray m_endlessData;
    qint64 m_endlessSent = 0;
    QByteArray m_listing;
    QByteArray m_download;
    QByteArray m_passiveAddress = "127,0,0,1";
    bool m_stranger = false;
    qint64 m_uploadReadLimit = -1;
    int m_trickleInterval = 1000;
    int m_tricklePiece = 1;
    // The answer to the transfer under way (Transfer, TransferWithoutEnd or
    // TrickledTransfer).
    QByteArray m_transferAnswer;
    Tls m_tls = Tls::None;
    const TestCertificates *m_certificates = nullptr;
    SilentHandshake m_silentHandshake = SilentHandshake::None;
    // The client asked for protected data connections (PROT P).
    bool m_protectedData = false;
    quint16 m_activePort = 0;
    QStringList m_commands;
    QByteArray m_uploaded;
    bool m_listsKept = false;
    // The files and folders kept, by path ("/site/a.html"), and where CWD
    // went, the folder the last LIST named and the name RNFR gave.
    QSet<QString> m_keptFiles;
    QSet<QString> m_keptFolders;
    QString m_folder = QStringLiteral("/");
    QString m_listed;
    QString m_renamed;
    int m_connections = 0;
    int m_silentConnections = 0;
    int m_commandsPerConnection = 0;
    int m_connectionCommands = 0;
};
