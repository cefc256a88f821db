/*
 * Reads, saves and walks one page of the site and answers what its generation asks about
 * visibility, layers and bounds. A read goes through xmlSerialize(), which also turns older
 * component records into current ones; a save first walks the page to refresh its font glyphs and
 * search index, then writes the XML. Those walks share applyOperation(), which goes from the
 * page's own records through its components to its template and footer, with the operation keeping
 * marks and results by page name so that circular links end. The HTML itself is written by
 * PageHtmlWriter.
 */
#include "model/site/webpagedata.h"

#include "model/fonts/fontglyphindex.h"
#include "model/fonts/webfontcatalogue.h"
#include "core/foundation/storedfilebatch.h"
#include "model/values/languagedependantdatapage.h"
#include "model/legacy/webcompcounterdata.h"
#include "model/legacy/webcompdata.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/search/pagesearchindex.h"
#include "model/search/searchindexer.h"
#include "model/site/layerlistdata.h"
#include "model/site/layoutrulesettings.h"
#include "model/site/pageheadtexts.h"
#include "model/site/pagehtmlwriter.h"
#include "model/site/pagesnapshots.h"
#include "model/site/trelmdatageneric.h"
#include "model/site/componentkinds.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/resources/virtualfileentry.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webproject.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QScopedValueRollback>

// The file name is the page's key: visit marks, recorded results and the test for the home page
// all compare it.
WebPageData::WebPageData(WebProject *project, const QString &fileName)
    : m_fileName(fileName)
    , m_project(project)
    , fonts_glyphs(std::make_unique<WebFontCatalogue>())
    , layout_rule_settings(std::make_unique<LayoutRuleSettings>())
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

const char *WebPageData::languageDataClassName() const
{
    return "LanguageDependantDataPage";
}

void WebPageData::xmlSerialize(XmlMappingContext *ctx)
{
    const bool writing = ctx->isWriting();
    // Before a write the resource list is rebuilt, this time with the template and footer
    // followed. The null argument makes the result land in m_resourceFiles.
    if (writing)
        pageResources(nullptr);

    LanguageDependantDataHolder::xmlSerialize(ctx);
    mapObject(ctx, QStringLiteral("synchro_dhtml_page"), &synchro_dhtml_page);
    // A page without an id would be built and sent again at every run; the
    // new id is kept at the next save.
    if (!writing && synchro_dhtml_page.modificationId().isEmpty())
        synchro_dhtml_page.setModificationId(
            ResourceReference::newModificationId(&synchro_dhtml_page));
    mapObject(ctx, QStringLiteral("bk_properties"), &bk_properties);
    mapObject(ctx, QStringLiteral("multilanguage"), &multilanguage);
    mapBool(ctx, QStringLiteral("protected_page"), &protected_page);
    mapObject(ctx, QStringLiteral("fonts_glyphs"), fonts_glyphs.get());
    mapObject(ctx, QStringLiteral("search_index"), &search_index);
    mapDateTime(ctx, QStringLiteral("time_modification"), &time_modification);
    mapString(ctx, QStringLiteral("virtual_name"), &virtual_name);
    mapObject(ctx, QStringLiteral("layer_container"), &layer_container);
    // Must come after the date is mapped: only a read that brought no valid date falls back to the
    // current time.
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
        // Converted first, so that the collection below gives the page's file name to the
        // replacements and not to the records they replace.
        convertLegacyComponents(this, m_components);
        // The template and footer are not followed while the page is read:
        // a page being read may be the template or footer of the one that
        // asked for it, and their names are the same for every page.
        QStringList names;
        collectPageResources(names, nullptr);
        m_resourceFiles = names;
    }
    mapObject(ctx, QStringLiteral("layout_rule_settings"), layout_rule_settings.get());
}

