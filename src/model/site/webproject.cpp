#include "model/site/webproject.h"

#include "model/settings/applicationsettings.h"
#include "model/settings/installedversion.h"
#include "core/foundation/storedfilewriter.h"
#include "model/resources/asyncimageinsertion.h"
#include "model/resources/resourcefileinfolist.h"
#include "core/serialization/encryptedstring.h"
#include "core/foundation/filesystemutil.h"
#include "core/foundation/storedfilebatch.h"
#include "core/foundation/systemutil.h"
#include "model/values/hyperlink.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/trelmdatageneric.h"
#include "model/resources/generationresource.h"
#include "model/resources/librariesresource.h"
#include "model/search/searchindexresource.h"
#include "model/resources/sitemapresource.h"
#include "model/market/marketoptions.h"
#include "model/resources/currentwebspace.h"
#include "model/site/globalresourcemap.h"
#include "model/site/pagecache.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/resources/virtualfolder.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/look/psexposablepropertygrouplist.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

QPointer<WebProject> &currentProject()
{
    static QPointer<WebProject> project;
    return project;
}

const QLatin1String QuarantinePrefix("$corrupted_");
const QLatin1String LanguagePlaceholder("@lng@");

const QLatin1String ImagesFolderName("vdir_my_images");
const QLatin1String PagesFolderName("vdir_pages");
const QLatin1String TemplatesFolderName("vdir_templates");
const QLatin1String FilesFolderName("vdir_my_files");

// The last part of path, whichever separator it uses.
QString lastPathComponent(const QString &path)
{
    const int separator = std::max(path.lastIndexOf(QLatin1Char('/')),
                                   path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

// name with every character that could make it leave its folder replaced.
QString plainFileName(QString name)
{
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    name.replace(QChar(0), QLatin1Char('_'));
    return name;
}

} // namespace

WebProject::WebProject(QObject *parent)
    : QObject(parent)
    , m_resourceFiles(std::make_unique<ResourceFileInfoList>())
    , m_shopSynchronizer(new PrestaShopSynchronizer(this))
    , m_cartLook(std::make_unique<PSExposablePropertyGroupList>(
          PSExposablePropertyGroupList::cartDefaults()))
    , m_accountLook(std::make_unique<PSExposablePropertyGroupList>(
          PSExposablePropertyGroupList::accountDefaults()))
    , m_currencyLook(std::make_unique<PSExposablePropertyGroupList>(
          PSExposablePropertyGroupList::currencyDefaults()))
    , m_productLook(std::make_unique<PSExposablePropertyGroupList>(
          PSExposablePropertyGroupList::productDefaults()))
    , m_pageCache(std::make_unique<PageCache>())
{
    m_pageCache->setMaxCost(PageCache::DefaultMaxCost);
}

WebProject::~WebProject()
{
    if (m_pageCache) {
        m_pageCache->clear();
        m_pageCache.reset();
    }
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

void WebProject::shutdown()
{
    m_resourceFiles.reset();
    disconnect(this, nullptr, nullptr, nullptr);
    m_pageCache->clear();
    m_imagesFolder.reset();
    m_pagesFolder.reset();
    m_templatesFolder.reset();
    m_filesFolder.reset();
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

    mapObject(ctx, QStringLiteral("multilanguage"), &m_languageSettings);
    mapObject(ctx, QStringLiteral("general_settings"), &m_generalSettings);
    mapObject(ctx, QStringLiteral("project_context"), &m_projectContext);
    mapObject(ctx, QStringLiteral("static_files"), m_staticFiles.get());
    mapObject(ctx, QStringLiteral("search_index"), m_searchIndex.get());
    mapObject(ctx, QStringLiteral("sitemap_index"), m_siteMap.get());
    GenerationResource *settingsContainer = globalSettingsContainer();
    const QStringList keys = globalResourceKeys();
    for (const QString &key : keys) {
        GenerationResource *resource = m_globalResources->value(key);
        if (resource != settingsContainer)
            mapObject(ctx, key, resource);
    }
    mapObject(ctx, QStringLiteral("site_global_settings_container"), settingsContainer);
    mapObject(ctx, QStringLiteral("synchro_screenshot_ascreen"), &m_screenshotStamp);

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
        m_storedShopTokens.enableEncryption();
        mapObject(ctx, QStringLiteral("prestashop_security_tokens"), &m_storedShopTokens);
    } else if (hasChildElement(ctx, QStringLiteral("prestashop_security_tokens"))) {
        mapObject(ctx, QStringLiteral("prestashop_security_tokens"), &m_storedShopTokens);
        m_shopSecurityTokens.clear();
        const QStringList items = m_storedShopTokens.text().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &item : items) {
            const int separator = item.indexOf(QLatin1Char('='));
            if (separator < 0)
                m_shopSecurityTokens.insert(item, QString());
            else
                m_shopSecurityTokens.insert(item.left(separator), item.mid(separator + 1));
        }
    }

    mapObject(ctx, QStringLiteral("cart_style_properties"), m_cartLook.get());
    mapObject(ctx, QStringLiteral("account_style_properties"), m_accountLook.get());
    mapObject(ctx, QStringLiteral("currency_style_properties"), m_currencyLook.get());
    mapObject(ctx, QStringLiteral("product_style_properties"), m_productLook.get());
}

