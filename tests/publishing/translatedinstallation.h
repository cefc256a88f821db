#pragma once

#include "testpaths.h"

#include "app/shell/application.h"
#include "model/settings/applicationsettings.h"

#include <QDir>
#include <QString>

// This build's installation as the program finds it when it starts: its
// scripts, host list and translations, loaded as the program loads them,
// with a settings home and a user data folder of their own below root.
// Returns the folder that was current before, or a null text when the
// installation could not be entered.
inline QString enterTranslatedInstallation(const QString &root)
{
    const QString previous = QDir::currentPath();
    qputenv("XDG_CONFIG_HOME", QDir(root).filePath("config").toLocal8Bit());
    ApplicationSettings::instance().setCustomDataFolder(QDir(root).filePath("data"));
    if (!QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)))
        return QString();
    initApplicationLanguages();
    return previous;
}
