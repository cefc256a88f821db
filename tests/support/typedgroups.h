#pragma once

#include <QList>
#include <QString>

// The groups of characters that people type and the tests follow through
// the program, each among words: characters beyond the basic plane, the
// sequences that join or mark them, scripts written right to left or with
// marks, and the spaces and breaks that are no blank. One table,
// tests/support/typedgroups.json, which the browser bench reads too.
namespace TypedGroups {

struct Group
{
    QString name;
    QString text;
};

// In the table's order; empty when it cannot be read.
QList<Group> all();

} // namespace TypedGroups
