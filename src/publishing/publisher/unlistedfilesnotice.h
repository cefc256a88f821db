#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the end of a publication tells of files it sent whose folders'
// listings, read back at once, do not show them: the server took them but
// lists its folders without them, as one that hides files from its
// listings does, or put them elsewhere. The run cannot tell whether the
// site is whole on such a server, so it does not read as published.
class UnlistedFilesNotice
{
    Q_DECLARE_TR_FUNCTIONS(UnlistedFilesNotice)

public:
    // shown are the files' names on the server, below the site's folder.
    static QString notice(const QStringList &shown);
};
