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
};

// Reads one listing line in the fact-list (EPLF), Unix, VMS or MS-DOS form.
// Answers 1 and fills the entry when the line is understood, 0 otherwise
// (totals, headings, error text). Reentrant.
int parseListingLine(RemoteListingEntry &entry, const char *line, int length);
