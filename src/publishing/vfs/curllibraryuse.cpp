/*
 * Counts the live CurlLibraryUse objects under one mutex, which stays held while libcurl's global
 * set-up or clean-up runs.
 */
#include "publishing/vfs/curllibraryuse.h"

#include <QMutex>
#include <QMutexLocker>

#include <curl/curl.h>

namespace {

QMutex &libraryMutex()
{
    // Built on first use, so even a static object's constructor finds it ready.
    static QMutex mutex;
    return mutex;
}

int libraryUsers = 0;

} // namespace

CurlLibraryUse::CurlLibraryUse()
{
    QMutexLocker locker(&libraryMutex());
    if (libraryUsers++ == 0)
        curl_global_init(CURL_GLOBAL_ALL);
}

CurlLibraryUse::~CurlLibraryUse()
{
    QMutexLocker locker(&libraryMutex());
    if (--libraryUsers == 0)
        curl_global_cleanup();
}
