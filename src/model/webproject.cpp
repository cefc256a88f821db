/*
 * Holds the open site: its settings, a cache of loaded pages and four virtual folders over the
 * site's files. Callers fill the settings through xmlSerialize(), then buildVirtualFolders()
 * creates the folders, which stay null until then. Page work goes through loadPage(), which reads
 * a page file into the shared cache and sets an unreadable one aside; the listing, resaving and
 * reference searches are loops over the pages it returns. Searches and bulk changes send a
 * ResourceReferenceOperation through those pages and read the result back from the operation.
 * shutdown() cuts the signal connections before it drops the cache and folders.
 */
#include "model/webproject.h"

#include "app/asyncimageinsertion.h"
#include "core/filesystemutil.h"
#include "core/hyperlink.h"
#include "core/xmlmappingcontext.h"
#include "editor/trelmdatageneric.h"
#include "model/pagecache.h"
#include "model/resourcereferenceoperation.h"
#include "model/virtualfolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {

// The one slot for the current project. It is a QPointer, so it turns null by itself when that
// project is destroyed, even if shutdown() was not called.
QPointer<WebProject> &currentProject()
{
    static QPointer<WebProject> project;
    return project;
}

// The leading "$" matters: pageFileNames() passes over names that start with it, so a copy set
// aside is never listed or loaded as a page again.
const QLatin1String QuarantinePrefix("$corrupted_");
// Passed as a language code, this yields a file name with the mark left in place of a real code,
// such as "about@lng@.html".
const QLatin1String LanguagePlaceholder("@lng@");
// Published names starting with this belong to the generated files; a custom
// page name that would start so is set apart.
const QLatin1String GeneratedFilePrefix("zu_");
// The folder of the site's resources that holds the generated files.
const QLatin1String GeneratedFilesFolderName("zu_files");

// These names are the keys that virtualFolderByName() compares with, as well as the names the
// folders are initialised under, so both uses must stay the same.
const QLatin1String ImagesFolderName("vdir_my_images");
const QLatin1String PagesFolderName("vdir_pages");
const QLatin1String TemplatesFolderName("vdir_templates");
const QLatin1String FilesFolderName("vdir_my_files");

