#pragma once

#include <QObject>
#include <QString>

class AppVersion;

// The version of the running installation.
class AppVersionManager : public QObject
{
    Q_OBJECT

public:
    explicit AppVersionManager(QObject *parent = nullptr);

    // Copies the first usable entry of the installation's version file into
    // out; false, with out unchanged, when there is none.
    static bool installedVersion(AppVersion *out);
    // The running version's number, kept once read; empty while the version
    // file cannot be read (a later call tries again).
    static QString installedVersionNumber();
};
