#pragma once

#include <QString>

// The README's notes on hosting a published site, as the tests check them
// on the servers they name.
namespace HostingNotes {

// The block of lines of the notes that starts with the line beginning with
// start (after its indentation) and ends with the line beginning with end,
// or the first line alone when end is empty; without their indentation.
// Empty when the README holds no such line.
QString block(const QString &start, const QString &end);

} // namespace HostingNotes
