#include "app/shell/sitesession.h"

#include "app/settings/websitechooserdlg.h"
#include "app/shell/projectloaderdialog.h"
#include "core/foundation/containedfile.h"
#include "core/foundation/filesystemutil.h"
#include "core/theme/colorpalette.h"
#include "generation/recordskeyfile.h"
#include "editor/framework/applicationwindow.h"
#include "editor/view/wysiwygview.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/sitemapresource.h"
#include "model/settings/applicationsettings.h"
#include "model/site/pagestore.h"
#include "model/site/projectcontext.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QToolBar>

#include <algorithm>

namespace {

// Whether a page of the site can be read, reading no more pages than it
// takes: the loader reads them all, several at once and off the GUI thread,
// which a site of a thousand pages read here first would make wait.
bool hasReadablePage(WebProject &project)
{
    const QStringList files = project.pageFiles(WebProject::Pages);
    for (const QString &name : files) {
        // One that cannot be read is set aside, as the loader would.
        if (project.loadPage(name, true))
            return true;
    }
    return false;
}

} // namespace

SiteSession::SiteSession(ApplicationWindow &window, Ui_MainWindowClass &form, MenuGroups &groups)
    : QObject(window.windowWidget())
    , mWindow(window)
    , mForm(form)
{
    connect(form.action_newWebSite, &QAction::triggered, this, &SiteSession::createSite);
    connect(form.actionSave_page, &QAction::triggered, this, &SiteSession::save);
    connect(form.actionRefresh_all_website, &QAction::triggered, this,
            [this] { refresh(true); });
    groups.addAction(QLatin1String(WindowMenuGroups::FileSite), form.action_newWebSite);
    groups.addAction(QLatin1String(WindowMenuGroups::SiteRefresh),
                     form.actionRefresh_all_website);
}

bool SiteSession::open(const QString &path, bool refreshProject, bool useInterfaceLanguage)
{
    if (!close())
        return false;

    WebProject *project = WebProject::current();
    if (!project)
        return false;
    const bool loaded = project->load(path, true);
    bool readable = loaded && hasReadablePage(*project);
    mForm.mainToolBar->setEnabled(true);
    const QMap<QString, QString> unreadable =
        loaded ? project->pageStore().unreadablePages() : QMap<QString, QString>();

    // The owner hears once of the pages that could not be read: here where
    // none can be, else once the loader has read them all.
    const bool tellAfterLoading = readable;
    if (!readable && !unreadable.isEmpty()) {
        tellUnreadablePages(unreadable);
        // A pages folder that leads out of the site holds the owner's files
        // elsewhere: no model takes its place.
        if (std::any_of(unreadable.keyBegin(), unreadable.keyEnd(),
                        [](const QString &name) { return name.endsWith(QLatin1Char('/')); })) {
            project->close(0);
            return false;
        }
    }
    if (!readable) {
        // A site without pages is filled from a model. Only a folder that
        // holds no page or template file at all is filled without a word:
        // templates, or pages that could not be read (set aside as
        // corrupted), would be deleted, so the user confirms first.
        const QString root = project->projectContext().rootFolder();
        const QString pagesFolder = project->projectContext().pagesFolder();
        const bool hasPageFiles =
            !pagesFolder.isEmpty()
            && !QDir(pagesFolder)
                    .entryList({QStringLiteral("*.wpml"), QStringLiteral("*.wtml")}, QDir::Files)
                    .isEmpty();
        if (root.isEmpty() || (hasPageFiles && !confirmModelReplacement())) {
            project->close(0);
            return false;
        }
        project->close(0);
        QString modelPath;
        if (!createNewSite(true, &modelPath))
            return false;
        if (!project->load(root, false))
            return false;
        refreshProject = true;
        useInterfaceLanguage = true;
        readable = hasReadablePage(*project);
    }

    if (readable) {
        const QString language = useInterfaceLanguage
                                     ? ApplicationSettings::instance().applicationLanguage()
                                     : project->generalSettings()->defaultMessageLanguage();
        ProjectLoaderDialog loader(mWindow.windowWidget(), project, refreshProject, language, true);
        loader.exec();
        const QMap<QString, QString> pages = project->pageStore().unreadablePages();
        if (tellAfterLoading && !pages.isEmpty())
            tellUnreadablePages(pages);
        const QStringList missingFonts = loader.missingWebFonts();
        if (!missingFonts.isEmpty()) {
            QMessageBox::information(nullptr, QString(), missingWebFontsText(missingFonts),
                                     QMessageBox::Ok);
        }
        // The loader leaves saving to the GUI thread.
        if (loader.projectSaveRequested() && !refreshProject)
            project->save();
        project->notifyProjectLoaded();
    }

    project = WebProject::current();
    if (!project)
        return false;
    if (refreshProject)
        project->save();

    // Read by the loader by now: only those it could read.
    const QStringList pages =
        readable ? project->pageFileNames(WebProject::Pages) : QStringList();
    QString page;
    const QString homePage = project->projectContext().homePageName();
    if (pages.contains(homePage))
        page = homePage;
    else if (!pages.isEmpty())
        page = pages.first();

    emit languagesRead();

    // The site's theme colours become the ones the editors offer; a site
    // without any takes the default ones, which its settings script then
    // carries too.
    if (auto *settings =
            dynamic_cast<SiteGlobalSettingsResource *>(project->globalSettingsContainer())) {
        ColorPalette::setGlobal(settings->harmony().mPalette);
        settings->setPalette(ColorPalette::global());
    }

    if (!page.isEmpty())
        project->openPage(page, true);

    // The close took the site's name from the window and the pages dock.
    emit opened();
    return true;
}

