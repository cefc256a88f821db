#pragma once

#include "model/settings/appversion.h"

#include <QString>

// The version of the installed program, read from the version file of its
// installation: a site, its pages and the web-space session record it, the
// update check compares it with the published list.
class InstalledVersion
{
public:
    // Copies the first usable entry of the installation's version file into
    // out; false, with out unchanged, when there is none.
    static bool read(AppVersion *out);
    // The running version's number, kept once read; empty while the version
    // file cannot be read (a later call tries again). Safe from any thread.
    static QString number();
};
