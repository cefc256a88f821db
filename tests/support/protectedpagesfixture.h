#pragma once

#include "support/curlrequest.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PhpWebServer;

// What the tests of a published site's protected pages share: the page's
// text and the site's password, the requests to php's own server, and an
// installation of the files the gate runs on. A test class derives from it.
class ProtectedPagesFixture
{
protected:
    using Reply = CurlReply;

    static constexpr char Secret[] = "SECRET-COMPONENT-TEXT";
    static constexpr char Password[] = "open_Sesame-1";

    static Reply get(const PhpWebServer &server, const QString &path,
                     const QStringList &extra = {});

    // Makes an installation of its own the current folder: stand-ins for
    // the script libraries, and the site's records helpers as shipped,
    // through which the gate keeps its sessions and counts its tries.
    void enterInstallation();
    void leaveInstallation();

    QTemporaryDir m_installation;
    QString m_previousFolder;
};
