#pragma once

#include <QString>

// The folders a publication into a local folder never writes into: the
// program's own folder, and its data folder, which holds the sites, or any
// folder below either. The settings dialog refuses such a folder, and the
// run refuses one that a stored record names all the same.
class ProgramOwnFolders
{
public:
    // Whether the folder at path, there or still to be made, is one of
    // them, wherever the path leads: the part of it that exists is looked
    // at as the system reaches it, every link and ".." followed. Below the
    // program's folder is told by the letters of that path, so that a
    // folder beside it whose name begins with its name is refused as well;
    // below the data folder by device and inode, so that no other name the
    // folder is reached or mounted by hides it.
    static bool hold(const QString &path);
};
