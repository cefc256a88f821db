/*
 * Points a libcurl easy handle at one request, and later takes back some of the pointers it was
 * given. apply() writes both the on and the off value of its options, so a handle used before
 * carries none of them over from a request of another kind. The handle holds plain pointers to the
 * request, which therefore has to outlive the transfer.
 */
#include "publishing/vfs/curlrequestoptions.h"

#include "publishing/vfs/vfscurlrequest.h"

#include <QIODevice>
#include <QUrl>

#include <curl/curl.h>

void CurlRequestOptions::apply(void *easyHandle, VFSCurlRequest &request, const QUrl &url,
                               bool sftp, CurlSockets *sockets)
{
    CURL *handle = static_cast<CURL *>(easyHandle);
    const bool isCommand = request.kind == VFSCurlRequest::Remove
                           || request.kind == VFSCurlRequest::MakeDirectory;
    const bool isPut = request.kind == VFSCurlRequest::Put;
    const bool receives = request.kind == VFSCurlRequest::Get
                          || request.kind == VFSCurlRequest::List;
    const bool isExists = request.kind == VFSCurlRequest::Exists;
    const bool commandOnly = isExists || isCommand;

    curl_easy_setopt(handle, CURLOPT_URL, url.toEncoded().constData());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, long(isPut));
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &request);
    // A look reads what it looks at over SFTP: its bytes are progress too.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, receives || isExists ? &request : nullptr);
    curl_easy_setopt(handle, CURLOPT_READDATA, isPut ? &request : nullptr);
    // Over FTP the upload's end waits for what the system holds of it to
    // reach the server (see VFSCurlRequest::drainsBeforeEnd).
    request.handle = handle;
    request.sockets = sockets;
    request.drainsBeforeEnd = isPut && request.device && !sftp;
    request.uploadSize = isPut && request.device ? request.device->size() : -1;
    // With size -1 libcurl keeps asking for data until the read callback reports the end, which
    // gives that callback the chance to wait. A file of 5000 bytes is announced as 5000 over SFTP
    // but as -1 over FTP, with uploadSize 5000 in both cases.
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE,
                     curl_off_t(request.drainsBeforeEnd ? -1 : request.uploadSize));
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &request);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, request.errorBuffer);
    // Switches the body off for looks and commands. The last step of this method switches it on
    // again for an SFTP folder, so it has to stay below this line.
    curl_easy_setopt(handle, CURLOPT_NOBODY, long(commandOnly));
    curl_easy_setopt(handle, CURLOPT_FILETIME, long(isExists));
    curl_easy_setopt(handle, CURLOPT_HEADER, long(isPut || receives));
    curl_easy_setopt(handle, CURLOPT_SSH_KEYDATA, &request);
    // Over SFTP a folder is only looked at when it is read.
    if (isExists && sftp && url.path().endsWith(QLatin1Char('/')))
        curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
}

void CurlRequestOptions::release(void *easyHandle)
{
    CURL *handle = static_cast<CURL *>(easyHandle);
    // The handle can outlive the request, and libcurl may use these pointers again as late as its
    // own clean-up, so they must not be left pointing at a request that is gone.
    curl_easy_setopt(handle, CURLOPT_SSH_KEYDATA, nullptr);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, nullptr);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, nullptr);
}