QString WebProject::messageLanguage() const
{
    const QString preferred = m_generalSettings.defaultMessageLanguage();
    QString language = m_languageSettings.mainLanguage();
    if (m_languageSettings.languageCodes().contains(preferred))
        language = preferred;
    if (language.isEmpty())
        language = preferred;
    if (language.isEmpty())
        language = QStringLiteral("en");
    return language;
}

void WebProject::renewModificationId()
{
    m_modificationId = ResourceReference::newModificationId(this);
}

void WebProject::setLanguageSettings(const SiteLanguageSettings &settings)
{
    m_languageSettings.setMultilanguage(settings.isMultilanguage());
    m_languageSettings.setLanguages(settings.languageCodes());
}

void WebProject::setShopSecurityToken(const QString &installName, const QString &token)
{
    m_shopSecurityTokens.insert(installName, token);
}

QString WebProject::languagePageFolder(const QString &languageCode, bool preview) const
{
    Q_UNUSED(languageCode)
    Q_UNUSED(preview)
    return QString();
}

QString WebProject::languageCodeForFiles(const QString &code) const
{
    if (code.isEmpty())
        return QString();
    const QStringList codes = m_languageSettings.languageCodes();
    if (codes.isEmpty() || codes.first() == code)
        return QString();
    return code;
}

