#pragma once

#include <QString>

// Questions the application asks the operating system directly.
class SystemUtil
{
public:
    enum FolderKind { DocumentsFolder = 0, PicturesFolder = 1, ApplicationsFolder = 2 };

    // The classic, unthemed look never applies on Linux desktops.
    static bool isClassicStyle();
    static QString osVersionName();
    static bool isCocoa();

    // The user's folder of the given kind, ending with "/", or empty for an
    // unknown kind.
    static QString standardFolder(const int &kind);
    // Where a file dialog starts: the remembered folder while it exists,
    // else the user's folder of the kind when it exists, else the home
    // folder; never the program's working folder. Ends with "/".
    static QString dialogStartFolder(const QString &remembered, FolderKind kind);

    // The program a command line starts (its first word, desktop-entry quoting
    // understood), resolved through PATH when it has no folder; empty when
    // no such executable exists.
    static QString executablePath(const QString &commandLine);

    // The program of the desktop's default web browser, else xdg-open, else
    // empty.
    static QString defaultBrowser();

    // The processors this process may run on (a container or taskset may
    // give it fewer than the machine has); at least 1.
    static int processorCount();

private:
    SystemUtil() = delete;
};
