#pragma once

#include <QString>

class ProjectGeneration;
class WebProject;

// The context of one page being written.
//
// Only what the site's records read is here so far.
class HTMLGenerationContext
{
public:
    HTMLGenerationContext(WebProject *project, ProjectGeneration *generation,
                          const QString &language = QString(), bool preview = false);

    ProjectGeneration *generation() const { return m_generation; }
    WebProject *project() const { return m_project; }
    QString language() const { return m_language; }
    bool isPreview() const { return m_preview; }

private:
    WebProject *m_project;
    ProjectGeneration *m_generation;
    QString m_language;
    bool m_preview;
};