QString WebProject::pageHtmlFileName(WebPageData *page, const QString &code, bool forPreview) const
{
    if (!page)
        return QString();
    QString language = languageCodeForFiles(code);

    if (page->fileName() == m_projectContext.homePageName()) {
        if (m_generalSettings.multidomain_features && !forPreview)
            return QStringLiteral("index.html");
        if (!language.isEmpty() && language != LanguagePlaceholder)
            language.prepend(QLatin1Char('_'));
        // Language codes come from the site file: they must not carry a
        // folder part into the name.
        return plainFileName(QStringLiteral("index") + language + QStringLiteral(".html"));
    }

    const QString customName = page->customPageName();
    QString name = customName.isEmpty() ? page->fileName() : customName;
    // Published names starting with the generated-file prefix belong to the
    // generated files; a custom page name that would start so is set apart.
    if (name.startsWith(ApplicationSettings::generatedFilePrefix(), Qt::CaseInsensitive)
        && !customName.isEmpty())
        name.prepend(QLatin1Char('_'));

    QString base;
    if (page->isTemplate()) {
        base = page->fileName();
    } else {
        const QString lastPart = lastPathComponent(name);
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
    return plainFileName(base);
}

void WebProject::buildVirtualFolders(bool announce)
{
    for (auto *folder : {&m_imagesFolder, &m_pagesFolder, &m_templatesFolder, &m_filesFolder}) {
        if (!*folder)
            *folder = std::make_unique<VirtualFolder>();
    }

    // A folder whose definition file would lie outside the site (a linked
    // folder, a linked file) gives an empty tree that saves nothing.
    const auto initialise = [this](VirtualFolder &root, const QString &name,
                                   const QString &folderPath, const QString &nameFilter) {
        const QString definition = VirtualFolder::definitionFilePath(name, folderPath);
        if (!m_projectContext.isSiteFile(definition)) {
            qWarning().noquote() << QStringLiteral("virtual directory left empty, its file is not "
                                                   "a regular file inside the site: \"%1\"")
                                        .arg(definition);
            root.clear();
            return;
        }
        root.initialise(name, folderPath, nameFilter, QDir::Files);
    };
    const QString imageFilter = FileSystemUtil::imageNameFilters().join(QLatin1Char(';'));
    initialise(*m_imagesFolder, ImagesFolderName, m_projectContext.imagesFolder(), imageFilter);
    initialise(*m_pagesFolder, PagesFolderName, m_projectContext.pagesFolder(),
               QStringLiteral("*.wpml"));
    initialise(*m_templatesFolder, TemplatesFolderName, m_projectContext.pagesFolder(),
               QStringLiteral("*.wtml"));
    initialise(*m_filesFolder, FilesFolderName, m_projectContext.trelmaticFilesFolder(),
               QStringLiteral("[^$]*"));

    m_referential.reset(this, true);
    if (m_resourceFiles)
        m_resourceFiles->load(this);

    if (announce)
        emit sig_project_loaded();
}

void WebProject::saveVirtualFolders()
{
    for (VirtualFolder *folder : {m_imagesFolder.get(), m_pagesFolder.get(),
                                  m_templatesFolder.get(), m_filesFolder.get()}) {
        if (folder)
            folder->save();
    }
}

VirtualFolder *WebProject::virtualFolderByName(const QString &name) const
{
    if (name == PagesFolderName)
        return m_pagesFolder.get();
    if (name == TemplatesFolderName)
        return m_templatesFolder.get();
    if (name == ImagesFolderName)
        return m_imagesFolder.get();
    if (name == FilesFolderName)
        return m_filesFolder.get();
    return nullptr;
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
    if (!QFileInfo(root).isDir() || !(projectFile.isFile() || pagesFolder.isDir()))
        return false;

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
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    for (const QString &folder : folders) {
        const QString parent = QFileInfo(folder.chopped(1)).path();
        if (QFileInfo(root + parent).canonicalFilePath()
            != QDir::cleanPath(canonicalRoot + QLatin1Char('/') + parent))
            continue;
        FileSystemUtil::removeDirectory(root + folder, false);
    }
    FileSystemUtil::removeFiles(root, QStringLiteral("market_settings.xml"), false);
    return true;
}

bool WebProject::isPlainPageName(const QString &name)
{
    return VirtualFolder::isPlainFileName(name);
}

WebPageData *WebProject::loadPage(const QString &name, bool useCache, const QString &loadPath,
                                  QString *error)
{
    if (name.isEmpty())
        return nullptr;
    {
        const QMutexLocker lock(&m_pageCacheMutex);
        // Page names come from the site's files, links and the clipboard: one
        // that leaves the pages folder names no page.
        if (!isPlainPageName(name)) {
            warnOnce(name,
                     QStringLiteral("page name refused, not a file of the pages folder: \"%1\"")
                         .arg(name));
            if (error)
                *error = tr("Invalid page name");
            return nullptr;
        }
        if (useCache) {
            if (WebPageData *page = m_pageCache->object(name))
                return page;
        }
    }

    // Read without the lock: the threads that open a site read its pages
    // at once.
    auto page = std::make_unique<WebPageData>(this, name);
    const QString ownPath = page->filePath();
    const bool ownFile = loadPath.isEmpty()
                         || QFileInfo(loadPath).absoluteFilePath()
                                == QFileInfo(ownPath).absoluteFilePath();
    // A link, or anything but a regular file of the site, is never read,
    // set aside or written through.
    const QFileInfo ownInfo(ownPath);
    if (ownFile && (ownInfo.exists() || ownInfo.isSymLink())
        && !m_projectContext.isSiteFile(ownPath)) {
        const QMutexLocker lock(&m_pageCacheMutex);
        warnOnce(name, QStringLiteral("page file skipped, not a regular file inside the site: \"%1\"")
                           .arg(ownPath));
        if (error)
            *error = tr("The page file is not a regular file inside the site");
        return nullptr;
    }

    QString loadError;
    if (!page->load(loadPath, &loadError)) {
        if (error)
            *error = loadError;
        // Only the page's own file is ever set aside: a failure to read some
        // other copy says nothing about it. A file that could not be set
        // aside is not tried again, nor reported again, while the site is
        // open.
        const QMutexLocker lock(&m_pageCacheMutex);
        if (ownFile && QFileInfo::exists(ownPath) && !m_warnedPageNames.contains(name))
            quarantinePageFile(name, ownPath, loadError);
        return nullptr;
    }

    if (!useCache)
        return page.release();
    const QMutexLocker lock(&m_pageCacheMutex);
    // Read by another thread meanwhile: that one is the page.
    if (WebPageData *cached = m_pageCache->object(name))
        return cached;
    WebPageData *loaded = page.release();
    m_pageCache->insert(name, loaded);
    return loaded;
}

void WebProject::loadPages(const QStringList &names)
{
    const int threads = qMin(SystemUtil::processorCount(), names.size());
    if (threads <= 1) {
        for (const QString &name : names)
            loadPage(name, true);
        return;
    }
    std::atomic<int> next{0};
    const auto read = [this, &names, &next] {
        for (int index = next++; index < names.size(); index = next++)
            loadPage(names.at(index), true);
    };
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    for (int i = 0; i < threads; ++i)
        pool.start(QRunnable::create(read));
    pool.waitForDone();
}

void WebProject::warnOnce(const QString &pageName, const QString &message)
{
    if (m_warnedPageNames.contains(pageName))
        return;
    m_warnedPageNames.insert(pageName);
    qWarning().noquote() << message;
}

void WebProject::quarantinePageFile(const QString &pageName, const QString &filePath,
                                    const QString &errorText)
{
    qWarning().noquote() << QStringLiteral("corrupted page file: \"%1\"").arg(pageName);
    qWarning().noquote() << QStringLiteral("error: \"%1\"").arg(errorText);

    const QFileInfo info(filePath);
    const QString copyPath = info.absolutePath() + QLatin1Char('/') + QuarantinePrefix
                             + info.fileName();
    // The page file goes only once a complete copy stands beside it, and
    // the copy never replaces anything but a file of the site.
    if (!m_projectContext.isSiteFile(filePath) || !m_projectContext.isSiteFile(copyPath)
        || !FileSystemUtil::copyFile(filePath, copyPath)
        || QFileInfo(copyPath).size() != info.size()) {
        qWarning().noquote() << QStringLiteral("could not set aside page file: \"%1\"").arg(filePath);
        m_warnedPageNames.insert(pageName);
        return;
    }
    if (!QFile::remove(filePath))
        qWarning().noquote() << QStringLiteral("could not remove page file: \"%1\"").arg(filePath);
}

WebPageData *WebProject::currentPageForSaving()
{
    if (m_currentPageName.isEmpty())
        return nullptr;
    WebPageData *page = loadPage(m_currentPageName, true);
    if (page)
        emit sig_saving_page(page, true);
    return page;
}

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
    QStringList names;
    QDir folder(m_projectContext.pagesFolder());
    if (m_projectContext.pagesFolder().isEmpty() || !folder.exists())
        return names;

    QStringList filters;
    if (flags & Pages)
        filters << QStringLiteral("*.wpml");
    if (flags & Templates)
        filters << QStringLiteral("*.wtml");
    // Name filters match without regard to case; the order is by name,
    // case-sensitive.
    const QStringList entries = folder.entryList(filters, QDir::Files | QDir::NoDotAndDotDot,
                                                 QDir::Name);
    for (const QString &entry : entries) {
        if (!entry.startsWith(QLatin1Char('$')))
            names.append(entry);
    }
    return names;
}