// The last part of path, whichever separator it uses.
QString lastPathComponent(const QString &path)
{
    // lastIndexOf() gives -1 for a separator that does not occur, so the larger value is the last
    // separator of either kind. With none at all, mid(0) returns the whole path; "a/b\c.wpml"
    // gives "c.wpml".
    const int separator = std::max(path.lastIndexOf(QLatin1Char('/')),
                                   path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

// name with every character that could make it leave its folder replaced.
QString plainFileName(QString name)
{
    // Characters are replaced one for one, so "index_../x.html" becomes "index_.._x.html" and
    // stays a single name.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    name.replace(QChar(0), QLatin1Char('_'));
    return name;
}

} // namespace

WebProject::WebProject(QObject *parent)
    : QObject(parent)
    , m_pageCache(std::make_unique<PageCache>())
{
    m_pageCache->setMaxCost(PageCache::DefaultMaxCost);
}

WebProject::~WebProject()
{
    // The pages go first, while the project's other members still exist, whatever order the
    // members are declared in.
    if (m_pageCache) {
        m_pageCache->clear();
        m_pageCache.reset();
    }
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

// Null both when there is no current project and when the current one is not open, so callers need
// a single check.
WebProject *WebProject::currentIfOpen()
{
    WebProject *project = current();
    return project && project->isOpen() ? project : nullptr;
}

void WebProject::shutdown()
{
    // Disconnecting first means that nothing emitted during the teardown below reaches the window
    // or the view. It also drops the connections made by connectView(), which has to be called
    // again if the project is to be used further.
    disconnect(this, nullptr, nullptr, nullptr);
    m_pageCache->clear();
    // The folders are destroyed without being saved; a caller that wants their state kept calls
    // saveVirtualFolders() beforehand. The cache object itself stays, only emptied.
    m_imagesFolder.reset();
    m_pagesFolder.reset();
    m_templatesFolder.reset();
    m_filesFolder.reset();
    if (current() == this)
        setCurrent(nullptr);
}

// The receivers are plain QObjects, so the connections are made by signature text and checked only
// at run time: a renamed slot or changed parameter still compiles and just fails to connect. Each
// call adds a further set of connections, so a second call with the same objects would make every
// slot run twice per signal.
void WebProject::connectView(QObject *mainWindow, QObject *view)
{
    connect(this, SIGNAL(sig_page_saved(QString)), mainWindow, SLOT(onPageSaved(QString)));
    connect(this, SIGNAL(sig_project_closed()), view, SLOT(onWebProject_closed()));
    connect(this, SIGNAL(sig_reading_page(WebPageData*)), view,
            SLOT(onWebProject_reading_page(WebPageData*)));
    connect(this, SIGNAL(sig_error_reading_page(QString)), view,
            SLOT(onWebProject_error_reading_page(QString)));
    connect(this, SIGNAL(sig_error_occured(QString)), view,
            SLOT(onWebProject_error_occured(QString)));
    connect(this, SIGNAL(sig_saving_page(WebPageData*,bool)), view,
            SLOT(onWebProject_saving_page(WebPageData*,bool)));
    // The bool& arguments carry the view's answer back to the emitter. That works only with a
    // direct call, so the view must live in the thread that emits; a queued connection cannot
    // deliver a reference.
    connect(this, SIGNAL(sig_create_new_page(WebPageData*,bool,bool&)), view,
            SLOT(onWebProject_create_new_page(WebPageData*,bool,bool&)));
    connect(this, SIGNAL(sig_ConfirmationClosingCurrentPage(bool&,bool&)), view,
            SLOT(onConfirmationClosingCurrentPage(bool&,bool&)));
    connect(this, SIGNAL(sig_ConfirmationDeletePage(QString,bool&)), view,
            SLOT(onConfirmationDeleteCurrentPage(QString,bool&)));
    connect(this, SIGNAL(sig_sendWarning(QString,QString)), mainWindow,
            SLOT(displayWarning(QString,QString)));
}

// Sends the signal that buildVirtualFolders() sends when announce is true, for a caller that built
// the folders silently and announces the project later.
void WebProject::notifyProjectLoaded()
{
    emit sig_project_loaded();
}

QString WebProject::elementName() const
{
    return QStringLiteral("web_project");
}

// The texts are the element names in the site file. Changing one would cut the member off from
// values stored under the old name.
void WebProject::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("multilanguage"), &m_languageSettings);
    mapObject(ctx, QStringLiteral("general_settings"), &m_generalSettings);
    mapObject(ctx, QStringLiteral("project_context"), &m_projectContext);
    mapObject(ctx, QStringLiteral("synchro_screenshot_ascreen"), &m_screenshotStamp);
    mapString(ctx, QStringLiteral("id_modification"), &m_modificationId);
    mapDouble(ctx, QStringLiteral("version_global_webpage"), &m_pageFormatVersion);
    mapString(ctx, QStringLiteral("version_application_used"), &m_applicationVersion);
    mapInt(ctx, QStringLiteral("version_web_engine"), &m_generatorVersion);
    mapString(ctx, QStringLiteral("prestashop_current_install"), &m_shopInstallName);
}

// The preferred message language wins if the site has it; otherwise the main language is taken,
// then the preferred one even though the site lacks it, and finally "en". With site languages "fr"
// and "de", main language "fr" and preferred "es", the result is "fr". It is never empty.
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

// Takes over only the multilingual switch and the language codes; anything else held in
// m_languageSettings keeps its value.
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

// The first language of the site gets no mark in file names, so its code gives an empty string.
// With the codes "en" and "fr", "en" gives "" and "fr" gives "fr". A code that is not in the list
// comes back unchanged, which lets LanguagePlaceholder through; without any site languages the
// result is empty for every code.
QString WebProject::languageCodeForFiles(const QString &code) const
{
    if (code.isEmpty())
        return QString();
    const QStringList codes = m_languageSettings.languageCodes();
    if (codes.isEmpty() || codes.first() == code)
        return QString();
    return code;
}

