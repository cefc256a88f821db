#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractSocket;
class QTcpSocket;

// Whether a server that took a plain FTP connection but does not greet it
// waits for a TLS handshake, as an FTPS server with implicit TLS (or a web
// server over HTTPS) does. A while after the watched connection was made
// with nothing from the server, a connection of the probe's own to the same
// address sends the opening of a TLS handshake, and the first bytes of the
// answer tell: a TLS record (a handshake or an alert). The probe ends once
// the watched connection hears from the server or ends, and reads no more
// than a record's header. Runs on its thread's events.
class ImplicitTlsProbe : public QObject
{
    Q_OBJECT

public:
    explicit ImplicitTlsProbe(QObject *parent = nullptr);
    ~ImplicitTlsProbe() override;

    void watch(QAbstractSocket *connection);
    // How long the watched connection may go without a first byte before
    // the probe looks (ServerSilence::GreetingLookMilliseconds unless set).
    void setDelay(int milliseconds) { m_delay.setInterval(milliseconds); }

signals:
    void spokeTls();

private:
    void onWatchedState();
    void probe();
    void onProbeReadyRead();
    void stop();

    QPointer<QAbstractSocket> m_watched;
    QTimer m_delay;
    QTcpSocket *m_probe = nullptr;
    QByteArray m_answer;
};
