#pragma once

#include "core/serialization/encryptedstring.h"
#include "core/serialization/xmlmapping.h"
#include "model/site/projectcontext.h"
#include "model/resources/modificationstamp.h"
#include "model/resources/resourcereferential.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/sitevirtualfolders.h"
#include "model/site/webpagedata.h"
#include "model/site/webpagehistory.h"
#include "model/site/webprojectinfos.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class HyperLink;
class PageCache;
class PageStore;
class VirtualFolder;
class ResourceReferenceOperation;
class GenerationResource;
class GlobalResourceMap;
class LibrariesResource;
class ResourceFileInfoList;
class SearchIndexResource;
class SiteAttachment;
class SiteMapResource;
class SiteView;

// The open site: one long-lived object into which sites are opened one
// after another, stored as the site's "web_project.xml". It loads pages
// through its page cache and tells the editor about page and project events
// by signals. What it asks the user goes to its view (SiteView); with no
// view the default answers apply.
class WebProject : public QObject, public XmlMapping
{
    Q_OBJECT

public:
    explicit WebProject(QObject *parent = nullptr);
    ~WebProject() override;

    // The process-wide current project; null when none is set or it was
    // destroyed.
    static WebProject *current();
    static void setCurrent(WebProject *project);
    // The current project when a site is open in it, else null.
    static WebProject *currentIfOpen();

    // The page editor asked before a page is left, deleted or created; not
    // owned, null for none. A view registered with another site leaves it.
    void setView(SiteView *view);
    SiteView *view() const { return m_view; }

    // Releases the working objects, the view and every connection when the
    // application closes; the project is current no more.
    void shutdown();
    void notifyProjectLoaded();

    QString elementName() const override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    bool isOpen() const { return !m_siteName.isEmpty(); }
    QString siteName() const { return m_siteName; }
    QString &projectFileName() { return m_projectFileName; }
    // Where the site lies and its home page.
    ProjectContext &projectContext() { return m_projectContext; }
    const ProjectContext &projectContext() const { return m_projectContext; }
    WebPageHistory *history() { return &m_history; }
    QString currentPageName() const { return m_currentPageName; }
    void setCurrentPageName(const QString &name) { m_currentPageName = name; }
    PageCache *pageCache() const;
    // The root virtual folders of the resource views; null until built.
    VirtualFolder *imagesVirtualFolder() const { return m_virtualFolders.images(); }
    VirtualFolder *pagesVirtualFolder() const { return m_virtualFolders.pages(); }
    VirtualFolder *templatesVirtualFolder() const { return m_virtualFolders.templates(); }
    VirtualFolder *filesVirtualFolder() const { return m_virtualFolders.files(); }
    // Creates the four root virtual folders where missing and fills them
    // from the site's folders and their definition files, then rebuilds the
    // referential. Emits sig_project_loaded() when announce is set.
    void buildVirtualFolders(bool announce);
    // Writes the definition file of every root virtual folder built.
    void saveVirtualFolders();
    // The root virtual folder named name (letter case counting); null for
    // any other name and before the folders are built.
    VirtualFolder *virtualFolderByName(const QString &name) const;
    // Empties the site folder siteFolder of its pages, resources and work
    // folders, leaving the project file and the sub-folders of removed
    // folders in place. Refuses (false, nothing removed) an empty or relative
    // path and a folder that holds neither "web_project.xml" nor
    // "web_pages/". Failures to delete are not reported.
    static bool removeSiteContent(const QString &siteFolder);

    // The index of the images the site's pages use.
    ResourceReferential &referential() { return m_referential; }

    // Whether the site is multilingual and its languages.
    SiteLanguageSettings &languageSettings() { return m_languageSettings; }
    const SiteLanguageSettings &languageSettings() const { return m_languageSettings; }
    // Copies the multilingual flag and the language list.
    void setLanguageSettings(const SiteLanguageSettings &settings);

    SiteGlobalSettings *generalSettings() { return &m_generalSettings; }
    // Every field, the per-language records included.
    void setGeneralSettings(const SiteGlobalSettings &settings) { m_generalSettings = settings; }
    // The modification id of the site's screenshot.
    ModificationStamp &screenshotStamp() { return m_screenshotStamp; }
    // The language of the fixed texts of generated pages.
    QString messageLanguage() const;

