/*
 * Represents one page of a site, from its stored record to the operations that run over it and the
 * pages it links to. Reading maps the fields, converts old component records and fills the list of
 * resource files; saving first refreshes the glyph and search data, because these are part of the
 * record. Most questions about contents are answered by sending a ResourceReferenceOperation
 * through applyOperation(), which visits the page and then its template and footer. Names of
 * visited pages are kept along the way, so templates and footers that refer to each other cannot
 * cause endless recursion. Snapshot names carry modification ids, so an outdated composed picture
 * is not found again.
 */
#include "model/webpagedata.h"

#include "core/filesystemutil.h"
#include "core/webcompdata.h"
#include "core/xmlmappingcontext.h"
#include "editor/trelmdatageneric.h"
#include "generation/pagesearchindex.h"
#include "generation/searchindexer.h"
#include "model/projectcontext.h"
#include "model/resourcereferenceoperation.h"
#include "model/virtualfileentry.h"
#include "model/virtualfolder.h"
#include "model/webproject.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QtDebug>

// Only notes the name and the project; the contents come from load().
WebPageData::WebPageData(WebProject *project, const QString &fileName)
    : m_fileName(fileName)
    , m_project(project)
{
}

WebPageData::~WebPageData()
{
    // Components go first, in list order, before the records they may use.
    m_components.clear();
}

QString WebPageData::elementName() const
{
    return QStringLiteral("web_page");
}

// Has to match the name under which LanguageDependantDataPage is registered, otherwise
// languageData() could not create a missing variant.
const char *WebPageData::languageDataClassName() const
{
    return "LanguageDependantDataPage";
}

void WebPageData::xmlSerialize(XmlMappingContext *ctx)
{
    const bool writing = ctx->isWriting();
    // Refreshes the resource list and gives the components their page file name before they are
    // written further down.
    if (writing)
        pageResources(nullptr);

    LanguageDependantDataHolder::xmlSerialize(ctx);
    mapObject(ctx, QStringLiteral("synchro_dhtml_page"), &synchro_dhtml_page);
    mapObject(ctx, QStringLiteral("bk_properties"), &bk_properties);
    mapObject(ctx, QStringLiteral("multilanguage"), &multilanguage);
    mapBool(ctx, QStringLiteral("protected_page"), &protected_page);
    mapObject(ctx, QStringLiteral("fonts_glyphs"), &fonts_glyphs);
    mapObject(ctx, QStringLiteral("search_index"), &search_index);
    mapDateTime(ctx, QStringLiteral("time_modification"), &time_modification);
    mapString(ctx, QStringLiteral("virtual_name"), &virtual_name);
    mapObject(ctx, QStringLiteral("layer_container"), &layer_container);
    // A record without a usable modification time counts as modified now.
    if (!writing && !time_modification.isValid())
        time_modification = QDateTime::currentDateTime();
    mapBool(ctx, QStringLiteral("under_construction"), &under_construction);
    mapBool(ctx, QStringLiteral("ignored_by_sitemap"), &ignored_by_sitemap);
    // A page is always written in the current format; every older format is
    // read by the same field list, so the stored number is not needed.
    double version = CurrentVersion;
    mapDouble(ctx, QStringLiteral("version"), &version);
    m_version = CurrentVersion;
    mapObjectList(ctx, QStringLiteral("components"), m_components);
    if (!writing) {
        // Runs after the components were read and before the resource pass, so that the pass gives
        // the page file name to the converted components and not to the records they replace.
        convertLegacyComponents(this, m_components);
        // The template and footer are not followed while the page is read:
        // a page being read may be the template or footer of the one that
        // asked for it, and their names are the same for every page.
        QStringList names;
        collectPageResources(names, nullptr);
        m_resourceFiles = names;
    }
    mapObject(ctx, QStringLiteral("layout_rule_settings"), &layout_rule_settings);
}

