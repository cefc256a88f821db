#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;

// The local channel through which a second start of the program reaches
// the one already running: the first instance listens, a later one sends
// its message and learns whether anybody received it.
//
// The channel is per user: its name carries the user id, and its socket is
// open to the user only.
class SingleInstanceChannel : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstanceChannel(const QString &id, QObject *parent = nullptr);
    ~SingleInstanceChannel() override;

    // The socket name for id: id without "/", then "-" and the user id.
    static QString serverName(const QString &id);

    QString serverName() const { return m_serverName; }
    bool isListening() const;

    // Sends text to the listening instance; true once that instance
    // confirmed receiving it within timeout milliseconds.
    bool sendMessage(const QString &text, int timeout) const;
    // Starts listening for later instances. A socket left by a run that
    // ended without closing it is removed when nobody answers on it. False
    // when another instance listens or the socket cannot be made.
    bool listen();

signals:
    void messageReceived(const QString &message);

private:
    void onNewConnection();

    QString m_serverName;
    QPointer<QLocalServer> m_server;
};
