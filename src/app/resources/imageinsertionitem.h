#pragma once

#include <QSize>
#include <QString>

// One image file to bring into a site's images folder, and what became of it.
struct ImageInsertionItem
{
    // The file to import.
    QString sourcePath;
    // The name the image has in the destination folder once imported, or
    // the name of an identical image already registered there.
    QString storedName;
    // The source's own file name, without folder.
    QString imageFileName;
    // The virtual folder to file the image in ("img market"); empty for the
    // top of the target virtual folder.
    QString virtualSubPath;
    // The file written: destination folder + stored name.
    QString destinationPath;
    // The folder the image is stored in, ending with "/".
    QString destinationFolder;
    // When set, the file whose checksum and content identify the image;
    // otherwise the destination file does.
    QString checksumPath;
    bool alreadyPresent = false;
    bool error = false;
    QSize imageSize;
};