// Visits the page's own parts first, then its template and footer, and saves the page when
// something matched. The page's own result is recorded before the links are followed, and the
// final match also includes what the linked pages reported.
void WebPageData::applyOperation(ResourceReferenceOperation *operation)
{
    if (operation->visitedPages.value(m_fileName))
        return;
    // Marked before anything is visited: if the template leads back to this page, the nested call
    // returns at once.
    operation->visitedPages.insert(m_fileName, true);
    if (!operation->project())
        operation->setProject(m_project);
    bool matched = false;
    // A result already recorded for this page is reused without visiting its contents again.
    if (operation->pageResult(m_fileName, &matched)) {
        operation->setMatched(matched);
        return;
    }
    if (operation->isStopRequested())
        return;
    // Kept so that the name can be put back at the end: this call may itself be nested in the
    // visit of a page that uses this one as template or footer.
    const QString previousPage = operation->currentPageName;
    operation->currentPageName = m_fileName;
    // Clears the match of the page visited before, so that the result taken below belongs to this
    // page.
    operation->setMatched(false);
    operation->setCurrentPage(this);
    // The favicon belongs to the site, not to a page; it is visited along with the home page so
    // that a run over many pages handles it once.
    if (m_project && m_fileName == m_project->projectContext().homePageName()) {
        ImageResource &favicon = m_project->generalSettings()->img_favicon;
        operation->visitImage(favicon, m_fileName);
        favicon.setPublishedId(QStringLiteral("favicon.ico"));
    }
    list().applyOperation(operation);
    operation->visitPageReference(synchro_dhtml_page, m_fileName);
    bk_properties.applyOperation(operation, operation->ownerName());
    for (const auto &item : m_components) {
        // The list can hold records of other classes, for instance old ones that were not
        // converted; they are passed over.
        if (auto *component = dynamic_cast<TrelmDataGeneric *>(item.get()))
            component->applyOperation(operation);
    }
    bool result = operation->hasMatched();
    operation->recordPageResult(m_fileName, result);
    // The && chain stops at the first step that fails: after a stop request during the template
    // visit, the footer is not loaded or visited.
    const bool completed = !operation->isStopRequested()
                           && visitLinkedPage(operation, templatePage(), result)
                           && visitLinkedPage(operation, footerPage(), result);
    operation->currentPageName = previousPage;
    // A stopped run neither reports a combined match nor saves the page.
    if (!completed)
        return;
    operation->setMatched(result);
    // The page's own save visits it with operations of its own: a page being
    // saved is not saved again from inside that save.
    if (!m_saving
        && (result || operation->type() == ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION))
        save();
}

QString WebPageData::filePath() const
{
    const ProjectContext *context = projectContext();
    // A site without a folder gives no path, rather than one in the
    // working folder.
    if (!context || context->rootFolder().isEmpty())
        return QString();
    return context->pagesFolder() + m_fileName;
}

bool WebPageData::load(const QString &path, QString *error)
{
    // An empty path means the page's usual place in the site's folder; another path reads the
    // contents from elsewhere while the page keeps its own name.
    const QString source = path.isEmpty() ? filePath() : path;
    return loadFromFile(source, QString(), error);
}

// Fails before any work when the page has no path. The glyph and search passes have to precede
// saveToFile(), which writes their results with the record.
bool WebPageData::save(QString *error)
{
    const QString target = filePath();
    if (target.isEmpty()) {
        if (error)
            *error = QStringLiteral("can't create %1!!").arg(m_fileName);
        return false;
    }
    // Both passes below call applyOperation() on this page, which would call save() again on a
    // match. The flag prevents that, and the rollback restores it on every way out.
    const QScopedValueRollback<bool> saving(m_saving, true);
    if (m_project)
        m_project->referential().updatePage(this);
    collectFontGlyphs();
    buildSearchIndex();
    return saveToFile(target, QString(), error);
}