// Builds the published name from the page name, an optional prefix and a language mark. With the
// prefix "p_" and the site languages "en" and "fr", "about.wpml" becomes "p_about.html" for "en"
// and "p_about_fr.html" for "fr". A null page gives an empty name.
QString WebProject::pageHtmlFileName(WebPageData *page, const QString &code, bool forPreview) const
{
    if (!page)
        return QString();
    QString language = languageCodeForFiles(code);

    if (page->fileName() == m_projectContext.homePageName()) {
        // With this setting the published home page has the same name in every language; only the
        // preview keeps the language mark, as in "index_fr.html".
        if (m_generalSettings.multidomain_features && !forPreview)
            return QStringLiteral("index.html");
        // The placeholder is joined on without an underscore, giving "index@lng@.html", and the
        // same is done for other pages further down.
        if (!language.isEmpty() && language != LanguagePlaceholder)
            language.prepend(QLatin1Char('_'));
        // Language codes come from the site file: they must not carry a
        // folder part into the name.
        return plainFileName(QStringLiteral("index") + language + QStringLiteral(".html"));
    }

    const QString customName = page->customPageName();
    QString name = customName.isEmpty() ? page->fileName() : customName;
    // Only a custom name is altered: "zu_shop" becomes "_zu_shop", while a page file that happens
    // to start this way keeps its name. The comparison ignores case, so "ZU_shop" is caught too.
    if (name.startsWith(GeneratedFilePrefix, Qt::CaseInsensitive) && !customName.isEmpty())
        name.prepend(QLatin1Char('_'));

    QString base;
    if (page->isTemplate()) {
        // A template keeps its whole file name, extension included, so "menu.wtml" ends up as
        // "menu.wtml.html" before any prefix and cannot collide with a page "menu.wpml".
        base = page->fileName();
    } else {
        const QString lastPart = lastPathComponent(name);
        // Cuts at the first dot, not the last: "v1.2.wpml" gives "v1". For a custom name without a
        // dot, indexOf() returns -1 and left(-1) returns the whole string.
        base = lastPart.left(lastPart.indexOf(QLatin1Char('.')));
    }
    // The site's prefix is for names derived from the page file; a custom name is published
    // without it.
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
    // Existing folder objects are initialised again, not replaced, so pointers handed out by
    // virtualFolderByName() survive a rebuild. Only shutdown() or the end of the project ends
    // their life.
    for (auto *folder : {&m_imagesFolder, &m_pagesFolder, &m_templatesFolder, &m_filesFolder}) {
        if (!*folder)
            *folder = std::make_unique<VirtualFolder>();
    }

    const QString imageFilter = FileSystemUtil::imageNameFilters().join(QLatin1Char(';'));
    m_imagesFolder->initialise(ImagesFolderName, m_projectContext.imagesFolder(), imageFilter,
                               QDir::Files);
    // Pages and templates lie in the same folder on disk; the extension filter alone separates the
    // two virtual folders.
    m_pagesFolder->initialise(PagesFolderName, m_projectContext.pagesFolder(),
                              QStringLiteral("*.wpml"), QDir::Files);
    m_templatesFolder->initialise(TemplatesFolderName, m_projectContext.pagesFolder(),
                                  QStringLiteral("*.wtml"), QDir::Files);
    m_filesFolder->initialise(FilesFolderName, m_projectContext.trelmaticFilesFolder(),
                              QStringLiteral("[^$]*"), QDir::Files);

    // Runs after all four folders are initialised and before the signal, so a receiver finds both
    // the folders and the referential renewed.
    m_referential.reset(this, true);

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

// The match is exact and case-sensitive. Null means an unknown name or a folder that
// buildVirtualFolders() has not created yet.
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
    // Either the site file or the pages folder is enough, so a site that has lost one of them can
    // still be emptied.
    if (!QFileInfo(root).isDir() || !(projectFile.isFile() || pagesFolder.isDir()))
        return false;

    const QString folders[] = {
        QStringLiteral("resources/") + GeneratedFilesFolderName + QLatin1Char('/'),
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
        // chopped(1) drops the final slash so that path() yields the parent: "resources/images/"
        // gives "resources", and "web_pages/" gives ".". A parent that does not exist has an empty
        // canonical path, differs from the expected one and is skipped as well.
        const QString parent = QFileInfo(folder.chopped(1)).path();
        if (QFileInfo(root + parent).canonicalFilePath()
            != QDir::cleanPath(canonicalRoot + QLatin1Char('/') + parent))
            continue;
        FileSystemUtil::removeDirectory(root + folder, false);
    }
    FileSystemUtil::removeFiles(root, QStringLiteral("market_settings.xml"), false);
    // True says that the folder was accepted as a site and worked through, not that each item was
    // there to remove.
    return true;
}

