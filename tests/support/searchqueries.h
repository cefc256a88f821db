#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What visitors search a published site for: each query as people type
// it, with the title of the page it must find, and further texts of the
// search's word rule. One table, tests/support/searchqueries.json, which
// the browser bench reads too.
namespace SearchQueries {

struct Query
{
    QString name;
    // The title of the page the query finds.
    QString text;
    QString query;
};

// In the table's order; empty when it cannot be read.
QList<Query> queries();
QStringList texts();

} // namespace SearchQueries
