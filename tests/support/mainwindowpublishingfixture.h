#pragma once

#include "support/phpwebserver.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

class MainWindow;

// The main window's tests of its publications and of the shop: an
// installation of their own with stand-in browsers, the web space "space"
// whose site 1 is written afresh for each test, and the shop's stub server.
// A test class derives from it and calls its steps from its own
// initTestCase(), init(), cleanup() and cleanupTestCase().
class MainWindowPublishingFixture
{
public:
    // The web space in use: no host, a host entered by hand with a public
    // address, or a local folder.
    enum class Host { None, Custom, LocalFolder };

protected:
    static const QString WebSpaceName;

    static void useWebSpace(Host host, const QString &localFolder = QString(),
                            const QString &address = QStringLiteral("http://example.test/"));
    static QString readAll(const QString &path);

    void enterInstallation();
    void leaveInstallation();
    // The shop: a stub of its API module, served by PHP's own server, and the
    // API module the application carries.
    void startShop();
    void stopShop();
    // A site with two pages in the web space, and the chosen browser.
    void writeSite();
    void forgetUrlHandlers();

    // Opens the site of the web space in window.
    bool openSite(MainWindow &window);
    QString siteRoot() const;

    QTemporaryDir m_installation;
    QString m_browserLog;
    QString m_defaultBrowserLog;
    PhpWebServer m_shop;
    QString m_shopUrl;
    QByteArray m_originalPath;
};

Q_DECLARE_METATYPE(MainWindowPublishingFixture::Host)
