/*
 * Holds the open site and ties its parts together: settings, pages, site-wide resources, virtual
 * folders and attachments. load() closes the former site, resets the stored members, rebuilds the
 * resources and then reads the project file through xmlSerialize(), which save() uses for writing
 * too. Page work goes to PageStore, while page commands and image import go to short-lived helpers
 * acting on this project. Operations on references travel through applyToPages() to the screenshot
 * stamp, the shop options and the named pages. Leaving a site goes through close(), which the view
 * can refuse while a page is open.
 */
#include "model/site/webproject.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/installedversion.h"
#include "core/foundation/storedfilewriter.h"
#include "model/resources/resourcefileinfolist.h"
#include "core/serialization/encryptedstring.h"
#include "core/foundation/filesystemutil.h"
#include "model/values/hyperlink.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/trelmdatageneric.h"
#include "model/resources/generationresource.h"
#include "model/resources/librariesresource.h"
#include "model/search/searchindexresource.h"
#include "model/resources/sitemapresource.h"
#include "model/market/marketoptions.h"
#include "model/site/globalresourcemap.h"
#include "model/site/pagecache.h"
#include "model/site/pagestore.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/siteattachment.h"
#include "model/site/siteimageimport.h"
#include "model/site/sitepagecommands.h"
#include "model/site/siteview.h"
#include "model/resources/virtualfolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

// The QPointer becomes null when the project object is destroyed, so current() then answers null
// instead of a dangling pointer.
QPointer<WebProject> &currentProject()
{
    static QPointer<WebProject> project;
    return project;
}

// Takes the place of a language code in a file name. pageHtmlFileName() appends it without the
// underscore that goes before a real code.
const QLatin1String LanguagePlaceholder("@lng@");


