#include "model/webpagedata.h"

#include "core/xmlmappingcontext.h"
#include "editor/trelmdatageneric.h"
#include "model/projectcontext.h"
#include "model/resourcereferenceoperation.h"
#include "model/webproject.h"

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

const char *WebPageData::languageDataClassName() const
{
    return "LanguageDependantDataPage";
}

void WebPageData::xmlSerialize(XmlMappingContext *ctx)
{
    const bool writing = ctx->isWriting();
    if (writing)
        adoptComponents();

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
        convertLegacyComponents(this, m_components);
        adoptComponents();
    }
    mapObject(ctx, QStringLiteral("layout_rule_settings"), &layout_rule_settings);
}

void WebPageData::applyOperation(ResourceReferenceOperation *operation)
{
    if (operation->visitedPages.value(m_fileName))
        return;
    operation->visitedPages.insert(m_fileName, true);
    if (!operation->project())
        operation->setProject(m_project);
    bool matched = false;
    if (operation->pageResult(m_fileName, &matched)) {
        operation->setMatched(matched);
        return;
    }
    if (operation->isStopRequested())
        return;
    const QString previousPage = operation->currentPageName;
    operation->currentPageName = m_fileName;
    operation->setMatched(false);
    operation->setCurrentPage(this);
    list().applyOperation(operation);
    operation->visitPageReference(synchro_dhtml_page, m_fileName);
    bk_properties.applyOperation(operation, operation->ownerName());
    for (const auto &item : m_components) {
        if (auto *component = dynamic_cast<TrelmDataGeneric *>(item.get()))
            component->applyOperation(operation);
    }
    operation->recordPageResult(m_fileName, operation->hasMatched());
    operation->currentPageName = previousPage;
}

QString WebPageData::filePath() const
{
    const ProjectContext *context = projectContext();
    return context ? context->pagesFolder() + m_fileName : QString();
}

bool WebPageData::load(const QString &path, QString *error)
{
    const QString source = path.isEmpty() ? filePath() : path;
    return loadFromFile(source, QString(), error);
}

bool WebPageData::save(QString *error)
{
    const QString target = filePath();
    if (target.isEmpty()) {
        if (error)
            *error = QStringLiteral("can't create %1!!").arg(m_fileName);
        return false;
    }
    if (m_project)
        m_project->referential().updatePage(this);
    return saveToFile(target, QString(), error);
}

void WebPageData::markModified()
{
    synchro_dhtml_page.setModified(true);
    synchro_dhtml_page.commitModification();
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
    return m_fileName.endsWith(QLatin1String(".wtml"), Qt::CaseInsensitive);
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

bool WebPageData::isPasswordProtected() const
{
    return protected_page && m_project
           && !m_project->generalSettings()->accessPassword().isEmpty();
}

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

TrelmDataGeneric *WebPageData::componentByUnid(const QString &unid) const
{
    for (const auto &item : m_components) {
        auto *component = dynamic_cast<TrelmDataGeneric *>(item.get());
        if (component && component->unid == unid)
            return component;
    }
    return nullptr;
}

void WebPageData::adoptComponents()
{
    for (const auto &item : m_components) {
        if (auto *component = dynamic_cast<TrelmDataGeneric *>(item.get()))
            component->setPageFileName(m_fileName);
    }
}

void WebPageData::convertLegacyComponents(WebPageData *page, XmlMappingList &components)
{
    Q_UNUSED(page)
    Q_UNUSED(components)
}
