/*
 * Runs the bytes through Qt's JSON parser and converts an accepted document to plain variants,
 * reporting validity apart from the value.
 */
#include "shop/components/prestashopjson.h"

#include <QJsonDocument>
#include <QJsonParseError>

QVariant parseJson(const QByteArray &data, bool *ok)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    const bool valid = error.error == QJsonParseError::NoError && !document.isNull();
    if (ok)
        *ok = valid;
    return valid ? document.toVariant() : QVariant();
}
