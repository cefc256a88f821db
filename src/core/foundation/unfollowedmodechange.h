#pragma once

#include <QString>

// Gives the folder or file at a path a mode without ever following a link
// at its last name: the entry is opened as it is, and the mode goes to what
// was opened, whatever is put at the name meanwhile. A link there is left
// as it is, and so is what it points at, which may lie anywhere; so is a
// file that other names lead to as well (a hard link), which may lie
// anywhere on the same disk.
class UnfollowedModeChange
{
public:
    enum class Outcome {
        Changed,
        // The name is a link, or was made one meanwhile: nothing changed.
        LeftAsLink,
        // The name is a file that other names lead to as well: nothing
        // changed.
        LeftAsShared,
        // Nothing changed; errno says why.
        Failed
    };

    static Outcome apply(const QString &path, int mode);
};
