#pragma once

class ServerSilenceWatch;

// Runs the transfers of a libcurl easy handle to their end, one at a time,
// in the caller's thread. The library's own loop (curl_easy_perform)
// sometimes leaves an FTP transfer with no socket to watch after the
// passive reply, and goes on only when its wait of a second ends: this one
// looks again within a millisecond, then less and less often while nothing
// comes (one file in fifty met that wait, of ten milliseconds, where a
// small file takes one). Its multi handle lives until release(): it keeps
// the connection and the parsed certificate authorities. A transfer that
// the watch of a silent server finds without progress, in whatever phase,
// ends there, as timed out.
class CurlTransferLoop
{
public:
    CurlTransferLoop() = default;
    ~CurlTransferLoop();
    CurlTransferLoop(const CurlTransferLoop &) = delete;
    CurlTransferLoop &operator=(const CurlTransferLoop &) = delete;

    // Runs the transfer of handle (a CURL *) to its end; libcurl's result
    // code. The transfer's callbacks tell silence of its progress.
    int perform(void *handle, ServerSilenceWatch *silence = nullptr);
    // Lets the multi handle go, after the easy handles it ran; the next
    // transfer makes another.
    void release();

private:
    // The libcurl multi handle (a CURLM *), made by the first transfer.
    void *m_multi = nullptr;
};
