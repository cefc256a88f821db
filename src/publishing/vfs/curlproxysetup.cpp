/*
 * Asks Qt for the system's proxy for an address and writes it into a libcurl easy handle.
 * connectOnlyToSsh() prepares a connect-only handle and then runs apply() on it with a tunnel, so
 * both ways of connecting share one choice of proxy.
 */
#include "publishing/vfs/curlproxysetup.h"

#include "publishing/vfs/vfsconnectioninfo.h"

#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QUrl>

#include <curl/curl.h>

void CurlProxySetup::apply(void *handle, const QUrl &address, bool tunnel)
{
    CURL *curl = static_cast<CURL *>(handle);
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(
        QNetworkProxyQuery(address, QNetworkProxyQuery::UrlRequest));
    // Only the first proxy of the list is used; later ones are no fallback.
    const QNetworkProxy proxy = proxies.value(0);
    if (proxy.type() == QNetworkProxy::NoProxy) {
        // An empty name: none, whatever the environment names for the
        // scheme of a tunnel.
        if (tunnel)
            curl_easy_setopt(curl, CURLOPT_PROXY, "");
        return;
    }
    // libcurl copies string options, so these temporary byte arrays may die with their statement.
    curl_easy_setopt(curl, CURLOPT_PROXY, proxy.hostName().toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(proxy.port()));
    curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy.user().toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy.password().toUtf8().constData());
    // With SOCKS5_HOSTNAME the proxy resolves the server's name, not this computer. Every type
    // other than Socks5Proxy is spoken to as an HTTP proxy.
    curl_easy_setopt(curl, CURLOPT_PROXYTYPE,
                     long(proxy.type() == QNetworkProxy::Socks5Proxy ? CURLPROXY_SOCKS5_HOSTNAME
                                                                     : CURLPROXY_HTTP));
    if (tunnel)
        curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
}

void CurlProxySetup::connectOnlyToSsh(void *handle, const QString &host, int port,
                                      long timeoutMilliseconds)
{
    CURL *curl = static_cast<CURL *>(handle);
    // libcurl only connects, through the proxy as for the transport.
    QUrl address;
    address.setScheme(QStringLiteral("http"));
    address.setHost(host);
    // The port must be explicit: the URL's scheme is http, which would otherwise mean port 80.
    address.setPort(port == 0 ? VFSConnectionInfo::defaultPort(TransferProtocol::Sftp) : port);
    curl_easy_setopt(curl, CURLOPT_URL, address.toEncoded().constData());
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMilliseconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The proxy is looked up under sftp, as the system may name another one for http; the handle
    // keeps the http URL.
    QUrl proxied = address;
    proxied.setScheme(QStringLiteral("sftp"));
    apply(curl, proxied, true);
}
