#pragma once

#include <QHash>
#include <QString>

// The marks of the names a publication gives a file beside its target
// while it replaces it (the part file that receives the new bytes, the
// aside name the old file steps to), and, from them alone, what a
// published site says of such names: the pattern that finds one in a
// path, which the site's rules for PHP's own server and the hosting notes'
// rules for other servers refuse, and the first statement of each of the
// site's PHP scripts, which refuses to run under such a name (a server
// runs a copy a cut upload left, since its name still ends in ".php").
class PartFileMarks
{
public:
    // The hexadecimal digits of the mark that each upload to a server puts
    // in its part name ("page.html.0f3a9c1e.quillora-part").
    static constexpr int UploadMarkLength = 8;
    // The most bytes a part or aside name adds to its target's name: the
    // upload's mark and its dot, and ".quillora-part".
    static constexpr int LongestAddition = 1 + UploadMarkLength + 14;

    // ".quillora-part".
    static QString part();
    // ".quillora-old".
    static QString aside();
    // A regular expression matching the end of a part or aside name under
    // today's names and those of earlier versions, read alike by PCRE,
    // POSIX extended expressions and RE2: "\.quillora-(part|old)(\.php)?".
    static QString namePattern();
    // The head of a published PHP script, whole lines: a request for the
    // script under a part or aside name ends there with 403 and nothing
    // else.
    static QString phpGuard();
    // What the templates of published scripts name these by (TextTemplate
    // fills them in every template): "PART_GUARD", a comment line of its
    // own that the guard replaces, and "PART_NAME_PATTERN".
    static const QHash<QString, QString> &scriptPlaceholders();
};
