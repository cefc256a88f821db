#include "publishing/vfs/curltransferloop.h"

#include "publishing/vfs/serversilencewatch.h"

#include <QtGlobal>

#include <curl/curl.h>

#include <utility>

CurlTransferLoop::~CurlTransferLoop()
{
    release();
}

void CurlTransferLoop::release()
{
    if (void *multi = std::exchange(m_multi, nullptr))
        curl_multi_cleanup(static_cast<CURLM *>(multi));
}

int CurlTransferLoop::perform(void *handle, ServerSilenceWatch *silence)
{
    constexpr int ShortestWait = 1;
    constexpr int LongestWait = 10;
    CURL *easy = static_cast<CURL *>(handle);
    if (!m_multi)
        m_multi = curl_multi_init();
    auto *multi = static_cast<CURLM *>(m_multi);
    if (!multi || curl_multi_add_handle(multi, easy) != CURLM_OK)
        return curl_easy_perform(easy);
    CURLcode code = CURLE_OK;
    int running = 1;
    int idleWait = ShortestWait;
    while (running > 0) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_OUT_OF_MEMORY;
            break;
        }
        if (running == 0)
            break;
        long timeout = -1;
        curl_multi_timeout(multi, &timeout);
        const int wait = timeout < 0 || timeout > idleWait ? idleWait : int(timeout);
        int events = 0;
        if (curl_multi_poll(multi, nullptr, 0, wait, &events) != CURLM_OK) {
            code = CURLE_OUT_OF_MEMORY;
            break;
        }
        idleWait = events > 0 ? ShortestWait : qMin(2 * idleWait, LongestWait);
        // The library bounds the wait for an answer of FTP, not one for
        // the bytes of a transfer to move, nor any wait over SFTP. An event
        // on a connection is no progress: a keep-alive, a byte of a
        // trickle, a packet that completes nothing.
        if (silence && silence->isOver()) {
            code = CURLE_OPERATION_TIMEDOUT;
            break;
        }
    }
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy)
            code = message->data.result;
    }
    curl_multi_remove_handle(multi, easy);
    return code;
}
