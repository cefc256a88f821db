#include "publishing/vfs/curlconnectionoptions.h"

#include "publishing/vfs/curlproxysetup.h"
#include "publishing/vfs/curlrequesturl.h"
#include "publishing/vfs/vfsconnectioninfo.h"
#include "publishing/vfs/vfscurlrequest.h"

#include <QFile>
#include <QString>
#include <QUrl>

#include <curl/curl.h>

void CurlConnectionOptions::apply(void *easyHandle, const VFSConnectionInfo &info,
                                  long silenceSeconds)
{
    CURL *handle = static_cast<CURL *>(easyHandle);
    curl_easy_setopt(handle, CURLOPT_FTPPORT, info.passiveMode ? nullptr : "-");
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    // A server that says nothing is given up after the same time over every
    // transport: an answer of FTP, a connection made and logged in (over
    // SFTP nothing else bounds the wait for its first word), the data
    // connection a server opens in active mode; and every other wait of a
    // request, a transfer whose bytes stop moving among them, by the watch
    // of each request (see VFSCurl::runRequest()).
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, silenceSeconds);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, silenceSeconds);
    curl_easy_setopt(handle, CURLOPT_ACCEPTTIMEOUT_MS, silenceSeconds * 1000);
    curl_easy_setopt(handle, CURLOPT_FTP_CREATE_MISSING_DIRS, 0L);
    curl_easy_setopt(handle, CURLOPT_APPEND, 0L);
    curl_easy_setopt(handle, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    // The remote folder as typed: the library would drop a ".." with the
    // folder before it, and "../x/" would land in a new "x/" of the login's.
    curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
    VFSCurlRequest::installCallbacks(handle);

    CurlProxySetup::apply(handle, CurlRequestUrl::of(info, QString()));

    if (info.protocol == TransferProtocol::CurlFtp)
        curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_NONE));
    if (info.protocol == TransferProtocol::Sftp) {
        curl_easy_setopt(handle, CURLOPT_SSH_KNOWNHOSTS,
                         QFile::encodeName(info.knownHostsFile).constData());
        VFSCurlRequest::installHostKeyCheck(handle);
    }
}
