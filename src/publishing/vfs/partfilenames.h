#pragma once

#include <QString>
#include <QStringList>

// The names a publication gives a file beside its target while it replaces
// it: the part file that receives the new bytes, and the aside name the old
// file steps to on servers that rename onto free names only. A PHP file's
// names keep ".php" last, so that a server that runs PHP runs a copy left
// by a run cut short (whose guard refuses it) instead of serving its text.
//
// On a server, each upload writes a part file of its own, marked with a
// mark of that upload: a session the server still keeps from a connection
// that was lost may hold the part file of an earlier upload (vsftpd locks a
// file it receives for as long as the session waits), and blocks no later
// one. The marks keep the names within what the published site refuses to
// run or serve (PartFileMarks::namePattern()).
//
// A target's name too long to take a mark within the file systems' 255
// bytes stands in its part and aside names cut, followed by a digest of
// the whole name: the same names for the same target at every run, so
// that the next run still finds what a cut one left.
class PartFileNames
{
public:
    // "page.html.quillora-part", "gate.quillora-part.php": the part name
    // without a mark, which a local folder's uploads write and earlier
    // versions wrote on servers.
    static QString part(const QString &target);
    // The part name of the upload marked upload (see uploadMark()):
    // "page.html.0f3a9c1e.quillora-part", "gate.0f3a9c1e.quillora-part.php".
    static QString part(const QString &target, const QString &upload);
    // A mark of a new upload, drawn at random: eight hexadecimal digits.
    static QString uploadMark();
    // The target whose marked part name name is, in the same folder, as
    // part() makes one, or what stands for a target's name too long to
    // take a mark (see markedPartTarget()); empty when name is no such name.
    static QString targetOfMarkedPart(const QString &name);
    // What targetOfMarkedPart() tells of the marked part names of target:
    // target itself, unless its name is too long to take a mark.
    static QString markedPartTarget(const QString &target);
    // "page.html.quillora-old", "gate.quillora-old.php".
    static QString aside(const QString &target);
    // The part and aside names earlier versions gave the target where they
    // differ from today's ("gate.php.quillora-part").
    static QStringList formerNames(const QString &target);
    // Every name without a mark a run of any version may have left beside
    // the target: the part name without a mark and the aside name, then the
    // former ones. Marked part names are told by targetOfMarkedPart().
    static QStringList leftoverNames(const QString &target);
};