// Changes the marks in memory only; writing the page is left to the caller.
void WebPageData::markModified()
{
    synchro_dhtml_page.setModified(true);
    synchro_dhtml_page.commitModification();
    // The home page carries extra marks: the project's context is told about the change, and the
    // site screenshot is marked too when screenshots are both enabled and automatic.
    if (m_project && m_fileName == m_project->projectContext().homePageName()) {
        m_project->projectContext().touchHomePage();
        const SiteGlobalSettings *settings = m_project->generalSettings();
        if (settings->screenshot_enabled && settings->screenshot_auto)
            m_project->screenshotStamp().touch();
    }
    time_modification = QDateTime::currentDateTime();
}

bool WebPageData::isTemplate() const
{
    return isTemplateFileName(m_fileName);
}

WebProject *WebPageData::project() const
{
    return m_project.data();
}

ProjectContext *WebPageData::projectContext() const
{
    return m_project ? &m_project->projectContext() : nullptr;
}

void WebPageData::setBackgroundProperties(const PageProperties &properties)
{
    bk_properties = properties;
}

void WebPageData::setMultilanguageSupport(const MultilanguageSupportSetting &setting)
{
    multilanguage.setEnabled(setting.isEnabled());
}

// The page's flag alone is not enough: without a project, or with an empty access password, the
// page counts as unprotected.
bool WebPageData::isPasswordProtected() const
{
    return protected_page && m_project
           && !m_project->generalSettings()->accessPassword().isEmpty();
}

// Needs both the site and the page to have several languages switched on.
bool WebPageData::isMultilanguage() const
{
    return m_project && m_project->languageSettings().isMultilanguage()
           && multilanguage.isEnabled();
}

void WebPageData::refreshComponents()
{
    for (const auto &item : m_components) {
        if (auto *component = dynamic_cast<TrelmDataGeneric *>(item.get()))
            component->touchGenerationResources();
    }
}

void WebPageData::renewComponentIdentities()
{
    for (const auto &item : m_components) {
        if (auto *component = dynamic_cast<TrelmDataGeneric *>(item.get()))
            component->renewIdentity();
    }
}

// Returns the first component with this unid, or null. The page keeps ownership, so the pointer
// ends with the removal or replacement of the component.
TrelmDataGeneric *WebPageData::componentByUnid(const QString &unid) const
{
    for (const auto &item : m_components) {
        auto *component = dynamic_cast<TrelmDataGeneric *>(item.get());
        if (component && component->unid == unid)
            return component;
    }
    return nullptr;
}


bool WebPageData::isTemplateFileName(const QString &fileName)
{
    // Case counts: "base.wtml" is a template, "base.WTML" is not.
    return fileName.endsWith(QLatin1String(".wtml"), Qt::CaseSensitive);
}

bool WebPageData::usesTemplate() const
{
    return bk_properties.hasTemplateName();
}

// The common gate for template and footer. An empty name, the page's own name or a missing project
// gives null, so a page naming itself as its template is treated as having none.
WebPageData *WebPageData::linkedPage(const QString &name) const
{
    if (name.isEmpty() || name == m_fileName || !m_project)
        return nullptr;
    return m_project->loadPage(name, true);
}

WebPageData *WebPageData::templatePage() const
{
    return linkedPage(bk_properties.templateName());
}

WebPageData *WebPageData::footerPage() const
{
    return linkedPage(bk_properties.pageFooter());
}

// Returns null for a name already in visited and otherwise adds the name once the page is found. A
// name that leads to no page is not added, so it may be tried again.
WebPageData *WebPageData::templatePage(QSet<QString> &visited) const
{
    const QString name = bk_properties.templateName();
    if (visited.contains(name))
        return nullptr;
    WebPageData *page = linkedPage(name);
    if (page)
        visited.insert(name);
    return page;
}

WebPageData *WebPageData::footerPage(QSet<QString> &visited) const
{
    const QString name = bk_properties.pageFooter();
    if (visited.contains(name))
        return nullptr;
    WebPageData *page = linkedPage(name);
    if (page)
        visited.insert(name);
    return page;
}

QList<WebPageData *> WebPageData::linkedPages() const
{
    QList<WebPageData *> pages;
    // Starting with the page's own name keeps the page out of its own result when a link leads
    // back to it.
    QSet<QString> visited{m_fileName};
    collectLinkedPages(pages, visited);
    return pages;
}

