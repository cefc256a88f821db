#include "model/webpagedata.h"

#include "core/xmlmappinglist.h"
#include "model/resourcereferenceoperation.h"
#include "model/webproject.h"

WebPageData::WebPageData(WebProject *project, const QString &fileName)
    : m_project(project)
    , m_fileName(fileName)
{
}

WebPageData::~WebPageData() = default;

bool WebPageData::isTemplate() const
{
    return m_fileName.endsWith(QLatin1String(".wtml"));
}

bool WebPageData::isMultilanguage() const
{
    return m_project && m_project->languageSettings().isMultilanguage()
        && m_multilanguageSupport.isEnabled();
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
    operation->visitPageReference(m_publicationReference, m_fileName);
    operation->recordPageResult(m_fileName, operation->hasMatched());
    operation->currentPageName = previousPage;
}

void WebPageData::convertLegacyComponents(WebPageData *page, XmlMappingList &components)
{
    Q_UNUSED(page)
    Q_UNUSED(components)
}
