#pragma once

#include <QString>

// Where the application's help lives: the folder of the compiled help, the
// folder of its sources, the help collection and the interface language.
//
// A working tree (two levels above the program's folder, the folders
// "datas/doc" and "manuals") uses its compiled help in place. An installed
// copy keeps a private copy of the compiled help in the user's data
// location, refreshed when the installation brings a newer collection, so
// that the help viewer never writes into the installation. The copy is
// looked at and made under a lock, and made whole before it is put in
// place: two programs starting together both find it complete. Where no
// copy can be had (no data location, a copy that fails, a lock held too
// long), the installed help is used as it stands.
class HelpLocation
{
public:
    // Worked out for the running program.
    HelpLocation();
    // Worked out as if the program ran from executableFolder.
    explicit HelpLocation(const QString &executableFolder);

    // Both folders end with "/".
    QString generatedHelpFolder;
    QString helpSourcesFolder;
    QString collectionFile;
    QString language;
};
