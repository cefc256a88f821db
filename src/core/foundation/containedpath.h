#pragma once

#include "core/foundation/partfilemarks.h"

#include <QString>

// A name that a site's stored files, a record of a publication or a server
// hold becomes a path only inside the folder it is taken in. Every writer of
// the generated site and every publisher joins a folder and such a name
// here, and gets no path at all for a name that would leave the folder.
class ContainedPath
{
public:
    // Whether name, taken in a folder, stays inside it: relative (no leading
    // "/"), without a back-slash (a separator elsewhere), a NUL, or an empty,
    // "." or ".." part; one "/" may end the name of a folder.
    static bool staysInside(const QString &name);
    // Whether name is one the program itself would store: it stays inside
    // its folder and holds no control character.
    static bool isPlainStoredName(const QString &name);
    // The same for a name of one part, without any "/".
    static bool isPlainStoredFileName(const QString &name);

    // folder (ending with "/", or empty for the current or the login's
    // folder) followed by name; empty, with a line in the log, when name
    // would lead out of folder.
    static QString join(const QString &folder, const QString &name);

    // The most bytes a part of a name of the published site may hold: the
    // file system's limit, less what its writers and the publication add
    // for the temporary file beside it while it is replaced (a hidden
    // ".<name>.<random>.part", "<name>.<upload's mark>.quillora-part").
    static constexpr int LongestPublishedPart = 255 - PartFileMarks::LongestAddition;
    // Whether every part of name fits that.
    static bool fitsPublication(const QString &name);
};
