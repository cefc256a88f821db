/*
 * Sorts libcurl result codes by fixed lists, answering false for a code not listed. The kinds
 * overlap: a time-out, a refused connection and a failed TLS handshake count both as failed before
 * the transfer and as a possibly lost connection.
 */
#include "publishing/vfs/curlfailurekinds.h"

#include <curl/curl.h>

bool CurlFailureKinds::failedBeforeTransfer(int code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
    case CURLE_OPERATION_TIMEDOUT:
    // Over SFTP: the SSH session could not be started.
    case CURLE_FAILED_INIT:
        return true;
    default:
        return false;
    }
}

bool CurlFailureKinds::failedHere(int code)
{
    // None of these codes is in the other two lists.
    switch (code) {
    case CURLE_READ_ERROR:
    case CURLE_WRITE_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:
    case CURLE_OUT_OF_MEMORY:
    case CURLE_FILE_COULDNT_READ_FILE:
        return true;
    default:
        return false;
    }
}

bool CurlFailureKinds::mayHaveLostConnection(int code)
{
    // A yes is only a suspicion: CurlFailureReport still weighs the FTP reply, or asks whether the
    // SFTP session survived.
    switch (code) {
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSH:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return true;
    default:
        return false;
    }
}
