#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the end of a publication tells the owner of a site that a web server
// may not be able to read: published files the server keeps to the account
// alone and whose modes it would not let the account change, and published
// folders that are links to folders other accounts may not open. A web
// server that runs as the account (a PHP-FPM pool of the user, suexec,
// mpm-itk) reads them all, one in the linked folder's group reads what that
// group may; the program cannot know how the host runs its web server, so
// the notice says what to look at and what to do, and the run stands.
class UnreadableSiteNotice
{
    Q_DECLARE_TR_FUNCTIONS(UnreadableSiteNotice)

public:
    // Paths as the transport took them, named from root (the site's folder
    // on the server) where they lie below it; refusal is the server's
    // answer to a change of mode. Empty when there is nothing to tell.
    static QString notice(const QString &root, const QStringList &ownerOnly,
                          const QString &refusal, const QStringList &closedLinks,
                          const QStringList &groupLinks);
};
