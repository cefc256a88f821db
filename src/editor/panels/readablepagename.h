#pragma once

#include <QString>

class WebProject;

// The published name a new page gets from the name the user gives it, in
// the form the page properties let the user type one: letters, digits and
// "-" in lower case, 4 to 32 characters, taken by no other page of the site
// ("Nos pâtisseries" gives "nos-patisseries", "nos-patisseries-2" when that
// is taken). Empty when the name holds nothing to make one of.
class ReadablePageName
{
public:
    static QString forName(const WebProject &project, const QString &name,
                           const QString &pageFileName);

private:
    ReadablePageName() = delete;
};
