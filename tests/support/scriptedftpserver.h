#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// An FTP peer on 127.0.0.1 whose answers a test scripts, for the failures a
// real server does not produce at will: silence, a dropped connection, a
// command that fails a given number of times. Runs in the test's thread, so
// the test must let events be processed (QTRY_, QSignalSpy::wait) while a
// client talks to it.
//
// By default it greets, accepts any login, answers PWD with "/", takes any
// folder change, removal or rename, offers passive and active data
// connections, lists what setListing() gives, sends what setDownload()
// gives, and keeps what is uploaded.
class ScriptedFtpServer : public QObject
{
    Q_OBJECT

public:
    // Special answers; any other answer is sent as a reply line.
    static const QByteArray Silence; // no answer at all
    static const QByteArray Close; // the control connection is dropped
    static const QByteArray Transfer; // 150, the data connection's work, 226

    explicit ScriptedFtpServer(QObject *parent = nullptr);
    ~ScriptedFtpServer() override;

    // On 127.0.0.1 unless another address is given (the passive data
    // connections are taken there in any case).
    bool listen(const QHostAddress &address = QHostAddress::LocalHost);
    quint16 port() const;

    // The answers to a command (the verb in capitals), one for each time it
    // comes; the last one is repeated.
    void setAnswers(const QByteArray &verb, const QList<QByteArray> &answers);
    // The first line sent on a new connection; Silence sends none.
    void setGreeting(const QByteArray &line) { m_greeting = line; }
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

    // Every command received, in order, over all connections ("CWD a").
    QStringList commands() const { return m_commands; }
    QByteArray uploaded() const { return m_uploaded; }
    int connectionCount() const { return m_connections; }
    // What the endless answers sent so far.
    qint64 endlessBytesSent() const { return m_endlessSent; }

signals:
    // After each piece of an endless answer handed to a connection.
    void endlessPieceSent();

private:
    void sendEndless(QTcpSocket *socket, const QPair<QByteArray, QByteArray> &answer);
    void onNewConnection();
    void onReadyRead();
    void answer(const QByteArray &verb, const QByteArray &argument);
    void send(const QByteArray &line);
    void startTransfer(const QByteArray &verb);
    void runTransfer(QTcpSocket *data, const QByteArray &verb);

    QTcpServer *m_server;
    QPointer<QTcpServer> m_passive;
    QPointer<QTcpSocket> m_control;
    QPointer<QTcpSocket> m_passiveData;
    QByteArray m_buffer;
    QHash<QByteArray, QList<QByteArray>> m_answers;
    QHash<QByteArray, int> m_asked;
    QByteArray m_greeting = "220 Scripted server ready.";
    QPair<QByteArray, QByteArray> m_endlessGreeting;
    QHash<QByteArray, QPair<QByteArray, QByteArray>> m_endlessAnswers;
    QByteArray m_endlessData;
    qint64 m_endlessSent = 0;
    QByteArray m_listing;
    QByteArray m_download;
    QByteArray m_passiveAddress = "127,0,0,1";
    bool m_stranger = false;
    quint16 m_activePort = 0;
    QStringList m_commands;
    QByteArray m_uploaded;
    int m_connections = 0;
};
