#pragma once

#include <QByteArray>

// A folder made in a folder opened, given its mode through a descriptor
// only where the folder then opened at its name is the one made. The
// system makes a folder by name and opens it by name: whoever may write
// into the folder above can move the new one away in between and put
// another there, one of the account's own (a private folder, which would
// be opened to everyone) or of another account. The new folder is made
// closed to others and marked (sticky), which no folder of the account's
// is by chance, so that the one opened is told from any other.
class MadeFolder
{
public:
    // Makes name in folder and gives it mode: 0, or the system's reason
    // it could not be made. A folder put at the name meanwhile keeps its
    // own mode, and so does a new one on a file system without modes.
    static int make(int folder, const QByteArray &name, int mode);
};
