#pragma once

#include "shop/installer/remotefileentry.h"

#include <QString>

#include <memory>

class QFileInfo;
class QTemporaryDir;

// The installer's PHP scripts as an upload sends them: with the head every
// published script has (the guard that refuses a copy a cut upload left),
// written into a temporary folder of their owner's; the installer's other
// files go as they are.
class InstallerScriptCopies
{
public:
    InstallerScriptCopies();
    ~InstallerScriptCopies();
    InstallerScriptCopies(const InstallerScriptCopies &) = delete;
    InstallerScriptCopies &operator=(const InstallerScriptCopies &) = delete;

    // Makes entry send file, one of the installer folder root's, to the
    // remote path the file has below root: from the file itself, or from
    // its copy for a script (a copy that cannot be written is warned of,
    // and the script goes as it is).
    void place(RemoteFileEntry &entry, const QString &root, const QFileInfo &file);

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};