// Walks depth first, the template with its links before the footer. If a page has template T and
// footer F, and T also has footer F, the result is T, F, with F listed once.
void WebPageData::collectLinkedPages(QList<WebPageData *> &pages, QSet<QString> &visited) const
{
    if (WebPageData *page = templatePage(visited)) {
        pages.append(page);
        page->collectLinkedPages(pages, visited);
    }
    if (WebPageData *page = footerPage(visited)) {
        pages.append(page);
        page->collectLinkedPages(pages, visited);
    }
}

// Replaces every dot, so "index.html" becomes "index_html_snap.png".
QString WebPageData::snapshotFileName(const QString &fileName)
{
    QString name = fileName;
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name + QStringLiteral("_snap.png");
}

QString WebPageData::templateSnapshotFileName(const WebPageData *templatePage) const
{
    if (!templatePage)
        return QString();
    // For "index.html" this gives "index_html_snap.png_A-B", with A and B standing for the
    // modification ids of page and template. A new id on either side leads to a new name, so the
    // old picture no longer counts as current.
    return snapshotFileName(m_fileName) + QLatin1Char('_') + modificationId() + QLatin1Char('-')
           + templatePage->modificationId();
}

// The suffix is added unescaped, so wildcards in it stay active. A page "a[1].html" with suffix
// "*" gives "a[[]1]_html_snap.*": the bracket expression matches a plain opening bracket.
QString WebPageData::snapshotPattern(const QString &suffix) const
{
    // Wildcard characters in the file name stand for themselves.
    QString stem;
    for (const QChar c : m_fileName) {
        if (c == QLatin1Char('.'))
            stem += QLatin1Char('_');
        else if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            stem += QLatin1Char('[') + c + QLatin1Char(']');
        else
            stem += c;
    }
    return stem + QStringLiteral("_snap.") + suffix;
}

// A page without a template has its own snapshot. With a template the composed picture is brought
// up to date first, and its path is returned whether or not a file could be made.
QString WebPageData::snapshotPath()
{
    const ProjectContext *context = projectContext();
    if (!context)
        return QString();
    if (!usesTemplate())
        return context->snapsFolder() + snapshotFileName(m_fileName);
    const WebPageData *base = templatePage();
    if (!base)
        return QString();
    updateTemplateSnapshot(false);
    return context->snapsFolder() + templateSnapshotFileName(base);
}

// Lays the page's snapshot over the one of its template. Without force an existing file is kept,
// since its name already proves that it fits the current modification ids.
void WebPageData::updateTemplateSnapshot(bool force)
{
    const ProjectContext *context = projectContext();
    if (!context || !usesTemplate())
        return;
    const WebPageData *base = templatePage();
    if (!base)
        return;
    const QString folder = context->snapsFolder();
    const QString composedPath = folder + templateSnapshotFileName(base);
    if (!force && QFileInfo::exists(composedPath))
        return;
    const QString ownPath = folder + snapshotFileName(m_fileName);
    const QString templatePath = folder + snapshotFileName(base->fileName());
    // Both sources must exist before the old compositions are deleted below, so a missing source
    // leaves them in place.
    if (!QFileInfo::exists(templatePath) || !QFileInfo::exists(ownPath))
        return;

    // The pattern asks for an underscore after "_snap.", which "index_html_snap.png_A-B" has and
    // the plain "index_html_snap.png" has not. The page's own snapshot therefore survives and can
    // be loaded next.
    FileSystemUtil::removeFiles(folder, snapshotPattern(QStringLiteral("*_*")), false);
    QImage own;
    if (!own.load(ownPath))
        return;
    QImage composed;
    if (!composed.load(templatePath))
        return;
    // QPainter cannot paint on indexed images, which a PNG file may well load as; this format also
    // blends the transparent parts of the page's picture correctly.
    composed = composed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&composed);
        // The template's picture sets the size; parts of the page's picture that reach beyond it
        // are cut off.
        painter.drawImage(QPoint(0, 0), own);
    }
    // QSaveFile puts the file in place only on commit, so a failed write leaves no half-written
    // picture under a name that would later count as current.
    QSaveFile file(composedPath);
    if (!file.open(QIODevice::WriteOnly) || !composed.save(&file, "PNG") || !file.commit())
        qWarning().noquote() << QStringLiteral("could not write snapshot \"%1\"").arg(composedPath);
}

