#pragma once

#include "core/foundation/containedfile.h"

#include <QString>

class SynchronizationCheck;
struct ImageBuildTask;

// Writes the published copy of an image a generation run queued: the
// source file itself where the copy is the source as it is (browsers turn
// it as its orientation asks, as the program does), else the source
// decoded upright, turned, converted and written with the task's options.
class PublishedImageWriter
{
public:
    // Writes the copy of the image at sourcePath to destination, making its
    // folder; false when the source cannot be read or the copy written.
    // With the run's check, a copy written again only because the default
    // quality it follows changed, which comes out as the copy it replaces
    // was, keeps that copy's record (kept): it is not sent again.
    static bool write(const ImageBuildTask &task, const QString &sourcePath,
                      const QString &destination, SynchronizationCheck *check = nullptr,
                      bool *kept = nullptr);
    // The same for a run: the source read only where it lies inside the
    // site's folder, the copy written only where it lies inside the folder
    // its output is held to (see ContainedFile). False, with why in error,
    // when either is refused or the copy cannot be made.
    static bool write(const ImageBuildTask &task, const ContainedFile::Folder &siteFolder,
                      const QString &sourcePath, const ContainedFile::Folder &outputFolder,
                      const QString &destination, SynchronizationCheck *check, bool *kept,
                      QString *error);

private:
    static bool writeCopy(const ImageBuildTask &task, const QString &sourcePath,
                          const QString &destination);
};
