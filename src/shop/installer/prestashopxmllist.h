#pragma once

#include <QString>
#include <QStringList>

// Reads one list of strings out of an installer data file with an XQuery
// expression. The template holds "%1" in place of the file's path, inside
// the quotes of its doc() call.
class PrestaShopXmlList
{
public:
    PrestaShopXmlList() = delete;

    // Fills values with the query's results in document order. False, with a
    // warning starting with the caller's signature (invalidQuery for a query
    // the engine refuses), when the list can't be read; values then stay.
    static bool read(const QString &queryTemplate, const QString &path, QStringList *values,
                     const char *signature, const char *invalidQuery = "Invalid query");
};
