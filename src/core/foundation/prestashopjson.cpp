/*
 * Converts between JSON text and QVariant, and prepares requests that go past the caches.
 * postQuery() builds on prepareNoCacheRequest() and then moves the query from the address into the
 * body.
 */
#include "core/foundation/prestashopjson.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkRequest>
#include <QUrl>

QVariant parseJson(const QByteArray &data, bool *ok)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    const bool valid = error.error == QJsonParseError::NoError && !document.isNull();
    if (ok)
        *ok = valid;
    return valid ? document.toVariant() : QVariant();
}

QByteArray serializeJson(const QVariant &value, bool *ok)
{
    // QJsonDocument holds only objects and arrays at its top.
    const QJsonDocument document = QJsonDocument::fromVariant(value);
    // A bare number or string gives a null document, hence a null text and false in *ok; an empty
    // object still gives text.
    const QByteArray text = document.isNull() ? QByteArray() : document.toJson();
    if (ok)
        *ok = !text.isNull();
    return text;
}

QNetworkRequest prepareNoCacheRequest(QNetworkAccessManager *manager,
                                      const QNetworkRequest &request)
{
    QNetworkRequest prepared(request);
    prepared.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                          QNetworkRequest::AlwaysNetwork);
    prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);
    prepared.setRawHeader("Cache-Control", "no-cache");
    prepared.setRawHeader("Pragma", "no-cache");
    // The whole address is searched, its query included. The manager owns the new jar, which
    // replaces the one it had.
    if (manager && request.url().toString().contains(QLatin1String("execute_autotests")))
        manager->setCookieJar(new QNetworkCookieJar(manager));
    return prepared;
}

QNetworkReply *postQuery(QNetworkAccessManager *manager, const QNetworkRequest &request)
{
    const QUrl url = request.url();
    // Full encoding leaves only ASCII, so Latin-1 loses nothing: "?a=é" is sent as "a=%C3%A9".
    const QByteArray body = url.query(QUrl::FullyEncoded).toLatin1();
    // Prepared from the full address, before the query is cut off, so that a query naming the
    // automatic tests still resets the cookies.
    QNetworkRequest prepared = prepareNoCacheRequest(manager, request);
    prepared.setUrl(QUrl(url.toString(QUrl::RemoveQuery)));
    return manager->post(prepared, body);
}
