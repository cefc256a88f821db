#pragma once

#include <QMap>
#include <QString>

// What the published pages and scripts of a site say, read as a visitor's
// browser reads them, and the texts they are made from.
namespace PublishedMessages {

// The text a page shows for HTML text: its character references read.
QString shownText(QString html);
// The message table named table of a published messages script
// ("zu_common_messages_<language>.js" and its CONST_ZU_TR, or the order's
// "zu_market_order_messages_<language>.js" and its CONST_ZU_ORDER_TR), its
// texts by key, as the page's script runs it.
QMap<QString, QString> scriptRows(const QString &path,
                                  const QString &table = QStringLiteral("CONST_ZU_TR"));
// The translations of a translation source (a ".ts" file): by
// "context|source", or, given a context, by the source of its messages.
QMap<QString, QString> translations(const QString &path, const QString &context = QString());

} // namespace PublishedMessages
