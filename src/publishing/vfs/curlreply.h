#pragma once

#include "publishing/vfs/servergreeting.h"

#include <QString>

// What the server and libcurl said of the last request of the libcurl
// transport, which a failure reads.
struct CurlReply
{
    // The server's last reply line and code (FTP).
    QString lastLine;
    long code = 0;
    // libcurl's own text about the request's failure.
    QString failureText;
    // Why the request stopped reading the server's answer (it went past a
    // bound); empty when it did not.
    QString answerTooLong;
    // The first line of a server that greeted in another protocol than the
    // request's, SSH over FTP or FTP over SFTP, fit to show; empty when
    // none did.
    QString otherProtocolGreeting;
    // The protocol that server spoke; Unknown when none did.
    ServerGreeting::Protocol otherProtocol = ServerGreeting::Protocol::Unknown;
    // The server said something in the request: a reply line, data, its
    // host key. One silent since is not one that never answered.
    bool serverSpoke = false;
    // The request made connections of its own (a data connection counts).
    bool newConnection = false;
    // How far the request came (FTP): a connection of its own greeted it
    // (its first reply is a greeting), the greeting and the login on it
    // ended, and an upload's data was taken whole (its reply came), the file
    // being put in its place since.
    bool greetingBegan = false;
    bool greeted = false;
    bool loggedIn = false;
    bool dataDone = false;
    // The request fell silent with bytes of its own on their way, which
    // the server took no more of; and the seconds it waited so.
    bool linkStopped = false;
    long silentSeconds = 0;
    // The file of an upload changed on this computer while it was sent.
    bool fileChanged = false;
    // The server closed the last connection the request made before the
    // library did.
    bool closedByServer = false;
};
