/*
 * Loads the site first and touches the shared current project only on success, so a failed load
 * leaves it as it was.
 */
#include "support/reopenedsite.h"

#include "model/resources/librariesresource.h"

ReopenedSite::ReopenedSite(const QString &root)
{
    m_open = m_project.load(root, false);
    if (!m_open)
        return;
    WebProject::setCurrent(&m_project);
    m_project.staticFiles()->rebuild();
}

ReopenedSite::~ReopenedSite()
{
    if (WebProject::current() == &m_project)
        WebProject::setCurrent(nullptr);
}