// Walks the page once per operation. On a completed walk the operation's matched flag ends up
// holding the page's result joined with those of its template and footer, and a page that matched
// is saved unless it is already being saved.
void WebPageData::applyOperation(ResourceReferenceOperation *operation)
{
    if (operation->visitedPages.value(m_fileName))
        return;
    // Marked before anything is visited: a template that names this page as its footer comes back
    // here and returns at once instead of recursing without end.
    operation->visitedPages.insert(m_fileName, true);
    if (!operation->project())
        operation->setProject(m_project);
    bool matched = false;
    // When the operation already holds a result under this name, that result is reported and
    // nothing is walked or saved.
    if (operation->pageResult(m_fileName, &matched)) {
        operation->setMatched(matched);
        return;
    }
    if (operation->isStopRequested())
        return;
    // Visits nest through templates and footers, so the caller's page name is kept here and put
    // back when this page is done.
    const QString previousPage = operation->currentPageName;
    operation->currentPageName = m_fileName;
    // Cleared so that a match left by the page visited before does not count as one of this page.
    operation->setMatched(false);
    operation->setCurrentPage(this);
    // The favicon belongs to the site, not to a page, so it is visited along with the home page.
    // Its published id is set after the visit, so the fixed name holds whatever the visit left
    // there.
    if (m_project && m_fileName == m_project->projectContext().homePageName()) {
        ImageResource &favicon = m_project->generalSettings()->img_favicon;
        operation->visitImage(favicon, m_fileName);
        favicon.setPublishedId(QStringLiteral("favicon.ico"));
    }
    list().applyOperation(operation);
    operation->visitPageReference(synchro_dhtml_page, m_fileName);
    bk_properties.applyOperation(operation, operation->ownerName());
    // Only what the published page shows is collected; every other kind
    // must reach hidden components too, or they keep references to files
    // renamed or removed meanwhile.
    const bool skipHidden = operation->skipsHiddenComponents();
    // Read once for the whole loop, since layers() parses the tree at each call. When hidden
    // components are not skipped, the empty tree is never asked.
    const LayerListData pageLayers = skipHidden ? layers() : LayerListData();
    for (const auto &item : m_components) {
        auto *component = dynamic_cast<TrelmDataGeneric *>(item.get());
        if (!component)
            continue;
        // A component placed since the page was read learns its page here:
        // what it publishes is named after it (an album's folder).
        component->setPageFileName(this);
        if (!(skipHidden && pageLayers.isHidden(component->geometry.layer)))
            component->applyOperation(operation);
    }
    bool result = operation->hasMatched();
    // Recorded before the links are followed: the stored result covers the page itself, while what
    // its template and footer add goes only into the local variable.
    operation->recordPageResult(m_fileName, result);
    // The chain ends at the first stop request: if the template's visit asks to stop, the footer
    // is neither loaded nor visited.
    const bool completed = !operation->isStopRequested()
                           && visitLinkedPage(operation, templatePage(), result)
                           && visitLinkedPage(operation, footerPage(), result);
    // Put back before the early return, so a stopped walk also leaves the caller's page name in
    // place. A stopped walk does not save this page.
    operation->currentPageName = previousPage;
    if (!completed)
        return;
    // The nested visits have overwritten the flag, so it is set again for the caller.
    operation->setMatched(result);
    // The page's own save visits it with operations of its own: a page being
    // saved is not saved again from inside that save.
    if (m_saving
        || !(result || operation->type() == ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION))
        return;
    // A page whose links or pictures were rewritten for another page's or
    // file's sake publishes otherwise: the next run must write and send it
    // again, or the published page keeps naming what is gone.
    if (result && operation->rewritesReferences())
        markModified();
    save();
}

QString WebPageData::filePath() const
{
    const ProjectContext *context = projectContext();
    // A site without a folder gives no path, rather than one in the
    // working folder; a name that would leave the pages folder gives none.
    if (!context || context->rootFolder().isEmpty() || !WebProject::isPlainPageName(m_fileName))
        return QString();
    return context->pagesFolder() + m_fileName;
}

bool WebPageData::load(const QString &path, QString *error, ContainedFile::Refusal *refusal)
{
    const QString source = path.isEmpty() ? filePath() : path;
    if (refusal)
        *refusal = ContainedFile::Refusal::None;
    const ProjectContext *context = projectContext();
    // Without a site folder the file is loaded straight from the path, and refusal stays None
    // whatever the outcome.
    if (!context || context->rootFolder().isEmpty())
        return loadFromFile(source, QString(), error);
    QByteArray bytes;
    if (!ContainedFile::read(context->rootFolder(), source, MaxFileSize, &bytes, error, refusal))
        return false;
    QString reason;
    if (loadFromBytes(bytes, source, QString(), &reason))
        return true;
    // The parser may fail without giving a reason; the caller then still gets a sentence that
    // names the file.
    if (error)
        *error = reason.isEmpty() ? QStringLiteral("\"%1\" is not a page").arg(source) : reason;
    return false;
}