QStringList WebProject::pageFileNames(int flags)
{
    QStringList names;
    const QStringList files = pageFiles(flags);
    for (const QString &file : files) {
        if (loadPage(file, true))
            names.append(file);
    }
    return names;
}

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
    const QStringList names = pageFileNames(Pages);
    // One sync for the whole site: a sync per page costs far more than
    // writing it.
    StoredFileBatch batch;
    int done = 0;
    for (const QString &name : names) {
        if (progress)
            progress(done++, names.size());
        if (!includeCurrent && name == m_currentPageName)
            continue;
        WebPageData *page = loadPage(name, true);
        if (!page)
            continue;
        if (name == m_projectContext.homePageName())
            m_projectContext.touchHomePage();
        page->markModified();
        page->refreshComponents();
        // A page that cannot be written stays loaded and modified; the
        // others are still saved.
        QString error;
        if (!page->saveInto(batch, &error))
            qWarning().noquote() << QStringLiteral("could not write page \"%1\": %2").arg(name, error);
    }
    QStringList failed;
    if (!batch.commit(&failed))
        qWarning().noquote() << QStringLiteral("could not replace the page files: ")
                                    + failed.join(QStringLiteral(", "));
    if (progress)
        progress(names.size(), names.size());
}

void WebProject::resaveProtectedPages()
{
    bool homePageSaved = false;
    const QStringList names = pageFileNames(Pages);
    for (const QString &name : names) {
        if (name == m_currentPageName)
            continue;
        WebPageData *page = loadPage(name, true);
        if (!page || !page->isPasswordProtected())
            continue;
        page->refreshComponents();
        page->save();
        if (name == m_projectContext.homePageName())
            homePageSaved = true;
    }
    if (homePageSaved)
        m_projectContext.touchHomePage();
}