bool SiteSession::close()
{
    WebProject *project = WebProject::current();
    if (!project)
        return true;
    return project->close(2);
}

void SiteSession::createSite()
{
    QString modelPath;
    if (!createNewSite(false, &modelPath))
        return;
    open(CurrentWebSpace::instance().projectFilePath(), true, true);
}

void SiteSession::save()
{
    WysiwygView *view = mWindow.view();
    WebProject *project = WebProject::current();
    if (!project)
        return;
    // The site maps are built on the address the site is published at.
    if (SiteMapResource *siteMap = project->siteMap())
        siteMap->setBase(CurrentWebSpace::instance().pageUrl(*project, false, QString()));
    if (view && view->isModified()) {
        QString currentPage;
        project->savePage(currentPage);
        project->save();
    }
    if (view)
        view->setFocus();
}

void SiteSession::refresh(bool askConfirmation)
{
    if (!mWindow.askPageSaved())
        return;
    WebProject *project = WebProject::current();
    if (!project || !project->isOpen())
        return;
    if (askConfirmation) {
        const int answer = StylizedMessageBox::information(
            mWindow.windowWidget(), tr("Need confirmation..."),
            tr("Are you sure you want to refresh your Web site ?"),
            tr("It will be totally regenerated."), QString(),
            QDialogButtonBox::Yes | QDialogButtonBox::Cancel, QDialogButtonBox::Yes);
        if (answer == QDialogButtonBox::Cancel)
            return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    project->resetPublicationState();
    project->save();
    emit refreshed();
    QApplication::restoreOverrideCursor();
}

bool SiteSession::confirmReplacement(const QString &title)
{
    const int answer = StylizedMessageBox::information(
        mWindow.windowWidget(), QCoreApplication::applicationName(), title,
        tr("If you click on %1yes%1, the current web site will be permanently deleted.").arg(QLatin1Char('"')),
        QString(), QDialogButtonBox::Yes | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
    return answer == QDialogButtonBox::Yes;
}

bool SiteSession::confirmModelReplacement()
{
    return confirmReplacement(tr("msgbox_confirm_import_project"));
}

void SiteSession::tellUnreadablePages(const QMap<QString, QString> &pages)
{
    StylizedMessageBox::warning(mWindow.windowWidget(), tr("Pages not read"),
                                unreadablePagesText(pages), QString(), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

QString SiteSession::unreadablePagesText(const QMap<QString, QString> &pages)
{
    QStringList lines;
    for (auto it = pages.cbegin(); it != pages.cend(); ++it)
        lines.append(it.key() + QStringLiteral(": ") + it.value());
    return tr("These pages of the site could not be read. The site opens without them, and "
              "is not published while they cannot be read: mend them, or remove them from the "
              "site's pages folder.")
           + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}

QString SiteSession::missingWebFontsText(const QStringList &fonts)
{
    return tr("Somes web fonts used in your project are not installed in your computer, it strongly recommended to install this fonts before modify your project")
           + QLatin1Char('\n') + tr("Here is concerned web fonts:") + QStringLiteral("\n\n")
           + fonts.join(QLatin1Char('\n'));
}

bool SiteSession::createNewSite(bool fillEmptySite, QString *modelPath)
{
    WebProject *project = WebProject::current();
    if (!project || !modelPath)
        return false;
    const QString root = project->projectContext().rootFolder();
    // Without a folder there is nothing to replace, and an empty root must
    // never reach the removal of the site's content.
    if (root.isEmpty())
        return false;

    QString chosen;
    if (chooseSiteModel(&chosen)) {
        if (fillEmptySite) {
            *modelPath = chosen;
        } else {
            if (!confirmModelReplacement())
                return false;
            *modelPath = chosen;
        }
    }
    if (fillEmptySite && modelPath->isEmpty())
        *modelPath = ApplicationSettings::siteModelsFolder() + QStringLiteral("empty/");
    if (modelPath->isEmpty())
        return false;

    const QString installName = project->shopInstallName();
    const QMap<QString, QString> tokens = project->shopSecurityTokens();
    const RecordsKeyFile *recordsKey = RecordsKeyFile::of(*project);
    const QString key = recordsKey ? recordsKey->key() : QString();
    project->close(0);
    WebProject::removeSiteContent(root);
    // Copied only inside the site: a linked folder or file of the site that
    // leads out of it keeps the model's files out of there.
    const ContainedFile::Folder site(root);
    QStringList refused;
    FileSystemUtil::copyDirectory(*modelPath, root, QString(), &site, &refused);
    if (!refused.isEmpty()) {
        qWarning().noquote() << refused.join(QLatin1Char('\n'));
        StylizedMessageBox::warning(
            mWindow.windowWidget(), tr("Model not copied whole"),
            tr("These files of the model could not be copied into the site:") + QStringLiteral("\n\n")
                + refused.join(QLatin1Char('\n')),
            QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    }

    // The shop values and the records key belong to the site, not to its
    // content: they go into the new site's project file, so that what the
    // site's scripts keep on the server stays the site's.
    WebProject replacement;
    if (replacement.load(root, false)) {
        replacement.setShopInstallName(installName);
        replacement.setShopSecurityTokens(tokens);
        if (RecordsKeyFile *file = RecordsKeyFile::of(replacement))
            file->setKey(key);
        replacement.save();
        replacement.close(0);
    }
    return true;
}

bool SiteSession::chooseSiteModel(QString *modelPath)
{
    WebSiteChooserDlg chooser(mWindow.windowWidget(), tr("title_create_a_new_site"));
    if (chooser.exec() != QDialog::Accepted)
        return false;
    *modelPath = chooser.selectedSiteFolder();
    return true;
}
