#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>


typedef void CURL;
typedef void CURLM;

class QSocketNotifier;

// Runs libcurl transfers on the event loop of its thread: curl says which
// sockets to watch and when to come back, the driver watches them and
// lets curl go on. Its transfers share their connections to a server.
// Nothing blocks; curl's callbacks run within the driver's calls only, and
// what they gathered is told afterwards, by progressed() and finished(),
// where a receiver may remove the transfer or delete the driver.
// A blocking driver watches nothing on the event loop: its transfers go on
// only within runFor(), which waits for them in the calling thread.
class CurlMultiDriver : public QObject
{
    Q_OBJECT

public:
    enum class Mode { EventLoop, Blocking };

    explicit CurlMultiDriver(QObject *parent = nullptr, Mode mode = Mode::EventLoop);
    ~CurlMultiDriver() override;

    // The transfer stays the caller's; it runs until finished() or remove().
    void add(CURL *easy);
    void remove(CURL *easy);
    // Lets a paused transfer go on (soon, from the event loop; a blocking
    // driver's at its next turn).
    void resume(CURL *easy);
    // A blocking driver's transfers go on in the calling thread for up to
    // waitMs, or until they have all ended or been removed: the event loop
    // does not run meanwhile. Its signals come from within this call.
    void runFor(int waitMs);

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
    Mode m_mode;
    CURLM *m_multi;
    QHash<int, Watch *> m_watches;
    QTimer m_timer;
    QList<CURL *> m_toResume;
    // Transfers running, by the serial of their adding: an address freed
    // and given to the next transfer is not the ended one.
    QHash<CURL *, quint64> m_running;
    quint64 m_serial = 0;
};
