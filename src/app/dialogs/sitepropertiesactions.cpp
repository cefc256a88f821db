/*
 * Runs the site-properties dialog on copies of the project's settings and, once it is accepted,
 * works out from the differences what must be generated again. The constructor puts the triggering
 * action into its menu group; editSiteProperties() then works in a fixed order: save the page, run
 * the dialog, store the new values, touch the resources that depend on them, write pages, save the
 * project, tell the listeners. The old settings are held by value, because the later decisions
 * compare against them after the project has taken the new ones.
 */
#include "app/dialogs/sitepropertiesactions.h"

#include "app/dialogs/websitepropertiesdlg.h"
#include "app/shell/sitesession.h"
#include "editor/framework/applicationwindow.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "editor/view/wysiwygview.h"
#include "model/resources/imageresource.h"
#include "model/resources/librariesresource.h"
#include "model/resources/sitemapresource.h"
#include "model/search/searchindexresource.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>

SitePropertiesActions::SitePropertiesActions(ApplicationWindow &window, SiteSession &sites,
                                             MenuGroups &groups)
    : QObject(window.windowWidget())
    , mWindow(window)
    , mSites(sites)
    , mSiteProperties(new QAction(QIcon(QStringLiteral(":/images/actions/project_properties.png")),
                                  QString(), window.windowWidget()))
{
    mSiteProperties->setObjectName(QStringLiteral("actionSite_properties"));
    mSiteProperties->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    // The action is created with an empty text, so its texts come from here, as on a later change
    // of language.
    retranslate();
    // The lambda drops the signal's checked flag and passes an empty page name.
    connect(mSiteProperties, &QAction::triggered, this, [this] { editSiteProperties(QString()); });
    groups.addAction(QLatin1String(WindowMenuGroups::SiteProperties), mSiteProperties);
}

void SitePropertiesActions::retranslate()
{
    mSiteProperties->setText(tr("menu_Site properties"));
    mSiteProperties->setIconText(tr("toolbar_Site properties"));
    mSiteProperties->setToolTip(tr("tooltip_Site properties"));
}

void SitePropertiesActions::editSiteProperties(const QString &page)
{
    mSites.save();
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;
    const SiteGlobalSettings oldSettings = *project->generalSettings();
    const SiteLanguageSettings oldLanguages = project->languageSettings();
    WysiwygView *view = mWindow.view();
    const QString language = view ? view->currentLanguage() : QString();

    WebSitePropertiesDlg dialog(mWindow.windowWidget(), page, oldSettings, oldLanguages, language);
    if (dialog.exec() != QDialog::Accepted) {
        // The site's files edited meanwhile stay, and must reach the disk.
        if (dialog.siteFilesEdited() && view)
            view->setModified(true);
        return;
    }

    const SiteGlobalSettings newSettings = dialog.generalSettings();
    const SiteLanguageSettings newLanguages = dialog.languageSettings();
    project->setGeneralSettings(newSettings);
    project->staticFiles()->rebuild();
    // The new languages must be in the project before the texts kept without a language are handed
    // to the first of them.
    project->setLanguageSettings(newLanguages);
    // A site taking languages gives the texts it kept without one to its
    // first language, so that they do not vanish from its pages.
    if (oldLanguages.mainLanguage().isEmpty() && !newLanguages.mainLanguage().isEmpty())
        project->giveUnlocalizedTextsTo(newLanguages.mainLanguage());

    // The script of the common messages holds the texts of every language
    // in the message language.
    const QString commonMessages = QStringLiteral("zu_common_messages.js");
    // Compared on its own, since a new password calls for the protected pages rather than for all
    // of them.
    const bool passwordChanged = oldSettings.accessPassword() != newSettings.accessPassword();
    bool siteChanged = false;
    // The dialog completes the language list it shows. On a site of one
    // language the list reaches no page: its completion alone changes
    // nothing a visitor sees, and leaves every page as it was.
    SiteLanguageSettings shownLanguages = oldLanguages;
    // Example: a site holding only "fr" comes back from the dialog as "fr", "en" when English is
    // available. Completing the old list the same way makes the two equal, so nothing is touched.
    if (!oldLanguages.isMultilanguage())
        shownLanguages.setLanguages(
            WebSitePropertiesDlg::completedLanguages(oldLanguages.languageCodes()));
    if (!shownLanguages.isEqual(newLanguages)) {
        siteChanged = true;
        project->touchGlobalResource(commonMessages);
        project->siteMap()->touch();
    }
    if (!oldSettings.img_favicon.isEqual(newSettings.img_favicon)) {
        // The marks go on the project's own favicon, not on the local copy, which only serves the
        // comparisons.
        ImageResource &favicon = project->generalSettings()->img_favicon;
        favicon.setModified(true);
        favicon.setPreferredFormat(QStringLiteral("ICO"));
        favicon.setTargetSize(QSize(32, 32));
        siteChanged = true;
    }
    if (!oldSettings.isEqual(newSettings))
        siteChanged = true;
    if (oldSettings.defaultMessageLanguage() != newSettings.defaultMessageLanguage())
        project->touchGlobalResource(commonMessages);
    if (siteChanged || passwordChanged) {
        project->searchIndex()->touch();
        if (view)
            view->setModified(true);
        if (auto *pageView = qobject_cast<WysiwygTrelmaticView *>(view))
            pageView->touchComponents();
    }
    if (siteChanged)
        project->resaveAllPages(true);
    if (passwordChanged)
        project->resaveProtectedPages();
    project->save();
    emit languagesChanged();
    // The view is asked for again, as the listeners of the signal have run since it was first
    // read.
    if (auto *pageView = qobject_cast<WysiwygTrelmaticView *>(mWindow.view()))
        pageView->reloadCurrentPage();
}