    QString &modificationId() { return m_modificationId; }
    void renewModificationId();

    QString shopInstallName() const { return m_shopInstallName; }
    void setShopInstallName(const QString &name) { m_shopInstallName = name; }
    bool hasShopInstall() const { return !m_shopInstallName.trimmed().isEmpty(); }
    QString shopSecurityToken(const QString &key) const { return m_shopSecurityTokens.value(key); }
    QMap<QString, QString> shopSecurityTokens() const { return m_shopSecurityTokens; }
    void setShopSecurityTokens(const QMap<QString, QString> &tokens) { m_shopSecurityTokens = tokens; }
    void setShopSecurityToken(const QString &installName, const QString &token);

    // The folder, relative to the site root, of a language's generated
    // pages: every language is written into the root.
    QString languagePageFolder(const QString &languageCode, bool preview) const;

    // The language part that published file names carry for code: empty for
    // the site's main language (the first of its list), for an empty code
    // and in a site without languages; any other code unchanged.
    QString languageCodeForFiles(const QString &code) const;
    // The name, without folder, of the HTML file page is published as in the
    // language code. The code "@lng@" puts that text in place of the language
    // part. forPreview tells a preview, where the home page of a multidomain
    // site keeps its language part. The result is always a plain file name.
    QString pageHtmlFileName(const WebPageData *page, const QString &code, bool forPreview) const;

    // Page file name flags of pageFileNames().
    enum PageFileFlag { Pages = 1, Templates = 2, PagesAndTemplates = 3 };

    // Whether name can name a page: a plain file name of the pages folder
    // (no folder separator, not "." or "..", not absolute, no NUL).
    static bool isPlainPageName(const QString &name);
    // The page named name: from the cache when useCache allows it, else read
    // from loadPath (the page's own file when empty). A page obtained with
    // the cache stays the cache's; one obtained without belongs to the
    // caller. A page file that exists but cannot be read as a page is set
    // aside as "$corrupted_" + name. A name that is not a plain page name,
    // and a page file that is not a regular file inside the site (a link),
    // give no page and one warning; nothing is read, set aside or written.
    // Null on failure, with the reason in error when given. May be called
    // from any thread: generation writes pages from several at once.
    WebPageData *loadPage(const QString &name, bool useCache = true,
                          const QString &loadPath = QString(), QString *error = nullptr);
    // The current page, after the editor wrote its unsaved state into it.
    WebPageData *currentPageForSaving();
    // A new page owned by the caller holding the editor's unsaved state of
    // the current page; the cached page stays as it is.
    WebPageData *currentPageCopy();
    // The store of the site's pages.
    PageStore &pageStore() const { return *m_pages; }
    // Names of the page files (flag 1), templates (2) or both (3) that load,
    // in name order; listing loads them into the cache.
    QStringList pageFileNames(int flags);
    // The same files, whether they load or not; nothing is read.
    QStringList pageFiles(int flags) const;
    // Reads the pages the cache lacks into it, several at once.
    void loadPages(const QStringList &names);
    // Runs operation over the pages named, in order; names that do not
    // load are passed over.
    void applyToPages(ResourceReferenceOperation *operation, const QStringList &names);
    // Tells how many of the pages to resave are done.
    using PageProgress = std::function<void(int done, int total)>;
    // Marks every page (not template) modified, refreshes and saves it;
    // the current page only when includeCurrent is set. The pages are
    // written as one batch, with one sync for all of them.
    void resaveAllPages(bool includeCurrent, const PageProgress &progress = PageProgress());
    // Marks modified, refreshes and saves every page the owner protects
    // (the current one too), whether the site's password protects it now
    // or not: the site's password came, went or changed.
    void resaveProtectedPages();
    // The application's default image quality changed: the pages whose
    // components gave their pictures the earlier one as their own are
    // prepared again and saved (see PageStore).
    void resaveWithDefaultImageQuality();

