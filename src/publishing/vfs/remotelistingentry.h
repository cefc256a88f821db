#pragma once

#include <QtGlobal>

// One line of a remote folder listing, as parseListingLine reads it. The name
// points into the line; it is neither copied nor terminated.
struct RemoteListingEntry
{
    const char *name = nullptr;
    int nameLength = 0;
    qint64 size = 0; // bytes; 0 when the line gives none
    // Seconds since 1970-01-01 00:00 UTC; 0 when the line gives none or an
    // earlier date.
    qint64 time = 0;
    bool isFolder = false;
    bool isFile = false;
    bool isLink = false;
    // The access rights of a Unix line ("rwxr-x---" gives 0750, set-id and
    // sticky bits included); -1 when the line gives none.
    int mode = -1;
    // The owner a Unix line names, pointing into the line as the name
    // does; none (a length of 0) for the other forms.
    const char *owner = nullptr;
    int ownerLength = 0;
};

// Reads one listing line in the fact-list (EPLF), Unix, VMS or MS-DOS form.
// Answers 1 and fills the entry when the line is understood, 0 otherwise
// (totals, headings, error text). Reentrant.
int parseListingLine(RemoteListingEntry &entry, const char *line, int length);

// What one folder listing may hold, over every transport. A folder of a web
// space with more entries cannot be browsed or published sensibly, and no
// name with its link target comes near the length of a line; a server that
// sends more is not listing a folder.
namespace RemoteListingLimits {
constexpr int MaximumLineLength = 8 * 1024;
constexpr int MaximumLines = 50000;
constexpr qint64 MaximumBytes = 8 * 1024 * 1024;
} // namespace RemoteListingLimits