// With useCache the cache owns the returned page and the caller must not delete it; without it the
// caller owns a fresh object. A page already cached under name is returned as it is, without
// looking at loadPath. An empty name gives null and leaves error untouched.
WebPageData *WebProject::loadPage(const QString &name, bool useCache, const QString &loadPath,
                                  QString *error)
{
    if (name.isEmpty())
        return nullptr;
    if (useCache) {
        if (WebPageData *page = m_pageCache->object(name))
            return page;
    }

    auto page = std::make_unique<WebPageData>(this, name);
    QString loadError;
    if (!page->load(loadPath, &loadError)) {
        const QString ownPath = page->filePath();
        if (error)
            *error = loadError;
        // Only the page's own file is ever set aside: a failure to read some
        // other copy says nothing about it.
        const bool ownFile = loadPath.isEmpty()
                             || QFileInfo(loadPath).absoluteFilePath()
                                    == QFileInfo(ownPath).absoluteFilePath();
        // A file that is simply missing also fails to load, but there is nothing to set aside
        // then.
        if (ownFile && QFileInfo::exists(ownPath))
            quarantinePageFile(name, ownPath, loadError);
        return nullptr;
    }

    if (!useCache)
        return page.release();
    WebPageData *loaded = page.release();
    // The page is stored under name even when it was read from another loadPath, so later cached
    // calls for that name get this content.
    m_pageCache->insert(name, loaded);
    return loaded;
}

// Moves a page file out of use by copying it and then deleting it: "about.wpml" becomes
// "$corrupted_about.wpml" in the same folder. If the copy fails or differs in size, the original
// stays where it is.
void WebProject::quarantinePageFile(const QString &pageName, const QString &filePath,
                                    const QString &errorText)
{
    qWarning().noquote() << QStringLiteral("corrupted page file: \"%1\"").arg(pageName);
    qWarning().noquote() << QStringLiteral("error: \"%1\"").arg(errorText);

    const QFileInfo info(filePath);
    const QString copyPath = info.absolutePath() + QLatin1Char('/') + QuarantinePrefix
                             + info.fileName();
    // The page file goes only once a complete copy stands beside it.
    if (!FileSystemUtil::copyFile(filePath, copyPath)
        || QFileInfo(copyPath).size() != info.size()) {
        qWarning().noquote() << QStringLiteral("could not set aside page file: \"%1\"").arg(filePath);
        return;
    }
    if (!QFile::remove(filePath))
        qWarning().noquote() << QStringLiteral("could not remove page file: \"%1\"").arg(filePath);
}

// Returns the cached page after the view has had its say: directly connected slots of
// sig_saving_page run before emit returns, so the caller sees what they changed. The flag is true
// here and false in currentPageCopy().
WebPageData *WebProject::currentPageForSaving()
{
    if (m_currentPageName.isEmpty())
        return nullptr;
    WebPageData *page = loadPage(m_currentPageName, true);
    if (page)
        emit sig_saving_page(page, true);
    return page;
}

// Reads the page anew from its file, bypassing the cache, so what the slots do to this copy does
// not touch the cached page. The caller owns the result and must delete it.
WebPageData *WebProject::currentPageCopy()
{
    if (m_currentPageName.isEmpty())
        return nullptr;
    WebPageData *copy = loadPage(m_currentPageName, false);
    if (copy)
        emit sig_saving_page(copy, false);
    return copy;
}

QStringList WebProject::pageFileNames(int flags)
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
        if (entry.startsWith(QLatin1Char('$')))
            continue;
        // Listing loads each page into the cache, so the first call on a large site is slow. A
        // page that fails to load is left out and, through loadPage(), its file may be set aside;
        // listing can therefore change the pages folder.
        if (loadPage(entry, true))
            names.append(entry);
    }
    return names;
}

// Changes made by the operation stay in the cached pages; no page is saved here, so the caller has
// to do that. Pages that cannot be loaded are skipped silently.
void WebProject::applyToPages(ResourceReferenceOperation *operation, const QStringList &names)
{
    operation->setProject(this);
    // The screenshot stamp belongs to the project and not to a page, so it is visited once per
    // call, even when names is empty.
    operation->visitStamp(m_screenshotStamp);
    for (const QString &name : names) {
        if (WebPageData *page = loadPage(name, true))
            page->applyOperation(operation);
    }
}

void WebProject::resaveAllPages(bool includeCurrent)
{
    const QStringList names = pageFileNames(Pages);
    for (const QString &name : names) {
        if (!includeCurrent && name == m_currentPageName)
            continue;
        WebPageData *page = loadPage(name, true);
        if (!page)
            continue;
        // The home page's mark in the project context is renewed before the page is written,
        // unlike in resaveProtectedPages(), which does so once after its loop.
        if (name == m_projectContext.homePageName())
            m_projectContext.touchHomePage();
        page->markModified();
        page->refreshComponents();
        // A page that cannot be written stays loaded and modified; the
        // others are still saved.
        page->save();
    }
}