    // Site-wide generated resources: the files of the published site that
    // belong to no single page.
    void createGlobalResources();
    void deleteGlobalResources();
    // Stores resource in the resource map under its file name; the map
    // takes it over.
    void registerGlobalResource(GenerationResource *resource);
    // The keys of the resource map in its order; empty without resources.
    QStringList globalResourceKeys() const;
    // The resource of the first key that contains text, letter case aside;
    // null when none does. The search index, the site map and the static
    // files are not in the map.
    GenerationResource *globalResource(const QString &text) const;
    // Gives the resource found for text a new modification id, so that its
    // file is built and sent again; false when none is found.
    bool touchGlobalResource(const QString &text);
    // The settings script every page includes.
    GenerationResource *globalSettingsContainer() const;
    SearchIndexResource *searchIndex() const { return m_searchIndex.get(); }
    SiteMapResource *siteMap() const { return m_siteMap.get(); }
    LibrariesResource *staticFiles() const { return m_staticFiles.get(); }

    // What the floors above attach to the site (see SiteAttachment), in the
    // order their kinds registered.
    const QList<SiteAttachment *> &attachments() const { return m_attachments; }
    ResourceFileInfoList *resourceFilesList() const { return m_resourceFiles.get(); }
    WebProjectInfos &infos() { return m_infos; }

    // Version values of the site as read from or written to its file.
    double pageFormatVersion() const { return m_pageFormatVersion; }
    int generatorVersion() const { return m_generatorVersion; }
    QString applicationVersion() const { return m_applicationVersion; }
    static constexpr double CurrentPageFormatVersion = 4.26;
    static constexpr int CurrentGeneratorVersion = 40001;

    // Writes the project file and what belongs to a saved site: the home
    // page thumbnail, the virtual folders, the resource files list and the
    // web space's "lastModified.info". True when the project file was
    // written.
    bool save();
    // Brings a site saved by an older version up to date; true when
    // anything changed. Pages of an older format are saved again, with
    // progress told when given, and so are pages whose reading replaced
    // a stored name that led out of its folder.
    bool updateVersions(const PageProgress &progress = PageProgress());
    // Brings the search index checksum, the site map and the versions of the
    // generated resources in step with the pages.
    void refreshGlobalResources();
    // Removes the output folders and renews every modification id, so that
    // the next publication sends everything; the records of what each
    // server holds stay, for it to remove what the site no longer has.
    void resetPublicationState();

    // Opens the site folder path (or the project file path). Closes the open
    // site first (asking about the current page); false when the user
    // cancels, or when the project file cannot be read and
    // acceptUnreadableFile is false. Reading starts from default values.
    bool load(const QString &path, bool acceptUnreadableFile);
    // Closes the open site. mode: 0 leave the current page without saving,
    // 1 save it, 2 ask. False (and *proceed false) when the user cancels.
    bool close(int mode, bool *proceed);
    bool close(int mode);
    // Leaves the page open in the editor as mode says; *proceed is false
    // when the user cancelled and the page stays current.
    void confirmCloseCurrentPage(int mode, bool *proceed);

private:
    // Every stored member back to the value of a new project object.
    void resetStoredMembers();
    // The home page's snapshot scaled into the site's screenshot file.
    void writeScreenshot();
    // Keeps a copy of an unreadable project file beside it, so that saving
    // the site opened with default settings cannot destroy it, and warns.
    void keepDamagedProjectFile(const QString &path, const QString &error);

    std::unique_ptr<GlobalResourceMap> m_globalResources;
    std::unique_ptr<SearchIndexResource> m_searchIndex;
    std::unique_ptr<SiteMapResource> m_siteMap;
    std::unique_ptr<LibrariesResource> m_staticFiles;
    std::unique_ptr<ResourceFileInfoList> m_resourceFiles;
    // Children of the site.
    QList<SiteAttachment *> m_attachments;
    WebProjectInfos m_infos;
    SiteView *m_view = nullptr;

signals:
    void sig_sendWarning(QString title, QString message);
    void sig_saving_page(WebPageData *page, bool isCurrent);
    void sig_reading_page(WebPageData *page);
    void sig_error_reading_page(QString pageName);
    void sig_error_occured(QString message);
    void sig_project_saved();
    void sig_page_saved(QString pageName);
    void sig_project_closed();
    void sig_project_loaded();
    void sig_page_loaded(QString pageName);
    void sig_new_page(QString pageName);
    void sig_delete_page(QString pageName, QString replacementPage);

protected slots:
    void protected_slot_dummy();

private:
    QString m_siteName;
    QString m_projectFileName;
    QString m_shopInstallName;
    QMap<QString, QString> m_shopSecurityTokens;
    // The tokens' stored form, which keeps their entry in the secret store
    // from one save to the next.
    EncryptedString m_storedShopTokens;
    ProjectContext m_projectContext;
    WebPageHistory m_history;
    QString m_currentPageName;
    std::unique_ptr<PageStore> m_pages;
    SiteVirtualFolders m_virtualFolders;
    ResourceReferential m_referential;
    SiteLanguageSettings m_languageSettings;
    ModificationStamp m_screenshotStamp;
    QString m_modificationId;
    QString m_applicationVersion;
    double m_pageFormatVersion = 0;
    int m_generatorVersion = 0;
    SiteGlobalSettings m_generalSettings;

