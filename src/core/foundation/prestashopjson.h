#pragma once

#include <QByteArray>
#include <QVariant>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Decodes the JSON text of a shop reply. An invalid variant, and false in
// *ok when given, for text that is not JSON.
QVariant parseJson(const QByteArray &data, bool *ok = nullptr);

// Writes a value as JSON text that parseJson() reads back to the same value
// (object members in ascending key order). *ok is false when the value has
// no JSON form.
QByteArray serializeJson(const QVariant &value, bool *ok = nullptr);

// A copy of the request that bypasses every cache and follows no redirect to
// a less safe scheme. An address naming "execute_autotests" gives the manager
// a new, empty cookie jar first, so that the shop's automatic tests start
// with no cookies.
QNetworkRequest prepareNoCacheRequest(QNetworkAccessManager *manager,
                                      const QNetworkRequest &request);

// Posts the query of the request's address, as form data, to that address
// without its query. Nothing is tracked: the caller reads the reply itself.
QNetworkReply *postQuery(QNetworkAccessManager *manager, const QNetworkRequest &request);
