#pragma once

#include <QString>

// The text of a file built into the program (a ":/" resource listed in a
// .qrc of resources/): the scripts and documents the program writes its
// files from, kept in files of their own language. Read as it stands, in
// UTF-8; a build that left the file out gets an empty text and a warning
// that names it.
class EmbeddedText
{
public:
    static QString read(const QString &resourcePath);
};