void WebProject::createGlobalResources()
{
    m_globalResources = std::make_unique<GlobalResourceMap>();
    // The kinds of the floors that write them register themselves: the
    // site's settings script, messages, style sheet, access and robots
    // files, PHP helpers, the shop's files.
    std::vector<std::unique_ptr<GenerationResource>> kinds =
        GlobalResourceMap::createRegisteredKinds();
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

PSExposablePropertyGroupList *WebProject::styleProperties(int index)
{
    switch (index) {
    case 0:
        return m_cartLook.get();
    case 1:
        return m_accountLook.get();
    case 2:
        return m_currencyLook.get();
    case 3:
        return m_productLook.get();
    default:
        return nullptr;
    }
}

bool WebProject::save()
{
    if (m_generalSettings.screenshot_enabled && m_generalSettings.screenshot_auto)
        writeScreenshot();
    updateVersions();

    const QString path = m_projectContext.rootFolder() + m_projectFileName;
    if (m_projectFileName.isEmpty())
        return false;
    QString error;
    // Saving never writes through a link.
    bool saved = m_projectContext.isSiteFile(path);
    if (saved) {
        // The site's passwords (or the names of their entries in the secret
        // store) are its owner's only, and so is its folder.
        FileSystemUtil::createOwnerOnlyFolder(m_projectContext.rootFolder());
        saved = saveToFile(path, QString(), &error);
    }
    else
        error = QStringLiteral("%1 is not a regular file inside the site").arg(path);
    if (saved) {
        emit sig_project_saved();
    } else {
        qWarning().noquote() << QStringLiteral("could not write project file \"%1\": %2")
                                    .arg(path, error);
        emit sig_error_occured(error);
    }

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
    const QString snapshotPath = homePage ? homePage->snapshotPath() : QString();
    if (snapshotPath.isEmpty())
        return;

    const QString folder = m_projectContext.rootFolder() + QStringLiteral("screenshot/");
    FileSystemUtil::createPathForFile(folder);
    if (!m_projectContext.isSiteFile(snapshotPath))
        return;
    const QImage picture(snapshotPath);
    if (picture.isNull())
        return;
    const QImage thumbnail = picture.scaled(120, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QString thumbnailPath = folder + QStringLiteral("ascreen.jpg");
    if (thumbnail.isNull() || !m_projectContext.isSiteFile(thumbnailPath))
        return;
    StoredFileWriter file(thumbnailPath);
    if (!file.open(QIODevice::WriteOnly) || !thumbnail.save(&file, "JPG", 100) || !file.commit())
        qWarning().noquote() << QStringLiteral("could not write \"%1\"").arg(thumbnailPath);
}

bool WebProject::updateVersions(const PageProgress &progress)
{
    bool changed = false;
    if (m_applicationVersion.isEmpty()) {
        resetPublicationState();
        changed = true;
    }
    if (m_generatorVersion < CurrentGeneratorVersion) {
        m_generatorVersion = CurrentGeneratorVersion;
        changed = true;
        currentPageForSaving();
        resetPublicationState();
    }
    if (!(m_pageFormatVersion == CurrentPageFormatVersion)) {
        m_pageFormatVersion = CurrentPageFormatVersion;
        changed = true;
        resaveAllPages(true, progress);
        touchGlobalResource(QStringLiteral("zu_site_global_settings.js"));
        touchGlobalResource(QStringLiteral("zu_common_messages.js"));
        touchGlobalResource(QStringLiteral("zu_global_style.css"));
    }
    const QStringList keys = globalResourceKeys();
    for (const QString &key : keys) {
        if (m_globalResources->value(key)->updateVersion())
            changed = true;
    }
    if (GenerationResource *container = globalSettingsContainer()) {
        if (container->updateVersion())
            changed = true;
    }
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
        QStringList codes;
        if (m_languageSettings.isMultilanguage())
            codes = m_languageSettings.languageCodes();
        else
            codes.append(QString());
        codes.append(QStringLiteral("all"));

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
        const QByteArray bytes = joined.toUtf8();
        const quint16 crc = qChecksum(bytes.constData(), uint(bytes.size()));
        if (crc != m_searchIndex->indexCrc()) {
            m_searchIndex->setIndexCrc(crc);
            m_searchIndex->touch();
        }
        m_searchIndex->updateVersion();
    }

    if (m_siteMap) {
        // A working copy: only its page list is worked out again.
        SiteMapResource collected;
        collected.assign(*m_siteMap);
        collected.collectPages(this);
        if (collected.differs(*m_siteMap)) {
            m_siteMap->assign(collected);
            m_siteMap->touch();
        }
    }

    if (GenerationResource *container = globalSettingsContainer())
        container->updateVersion();
    const QStringList keys = globalResourceKeys();
    for (const QString &key : keys)
        m_globalResources->value(key)->updateVersion();
}

void WebProject::resetPublicationState()
{
    for (const QString &folder : {m_projectContext.previewFolder(),
                                  m_projectContext.distantFolder(),
                                  m_projectContext.synchroFolder()}) {
        // Never from an empty root: the folder would be taken relative to
        // the working folder.
        if (!m_projectContext.rootFolder().isEmpty())
            FileSystemUtil::removeDirectory(folder, true);
    }
    renewModificationId();
    ResourceReferenceOperation operation(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    applyToPages(&operation, pageFileNames(PagesAndTemplates));
    if (m_searchIndex)
        m_searchIndex->touch();
    if (m_siteMap && m_generalSettings.sitemapEnabled() && m_siteMap->isContentValid())
        m_siteMap->touch();
    const QStringList keys = globalResourceKeys();
    for (const QString &key : keys) {
        GenerationResource *resource = m_globalResources->value(key);
        if (resource->isContentValid())
            resource->touch();
    }
    refreshGlobalResources();
}

void WebProject::resetStoredMembers()
{
    const SiteLanguageSettings defaultLanguages;
    m_languageSettings = defaultLanguages;
    m_generalSettings = SiteGlobalSettings();
    m_projectContext.setHomePage(QString());
    m_screenshotStamp = ModificationStamp();
    m_modificationId.clear();
    m_pageFormatVersion = 0;
    m_applicationVersion.clear();
    m_generatorVersion = 0;
    m_shopInstallName.clear();
    m_shopSecurityTokens.clear();
    m_storedShopTokens = EncryptedString();
    *m_cartLook = PSExposablePropertyGroupList::cartDefaults();
    *m_accountLook = PSExposablePropertyGroupList::accountDefaults();
    *m_currencyLook = PSExposablePropertyGroupList::currencyDefaults();
    *m_productLook = PSExposablePropertyGroupList::productDefaults();
    m_infos = WebProjectInfos();
}

bool WebProject::load(const QString &path, bool acceptUnreadableFile)
{
    if (!close(2))
        return false;
    // The shop settings are read from the site's files as they are now.
    MarketOptions::forget();

    QFileInfo info(path);
    info.setCaching(false);
    QString siteFolder;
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
    const int separator = siteFolder.lastIndexOf(QLatin1Char('/'), siteFolder.size() - 2);
    if (separator >= 0)
        siteName = siteFolder.mid(separator + 1).remove(QLatin1Char('/'));

    // Nothing of the previously open site may leak into this one.
    resetStoredMembers();
    deleteGlobalResources();
    createGlobalResources();

    m_warnedPageNames.clear();
    const QString projectFile = siteFolder + m_projectFileName;
    QString error;
    const QFileInfo projectInfo(projectFile);
    // A project file that is a link, or no regular file, is not read: the
    // site opens with default settings and the file stays as it is.
    const bool foreignFile = (projectInfo.exists() || projectInfo.isSymLink())
                             && !m_projectContext.isSiteFile(projectFile);
    if (foreignFile)
        error = QStringLiteral("not a regular file inside the site: \"%1\"").arg(projectFile);
    if (foreignFile || !loadFromFile(projectFile, QString(), &error)) {
        qWarning().noquote() << error;
        if (!acceptUnreadableFile)
            return false;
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

    m_siteName = siteName;
    m_infos.load(this);
    if (m_resourceFiles)
        m_resourceFiles->load(this);

    if (developmentDataFolder()) {
        QString address = CurrentWebSpace::instance().addressWithLogin();
        if (!address.isEmpty()) {
            if (address.endsWith(QLatin1Char('/')))
                address.chop(1);
            if (!address.isEmpty())
                address += QLatin1Char('/') + m_shopInstallName;
        }
        m_shopSynchronizer->setShopUrl(address);
        m_shopSynchronizer->loadCacheFromDisk();
    }
    return true;
}

void WebProject::keepDamagedProjectFile(const QString &path, const QString &error)
{
    const QFileInfo info(path);
    const QString copyPath = info.absolutePath() + QStringLiteral("/$corrupted_web_project.xml");
    // An earlier copy is replaced, but nothing that is not a file of the site.
    bool kept = m_projectContext.isSiteFile(copyPath);
    if (kept) {
        QFile::remove(copyPath);
        kept = FileSystemUtil::copyFile(path, copyPath);
    }
    const QString message = kept
        ? tr("The site file \"%1\" could not be read (%2). The site opens with default settings; "
             "the unreadable file is kept as \"%3\".").arg(path, error, copyPath)
        : tr("The site file \"%1\" could not be read (%2), and no copy of it could be kept. "
             "Saving the site will replace it.").arg(path, error);
    emit sig_sendWarning(tr("Site file"), message);
}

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
    if (developmentDataFolder())
        m_shopSynchronizer->saveCacheToDisk();
    m_referential.reset(this, false);
    if (mode != 0)
        save();
    saveVirtualFolders();
    m_siteName.clear();
    m_pageCache->clear();
    m_warnedPageNames.clear();
    emit sig_project_closed();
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
        bool goOn = true;
        bool savePageAnswer = mode == 1;
        if (mode == 2)
            emit sig_ConfirmationClosingCurrentPage(goOn, savePageAnswer);
        if (!goOn) {
            if (proceed)
                *proceed = false;
            emit sig_page_loaded(m_currentPageName);
            return;
        }
        if (savePageAnswer) {
            // An empty name stands for the current page.
            QString name;
            savePage(name);
        }
    }
    m_currentPageName.clear();
}

void WebProject::protected_slot_dummy()
{
}

// Page operations and image import.

bool WebProject::isSiteResourcesFolder(const QString &folder)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return false;
    const QFileInfo resources(QDir::cleanPath(folder));
    if (!resources.isDir() || resources.fileName() != QLatin1String("resources"))
        return false;
    const QString siteRoot = resources.absolutePath() + QLatin1Char('/');
    return QFileInfo(siteRoot + QStringLiteral("web_project.xml")).isFile()
           || QFileInfo(siteRoot + QStringLiteral("web_pages")).isDir();
}