void WebPageData::removeSnapshots()
{
    if (const ProjectContext *context = projectContext())
        FileSystemUtil::removeFiles(context->snapsFolder(), snapshotPattern(QStringLiteral("*")),
                                    false);
}

// Removes the snapshots and the stored page from disk; the page object and its components stay in
// memory.
void WebPageData::deleteFiles()
{
    removeSnapshots();
    const QString path = filePath();
    if (!path.isEmpty())
        QFile::remove(path);
}

VirtualFileEntry WebPageData::virtualFileEntry() const
{
    if (!m_project)
        return VirtualFileEntry();
    const VirtualFolder *folder = isTemplate() ? m_project->templatesVirtualFolder()
                                               : m_project->pagesVirtualFolder();
    if (!folder)
        return VirtualFileEntry();
    return folder->entryForPath(m_fileName);
}

// Returns false only when the operation asked to stop. A missing page counts as visited without a
// match, and a match merely raises result, so an earlier match is kept.
bool WebPageData::visitLinkedPage(ResourceReferenceOperation *operation, WebPageData *page,
                                  bool &result)
{
    if (!page)
        return true;
    page->applyOperation(operation);
    if (operation->isStopRequested())
        return false;
    // A page visited earlier in the run is not entered again: its recorded
    // result counts instead.
    bool linkedResult = false;
    operation->pageResult(page->fileName(), &linkedResult);
    if (operation->hasMatched() || linkedResult)
        result = true;
    return true;
}

