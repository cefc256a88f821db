#pragma once

#include <QPair>
#include <QString>

// Naming rules shared by everything that compiles or shows the help: the
// address of a topic's page and the name under which the help of a language
// is filed in the help collection.
class HelpSourceCompiler
{
public:
    HelpSourceCompiler() = delete;

    // The relative address of the page named by alias: "intro" is
    // "intro.html", "intro#setup" is "intro.html#setup"; an empty alias and
    // an outside address (starting with "http") stay unchanged.
    static QString aliasToUrl(const QString &alias);
    // The application's name and version, trimmed and lower case; the
    // version is "1.0" when the application name carries none.
    static QPair<QString, QString> applicationInfo();
};