QString WebPageData::savePath(QString *error) const
{
    const QString target = filePath();
    // An empty path stands for three cases: no project, a project without a root folder, or a file
    // name that is not a plain page name.
    if (target.isEmpty()) {
        if (error)
            *error = QStringLiteral("can't create %1!!").arg(m_fileName);
        return QString();
    }
    // Written only inside the site: the writer holds it to the site's folder.
    return target;
}

// Callers raise m_saving first. Both index builders go through applyOperation(), which would
// otherwise save a page that matched and so arrive here again.
void WebPageData::prepareSave()
{
    if (m_project)
        m_project->referential().updatePage(this);
    collectFontGlyphs();
    buildSearchIndex();
}

bool WebPageData::save(QString *error)
{
    const QString target = savePath(error);
    if (target.isEmpty())
        return false;
    // Raised before prepareSave() and restored on return, also when the write fails.
    const QScopedValueRollback<bool> saving(m_saving, true);
    prepareSave();
    return saveToFile(projectContext()->siteFolder(), target, QString(), error);
}

bool WebPageData::saveInto(StoredFileBatch &batch, QString *error)
{
    const QString target = savePath(error);
    if (target.isEmpty())
        return false;
    const QScopedValueRollback<bool> saving(m_saving, true);
    prepareSave();
    // The page is prepared just as in save(), but its XML is handed to the batch as UTF-8 instead
    // of being written here.
    return batch.add(target, toXmlString(elementName(), true).toUtf8(), error);
}

bool WebPageData::takeReplacedStoredNames()
{
    // Reading the flag clears it, so a replacement is reported to one caller only.
    const bool replaced = m_replacedStoredNames;
    m_replacedStoredNames = false;
    return replaced;
}

void WebPageData::replacedStoredNames()
{
    m_replacedStoredNames = true;
}

void WebPageData::markModified()
{
    // Does not save the page. applyOperation() calls this before save(), so that the new
    // modification state and time are in the file it writes.
    synchro_dhtml_page.setModified(true);
    synchro_dhtml_page.commitModification();
    // A change of the home page also concerns the site: its project context is told, and the
    // screenshot stamp is touched when screenshots are both enabled and automatic.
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
    // Only the on/off state is taken over, not the setting object as a whole.
    multilanguage.setEnabled(setting.isEnabled());
}

bool WebPageData::isPasswordProtected() const
{
    // A password the secret store did not give is still a password: the
    // page is not made public for want of it.
    const SiteGlobalSettings *settings = m_project ? m_project->generalSettings() : nullptr;
    // The page's own flag is not enough: when the site has neither a password nor one reported
    // missing, a flagged page still counts as unprotected.
    return protected_page && settings
           && (!settings->accessPassword().isEmpty() || settings->isAccessPasswordMissing());
}

bool WebPageData::isMultilanguage() const
{
    return m_project && m_project->languageSettings().isMultilanguage()
           && multilanguage.isEnabled();
}

