#pragma once

#include <QMap>
#include <QString>

// What the published pages and scripts of a site say, read as a visitor's
// browser reads them, and the texts they are made from.
namespace PublishedMessages {

// The text a page shows for HTML text: its character references read.
QString shownText(QString html);
// The message table of a published messages script
// ("zu_common_messages_<language>.js"), its texts by key, as the page's
// script runs it.
QMap<QString, QString> scriptRows(const QString &path);
// The translations of a translation source (a ".ts" file): by
// "context|source", or, given a context, by the source of its messages.
QMap<QString, QString> translations(const QString &path, const QString &context = QString());

} // namespace PublishedMessages