// Answers by running a fresh operation over the page and the pages it links to, so a name used
// only by the template or footer is found as well. Kinds 1 and 4 ask for images, kind 2 for
// internal pages; other kinds are never referenced.
bool WebPageData::references(int kind, const QString &name)
{
    switch (kind) {
    case 1:
    case 4: {
        ResourceReferenceOperation operation(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
        applyOperation(&operation);
        return operation.extraResults().contains(name);
    }
    case 2: {
        ResourceReferenceOperation operation;
        operation.initRetrieveAllInternalPages();
        applyOperation(&operation);
        return operation.results().contains(name, Qt::CaseSensitive);
    }
    default:
        return false;
    }
}

void WebPageData::collectFontGlyphs()
{
    ResourceReferenceOperation operation;
    operation.initFontGlyphIndexing();
    applyOperation(&operation);
}

void WebPageData::buildSearchIndex()
{
    ResourceReferenceOperation operation;
    operation.initSearchIndexing();
    applyOperation(&operation);
    // Without an index in the operation the previous search_index stays as it is.
    if (operation.searchIndex)
        search_index = PageSearchIndex::fromIndexer(*operation.searchIndex);
}

// With names given, adds to the caller's list and leaves the stored one alone; with null, rebuilds
// the page's stored list. Both follow template and footer, unlike the pass made while reading.
void WebPageData::pageResources(QStringList *names)
{
    QSet<QString> visited{m_fileName};
    if (names) {
        collectPageResources(*names, &visited);
        return;
    }
    QStringList own;
    collectPageResources(own, &visited);
    m_resourceFiles = own;
}

// Linked pages come first, footer before template, then this page. A null visited keeps the pass
// to this page. Besides gathering names it tells the components the file name of the page they
// belong to.
void WebPageData::collectPageResources(QStringList &names, QSet<QString> *visited)
{
    if (visited) {
        if (WebPageData *footer = footerPage(*visited))
            footer->collectPageResources(names, visited);
        if (WebPageData *base = templatePage(*visited))
            base->collectPageResources(names, visited);
    }
    for (const QString &shared : {QStringLiteral("brennmark.css"), QStringLiteral("trelm_resources.swf"),
                                  QStringLiteral("trelm_trelmatic.swf")}) {
        // Several pages add to the same list, so the shared names are checked to appear once.
        if (!names.contains(shared))
            names.append(shared);
    }
    for (const auto &item : m_components) {
        if (auto *component = dynamic_cast<TrelmDataGeneric *>(item.get()))
            component->setPageFileName(m_fileName);
    }
}

bool WebPageData::usesResourceFile(const QString &name) const
{
    // Looks only at the list stored by the last read or by pageResources(nullptr); nothing is
    // collected here.
    return m_resourceFiles.contains(name, Qt::CaseSensitive);
}

namespace {

// The component record classes of earlier generations, each converted
// through its own migrateComponent().
bool isLegacyComponentClass(const QString &className)
{
    // Both lists are static, so the strings are split once, on the first call.
    static const QStringList firstGeneration =
        QStringLiteral("WebCompTextData,WebCompImageData,WebCompPhotoAlbumData,"
                       "WebCompColorizedZoneData,WebCompDynamicMenuData,WebCompFrameData,"
                       "WebCompCounterData,WebCompHTMLData,WebCompBlogData,WebCompFormData,"
                       "WebCompAnchorData,WebCompFlashData,WebCompFlashVideoData,"
                       "WebCompFlashSoundData,WebCompAdvButtonData,WebCompBlogData")
            .split(QLatin1Char(','));
    static const QStringList secondGeneration =
        QStringLiteral("WebCompRichTextData,WebCompSoundData,WebCompVideoData,"
                       "WebCompSlideshowData,WebCompGalleryData,WebCompButtonData,"
                       "WebCompSlideshowData")
            .split(QLatin1Char(','));
    return firstGeneration.contains(className) || secondGeneration.contains(className);
}

} // namespace

// Each old record is replaced by its successor at the same position, which keeps the order of the
// components.
void WebPageData::convertLegacyComponents(WebPageData *page, XmlMappingList &components)
{
    // The pass visits the components the list holds when it begins.
    QList<XmlMapping *> items;
    for (const auto &item : components)
        items.append(item.get());
    // Works on copied pointers because the list changes during the loop. They stay valid, as one
    // round destroys only the record it has just handled, and the new components are not visited.
    for (XmlMapping *item : qAsConst(items)) {
        if (!isLegacyComponentClass(item->className()))
            continue;
        auto *record = dynamic_cast<WebCompData *>(item);
        if (!record)
            continue;
        // The record knows its page only for the time of the conversion.
        record->setPage(page);
        std::unique_ptr<XmlMapping> converted = record->migrateComponent(LegacyFormatVersion);
        record->setPage(nullptr);
        replaceComponent(components, record, std::move(converted));
    }
}

// Does nothing when oldComponent is not in the list; newComponent is then destroyed on return. A
// null newComponent simply removes the old one.
void WebPageData::replaceComponent(XmlMappingList &components, XmlMapping *oldComponent,
                                   std::unique_ptr<XmlMapping> newComponent)
{
    const int position = components.indexOf(oldComponent);
    if (position < 0)
        return;
    // The list owns each item once, so the old one sits at this position only.
    std::unique_ptr<XmlMapping> old = components.take(position);
    if (newComponent)
        components.insert(position, std::move(newComponent));
}

void WebPageData::replaceComponent(XmlMapping *oldComponent, std::unique_ptr<XmlMapping> newComponent)
{
    replaceComponent(m_components, oldComponent, std::move(newComponent));
}

void WebPageData::removeComponentsOfClass(const QString &className)
{
    // Collected first and removed afterwards, since removing while iterating over the list would
    // invalidate the iteration.
    QList<XmlMapping *> doomed;
    for (const auto &item : m_components) {
        if (item->className() == className)
            doomed.append(item.get());
    }
    // The position is looked up anew each time, because every removal shifts the components behind
    // it.
    for (XmlMapping *item : qAsConst(doomed))
        m_components.removeAt(m_components.indexOf(item));
}
