#pragma once

#include <QString>

// One image to bring into a site and, once imported, what became of it: a
// plain value record.
struct InfoInsertion
{
    // Set when an identical file was registered already; storedName then
    // names that file.
    bool alreadyPresent = false;
    // Set when the source cannot be read as an image; nothing is stored then.
    bool loadFailed = false;
    // What the owner is told of the import: why the image was not stored,
    // or what is missing of it; empty when there is nothing to tell.
    QString note;
    // The image to import: a local path or a web address; for a downloaded
    // image, the temporary file that holds it.
    QString sourcePath;
    // The file name, inside targetFolder, of the stored image (or of the
    // identical file already there).
    QString storedName;
    // The source's own file name: the entry's display name.
    QString sourceName;
    // The virtual folder that receives the entry.
    QString virtualPath;
    // targetFolder followed by the chosen file name.
    QString destinationPath;
    // The disk folder that receives the copy, ending with "/".
    QString targetFolder;
    // When set, the file whose checksum identifies the image instead of
    // destinationPath.
    QString checksumPath;
    // Pixel size of the stored image; -1 while none is known.
    int width = -1;
    int height = -1;
};
