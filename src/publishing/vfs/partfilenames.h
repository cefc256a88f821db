#pragma once

#include <QString>
#include <QStringList>

// The names a publication gives a file beside its target while it replaces
// it: the part file that receives the new bytes, and the aside name the old
// file steps to on servers that rename onto free names only. A PHP file's
// names keep ".php" last, so that a server that runs PHP runs a copy left
// by a run cut short (whose guard refuses it) instead of serving its text.
class PartFileNames
{
public:
    // "page.html.quillora-part", "gate.quillora-part.php".
    static QString part(const QString &target);
    // "page.html.quillora-old", "gate.quillora-old.php".
    static QString aside(const QString &target);
    // The part and aside names earlier versions gave the target where they
    // differ from today's ("gate.php.quillora-part").
    static QStringList formerNames(const QString &target);
    // Every name a run of any version may have left beside the target:
    // today's part and aside names, then the former ones.
    static QStringList leftoverNames(const QString &target);
};
