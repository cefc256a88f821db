/*
 * Loads the pages of a project, then follows one of two paths: an ordinary opening, which updates
 * pages of older versions, or a refresh, which renews the site's identity and publication state.
 * Both rebuild the virtual folders and the static files, and both end by collecting the missing
 * web fonts. The results stay in plain members without a lock, so they are to be read after load()
 * has ended.
 */
#include "app/shell/projectloaderthread.h"

#include "model/fonts/webfontcatalogue.h"
#include "model/resources/librariesresource.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"

ProjectLoaderThread::ProjectLoaderThread(WebProject *project, bool refreshProject,
                                         const QString &messageLanguage)
    : QThread(nullptr)
    , mProject(project)
    , mMessageLanguage(messageLanguage)
    , mRefreshProject(refreshProject)
{
}

ProjectLoaderThread::~ProjectLoaderThread() = default;

void ProjectLoaderThread::load()
{
    if (!mProject)
        return;
    // Reading the pages is most of opening a site: several are read at once.
    mProject->loadPages(mProject->pageFiles(WebProject::PagesAndTemplates));
    const QStringList names = mProject->pageFileNames(WebProject::PagesAndTemplates);
    const int count = names.size();
    // The steps after the pages are counted too: 10 pages give a total of 11, or 12 in refresh
    // mode.
    const int total = count + (mRefreshProject ? 2 : 1);

    for (int i = 0; i < count; ++i) {
        // A page that cannot be read is set aside by the project.
        mProject->loadPage(names.at(i), true);
        emit messageProgress(tr("Load page %1 of %2").arg(i + 1).arg(count));
        emit loadingProgress(i, total);
    }

    if (!mRefreshProject) {
        emit messageProgress(tr("Update references of project"));
        mProject->buildVirtualFolders(false);
        if (LibrariesResource *libraries = mProject->staticFiles())
            libraries->rebuild();
        // A site of an older format has its pages saved again, which shows.
        mSaveRequested = mProject->updateVersions([this](int done, int total) {
            if (done < total)
                emit messageProgress(tr("Update page %1 of %2").arg(done + 1).arg(total));
            // The version update has its own scale: for 3 pages the total sent is 4, so the bar
            // runs from 0 to 3. A call with done equal to total fills the bar and sends no
            // message.
            emit loadingProgress(done, total + 1);
        });
    }

    // Puts the bar back on the scale of the page loop. With 10 pages and no refresh this sends 10
    // of 11, which fills it.
    emit loadingProgress(count, total);

    if (mRefreshProject) {
        emit messageProgress(tr("Refresh project"));
        mProject->renewModificationId();
        // The settings are copied, changed and handed back through setGeneralSettings(), rather
        // than modified in place.
        SiteGlobalSettings settings = *mProject->generalSettings();
        settings.setDefaultMessageLanguage(mMessageLanguage);
        mProject->setGeneralSettings(settings);
        emit messageProgress(tr("Update references of project"));
        mProject->buildVirtualFolders(false);
        mProject->resetPublicationState();
        if (LibrariesResource *libraries = mProject->staticFiles())
            libraries->rebuild();
    }

    WebFontCatalogue::missingWebFonts(mProject, &mMissingWebFonts);
}
