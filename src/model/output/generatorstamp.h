#pragma once

#include <QByteArray>
#include <QString>

// The version of what the program writes for a site's pages: their
// documents, and the files their components write in a page's name. A
// file a page wrote is recorded, in the status of the output folder it
// lies in, under its record's id followed by the stamp of the program
// that wrote it; a program whose stamp differs writes the page again, and
// what it writes is published again where it differs from what the page
// held (beside the time it was written). So a site made by an earlier
// version of the program gets the pages this one writes, once, without
// every page being sent again.
//
// The site's own "version_web_engine" is not this: it names the stored
// format's generation, and raising it throws every output and publication
// record away.
class GeneratorStamp
{
public:
    // Raised by one whenever what the program writes for the pages of a
    // stored site changes, a change of the program's scripts and styles
    // included (pages name them with their contents' checksum, so that a
    // returning visitor fetches them again); the test of the reference
    // site's pages (tests/e2e/tst_programupdate.cpp) records what this
    // value writes.
    static constexpr int Current = 14;

    // The id a file written by the program of stamp from a record of id
    // is recorded with; empty for an empty id.
    static QString stampedId(const QString &recordId, int stamp = Current);
    // The record's id an id was made from, whatever program stamped it
    // (an id of an earlier program without a stamp is the record's own).
    static QString recordIdOf(const QString &id);

    // Whether two outputs of one page are alike but for the time they
    // were written (the date comment at the top of a document).
    static bool sameOutput(const QByteArray &first, const QByteArray &second);
    // What the date comment of a document leaves of it: the bytes before
    // and after it; the bytes as they stand without one.
    static QByteArray withoutDateComment(const QByteArray &document);
};