bool WebPageData::giveUnlocalizedTextsTo(const QString &language)
{
    if (language.isEmpty())
        return false;
    // Copies from the records without a language to those of the given one. The operation is
    // applied to the page's records and components directly, not through the page's
    // applyOperation(), so the template and footer are not reached and nothing is saved.
    ResourceReferenceOperation operation;
    operation.initCopyLanguageData(QString(), language);
    bool changed = false;
    // Copies only where the language has nothing yet: texts written for it
    // before (a page or site made multilingual again) stay as they are.
    if (list().find(QString()) && !list().find(language)) {
        list().applyOperation(&operation);
        changed = true;
    }
    for (int i = 0; i < m_components.count(); ++i) {
        auto *component = dynamic_cast<WysiwygDataGeneric *>(m_components.at(i));
        auto *target = dynamic_cast<ResourceReferenceTarget *>(m_components.at(i));
        // A component takes part only when it has a record without a language and none yet for the
        // target. With one unlocalized record and one for "fr", a call for "de" copies and a call
        // for "fr" skips it.
        if (!component || !target
            || !component->lang_datas.languageData(QString(), false, QString())
            || component->lang_datas.languageData(language, false, QString()))
            continue;
        target->applyOperation(&operation);
        changed = true;
    }
    // True tells the caller that copies were made; saving the page is left to it.
    return changed;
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

TrelmDataGeneric *WebPageData::componentByUnid(const QString &unid) const
{
    for (const auto &item : m_components) {
        auto *component = dynamic_cast<TrelmDataGeneric *>(item.get());
        // Should two components share a unid, the first in list order is returned.
        if (component && component->unid == unid)
            return component;
    }
    return nullptr;
}


bool WebPageData::isTemplateFileName(const QString &fileName)
{
    // Case counts: "main.wtml" is a template, "main.WTML" is an ordinary page.
    return fileName.endsWith(QLatin1String(".wtml"), Qt::CaseSensitive);
}

bool WebPageData::usesTemplate() const
{
    return bk_properties.hasTemplateName();
}

WebPageData *WebPageData::linkedPage(const QString &name) const
{
    // A page that names itself as its template or footer counts as having none. That ends the
    // shortest loop here; longer ones are ended by the visited sets and marks of the callers.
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

WebPageData *WebPageData::templatePage(QSet<QString> &visited) const
{
    return linkedPage(bk_properties.templateName(), visited);
}

WebPageData *WebPageData::footerPage(QSet<QString> &visited) const
{
    return linkedPage(bk_properties.pageFooter(), visited);
}

WebPageData *WebPageData::linkedPage(const QString &name, QSet<QString> &visited) const
{
    // A page already in the set gives null, the same answer as a missing link, so callers need no
    // separate test for loops.
    if (visited.contains(name))
        return nullptr;
    WebPageData *page = linkedPage(name);
    // Only a page that was really obtained is marked; a name that gave none can be asked for
    // again.
    if (page)
        visited.insert(name);
    return page;
}

QList<WebPageData *> WebPageData::linkedPages() const
{
    QList<WebPageData *> pages;
    // Starts with the page's own name, so a chain leading back does not list it. For a page with
    // template T and footer F, where T has the footer F too, the result is T, F: F is found
    // through T, and the page's own link to it then gives null.
    QSet<QString> visited{m_fileName};
    collectLinkedPages(pages, visited);
    return pages;
}

// Goes depth first, the template's whole branch before the footer's, with one set shared by the
// recursion so that a page is listed once.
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

QString WebPageData::snapshotFileName(const QString &fileName)
{
    return PageSnapshots::ownFileName(fileName);
}

QString WebPageData::snapshotPath()
{
    return PageSnapshots(*this).path();
}

void WebPageData::updateTemplateSnapshot(bool force)
{
    PageSnapshots(*this).updateComposed(force);
}

void WebPageData::removeSnapshots()
{
    PageSnapshots(*this).removeAll();
}

void WebPageData::deleteFiles()
{
    removeSnapshots();
    // Removed only inside the site: a link goes as a link.
    if (projectContext())
        ContainedFile(projectContext()->siteFolder(), filePath()).remove();
}

VirtualFileEntry WebPageData::virtualFileEntry() const
{
    if (!m_project)
        return VirtualFileEntry();
    // The suffix of the file name decides which of the two folders is asked; a missing folder
    // gives an empty entry.
    const VirtualFolder *folder = isTemplate() ? m_project->templatesVirtualFolder()
                                               : m_project->pagesVirtualFolder();
    if (!folder)
        return VirtualFileEntry();
    return folder->entryForPath(m_fileName);
}

// False means only that the operation asked to stop. A match is added to result, which is never
// set back to false here.
bool WebPageData::visitLinkedPage(ResourceReferenceOperation *operation, WebPageData *page,
                                  bool &result)
{
    // A missing link is a completed visit, not a failure, so the caller goes on to the next one.
    if (!page)
        return true;
    // When the linked page is entered now, the flag afterwards also covers that page's own links,
    // which its recorded result leaves out. This is why both are looked at below.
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

bool WebPageData::references(int kind, const QString &name)
{
    // Kinds 1 and 4 get the same answer, from the image references; kind 2 asks for links to
    // pages, and other kinds are never found. The walk includes the template and footer, so what
    // they use counts as used by this page.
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
    // The content is replaced, not the object that xmlSerialize() maps. When the walk leaves no
    // index, the former catalogue stays.
    if (operation.fontGlyphIndex)
        *fonts_glyphs = operation.fontGlyphIndex->toCatalogue();
}

void WebPageData::buildSearchIndex()
{
    // Needs an operation of its own: in the one used for the glyphs this page is already marked as
    // visited, and the walk would return at once.
    ResourceReferenceOperation operation;
    operation.initSearchIndexing();
    applyOperation(&operation);
    // As with the glyphs, a walk that leaves no index keeps the former one.
    if (operation.searchIndex)
        search_index = PageSearchIndex::fromIndexer(*operation.searchIndex);
}

void WebPageData::pageResources(QStringList *names)
{
    QSet<QString> visited{m_fileName};
    // With a list, the names are added to it and m_resourceFiles is left alone; without one,
    // m_resourceFiles is replaced.
    if (names) {
        collectPageResources(*names, &visited);
        return;
    }
    QStringList own;
    collectPageResources(own, &visited);
    m_resourceFiles = own;
}

void WebPageData::collectPageResources(QStringList &names, QSet<QString> *visited)
{
    // A null set means that links are not followed, as needed while a page is being read.
    // Otherwise the whole recursion shares the set, so a footer used by both the page and its
    // template is entered once.
    if (visited) {
        if (WebPageData *footer = footerPage(*visited))
            footer->collectPageResources(names, visited);
        if (WebPageData *base = templatePage(*visited))
            base->collectPageResources(names, visited);
    }
    for (const QString &shared : {QStringLiteral("brennmark.css"), QStringLiteral("trelm_resources.swf"),
                                  QStringLiteral("trelm_trelmatic.swf")}) {
        // The list may already hold the names from the footer or template. Starting from an empty
        // list, a page with both still ends up with three names, not nine.
        if (!names.contains(shared))
            names.append(shared);
    }
    // Adds no names. Components that were just read learn here which page holds them.
    for (const auto &item : m_components) {
        if (auto *component = dynamic_cast<TrelmDataGeneric *>(item.get()))
            component->setPageFileName(this);
    }
}

bool WebPageData::usesResourceFile(const QString &name) const
{
    return m_resourceFiles.contains(name, Qt::CaseSensitive);
}

namespace {

// The component record classes of earlier generations, each converted
// through its own migrateComponent(): those the families declare, and the
// site's own older counter. Any other record stays as it was read.
bool isLegacyComponentClass(const QString &className)
{
    return className == WebCompCounterData::registeredName
           || ComponentKinds::isOlderRecord(className);
}

} // namespace

void WebPageData::convertLegacyComponents(WebPageData *page, XmlMappingList &components)
{
    // The pass visits the components the list holds when it begins.
    QList<XmlMapping *> items;
    for (const auto &item : components)
        items.append(item.get());
    // A copy of the pointers is walked because replaceComponent() changes the list itself. A
    // pointer stays good until its turn, since each turn replaces only its own item.
    for (XmlMapping *item : qAsConst(items)) {
        if (!isLegacyComponentClass(item->className()))
            continue;
        auto *record = dynamic_cast<WebCompData *>(item);
        if (!record)
            continue;
        // The record knows its page just for the conversion; the link is cleared again before the
        // record leaves the list.
        record->setPage(page);
        std::unique_ptr<XmlMapping> converted =
            record->migrateComponent(WebCompData::MigrationVersion);
        record->setPage(nullptr);
        // When the conversion gives nothing, the record is taken out without a successor.
        replaceComponent(components, record, std::move(converted));
    }

    // Components of older kinds become current ones (an older text a rich
    // text, its blog link a button at the end of the list), as their
    // families register.
    items.clear();
    // Gathered again because the first pass has destroyed the records it replaced. Its results are
    // in the new copy, so one of them can be upgraded further here.
    for (const auto &item : components)
        items.append(item.get());
    for (XmlMapping *item : qAsConst(items)) {
        const ComponentKinds::Upgrader upgrade = ComponentKinds::upgrader(item->className());
        if (!upgrade)
            continue;
        ComponentKinds::Upgrade upgraded = upgrade(item);
        if (!upgraded.applies)
            continue;
        // This destroys item, so nothing may read it afterwards. An appended component goes to the
        // end of the list and is not visited by this pass, which walks the copy.
        replaceComponent(components, item, std::move(upgraded.replacement));
        if (upgraded.appended)
            components.append(std::move(upgraded.appended));
    }
}

void WebPageData::replaceComponent(XmlMappingList &components, XmlMapping *oldComponent,
                                   std::unique_ptr<XmlMapping> newComponent)
{
    const int position = components.indexOf(oldComponent);
    // For a component that is not in the list nothing changes, and the replacement is destroyed
    // with the parameter.
    if (position < 0)
        return;
    // The list owns each item once, so the old one sits at this position only.
    std::unique_ptr<XmlMapping> old = components.take(position);
    // The replacement takes over the position, so the order of the others is kept: A, B, C with X
    // for B becomes A, C and then A, X, C. The old component lives until the function returns.
    if (newComponent)
        components.insert(position, std::move(newComponent));
}

void WebPageData::replaceComponent(XmlMapping *oldComponent, std::unique_ptr<XmlMapping> newComponent)
{
    replaceComponent(m_components, oldComponent, std::move(newComponent));
}

void WebPageData::removeComponentsOfClass(const QString &className)
{
    // Collected first and removed afterwards, so that the list does not change while it is being
    // walked.
    QList<XmlMapping *> doomed;
    for (const auto &item : m_components) {
        if (item->className() == className)
            doomed.append(item.get());
    }
    // The position is looked up for each item anew, since every removal shifts those behind it.
    for (XmlMapping *item : qAsConst(doomed))
        m_components.removeAt(m_components.indexOf(item));
}

// ---------------------------------------------------------------------------
// Generation of the page's HTML document

const QString &WebPageData::generatedMarker()
{
    static const QString marker = QStringLiteral("<!--page generated by Quillora-->");
    return marker;
}

void WebPageData::appendLine(HTMLGenerationContext *context, const QString &text)
{
    context->append(text + QLatin1Char('\n'));
}

bool WebPageData::isUnderConstruction(const HTMLGenerationContext *context) const
{
    // Without a context the stored setting answers alone; with one, a preview treats the page as
    // finished.
    if (!context)
        return under_construction;
    return under_construction && !context->isPreview();
}

QString WebPageData::alternativeLanguage(const QString &code) const
{
    if (!isMultilanguage())
        return code;
    // Followed for one step only: if "de" names "fr" and "fr" names "en", "de" gives "fr". A
    // language without a page record, or whose record names no other, stands for itself.
    const auto *variant = dynamic_cast<const LanguageDependantDataPage *>(findLanguageData(code));
    if (variant && !variant->alternativeLanguage().isEmpty())
        return variant->alternativeLanguage();
    return code;
}

LayerListData WebPageData::layers() const
{
    // Most pages keep no layer tree: nothing to read then.
    LayerListData layers;
    if (layer_container.isEmpty())
        return layers;
    // The container is turned into text and read back, so the caller gets a copy. A change to it
    // reaches the page only through setLayers().
    const QString tag = QStringLiteral("dump");
    layers.fromXmlString(layer_container.toXmlString(tag, true), tag);
    return layers;
}

void WebPageData::setLayers(const LayerListData &layers)
{
    const QString tag = QStringLiteral("dump");
    layer_container.fromXmlString(layers.toXmlString(tag, true), tag);
}

bool WebPageData::isHiddenByLayer(const TrelmDataGeneric *component, const WebPageData *page)
{
    // The layer tree is read anew at each call, so a loop over many components should read it
    // once, as appendVisibleComponents() does. A null component or page counts as not hidden.
    return component && page && page->layers().isHidden(component->geometry.layer);
}

bool WebPageData::isComponentVisible(const TrelmDataGeneric *component, const WebPageData *page,
                                     const HTMLGenerationContext *context,
                                     const QString &language)
{
    Q_UNUSED(context)
    if (!component || isHiddenByLayer(component, page))
        return false;
    // Without a page there is neither a layer nor a language to hide the component, so it counts
    // as visible.
    return !(page && page->isMultilanguage() && !component->isShownInLanguage(page, language));
}

void WebPageData::appendVisibleComponents(const QString &language, bool fromTemplate,
                                          QList<TrelmDataGeneric *> &list,
                                          QVector<bool> *fromTemplateFlags) const
{
    // The same checks as isComponentVisible(), with the layer tree read once.
    const LayerListData layerTree = layers();
    const bool multilingual = isMultilanguage();
    for (const auto &item : m_components) {
        auto *component = dynamic_cast<TrelmDataGeneric *>(item.get());
        if (!component || layerTree.isHidden(component->geometry.layer))
            continue;
        if (multilingual && !component->isShownInLanguage(this, language))
            continue;
        list.append(component);
        // Grows in step with list, so that equal positions belong together; a caller must pass
        // both in with the same length.
        if (fromTemplateFlags)
            fromTemplateFlags->append(fromTemplate);
    }
}

void WebPageData::visibleComponents(const HTMLGenerationContext *context,
                                    QList<TrelmDataGeneric *> &list,
                                    QVector<bool> *fromTemplate) const
{
    const QString contextLanguage = context ? context->language() : QString();
    // The page and its template each map the context's language through their own records, so for
    // "de" one may show its "fr" components while the other keeps to "de". The page's components
    // come first. The footer and the template's own template add nothing here.
    appendVisibleComponents(alternativeLanguage(contextLanguage), false, list, fromTemplate);
    if (WebPageData *pageTemplate = templatePage())
        pageTemplate->appendVisibleComponents(pageTemplate->alternativeLanguage(contextLanguage),
                                              true, list, fromTemplate);
}

PageProperties *WebPageData::effectivePageProperties(const HTMLGenerationContext *)
{
    // The template's properties stand in as a whole; nothing is merged with the page's own. The
    // pointer then leads into the template, so a change made through it changes the template. A
    // template that can't be loaded leaves the page's own properties in force.
    if (WebPageData *pageTemplate = templatePage())
        return &pageTemplate->bk_properties;
    return &bk_properties;
}

const PageProperties *WebPageData::effectivePageProperties(const HTMLGenerationContext *) const
{
    if (const WebPageData *pageTemplate = templatePage())
        return &pageTemplate->bk_properties;
    return &bk_properties;
}

void WebPageData::writeHead(HTMLGenerationContext *context) const
{
    // Returns before any text is appended, so the context's output stays as it was.
    if (isUnderConstruction(context))
        return;
    context->append(PageHeadTexts::html(*this, context));
}

void WebPageData::writeComponents(HTMLGenerationContext *context, int zBase, QRect *bounds) const
{
    PageHtmlWriter(*this, context).writeComponents(zBase, bounds);
}

QRect WebPageData::pageBounds(const HTMLGenerationContext *context) const
{
    QStringList visited;
    return pageBounds(context, visited);
}

QRect WebPageData::pageBounds(const HTMLGenerationContext *context, QStringList &visited) const
{
    // Marked before the footer is followed, and the list is shared by the recursion, so footers
    // that name each other in a circle are each measured once.
    visited.append(m_fileName);
    QRect result;
    bool first = true;
    QList<TrelmDataGeneric *> components;
    visibleComponents(context, components);
    for (const TrelmDataGeneric *component : qAsConst(components)) {
        const QRect rect = component->rotatedBounds();
        result = first ? rect : result.united(rect);
        first = false;
    }

    // visibleComponents() covers the page and its template but not the footer, which is therefore
    // added here, together with any footer of its own.
    WebPageData *footer = linkedPage(bk_properties.pageFooter());
    if (footer && !visited.contains(footer->fileName())) {
        const QRect footerBounds = footer->pageBounds(context, visited);
        // The footer lies below the page and widens it to its own right edge.
        result.setRight(qMax(result.right(), footerBounds.right()));
        // Only the footer's height counts, not its top: a page with bottom 599 and a footer 100
        // high ends at 699. A page without components starts from a null rectangle with bottom -1
        // and ends at 99, which is again a height of 100.
        result.setBottom(result.bottom() + footerBounds.height());
    }
    return result;
}

QString WebPageData::publishedFileName(const HTMLGenerationContext *context) const
{
    // The project being generated goes before the one the page belongs to; with neither, the name
    // is empty.
    WebProject *site = context->project() ? context->project() : m_project.data();
    if (!site)
        return QString();
    const bool preview = context->isPreview();
    // A multidomain site serves its home page under the preview's name in
    // every language.
    const bool previewName = preview
        || (site->generalSettings()->multidomain_features
            && m_fileName == site->projectContext().homePageName());
    return site->pageHtmlFileName(this, context->languageKey(), previewName);
}

// Holds only for a context that belongs to a generation run: a protected page written without one
// is not gated.
bool WebPageData::isGated(const HTMLGenerationContext *context) const
{
    // The preview server runs no PHP: there the page keeps its own form.
    return isPasswordProtected() && context->generation() && !context->isPreview();
}

bool WebPageData::generate(HTMLGenerationContext *context, bool *unchanged)
{
    return PageHtmlWriter(*this, context).generate(unchanged);
}

bool WebPageData::writeHtml(HTMLGenerationContext *context)
{
    return PageHtmlWriter(*this, context).write();
}