// The last part of path, whichever separator it uses.
QString lastPathComponent(const QString &path)
{
    // Without a separator both searches give -1, so mid(0) returns the whole text; "a/b\c.html"
    // gives "c.html".
    const int separator = std::max(path.lastIndexOf(QLatin1Char('/')),
                                   path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

// name with every character that could make it leave its folder replaced.
QString plainFileName(QString name)
{
    // One character is replaced by one other, so "../x" becomes ".._x" and can no longer name a
    // parent folder.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    name.replace(QChar(0), QLatin1Char('_'));
    return name;
}

} // namespace

// The site-wide resources are not made here but in createGlobalResources(), which load() calls.
// Until then their pointers are null, which is why the accessors test m_globalResources first.
WebProject::WebProject(QObject *parent)
    : QObject(parent)
    , m_resourceFiles(std::make_unique<ResourceFileInfoList>())
    , m_attachments(SiteAttachment::createRegisteredKinds(this))
    , m_pages(std::make_unique<PageStore>(*this))
{
}

// The view is detached first so that its m_site does not keep pointing at a destroyed project. The
// pages go next, while the members of the project that PageStore refers to still exist.
WebProject::~WebProject()
{
    setView(nullptr);
    m_pages.reset();
    deleteGlobalResources();
}

WebProject *WebProject::current()
{
    return currentProject().data();
}

void WebProject::setCurrent(WebProject *project)
{
    if (currentProject() != project)
        currentProject() = project;
}

WebProject *WebProject::currentIfOpen()
{
    WebProject *project = current();
    return project && project->isOpen() ? project : nullptr;
}

// Keeps both ends of the link in step: the former view forgets this project, and a view that
// belongs to another project is first taken from it. A view therefore has one site at a time, and
// setting null just detaches.
void WebProject::setView(SiteView *view)
{
    if (m_view == view)
        return;
    if (m_view)
        m_view->m_site = nullptr;
    if (view && view->m_site && view->m_site != this)
        view->m_site->setView(nullptr);
    m_view = view;
    if (m_view)
        m_view->m_site = this;
}

// Lets go of what the project holds without saving anything. Listeners are disconnected before the
// page cache is emptied, so no signal of the project reaches them from then on. m_resourceFiles
// stays null afterwards, hence the tests for it in save(), load() and buildVirtualFolders().
void WebProject::shutdown()
{
    setView(nullptr);
    m_resourceFiles.reset();
    disconnect(this, nullptr, nullptr, nullptr);
    m_pages->cache()->clear();
    m_virtualFolders.clear();
    if (current() == this)
        setCurrent(nullptr);
}

void WebProject::notifyProjectLoaded()
{
    emit sig_project_loaded();
}

QString WebProject::elementName() const
{
    return QStringLiteral("web_project");
}

// Serves reading and writing alike; ctx tells which one is running. A member added here also needs
// its default in resetStoredMembers(), or the value of the former site could survive into the next
// one.
void WebProject::xmlSerialize(XmlMappingContext *ctx)
{
    // A home page that no longer loads is replaced by the first page that
    // does; with no page at all the reference stays as it is.
    if (ctx->isWriting()) {
        QString homePage = m_projectContext.homePageName();
        if (!homePage.isEmpty() && !loadPage(homePage, true))
            homePage.clear();
        if (homePage.isEmpty()) {
            const QStringList pages = pageFileNames(Pages);
            if (!pages.isEmpty())
                m_projectContext.setHomePage(pages.first());
        }
    }

    // The element names are the file format, so a renamed one no longer finds what existing sites
    // have stored. load() runs createGlobalResources() before reading, so the resources passed
    // here exist by then.
    mapObject(ctx, QStringLiteral("multilanguage"), &m_languageSettings);
    mapObject(ctx, QStringLiteral("general_settings"), &m_generalSettings);
    mapObject(ctx, QStringLiteral("project_context"), &m_projectContext);
    mapObject(ctx, QStringLiteral("static_files"), m_staticFiles.get());
    mapObject(ctx, QStringLiteral("search_index"), m_searchIndex.get());
    mapObject(ctx, QStringLiteral("sitemap_index"), m_siteMap.get());
    // The settings container is stored under a fixed element name of its own instead of its key.
    // The loop leaves it out, since it would otherwise be mapped twice.
    GenerationResource *settingsContainer = globalSettingsContainer();
    const QStringList keys = globalResourceKeys();
    for (const QString &key : keys) {
        GenerationResource *resource = m_globalResources->value(key);
        if (resource != settingsContainer)
            mapObject(ctx, key, resource);
    }
    mapObject(ctx, QStringLiteral("site_global_settings_container"), settingsContainer);
    mapObject(ctx, QStringLiteral("synchro_screenshot_ascreen"), &m_screenshotStamp);

    // Filled just before writing, so that a site whose id was cleared gets a new one in its file.
    if (ctx->isWriting() && m_modificationId.isEmpty())
        renewModificationId();
    mapString(ctx, QStringLiteral("id_modification"), &m_modificationId);
    mapDouble(ctx, QStringLiteral("version_global_webpage"), &m_pageFormatVersion);
    mapString(ctx, QStringLiteral("version_application_used"), &m_applicationVersion);
    mapInt(ctx, QStringLiteral("version_web_engine"), &m_generatorVersion);
    mapString(ctx, QStringLiteral("prestashop_current_install"), &m_shopInstallName);

    // The tokens are credentials of the shop installation, stored as one
    // secret. Each item is "key=value"; the value may itself hold "=".
    if (ctx->isWriting()) {
        QStringList items;
        for (auto it = m_shopSecurityTokens.cbegin(); it != m_shopSecurityTokens.cend(); ++it)
            items.append(QStringLiteral("%1=%2").arg(it.key(), it.value()));
        m_storedShopTokens.setText(items.join(QLatin1Char(';')));
        // Switched on at each write and before the element is mapped, because resetStoredMembers()
        // may have put a default object in place of the one set up earlier.
        m_storedShopTokens.enableEncryption();
        mapObject(ctx, QStringLiteral("prestashop_security_tokens"), &m_storedShopTokens);
    } else if (hasChildElement(ctx, QStringLiteral("prestashop_security_tokens"))) {
        // A file without this element leaves the map untouched; during load() it is empty already,
        // thanks to resetStoredMembers().
        mapObject(ctx, QStringLiteral("prestashop_security_tokens"), &m_storedShopTokens);
        m_shopSecurityTokens.clear();
        const QStringList items = m_storedShopTokens.text().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // The split is at the first "=", so from "shop1=a=b;shop2" shop1 gets "a=b" and shop2,
        // which has no "=", gets an empty text.
        for (const QString &item : items) {
            const int separator = item.indexOf(QLatin1Char('='));
            if (separator < 0)
                m_shopSecurityTokens.insert(item, QString());
            else
                m_shopSecurityTokens.insert(item.left(separator), item.mid(separator + 1));
        }
    }

    for (SiteAttachment *attachment : qAsConst(m_attachments))
        attachment->mapStoredRecords(ctx);
}

QString WebProject::messageLanguage() const
{
    // A multilingual site writes its messages in its first language unless
    // another of its languages was chosen: moving a language first moves
    // the messages with it.
    const QString main = m_languageSettings.mainLanguage();
    // With the languages fr and en, a chosen en is used, while a chosen de is not among the codes
    // and gives the main language. A site without a main language takes the default message
    // language below, or "en" when that is empty.
    if (!main.isEmpty()) {
        const QString chosen = m_generalSettings.chosenMessageLanguage();
        return m_languageSettings.languageCodes().contains(chosen) ? chosen : main;
    }
    QString language = m_generalSettings.defaultMessageLanguage();
    if (language.isEmpty())
        language = QStringLiteral("en");
    return language;
}

void WebProject::renewModificationId()
{
    m_modificationId = ResourceReference::newModificationId(this);
}

// Copies the switch and the list of codes one by one instead of assigning the object, so whatever
// else m_languageSettings may hold is not replaced.
void WebProject::setLanguageSettings(const SiteLanguageSettings &settings)
{
    m_languageSettings.setMultilanguage(settings.isMultilanguage());
    m_languageSettings.setLanguages(settings.languageCodes());
}

// A token already held for installName is replaced. It reaches the disk with the next write of the
// project file.
void WebProject::setShopSecurityToken(const QString &installName, const QString &token)
{
    m_shopSecurityTokens.insert(installName, token);
}

// Languages get no folder of their own, in the preview or the published site; pageHtmlFileName()
// tells them apart by a suffix.
QString WebProject::languagePageFolder(const QString &languageCode, bool preview) const
{
    Q_UNUSED(languageCode)
    Q_UNUSED(preview)
    return QString();
}

// The first language of the site carries no suffix: with fr and en, "fr" gives an empty text and
// "en" gives "en". A code that is not in the list comes back unchanged, which is how the language
// placeholder gets through on a site with languages.
QString WebProject::languageCodeForFiles(const QString &code) const
{
    if (code.isEmpty())
        return QString();
    const QStringList codes = m_languageSettings.languageCodes();
    if (codes.isEmpty() || codes.first() == code)
        return QString();
    return code;
}

QString WebProject::pageHtmlFileName(const WebPageData *page, const QString &code,
                                     bool forPreview) const
{
    if (!page)
        return QString();
    QString language = languageCodeForFiles(code);

    // The home page ignores its own file name, custom name and prefix. With the languages fr and
    // en it becomes "index.html" and "index_en.html", and "index@lng@.html" for the placeholder.
    if (page->fileName() == m_projectContext.homePageName()) {
        // With multidomain_features the published home page has the same name in every language;
        // the preview keeps the suffix.
        if (m_generalSettings.multidomain_features && !forPreview)
            return QStringLiteral("index.html");
        if (!language.isEmpty() && language != LanguagePlaceholder)
            language.prepend(QLatin1Char('_'));
        // Language codes come from the site file: they must not carry a
        // folder part into the name.
        return plainFileName(QStringLiteral("index") + language + QStringLiteral(".html"));
    }

    // A page "news.wpml" with the prefix "p_" is published in a second language en as
    // "p_news_en.html". A custom name "shop/offers.html" gives "offers_en.html": the folder part
    // is cut off and the prefix is left out.
    const QString customName = page->customPageName();
    QString name = customName.isEmpty() ? page->fileName() : customName;
    // Published names starting with the generated-file prefix belong to the
    // generated files; a custom page name that would start so is set apart.
    if (name.startsWith(ApplicationSettings::generatedFilePrefix(), Qt::CaseInsensitive)
        && !customName.isEmpty())
        name.prepend(QLatin1Char('_'));

    QString base;
    if (page->isTemplate()) {
        // A template keeps its extension, so "main.wtml" gives "main.wtml.html" (after the prefix,
        // if one is set) and does not clash with the page "main.wpml".
        base = page->fileName();
    } else {
        const QString lastPart = lastPathComponent(name);
        // Cuts at the first dot, not the last: "a.b.html" gives "a". Without a dot indexOf()
        // returns -1, for which left() returns the whole text.
        base = lastPart.left(lastPart.indexOf(QLatin1Char('.')));
    }
    if (customName.isEmpty())
        base.prepend(m_generalSettings.prefixe_page_filename);
    if (!language.isEmpty()) {
        if (code == LanguagePlaceholder)
            base += LanguagePlaceholder;
        else
            base += QLatin1Char('_') + language;
    }
    base += QStringLiteral(".html");
    // The prefix and the language code were added after the folder part was cut off, so the
    // finished name is made plain once more as a whole.
    return plainFileName(base);
}

// Works from m_projectContext as load() set it up, so it has to come after load(), which does not
// call it. With announce the signal goes out last, when folders, referential and resource list are
// ready for the listeners.
void WebProject::buildVirtualFolders(bool announce)
{
    m_virtualFolders.build(m_projectContext);
    m_referential.reset(this, true);
    if (m_resourceFiles)
        m_resourceFiles->load(this);

    if (announce)
        emit sig_project_loaded();
}

void WebProject::saveVirtualFolders()
{
    m_virtualFolders.save();
}

VirtualFolder *WebProject::virtualFolderByName(const QString &name) const
{
    return m_virtualFolders.byName(name);
}

bool WebProject::removeSiteContent(const QString &siteFolder)
{
    // Only ever a real site: a wrong path here would empty folders of
    // whatever lies there.
    if (siteFolder.isEmpty() || QDir::isRelativePath(siteFolder))
        return false;
    const QString root = QDir::cleanPath(siteFolder) + QLatin1Char('/');
    const QFileInfo projectFile(root + QStringLiteral("web_project.xml"));
    const QFileInfo pagesFolder(root + QStringLiteral("web_pages"));
    // One of the two marks is enough, so a site that has lost its project file can still be
    // emptied as long as its pages folder is there.
    if (!QFileInfo(root).isDir() || !(projectFile.isFile() || pagesFolder.isDir()))
        return false;

    // Every entry ends with "/", which the loop relies on when it chops one character off to find
    // the parent. The project file itself is not among what is removed.
    const QString folders[] = {
        QStringLiteral("resources/") + ApplicationSettings::generatedFilesFolderName()
            + QLatin1Char('/'),
        QStringLiteral("resources/trelmatic_files/"),
        QStringLiteral("resources/zu_files/"),
        QStringLiteral("resources/images/"),
        QStringLiteral("web_pages/"),
        QStringLiteral("web_pages/snaps/"),
        QStringLiteral("$distant/"),
        QStringLiteral("$preview/"),
        QStringLiteral("$cache/"),
    };
    // A folder reached through a linked "resources/" or "web_pages/" lies
    // elsewhere: it is left alone. A linked folder itself goes as a link.
    // Each removed where it lies inside the site, whatever its path leads
    // to meanwhile.
    const ContainedFile::Folder site(root);
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    for (const QString &folder : folders) {
        // For "web_pages/snaps/" the parent is "web_pages"; for "$cache/" it is ".", which
        // cleanPath() folds into the site's root. A parent that does not exist has an empty
        // canonical path, so the comparison fails and the folder is skipped.
        const QString parent = QFileInfo(folder.chopped(1)).path();
        if (QFileInfo(root + parent).canonicalFilePath()
            != QDir::cleanPath(canonicalRoot + QLatin1Char('/') + parent))
            continue;
        FileSystemUtil::removeDirectory(site, root + folder, false);
    }
    FileSystemUtil::removeFiles(site, root, QStringLiteral("market_settings.xml"));
    // True means that the folder was accepted as a site; the outcome of the single removals is not
    // part of the answer.
    return true;
}

bool WebProject::isPlainPageName(const QString &name)
{
    return VirtualFolder::isPlainFileName(name);
}

PageCache *WebProject::pageCache() const
{
    return m_pages->cache();
}

WebPageData *WebProject::loadPage(const QString &name, bool useCache, const QString &loadPath,
                                  QString *error)
{
    return m_pages->load(name, useCache, loadPath, error);
}

void WebProject::loadPages(const QStringList &names)
{
    m_pages->loadAll(names);
}

// Returns the cached page after sig_saving_page, so a directly connected listener can put its
// state into the page before the caller gets it. The flag true tells this page from the copy that
// currentPageCopy() announces with false. Null when no page is current or it does not load.
WebPageData *WebProject::currentPageForSaving()
{
    if (m_currentPageName.isEmpty())
        return nullptr;
    WebPageData *page = loadPage(m_currentPageName, true);
    if (page)
        emit sig_saving_page(page, true);
    return page;
}

// Loads past the cache, so what listeners put into this object does not show in the cached page.
WebPageData *WebProject::currentPageCopy()
{
    if (m_currentPageName.isEmpty())
        return nullptr;
    WebPageData *copy = loadPage(m_currentPageName, false);
    if (copy)
        emit sig_saving_page(copy, false);
    return copy;
}

QStringList WebProject::pageFiles(int flags) const
{
    return m_pages->files(flags);
}

QStringList WebProject::pageFileNames(int flags)
{
    return m_pages->loadableFiles(flags);
}

// The screenshot stamp and the shop options are visited once per call, before the pages and even
// when names is empty. Pages that do not load are passed over. This method does not save the pages
// it visits.
void WebProject::applyToPages(ResourceReferenceOperation *operation, const QStringList &names)
{
    operation->setProject(this);
    operation->visitStamp(m_screenshotStamp);
    if (QThread::currentThread() == thread()) {
        MarketOptions::options(this)->applyOperation(operation);
    } else {
        // Another thread visits a copy: the shared settings belong to the
        // GUI thread.
        MarketOptions settings = MarketOptions::sharedCopy(this);
        settings.applyOperation(operation);
    }
    for (const QString &name : names) {
        if (WebPageData *page = loadPage(name, true))
            page->applyOperation(operation);
    }
}

void WebProject::resaveAllPages(bool includeCurrent, const PageProgress &progress)
{
    m_pages->resaveAll(includeCurrent, progress);
}

void WebProject::resaveProtectedPages()
{
    m_pages->resaveProtected();
}

void WebProject::resaveWithDefaultImageQuality()
{
    m_pages->resaveWithDefaultImageQuality();
}

// Starts with an empty map, which also deletes the resources of the former one. Both this and
// resetStoredMembers() are needed for a clean start, in the order load() uses.
void WebProject::createGlobalResources()
{
    m_globalResources = std::make_unique<GlobalResourceMap>();
    // The kinds of the floors that write them register themselves: the
    // site's settings script, messages, style sheet, access and robots
    // files, PHP helpers, the shop's files.
    std::vector<std::unique_ptr<GenerationResource>> kinds =
        GlobalResourceMap::createRegisteredKinds();
    // release() hands the raw pointer to registerGlobalResource(), which takes ownership again at
    // once.
    for (std::unique_ptr<GenerationResource> &resource : kinds)
        registerGlobalResource(resource.release());
    m_searchIndex = std::make_unique<SearchIndexResource>();
    m_siteMap = std::make_unique<SiteMapResource>();
    m_staticFiles = std::make_unique<LibrariesResource>(this);
    m_screenshotStamp.setFileName(QStringLiteral("ascreen.jpg"));
    renewModificationId();
}

void WebProject::deleteGlobalResources()
{
    m_globalResources.reset();
    m_searchIndex.reset();
    m_siteMap.reset();
    m_staticFiles.reset();
}

// Takes ownership in every case: without a map the resource is deleted when owned goes out of
// scope, so the caller must not use the pointer after the call unless it knows that the map
// exists.
void WebProject::registerGlobalResource(GenerationResource *resource)
{
    std::unique_ptr<GenerationResource> owned(resource);
    if (m_globalResources)
        m_globalResources->insert(std::move(owned));
}

QStringList WebProject::globalResourceKeys() const
{
    return m_globalResources ? m_globalResources->keys() : QStringList();
}

GenerationResource *WebProject::globalResource(const QString &text) const
{
    return m_globalResources ? m_globalResources->find(text) : nullptr;
}

// False means that there is no such resource, or no map yet; callers that merely want it marked
// when present can ignore the answer.
bool WebProject::touchGlobalResource(const QString &text)
{
    GenerationResource *resource = globalResource(text);
    if (!resource)
        return false;
    resource->touch();
    return true;
}

GenerationResource *WebProject::globalSettingsContainer() const
{
    return globalResource(QStringLiteral("zu_site_global_settings.js"));
}

bool WebProject::save()
{
    // The screenshot and the versions come before the project file is written, because both can
    // change what it stores, such as the version numbers and the modification id.
    if (m_generalSettings.screenshot_enabled && m_generalSettings.screenshot_auto)
        writeScreenshot();
    updateVersions();

    const QString path = m_projectContext.rootFolder() + m_projectFileName;
    // Without a file name, path would be the root folder itself.
    if (m_projectFileName.isEmpty())
        return false;
    QString error;
    // The site's passwords (or the names of their entries in the secret
    // store) are its owner's only, and so is its folder. Saving never
    // writes through a link.
    FileSystemUtil::createOwnerOnlyFolder(m_projectContext.rootFolder());
    const bool saved = saveToFile(m_projectContext.siteFolder(), path, QString(), &error);
    if (saved) {
        emit sig_project_saved();
    } else {
        qWarning().noquote() << QStringLiteral("could not write project file \"%1\": %2")
                                    .arg(path, error);
        emit sig_error_occured(error);
    }

    // These have files of their own and are saved even when the project file could not be written.
    // The returned value speaks for the project file alone.
    saveVirtualFolders();
    if (m_resourceFiles)
        m_resourceFiles->save();
    m_infos.update(this);
    m_infos.save(this);
    return saved;
}

void WebProject::writeScreenshot()
{
    WebPageData *homePage = loadPage(m_projectContext.homePageName(), true);
    // An empty path stands for a home page that did not load or whose snapshot cannot be named;
    // the present thumbnail then stays as it is.
    const QString snapshotPath = homePage ? homePage->snapshotPath() : QString();
    if (snapshotPath.isEmpty())
        return;

    // Read and written only inside the site.
    const ContainedFile::Folder site = m_projectContext.siteFolder();
    QByteArray bytes;
    if (!ContainedFile::read(site, snapshotPath, WebPageData::MaxFileSize, &bytes))
        return;
    // The longer side becomes 120 pixels: 800 x 600 gives 120 x 90. Bytes that are no picture give
    // a null image, which the test below catches.
    const QImage thumbnail = QImage::fromData(bytes).scaled(120, 120, Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation);
    const QString thumbnailPath = m_projectContext.screenshotPath();
    StoredFileWriter file(thumbnailPath, site);
    // The order of the tests matters: a null picture is refused before the file is opened, and
    // commit() is reached only after the picture was encoded completely.
    if (thumbnail.isNull() || !file.open(QIODevice::WriteOnly) || !thumbnail.save(&file, "JPG", 100)
        || !file.commit())
        qWarning().noquote() << QStringLiteral("could not write \"%1\": %2")
                                    .arg(thumbnailPath, file.errorString());
}

// Brings an older site up to the running program and tells whether anything changed. save() calls
// it before writing, so the new numbers go into the same project file. On an outdated site this
// can mean saving all pages and clearing the publication folders.
bool WebProject::updateVersions(const PageProgress &progress)
{
    bool changed = false;
    // An empty version means that no program version was recorded, as after resetStoredMembers(),
    // so nothing published earlier is relied on.
    if (m_applicationVersion.isEmpty()) {
        resetPublicationState();
        changed = true;
    }
    if (m_generatorVersion < CurrentGeneratorVersion) {
        m_generatorVersion = CurrentGeneratorVersion;
        changed = true;
        // Called for its signal alone, the result being ignored: the open page receives the
        // listeners' state before the reset below visits the cached pages.
        currentPageForSaving();
        resetPublicationState();
    }
    // Any difference counts, a higher stored number as well, unlike the generator version above,
    // which is only ever raised.
    if (!(m_pageFormatVersion == CurrentPageFormatVersion)) {
        m_pageFormatVersion = CurrentPageFormatVersion;
        changed = true;
        resaveAllPages(true, progress);
        touchGlobalResource(QStringLiteral("zu_site_global_settings.js"));
        touchGlobalResource(QStringLiteral("zu_common_messages.js"));
        touchGlobalResource(QStringLiteral("zu_global_style.css"));
    }
    // What the program writes into the site-wide files needs no version of
    // its own here: a run finds a file changed by its content.
    // Pages read with names replaced by sound ones are saved sound.
    if (m_pages->saveRepairedPages())
        changed = true;
    // Recorded last, because the test at the top needs to see whether the stored version was
    // empty.
    const QString runningVersion = InstalledVersion::number();
    if (m_applicationVersion != runningVersion) {
        m_applicationVersion = runningVersion;
        touchGlobalResource(QStringLiteral("zu_common_messages.js"));
        changed = true;
    }
    return changed;
}

void WebProject::refreshGlobalResources()
{
    if (m_searchIndex) {
        // A site without languages keeps its words under the empty code. "all" is added in both
        // cases, so a page "news.wpml" on a site in fr and en gives the keys "news.wpml_fr",
        // "news.wpml_en" and "news.wpml_all".
        QStringList codes;
        if (m_languageSettings.isMultilanguage())
            codes = m_languageSettings.languageCodes();
        else
            codes.append(QString());
        codes.append(QStringLiteral("all"));

        // The map sorts by key, so the joined text and its checksum do not depend on the order in
        // which the pages are listed.
        QMap<QString, QString> words;
        const QStringList names = pageFileNames(Pages);
        for (const QString &name : names) {
            WebPageData *page = loadPage(name, true);
            if (!page)
                continue;
            for (const QString &code : qAsConst(codes)) {
                words.insert(name + QLatin1Char('_') + code,
                             page->searchIndex().words(code).join(QLatin1Char(' ')));
            }
        }
        QString joined;
        for (const QString &text : qAsConst(words))
            joined += text;
        // The checksum is compared with the one kept from the last refresh, and the index is
        // touched only when they differ; saving a page without changing its words thus leaves the
        // index unmarked.
        const QByteArray bytes = joined.toUtf8();
        const quint16 crc = qChecksum(bytes.constData(), uint(bytes.size()));
        if (crc != m_searchIndex->indexCrc()) {
            m_searchIndex->setIndexCrc(crc);
            m_searchIndex->touch();
        }
    }

    if (m_siteMap) {
        // A working copy: only its page list is worked out again.
        SiteMapResource collected;
        collected.assign(*m_siteMap);
        collected.collectPages(this);
        // Touching the site map without this test would mark it as changed at every refresh, even
        // with the same pages.
        if (collected.differs(*m_siteMap)) {
            m_siteMap->assign(collected);
            m_siteMap->touch();
        }
    }

}

void WebProject::resetPublicationState()
{
    // Never from an empty root: the folder would be taken relative to the
    // working folder. Removed only inside the site. The records of what
    // each server holds stay: the new modification id has the next run
    // send every file again, and they tell it what the server holds that
    // the site no longer has (a page deleted since the last run).
    if (!m_projectContext.rootFolder().isEmpty()) {
        const ContainedFile::Folder site = m_projectContext.siteFolder();
        for (const QString &folder : {m_projectContext.previewFolder(),
                                      m_projectContext.distantFolder()}) {
            QStringList refused;
            // A folder that could not be removed is reported and the reset goes on, since the new
            // ids below do not depend on the removal.
            if (!FileSystemUtil::removeDirectory(site, folder, true, &refused) && !refused.isEmpty())
                qWarning().noquote() << refused.join(QLatin1Char('\n'));
        }
    }
    // The site gets its new id first, then the operation resets those of the pages and templates.
    // The loaded pages carry the change; writing them is left to others.
    renewModificationId();
    ResourceReferenceOperation operation(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    applyToPages(&operation, pageFileNames(PagesAndTemplates));
    if (m_searchIndex)
        m_searchIndex->touch();
    if (m_siteMap && m_generalSettings.sitemapEnabled() && m_siteMap->isContentValid())
        m_siteMap->touch();
    // Without a map the list of keys is empty, so the loop body, which uses m_globalResources
    // directly, does not run.
    const QStringList keys = globalResourceKeys();
    for (const QString &key : keys) {
        GenerationResource *resource = m_globalResources->value(key);
        if (resource->isContentValid())
            resource->touch();
    }
    // Comes last, so that the checksum of the search index and the page list of the site map match
    // the pages as they are now.
    refreshGlobalResources();
}

void WebProject::resetStoredMembers()
{
    const SiteLanguageSettings defaultLanguages;
    m_languageSettings = defaultLanguages;
    m_generalSettings = SiteGlobalSettings();
    // The rest of the context stays: load() has set the root folder before this call and goes on
    // to use it.
    m_projectContext.setHomePage(QString());
    m_screenshotStamp = ModificationStamp();
    m_modificationId.clear();
    m_pageFormatVersion = 0;
    // An empty version makes the next updateVersions() reset the publication state, unless the
    // project file supplies one.
    m_applicationVersion.clear();
    m_generatorVersion = 0;
    m_shopInstallName.clear();
    m_shopSecurityTokens.clear();
    m_storedShopTokens = EncryptedString();
    for (SiteAttachment *attachment : qAsConst(m_attachments))
        attachment->resetStoredRecords();
    m_infos = WebProjectInfos();
}

bool WebProject::load(const QString &path, bool acceptUnreadableFile)
{
    // Mode 2 lets the view ask about the current page. A refusal ends here, before anything of the
    // open site has been changed by load().
    if (!close(2))
        return false;
    // The shop settings are read from the site's files as they are now.
    MarketOptions::forget();

    QFileInfo info(path);
    info.setCaching(false);
    QString siteFolder;
    // The path may name the site's folder or its project file: "/sites/shop" opens
    // "web_project.xml" in it, while "/sites/shop/other.xml" opens that file in the same folder.
    if (info.isDir()) {
        siteFolder = path;
        m_projectFileName = QStringLiteral("web_project.xml");
    } else {
        siteFolder = info.path();
        m_projectFileName = info.fileName();
    }
    if (!siteFolder.endsWith(QLatin1Char('/')))
        siteFolder += QLatin1Char('/');
    m_projectContext.setRootFolder(siteFolder);

    QString siteName;
    // The search starts before the closing slash, so "/sites/shop/" finds the slash in front of
    // "shop" and the site is named "shop".
    const int separator = siteFolder.lastIndexOf(QLatin1Char('/'), siteFolder.size() - 2);
    if (separator >= 0)
        siteName = siteFolder.mid(separator + 1).remove(QLatin1Char('/'));

    // Nothing of the previously open site may leak into this one.
    resetStoredMembers();
    // Has to follow resetStoredMembers(): createGlobalResources() gives the screenshot stamp its
    // file name and the site a new modification id, both of which the reset would wipe out.
    deleteGlobalResources();
    createGlobalResources();

    m_pages->forgetWarnings();
    const QString projectFile = siteFolder + m_projectFileName;
    // Read once, where it lies inside the site: a project file that leads
    // out of it, or no regular file, is not read, whatever its path leads
    // to meanwhile; the site opens with default settings and the file stays
    // as it is.
    QString error;
    QByteArray projectBytes;
    ContainedFile::Refusal refusal = ContainedFile::Refusal::None;
    const bool projectRead = ContainedFile::read(m_projectContext.siteFolder(), projectFile,
                                                 WebPageData::MaxFileSize, &projectBytes, &error,
                                                 &refusal);
    const bool foreignFile =
        refusal == ContainedFile::Refusal::Outside || refusal == ContainedFile::Refusal::NotRegular;
    if (foreignFile)
        error = QStringLiteral("not a regular file inside the site: \"%1\"").arg(projectFile);
    // The bytes are parsed only when they could be read. loadFromBytes() gets the path as well,
    // but works on the bytes already in memory.
    if (!projectRead || !loadFromBytes(projectBytes, projectFile, QString(), &error)) {
        qWarning().noquote() << error;
        // The former site is closed and its members are reset by now, so false does not bring it
        // back.
        if (!acceptUnreadableFile)
            return false;
        // Three cases: a file outside the site or not regular is left alone with a warning, an
        // existing unreadable one is copied aside, and a missing one opens with defaults and no
        // more than the log entry.
        if (foreignFile) {
            emit sig_sendWarning(tr("Site file"),
                                 tr("The site file \"%1\" is not a regular file inside the site "
                                    "(it may be a link). The site opens with default settings and "
                                    "cannot be saved until the file is replaced.")
                                     .arg(projectFile));
        } else if (QFileInfo::exists(projectFile)) {
            keepDamagedProjectFile(projectFile, error);
        }
        // What was read before the failure goes: the site opens with
        // default settings.
        resetStoredMembers();
        deleteGlobalResources();
        createGlobalResources();
    }

    // Set only now, past the failures above. The attachments are told last, when the settings, the
    // name and the resource list of the new site are in place.
    m_siteName = siteName;
    m_infos.load(this);
    if (m_resourceFiles)
        m_resourceFiles->load(this);

    for (SiteAttachment *attachment : qAsConst(m_attachments))
        attachment->siteOpened();
    return true;
}

void WebProject::keepDamagedProjectFile(const QString &path, const QString &error)
{
    const QFileInfo info(path);
    const QString copyPath = info.absolutePath() + QStringLiteral("/$corrupted_web_project.xml");
    // An earlier copy is replaced, but nothing that is not a file of the site.
    const ContainedFile::Folder site = m_projectContext.siteFolder();
    QByteArray bytes;
    // Copied as raw bytes, so content that cannot be parsed is kept exactly as it was. A file
    // above MaxFileSize is not read, and the message then says that no copy exists.
    const bool kept = ContainedFile::read(site, path, WebPageData::MaxFileSize, &bytes)
                      && StoredFileWriter::writeAll(copyPath, site, bytes);
    const QString message = kept
        ? tr("The site file \"%1\" could not be read (%2). The site opens with default settings; "
             "the unreadable file is kept as \"%3\".").arg(path, error, copyPath)
        : tr("The site file \"%1\" could not be read (%2), and no copy of it could be kept. "
             "Saving the site will replace it.").arg(path, error);
    emit sig_sendWarning(tr("Site file"), message);
}

// Mode 0 leaves without saving the page or the project file, 1 saves both without asking, and 2
// lets the view decide about the page and saves the project file. False means that the user
// stayed; nothing has been torn down then. A project that is not open counts as closed.
bool WebProject::close(int mode, bool *proceed)
{
    if (!isOpen())
        return true;
    bool pageLeft = true;
    confirmCloseCurrentPage(mode, &pageLeft);
    if (!pageLeft) {
        if (proceed)
            *proceed = false;
        return false;
    }
    m_history.clear();
    for (SiteAttachment *attachment : qAsConst(m_attachments))
        attachment->siteClosing();
    m_referential.reset(this, false);
    // Saving needs the pages and the attachments' site, so it comes before the name is cleared and
    // the pages are deleted.
    if (mode != 0)
        save();
    saveVirtualFolders();
    m_siteName.clear();
    m_pages->clear();
    // Heard even while a publication run keeps the project's signals from
    // the editor (a quit during the run closes the site): the views must let
    // go of the pages just deleted.
    const bool blocked = blockSignals(false);
    // Emitted after the pages are gone, so a listener must drop its page pointers without looking
    // into them.
    emit sig_project_closed();
    blockSignals(blocked);
    return true;
}

bool WebProject::close(int mode)
{
    bool proceed = true;
    return close(mode, &proceed);
}

void WebProject::confirmCloseCurrentPage(int mode, bool *proceed)
{
    if (proceed)
        *proceed = true;
    if (!m_currentPageName.isEmpty()) {
        SiteView::LeaveAnswer answer;
        // In mode 2 without a view nobody can be asked, so the page is left without being saved.
        answer.save = mode == 1;
        if (mode == 2 && m_view)
            answer = m_view->leaveCurrentPage();
        if (!answer.proceed) {
            if (proceed)
                *proceed = false;
            // The name has not changed; announcing it again tells the listeners that this page is
            // still the current one.
            emit sig_page_loaded(m_currentPageName);
            return;
        }
        if (answer.save) {
            // An empty name stands for the current page.
            QString name;
            // savePage() takes its argument by non-const reference, hence the local variable
            // instead of a literal.
            savePage(name);
        }
    }
    m_currentPageName.clear();
}

void WebProject::protected_slot_dummy()
{
}

// Page operations and image import.

QString WebProject::importImageFile(const QString &sourceFile, const QString &virtualSubFolder)
{
    // The helper lives for this one call, so whatever has to last beyond an import must be kept in
    // the project or on disk.
    return SiteImageImport(*this).importFile(sourceFile, virtualSubFolder);
}

bool WebProject::importImages(ResourceReferenceTarget *data, const QString &sourceResourcesFolder)
{
    return SiteImageImport(*this).importImages(data, sourceResourcesFolder);
}


// Templates are included, so a reference held only by a template is found or changed too. The
// stamp and the shop options are visited along the way by applyToPages().
void WebProject::applyToAllPages(ResourceReferenceOperation *operation)
{
    operation->setProject(this);
    applyToPages(operation, pageFileNames(PagesAndTemplates));
}

// The operation gathers the names while it visits the pages, so the whole site is gone through for
// one answer. Null gives an empty list without a visit.
QStringList WebProject::pagesReferencing(ResourceReference *reference)
{
    if (!reference)
        return QStringList();
    ResourceReferenceOperation operation(
        ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    operation.setTarget(reference);
    applyToAllPages(&operation);
    return operation.results();
}

bool WebProject::isReferenced(ResourceReference *reference)
{
    return !pagesReferencing(reference).isEmpty();
}

bool WebProject::isPageReferenced(const QString &name)
{
    PageReference reference(name);
    QStringList owners = pagesReferencing(&reference);
    // A page that links to itself does not count: when "a.wpml" is referenced by "a.wpml" alone
    // the answer is false, and with "b.wpml" as well it is true.
    owners.removeAll(name);
    return !owners.isEmpty();
}

QStringList WebProject::pagesReferencingLink(const HyperLink *link)
{
    if (!link)
        return QStringList();
    // The operation only reads the link it searches.
    HyperLink searched(*link);
    // searched is declared before the operation, which holds its address, and so outlives it.
    ResourceReferenceOperation operation(
        ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    operation.setSearchedResource(&searched);
    applyToAllPages(&operation);
    return operation.results();
}

bool WebProject::isResourceReferenced(const HyperLink *link)
{
    return !pagesReferencingLink(link).isEmpty();
}

void WebProject::resetAllImageIds()
{
    ResourceReferenceOperation operation(
        ResourceReferenceOperation::RESET_ALL_IMAGES_ID_MODIFICATION);
    applyToAllPages(&operation);
}

bool WebProject::anyPageMultilingual()
{
    return m_pages->anyMultilingual();
}

void WebProject::giveUnlocalizedTextsTo(const QString &language)
{
    m_pages->giveUnlocalizedTextsTo(language);
}

bool WebProject::openPage(const QString &name, bool addToHistory)
{
    // As for the image import, the command object is temporary and acts on this project, so no
    // state carries over in it from one page command to the next.
    return SitePageCommands(*this).open(name, addToHistory);
}

// name is passed on by reference, so the command can hand a different name back to the caller. An
// empty one stands for the current page.
bool WebProject::savePage(QString &name)
{
    return SitePageCommands(*this).save(name);
}

QString WebProject::createPage(bool isTemplate, bool flag)
{
    return SitePageCommands(*this).create(isTemplate, flag);
}

QString WebProject::duplicatePage(const QString &name)
{
    return SitePageCommands(*this).duplicate(name);
}

QString WebProject::deletePageByName(const QString &name, bool force)
{
    return SitePageCommands(*this).deleteByName(name, force);
}

QString WebProject::deletePage(WebPageData *page, bool force)
{
    return SitePageCommands(*this).deletePage(page, force);
}

QStringList WebProject::pagesLinkingToPage(const QString &name)
{
    // Asks PageStore directly, unlike isPageReferenced(), which runs a reference operation over
    // pages and templates.
    return m_pages->pagesLinkingTo(name);
}