    // Page operations and image import.
public:
    // Copies an image file from anywhere into the site's images folder and
    // files it under virtualSubFolder of the images virtual folder. Returns
    // the image's name in the images folder: a free name (never an existing
    // file), or the name of an identical image already registered.
    QString importImageFile(const QString &sourceFile, const QString &virtualSubFolder);
    // Brings the images that data (pasted from another site) references
    // into this site: each is copied from the source site's images folder
    // (sourceResourcesFolder + "images/") under a free name, unless an
    // identical image is registered here already; then the data's image
    // references take the names the images have here, its file links are
    // removed and its modification ids renewed. Every copy is made before
    // anything else changes: when one fails, the copies made are removed,
    // the data and the images virtual folder stay as they were, and the
    // result is false. A source folder that is not a site's resources folder,
    // and names that are not plain file names, bring nothing in: their
    // references are emptied.
    bool importImages(ResourceReferenceTarget *data, const QString &sourceResourcesFolder);

    // Runs operation over every page and template of the site.
    void applyToAllPages(ResourceReferenceOperation *operation);
    // The pages and templates (file names, sorted, each once) that hold a
    // reference of the same kind and name as reference; for a page
    // reference also those linking to that page.
    QStringList pagesReferencing(ResourceReference *reference);
    bool isReferenced(ResourceReference *reference);
    // Whether a page or template other than name itself references it.
    bool isPageReferenced(const QString &name);
    // The pages and templates holding a link to the same address as link.
    QStringList pagesReferencingLink(const HyperLink *link);
    bool isResourceReferenced(const HyperLink *link);
    // Renews the modification id of every image of every page and template.
    void resetAllImageIds();
    // Whether some page (not template) takes part in the site's languages.
    bool anyPageMultilingual();
    // Gives the texts every page, template and component keeps without a
    // language (as a site without languages keeps them) to language, where
    // it has none of its own yet; the changed pages are saved. For a site
    // that has just become multilingual, with its first language.
    void giveUnlocalizedTextsTo(const QString &language);

    // Makes the page current after leaving the current one (asking the
    // editor). False when the name is empty, already current, not a plain
    // file name of the pages folder, when the user cancels or the page
    // fails to load; a page that fails to load still becomes current.
    bool openPage(const QString &name, bool addToHistory);
    // Saves the page (the current one when name is empty; name is then set
    // to it), and for a template the pages built on it, one level down.
    bool savePage(QString &name);
    // A new empty page or template, saved with the project once the editor
    // accepts it; its file name, or an empty text. It is not made current.
    QString createPage(bool isTemplate, bool flag);
    // A copy of a page or template with no custom page name and new
    // component identities; its file name, or an empty text.
    QString duplicatePage(const QString &name);
    // Deletes a page or template unless it is the home page, the only page
    // or referenced by another page (then a warning goes out); returns the
    // page to show next, the name itself when nothing was deleted, or an
    // empty text when the page does not load.
    QString deletePageByName(const QString &name, bool force);
    // Deletes page after asking the editor (unless force): its files, its
    // cache entry and its history entries. Returns the page to show next.
    QString deletePage(WebPageData *page, bool force);
    // The pages (not templates) other than name that link to it.
    QStringList pagesLinkingToPage(const QString &name);
};
