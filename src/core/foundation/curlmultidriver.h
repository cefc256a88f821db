#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>


typedef void CURL;
typedef void CURLM;

class QSocketNotifier;

// Runs libcurl transfers on the event loop of its thread: curl says which
// sockets to watch and when to come back, the driver watches them and
// lets curl go on. Its transfers share their connections to a server. Nothing blocks; curl's callbacks run within the
// driver's calls only, and what they gathered is told afterwards, by
// progressed() and finished(), where a receiver may remove the transfer or
// delete the driver.
class CurlMultiDriver : public QObject
{
    Q_OBJECT

public:
    explicit CurlMultiDriver(QObject *parent = nullptr);
    ~CurlMultiDriver() override;

    // The transfer stays the caller's; it runs until finished() or remove().
    void add(CURL *easy);
    void remove(CURL *easy);
    // Lets a paused transfer go on (soon, from the event loop).
    void resume(CURL *easy);

signals:
    // curl moved: callbacks may have gathered bytes.
    void progressed();
    // result is the transfer's CURLcode.
    void finished(CURL *easy, int result);

private:
    struct Watch;

    static int onSocket(CURL *easy, int socket, int what, void *driver, void *socketData);
    static int onTimer(CURLM *multi, long timeoutMs, void *driver);
    void watch(int socket, int what);
    void act(int socket, int events);
    void resumeNow();

    bool m_initialized;
    CURLM *m_multi;
    QHash<int, Watch *> m_watches;
    QTimer m_timer;
    QList<CURL *> m_toResume;
    // Transfers running, by the serial of their adding: an address freed
    // and given to the next transfer is not the ended one.
    QHash<CURL *, quint64> m_running;
    quint64 m_serial = 0;
};
