#pragma once

#include <QByteArray>
#include <QVariant>

// Decodes the JSON text of a shop reply. An invalid variant, and false in
// *ok when given, for text that is not JSON.
QVariant parseJson(const QByteArray &data, bool *ok = nullptr);
