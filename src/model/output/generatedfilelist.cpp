/*
 * Keeps each name in a list for the order and in a set for quick lookup. The page state set by
 * startPage(), markPageProtected() and endPage() decides which use add() records.
 */
#include "model/output/generatedfilelist.h"

void GeneratedFileList::add(const QString &name)
{
    if (!m_nameSet.contains(name)) {
        m_nameSet.insert(name);
        m_names.append(name);
    }
    // Runs for repeated names too: a file shared by a protected and an open page lands in both
    // sets.
    if (m_writingProtectedPage)
        m_protectedPageFiles.insert(name);
    else if (!m_writingTemplate)
        m_otherFiles.insert(name);
}

void GeneratedFileList::remove(const QString &name)
{
    if (m_nameSet.remove(name))
        m_names.removeOne(name);
}

void GeneratedFileList::clear()
{
    m_names.clear();
    m_nameSet.clear();
    m_protectedPageFiles.clear();
    m_otherFiles.clear();
    endPage();
}

void GeneratedFileList::startPage(bool isTemplate)
{
    m_writingPage = true;
    m_writingProtectedPage = false;
    m_writingTemplate = isTemplate;
}

void GeneratedFileList::endPage()
{
    m_writingPage = false;
    m_writingProtectedPage = false;
    m_writingTemplate = false;
}

void GeneratedFileList::markPageProtected()
{
    m_writingProtectedPage = m_writingPage;
}