QString WebProject::importImageFile(const QString &sourceFile, const QString &virtualSubFolder)
{
    InfoInsertion info;
    info.sourcePath = sourceFile;
    info.virtualPath = virtualSubFolder;
    info.targetFolder = m_projectContext.imagesFolder();

    AsyncImageInsertion insertion(this, {}, m_imagesFolder.get());
    return insertion.importImage(info);
}

bool WebProject::importImages(ResourceReferenceTarget *data, const QString &sourceResourcesFolder)
{
    if (!data)
        return false;
    const QString imagesFolder = m_projectContext.imagesFolder();
    FileSystemUtil::createPathForFile(imagesFolder);

    ResourceReferenceOperation retrieve(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    retrieve.setProject(this);
    data->applyOperation(&retrieve);
    const QStringList imageNames = retrieve.extraResults();

    // The names come from the clipboard: only a site's images are taken,
    // and only by plain file names.
    QString sourceFolder = sourceResourcesFolder;
    if (!sourceFolder.endsWith(QLatin1Char('/')))
        sourceFolder += QLatin1Char('/');
    const bool knownSource = isSiteResourcesFolder(sourceFolder);
    const QString sourceImages = sourceFolder + QStringLiteral("images/");
    VirtualFolder sourceVirtualFolder;
    if (knownSource) {
        sourceVirtualFolder.initialise(ImagesFolderName, sourceImages,
                                       FileSystemUtil::imageNameFilters().join(QLatin1Char(';')),
                                       QDir::Files);
    } else {
        qWarning().noquote() << "image import: not a site's resources folder:"
                             << sourceResourcesFolder;
    }

    struct PlannedCopy
    {
        QString source;
        QString target;
        QString storedName;
        QString displayPath;
        quint16 crc;
    };
    std::vector<PlannedCopy> copies;
    QStringList storedNames;
    QMap<QString, QString> renames;

    for (const QString &name : imageNames) {
        if (!knownSource || !VirtualFolder::isPlainFileName(name)) {
            renames.insert(name, QString());
            continue;
        }
        const QString source = sourceImages + name;
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString suffix = dot < 0 ? QString() : name.mid(dot + 1);
        if (suffix.isEmpty())
            continue;

        quint16 crc = 0;
        if (!FileSystemUtil::fileChecksum(source, crc)) {
            qDebug() << "computeCRC error" << source;
            renames.insert(name, QString());
            continue;
        }
        InfoInsertion candidate;
        candidate.destinationPath = source;
        candidate.targetFolder = imagesFolder;
        const QString identical =
            AsyncImageInsertion::findIdenticalEntry(m_imagesFolder.get(), candidate, crc, false);
        if (!identical.isEmpty()) {
            renames.insert(name, identical);
            continue;
        }

        const QString storedName = FileSystemUtil::uniqueFileName(imagesFolder, name.left(dot),
                                                                  suffix, storedNames);
        if (storedName != name)
            renames.insert(name, storedName);
        storedNames.append(storedName);

        const VirtualFileEntry entry = sourceVirtualFolder.entryForPath(name);
        QString displayPath = entry.path() + entry.virtualName();
        if (displayPath.isEmpty() || displayPath.endsWith(QLatin1Char('/')))
            displayPath += storedName;
        copies.push_back({source, imagesFolder + storedName, storedName, displayPath, crc});
    }

    // Every file first: a failure leaves the data and the virtual folder
    // untouched, and takes back what this import wrote.
    QStringList written;
    for (const PlannedCopy &copy : copies) {
        // QFile::copy refuses an existing target and writes through a
        // temporary file, so a failed copy leaves nothing behind.
        if (!QFile::copy(copy.source, copy.target)) {
            qWarning().noquote() << "image import: could not copy" << copy.source << "to"
                                 << copy.target;
            for (const QString &path : qAsConst(written))
                QFile::remove(path);
            return false;
        }
        written.append(copy.target);
    }

    ResourceReferenceOperation renew(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    renew.setProject(this);
    data->applyOperation(&renew);

    if (m_imagesFolder) {
        for (const PlannedCopy &copy : copies)
            m_imagesFolder->addFiles(copy.displayPath, copy.storedName, false, copy.crc);
    }

    ResourceReferenceOperation rename(&renames,
                                      ResourceReferenceOperation::REPLACE_NAMES_RESOURCE_IMAGES);
    rename.setProject(this);
    data->applyOperation(&rename);
    ResourceReferenceOperation removeFileLinks(
        &renames, ResourceReferenceOperation::REMOVE_REF_LINK_INTERNAL_FILES);
    removeFileLinks.setProject(this);
    data->applyOperation(&removeFileLinks);
    return true;
}

void WebProject::applyToAllPages(ResourceReferenceOperation *operation)
{
    operation->setProject(this);
    applyToPages(operation, pageFileNames(PagesAndTemplates));
}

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
    owners.removeAll(name);
    return !owners.isEmpty();
}

QStringList WebProject::pagesReferencingLink(const HyperLink *link)
{
    if (!link)
        return QStringList();
    // The operation only reads the link it searches.
    HyperLink searched(*link);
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
    const QStringList names = pageFileNames(Pages);
    for (const QString &name : names) {
        const WebPageData *page = loadPage(name, true);
        if (page && page->isMultilanguage())
            return true;
    }
    return false;
}

void WebProject::giveUnlocalizedTextsTo(const QString &language)
{
    if (language.isEmpty())
        return;
    const QStringList names = pageFileNames(PagesAndTemplates);
    for (const QString &name : names) {
        WebPageData *page = loadPage(name, true);
        if (page && page->giveUnlocalizedTextsTo(language)) {
            page->markModified();
            page->save();
        }
    }
}

bool WebProject::openPage(const QString &name, bool addToHistory)
{
    if (name.isEmpty() || name == m_currentPageName)
        return false;
    if (!isPlainPageName(name)) {
        emit sig_error_reading_page(name);
        emit sig_error_occured(tr("Error opening page %1<br>%2").arg(name, tr("Invalid page name")));
        return false;
    }

    bool proceed = true;
    confirmCloseCurrentPage(2, &proceed);
    if (!proceed)
        return false;

    QString error;
    WebPageData *page = loadPage(name, true, QString(), &error);
    m_currentPageName = name;
    if (!page) {
        emit sig_error_reading_page(name);
        emit sig_error_occured(tr("Error opening page %1<br>%2").arg(name, error));
        return false;
    }
    if (addToHistory)
        m_history.add(name);
    emit sig_reading_page(page);
    emit sig_page_loaded(name);
    return true;
}

bool WebProject::savePage(QString &name)
{
    if (name.isEmpty())
        name = m_currentPageName;
    if (!isPlainPageName(name))
        return false;
    WebPageData *page = loadPage(name, true);
    if (!page)
        return false;

    emit sig_saving_page(page, true);
    QString error;
    if (!page->save(&error)) {
        emit sig_error_occured(error);
        return false;
    }
    emit sig_page_saved(name);

    if (page->isTemplate()) {
        // The pages built on the template, and those built on the templates
        // among them: one level down only.
        PageReference templateReference(name);
        QStringList owners = pagesReferencing(&templateReference);
        const QStringList directOwners = owners;
        for (const QString &owner : directOwners) {
            const WebPageData *ownerPage = loadPage(owner, true);
            if (!ownerPage || !ownerPage->isTemplate())
                continue;
            PageReference ownerReference(owner);
            const QStringList further = pagesReferencing(&ownerReference);
            for (const QString &furtherOwner : further)
                ResourceReferenceOperation::appendUnique(owners, furtherOwner);
        }
        for (const QString &owner : qAsConst(owners)) {
            if (WebPageData *ownerPage = loadPage(owner, true)) {
                ownerPage->markModified();
                ownerPage->save();
            }
        }
    }

    refreshGlobalResources();
    m_infos.update(this);
    m_infos.save(this);
    return true;
}

WebPageData *WebProject::addNewPage(const QString &extension)
{
    const QString name = FileSystemUtil::uniqueFileName(m_projectContext.pagesFolder(), QString(),
                                                        extension);
    auto *page = new WebPageData(this, name);
    // The cache owns the page, even when it cannot keep it.
    if (!m_pageCache->insert(name, page))
        return nullptr;
    return page;
}

QString WebProject::publishNewPage(WebPageData *page, bool accepted, const QString &previousPage)
{
    const QString name = page->fileName();
    QString error;
    if (accepted && !page->save(&error)) {
        emit sig_error_occured(error);
        accepted = false;
    }
    if (!accepted) {
        m_pageCache->remove(name);
        m_currentPageName = previousPage;
        return QString();
    }
    save();
    refreshGlobalResources();
    emit sig_new_page(name);
    // The page left is saved or given up by now; the editor must not go on
    // showing it under no name, where nothing it holds could be saved.
    if (m_currentPageName.isEmpty())
        openPage(name, true);
    return name;
}

QString WebProject::createPage(bool isTemplate, bool flag)
{
    const QString extension = isTemplate ? QStringLiteral("wtml") : QStringLiteral("wpml");
    const QString previousPage = m_currentPageName;
    bool proceed = true;
    confirmCloseCurrentPage(2, &proceed);
    if (!proceed)
        return QString();

    WebPageData *page = addNewPage(extension);
    if (!page) {
        m_currentPageName = previousPage;
        return QString();
    }
    bool accepted = true;
    emit sig_create_new_page(page, flag, accepted);
    return publishNewPage(page, accepted, previousPage);
}

QString WebProject::duplicatePage(const QString &name)
{
    if (!isPlainPageName(name))
        return QString();
    WebPageData *source = loadPage(name, true);
    if (!source)
        return QString();
    const QString extension = source->isTemplate() ? QStringLiteral("wtml")
                                                   : QStringLiteral("wpml");

    const QString previousPage = m_currentPageName;
    bool proceed = true;
    confirmCloseCurrentPage(2, &proceed);
    if (!proceed)
        return QString();
    // Leaving the current page may have saved it: the source is taken again.
    source = loadPage(name, true);
    WebPageData *copy = source ? addNewPage(extension) : nullptr;
    if (!copy) {
        m_currentPageName = previousPage;
        return QString();
    }

    bool accepted = true;
    emit sig_create_new_page(copy, false, accepted);
    // Through the stored form: the copy keeps its own file name.
    const QString dumpTag = QStringLiteral("dump");
    copy->fromXmlString(source->toXmlString(dumpTag, false), dumpTag);
    // Published under a file name of its own.
    copy->backgroundProperties()->custom_page_name.clear();
    if (accepted)
        copy->renewComponentIdentities();
    return publishNewPage(copy, accepted, previousPage);
}

QString WebProject::deletePageByName(const QString &name, bool force)
{
    if (!isPlainPageName(name))
        return QString();
    if (name == m_currentPageName)
        currentPageForSaving();
    WebPageData *page = loadPage(name, true);
    if (!page)
        return QString();

    if (!page->isTemplate()) {
        // The home page and the last page stay, without a word.
        if (name == m_projectContext.homePageName() || pageFileNames(Pages).size() < 2)
            return name;
    }
    if (isPageReferenced(name)) {
        emit sig_sendWarning(QString(), tr("page_referenced_in_site"));
        return name;
    }
    return deletePage(page, force);
}

QString WebProject::deletePage(WebPageData *page, bool force)
{
    if (!page)
        return QString();
    const QString name = page->fileName();
    // Its files are removed: they must lie in the pages folder.
    if (!isPlainPageName(name))
        return name;
    if (!force) {
        bool proceed = true;
        emit sig_ConfirmationDeletePage(name, proceed);
        if (!proceed)
            return name;
    }

    QString next = m_history.delete_page(name);
    if (next.isEmpty()) {
        const QStringList pages = pageFileNames(Pages);
        for (const QString &candidate : pages) {
            if (candidate != name) {
                next = candidate;
                break;
            }
        }
    }
    if (next == name)
        emit sig_sendWarning(QStringLiteral("dev error WebProject::erasePage"), name);

    save();
    emit sig_delete_page(name, next);
    m_referential.removePage(name);
    page->deleteFiles();
    m_pageCache->remove(name);
    refreshGlobalResources();
    if (m_currentPageName == next || m_currentPageName == name)
        m_currentPageName.clear();
    return next;
}

QStringList WebProject::pagesLinkingToPage(const QString &name)
{
    QStringList linking;
    const QStringList pages = pageFileNames(Pages);
    for (const QString &pageName : pages) {
        if (pageName == name)
            continue;
        WebPageData *page = loadPage(pageName, true);
        if (page && page->references(ResourceReference::PageKind, name))
            linking.append(pageName);
    }
    return linking;
}
