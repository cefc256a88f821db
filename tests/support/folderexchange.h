#pragma once

#include <QString>

// Exchanges a folder of a site for a link while a command writes or removes
// in it, between the check and the act: at the first file replaced or
// removed (ContainedFile's hook) whose path holds marker and lies below a
// folder named folderName, that folder is put aside beside itself (".aside")
// and a link to target takes its name. One at a time; the hook goes with it.
class FolderExchange
{
public:
    FolderExchange(const QString &marker, const QString &folderName, const QString &target);
    ~FolderExchange();

    FolderExchange(const FolderExchange &) = delete;
    FolderExchange &operator=(const FolderExchange &) = delete;

    bool exchanged() const;
    // The folder exchanged, empty before.
    QString folder() const;
};
