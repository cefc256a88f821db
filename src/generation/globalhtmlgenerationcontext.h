#pragma once

#include <QStringList>

class ProjectGeneration;
class WebProject;

// The context of one whole generation run: the site being generated, the
// run itself, and the script-library groups its pages asked for.
class GlobalHTMLGenerationContext
{
public:
    explicit GlobalHTMLGenerationContext(WebProject *project,
                                         ProjectGeneration *generation = nullptr);

    WebProject *project() const { return m_project; }
    ProjectGeneration *generation() const { return m_generation; }
    // The run generates the local preview; false without a run.
    bool isPreview() const;

    // Records a non-empty group name once for the run.
    void addLibraryGroup(const QString &name);
    bool usesLibraryGroup(const QString &name) const { return m_libraryGroups.contains(name); }
    QStringList libraryGroups() const { return m_libraryGroups; }

private:
    WebProject *m_project = nullptr;
    ProjectGeneration *m_generation = nullptr;
    QStringList m_libraryGroups;
};
