/*
 * Copies the empty site model into a temporary installation and makes site folders there, sound or
 * damaged as a test asks. enterInstallation() prepares the folders, settings and translator, and
 * leaveInstallation() takes the translator out again. openSite() gets a new numbered folder from
 * makeSwitchedSite() and opens it in the window. watch() supplies the dialog watcher for tests in
 * which dialogs come up.
 */
#include "support/mainwindowsitesfixture.h"

#include "app/shell/mainwindow.h"
#include "app/shell/sitesession.h"
#include "model/publication/customconnexionsettings.h"
#include "model/resources/currentwebspace.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"
#include "support/modaldialogwatcher.h"
#include "support/sitefiles.h"
#include "support/testfiles.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

void MainWindowSitesFixture::enterInstallation()
{
    QVERIFY(m_installation.isValid());
    qputenv("XDG_CONFIG_HOME", m_installation.filePath("config").toLocal8Bit());
    // The site models are read from the working folder, as installed.
    QVERIFY(QDir::setCurrent(m_installation.path()));
    const QString models = ApplicationSettings::siteModelsFolder();
    QVERIFY(QDir().mkpath(models));
    const QString installedEmpty =
        QString::fromLatin1(TestPaths::DatasDir) + "/library_project/biblio_sites/projects/empty/";
    // The sources are checked before copying, so a wrong DatasDir stops the setup here and not
    // later as a site model with bad content.
    QVERIFY(QFile::exists(installedEmpty + "web_project.xml"));
    QVERIFY(QFile::exists(installedEmpty + "web_pages/index.wpml"));
    QVERIFY(TestFiles::writeText(models + "empty/web_project.xml",
                                 TestFiles::readText(installedEmpty + "web_project.xml")));
    QVERIFY(TestFiles::writeText(models + "empty/web_pages/index.wpml",
                                 TestFiles::readText(installedEmpty + "web_pages/index.wpml")));
    for (const char *language : {"en", "fr"}) {
        // The catalogues lie one level above the empty model, hence the "../" below. For "fr" the
        // name is $virtual_dir_projects_fr.xml.
        const QString catalogue = QStringLiteral("$virtual_dir_projects_%1.xml").arg(language);
        QVERIFY(TestFiles::writeText(models + catalogue,
                                     TestFiles::readText(installedEmpty + "../" + catalogue)));
    }
    ApplicationSettings::instance().setCustomDataFolder(m_installation.path() + "/data/");

    QVERIFY(m_english.load(QString::fromLatin1(TestPaths::DatasDir) + "/languages/app_en.qm"));
    // The application keeps a pointer to m_english and does not own it, so the translator must
    // stay alive, and loaded, while installed.
    QCoreApplication::installTranslator(&m_english);
    QCoreApplication::setApplicationName("Maker");
}

void MainWindowSitesFixture::leaveInstallation()
{
    QCoreApplication::removeTranslator(&m_english);
}

void MainWindowSitesFixture::forgetWebSpace()
{
    CurrentWebSpace::instance().clear();
}

QString MainWindowSitesFixture::makeSwitchedSite(const QString &root, const QStringList &files,
                                                 const QString &projectFile)
{
    // cleanPath() strips the final slash, so "/t/sites/1/" gives "/t/sites/1_outside/", a sibling
    // of the site. With the slash kept, the folder would land inside the site and the links would
    // no longer lead out of it.
    const QString outside = QDir::cleanPath(root) + "_outside/";
    // Applies when this is the sole entry. In a longer list the loop below skips the entry, and
    // web_pages is a real folder.
    if (files == QStringList{"web_pages linked out"}) {
        TestFiles::writeText(outside + "index.wpml", SiteFiles::pageText("index.wpml"));
        // QFile::link() does not create parent folders, so root has to exist first.
        QDir().mkpath(root);
        QFile::link(outside, root + "web_pages");
    } else {
        QDir().mkpath(root + "web_pages");
    }
    for (const QString &file : files) {
        if (file == QLatin1String("web_pages linked out"))
            continue;
        if (file.startsWith("linked")) {
            // The target is written before the link, so "linked.wpml" in web_pages points at an
            // existing page of the same name outside.
            TestFiles::writeText(outside + file, SiteFiles::pageText(file));
            QFile::link(outside + file, root + "web_pages/" + file);
            continue;
        }
        TestFiles::writeText(root + "web_pages/" + file,
                             file.startsWith("broken") ? QByteArray("<web_page><unclosed")
                                                       : SiteFiles::pageText(file));
    }
    // "unreadable" is a marker, not a file name. Other non-empty values go into the generated
    // project text, and an empty one leaves the folder without a project file.
    if (projectFile == QLatin1String("unreadable"))
        TestFiles::writeText(root + "web_project.xml", "<web_project><unclosed");
    else if (!projectFile.isEmpty())
        TestFiles::writeText(root + "web_project.xml", SiteFiles::currentProjectText(projectFile));
    return root;
}

ModalDialogWatcher *MainWindowSitesFixture::watch(
    QObject *parent, std::function<bool(QWidget *, const QString &)> answer)
{
    auto *watcher = new ModalDialogWatcher(parent);
    // The handler holds its own copy of answer, as it runs after watch() has returned. An empty
    // answer is allowed and yields false; calling it unchecked would throw std::bad_function_call.
    watcher->setHandler([answer](QWidget *dialog, const QString &description) {
        if (description.startsWith("ProjectLoaderDialog"))
            return true;
        return answer ? answer(dialog, description) : false;
    });
    return watcher;
}

WebSpaceDescriptor MainWindowSitesFixture::webSpace(int siteCount)
{
    UserSettings settings("Bakery");
    // A reference into settings, so the setters below change the very object that settings holds.
    CustomConnexionSettings &publication = settings.publicationSettings();
    publication.setHostCode("custom");
    publication.setInternetAdress("http://bakery.example");
    publication.setEnabledMultisite(true);
    publication.setNbSites(siteCount);
    publication.setExtendedSitePath("site(x)");
    WebSpaceDescriptor descriptor;
    descriptor.load("Bakery", publication);
    return descriptor;
}

QString MainWindowSitesFixture::root(const WebProject *project)
{
    return project->projectContext().rootFolder();
}

// The counter goes up before use, giving sites/1/, then sites/2/, so sites opened in one test
// class never share a folder. pages must not be empty, as its first entry also goes into the
// project file. An empty result means the window did not open the site.
QString MainWindowSitesFixture::openSite(MainWindow &window, const QStringList &pages)
{
    const QString root = makeSwitchedSite(
        m_installation.filePath(QStringLiteral("sites/%1/").arg(++m_siteCounter)), pages,
        pages.first());
    if (!window.sites().open(root, false, false))
        return QString();
    return root;
}
