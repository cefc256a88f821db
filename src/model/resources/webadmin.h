#pragma once

#include <QObject>
#include <QString>

#include <functional>

class CurrentWebSpace;
class QWidget;

// Opens pages of the published site's administration script
// "zu_admin.php" in the system's browser, with an access token the script
// checks against the site's published PHP settings file.
class WebAdmin : public QObject
{
    Q_OBJECT

public:
    // What runs when no page address can be built: the main window checks
    // that the web space has a host and otherwise leads the user to set it.
    using HostCheck = std::function<void()>;

    // "blog" for kind 0, empty for every other kind.
    static QString adminPageName(int kind);
    // The address of the page of kind for the open site, with extraQuery
    // appended after one "&"; empty without an open site, without its PHP
    // settings record, or without a public address.
    static QString adminPageUrl(int kind, const CurrentWebSpace &webSpace,
                                const QString &extraQuery);
    // Opens the page, or runs the host check when no address can be built.
    static void openAdminPage(int kind, const CurrentWebSpace &webSpace,
                              const QString &extraQuery);

    static void setHostCheck(const HostCheck &check);

private:
    static HostCheck &hostCheck();
};
