#include "core/foundation/curlmultidriver.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QSocketNotifier>

#include <curl/curl.h>

// The notifiers of one socket. A notifier that curl no longer wants may be
// the one whose signal is under way, so it goes later, and belongs to no
// parent that could delete it sooner.
struct CurlMultiDriver::Watch
{
    QSocketNotifier *read = nullptr;
    QSocketNotifier *write = nullptr;

    static void drop(QSocketNotifier *&notifier)
    {
        if (!notifier)
            return;
        notifier->setEnabled(false);
        notifier->disconnect();
        notifier->deleteLater();
        notifier = nullptr;
    }
    ~Watch()
    {
        drop(read);
        drop(write);
    }
};

namespace {

// curl counts its users: the library stays set up while one needs it,
// whoever else ends with it.
int initializedLibrary()
{
    return int(curl_global_init(CURL_GLOBAL_ALL));
}

} // namespace

CurlMultiDriver::CurlMultiDriver(QObject *parent, Mode mode)
    : QObject(parent)
    , m_initialized(initializedLibrary() == CURLE_OK)
    , m_mode(mode)
    , m_multi(curl_multi_init())
{
    // As many connections to one server as the toolkit opens; the
    // transfers beyond wait for one of them, which then serves again.
    curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS, 6L);
    if (mode == Mode::Blocking)
        return;
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlMultiDriver::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlMultiDriver::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlMultiDriver::~CurlMultiDriver()
{
    qDeleteAll(m_watches);
    m_watches.clear();
    curl_multi_cleanup(m_multi);
    if (m_initialized)
        curl_global_cleanup();
}

void CurlMultiDriver::add(CURL *easy)
{
    m_running.insert(easy, ++m_serial);
    curl_multi_add_handle(m_multi, easy);
}

void CurlMultiDriver::remove(CURL *easy)
{
    m_toResume.removeAll(easy);
    m_running.remove(easy);
    curl_multi_remove_handle(m_multi, easy);
}

void CurlMultiDriver::resume(CURL *easy)
{
    if (!m_toResume.contains(easy))
        m_toResume.append(easy);
    if (m_toResume.size() == 1 && m_mode == Mode::EventLoop)
        QMetaObject::invokeMethod(this, &CurlMultiDriver::resumeNow, Qt::QueuedConnection);
}

void CurlMultiDriver::resumeNow()
{
    const QList<CURL *> easies = m_toResume;
    m_toResume.clear();
    for (CURL *easy : easies)
        curl_easy_pause(easy, CURLPAUSE_CONT);
    if (!easies.isEmpty())
        act(CURL_SOCKET_TIMEOUT, 0);
}

void CurlMultiDriver::runFor(int waitMs)
{
    const QDeadlineTimer deadline(qMax(waitMs, 0));
    const QPointer<CurlMultiDriver> self(this);
    while (!m_running.isEmpty() && !deadline.hasExpired()) {
        // Resumed transfers go on with the others.
        if (m_toResume.isEmpty())
            act(CURL_SOCKET_TIMEOUT, 0);
        else
            resumeNow();
        if (!self)
            return;
        // curl wakes sooner when one of its own times is up.
        if (!m_running.isEmpty() && m_toResume.isEmpty())
            curl_multi_poll(m_multi, nullptr, 0, int(qMin(deadline.remainingTime(), qint64(1000))),
                            nullptr);
    }
}

int CurlMultiDriver::onSocket(CURL *, int socket, int what, void *driver, void *)
{
    static_cast<CurlMultiDriver *>(driver)->watch(socket, what);
    return 0;
}

int CurlMultiDriver::onTimer(CURLM *, long timeoutMs, void *driver)
{
    // curl is not called back from within its own call: the timer fires
    // from the event loop, at once for 0.
    QTimer &timer = static_cast<CurlMultiDriver *>(driver)->m_timer;
    if (timeoutMs < 0)
        timer.stop();
    else
        timer.start(int(qMin(timeoutMs, long(24 * 3600 * 1000))));
    return 0;
}

void CurlMultiDriver::watch(int socket, int what)
{
    if (what == CURL_POLL_REMOVE) {
        delete m_watches.take(socket);
        return;
    }
    Watch *&entry = m_watches[socket];
    if (!entry)
        entry = new Watch;
    const auto follow = [this, socket](QSocketNotifier *&notifier, QSocketNotifier::Type type,
                                       bool wanted, int event) {
        if (!wanted) {
            Watch::drop(notifier);
            return;
        }
        if (notifier)
            return;
        notifier = new QSocketNotifier(socket, type);
        connect(notifier, &QSocketNotifier::activated, this,
                [this, socket, event] { act(socket, event); });
    };
    follow(entry->read, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT,
           CURL_CSELECT_IN);
    follow(entry->write, QSocketNotifier::Write, what == CURL_POLL_OUT || what == CURL_POLL_INOUT,
           CURL_CSELECT_OUT);
}

void CurlMultiDriver::act(int socket, int events)
{
    const QPointer<CurlMultiDriver> self(this);
    int running = 0;
    if (m_mode == Mode::Blocking)
        curl_multi_perform(m_multi, &running);
    else
        curl_multi_socket_action(m_multi, socket, events, &running);
    struct Done
    {
        CURL *easy;
        quint64 serial;
        int result;
    };
    QList<Done> done;
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg == CURLMSG_DONE)
            done.append({message->easy_handle, m_running.value(message->easy_handle),
                         int(message->data.result)});
    }
    emit progressed();
    for (const Done &transfer : qAsConst(done)) {
        // A receiver may have removed it, or deleted the driver.
        if (!self)
            return;
        if (m_running.value(transfer.easy) != transfer.serial)
            continue;
        m_running.remove(transfer.easy);
        curl_multi_remove_handle(m_multi, transfer.easy);
        emit finished(transfer.easy, transfer.result);
    }
}