// Unlike resaveAllPages(), this does not call markModified() on the pages, and it leaves out the
// current page in every case.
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

void WebProject::protected_slot_dummy()
{
}

// Page operations and image import.

bool WebProject::isSiteResourcesFolder(const QString &folder)
{
    // A relative path is refused because its meaning would depend on the working directory.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return false;
    // cleanPath() removes a trailing slash; with it, fileName() would be empty and the comparison
    // would fail. "/sites/shop/resources/" passes if "/sites/shop/" holds a site file or a pages
    // folder.
    const QFileInfo resources(QDir::cleanPath(folder));
    if (!resources.isDir() || resources.fileName() != QLatin1String("resources"))
        return false;
    const QString siteRoot = resources.absolutePath() + QLatin1Char('/');
    return QFileInfo(siteRoot + QStringLiteral("web_project.xml")).isFile()
           || QFileInfo(siteRoot + QStringLiteral("web_pages")).isDir();
}

QString WebProject::importImageFile(const QString &sourceFile, const QString &virtualSubFolder)
{
    ImageInsertionItem item;
    item.sourcePath = sourceFile;
    item.virtualSubPath = virtualSubFolder;
    item.destinationFolder = m_projectContext.imagesFolder();

    AsyncImageInsertion insertion(this, {}, m_imagesFolder.get());
    return insertion.insertImageFile(item);
}

// Works in stages: collect the image names used by data, plan a copy for each, write the files,
// then register them and rewrite the references in data. False means that data was null or a copy
// failed. An unknown source still returns true, with every image name mapped to an empty one.
bool WebProject::importImages(TrelmDataGeneric *data, const QString &sourceResourcesFolder)
{
    if (!data)
        return false;
    // Stored names are appended to this path directly, so it has to end with a separator.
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
    // Maps an old image name to its new one. An empty value marks an image that could not be taken
    // over; a name without an entry keeps its reference as it is.
    QMap<QString, QString> renames;

    for (const QString &name : imageNames) {
        if (!knownSource || !VirtualFolder::isPlainFileName(name)) {
            renames.insert(name, QString());
            continue;
        }
        const QString source = sourceImages + name;
        // Splits at the last dot, so "my.photo.png" gives the base "my.photo" and the suffix
        // "png".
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
        const QString identical = AsyncImageInsertion::findIdenticalImage(m_imagesFolder.get(),
                                                                          imagesFolder, source, crc);
        // The project already has the same picture, so the reference is pointed at that file and
        // no second copy is made.
        if (!identical.isEmpty()) {
            renames.insert(name, identical);
            continue;
        }

        const QString storedName = FileSystemUtil::uniqueFileName(imagesFolder, name.left(dot),
                                                                  suffix, storedNames);
        if (storedName != name)
            renames.insert(name, storedName);
        // Planned files are not on disk yet, so names chosen earlier in this loop are passed to
        // uniqueFileName() as well; otherwise two images could be given the same target.
        storedNames.append(storedName);

        const VirtualFileEntry entry = sourceVirtualFolder.entryForPath(name);
        QString displayPath = entry.path() + entry.virtualName();
        // An entry without a virtual name leaves an empty path or only a folder, so the stored
        // name completes it: "photos/" becomes "photos/logo.png".
        if (displayPath.isEmpty() || displayPath.endsWith(QLatin1Char('/')))
            displayPath += storedName;
        copies.push_back({source, imagesFolder + storedName, storedName, displayPath, crc});
    }

    // Every file first: a failure leaves the data and the virtual folder
    // untouched, and takes back what this import wrote.
    QStringList written;
    for (const PlannedCopy &copy : copies) {
        // Refusing to overwrite also keeps the clean-up below sound: written holds only files
        // created by this import, so removing them cannot take away an older image.
        if (!AsyncImageInsertion::copyWithoutOverwrite(copy.source, copy.target)) {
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

    // Both operations below hold a pointer to renames, so the map must stay alive and unchanged
    // until they have been applied.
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

// Goes through pages and templates alike and loads them all, so the yes-or-no questions built on
// it cost as much as the full list.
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
    // A page that links to itself does not count as referenced; only other pages and templates do.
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
    // The operation keeps the address of this local copy, which must therefore outlive the pass
    // over the pages.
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

// Stops at the first multilingual page, although pageFileNames() has by then loaded every page.
// Templates are not considered.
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
