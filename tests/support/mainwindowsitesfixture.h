#pragma once

#include "model/resources/webspacedescriptor.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>

class MainWindow;
class ModalDialogWatcher;
class QObject;
class QWidget;
class WebProject;

// The main window's tests of the sites it opens: an installation of their
// own holding the empty site model, the interface in English, and site
// folders made on demand. A test class derives from it and calls its steps
// from its own initTestCase(), init() and cleanupTestCase().
class MainWindowSitesFixture
{
protected:
    void enterInstallation();
    void leaveInstallation();
    // No web space in use.
    void forgetWebSpace();

    // A site folder with the given page and template files (those named
    // "broken…" unreadable); projectFile "unreadable" writes a project file
    // that is not XML, an empty one none.
    // The pages are written as named: "broken..." does not parse, "linked..."
    // is a link to a page outside the site, and "web_pages linked out" makes
    // the pages folder a link to a folder outside holding "index.wpml".
    static QString makeSwitchedSite(const QString &root, const QStringList &files,
                                    const QString &projectFile);
    // Leaves the site loader alone (it closes itself) and answers every other
    // dialog through answer; records what it saw.
    static ModalDialogWatcher *watch(QObject *parent,
                                     std::function<bool(QWidget *, const QString &)> answer);
    // The web space Bakery of siteCount sites.
    static WebSpaceDescriptor webSpace(int siteCount);
    static QString root(const WebProject *project);
    // A window with the fixture site open.
    QString openSite(MainWindow &window, const QStringList &pages = {"index.wpml"});

    QTemporaryDir m_installation;
    QTranslator m_english;
    int m_siteCounter = 0;
};
