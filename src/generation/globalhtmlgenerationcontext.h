#pragma once

class ProjectGeneration;
class WebProject;

// The context of one whole generation run: the site being generated and the
// run itself.
class GlobalHTMLGenerationContext
{
public:
    GlobalHTMLGenerationContext(WebProject *project, ProjectGeneration *generation);

    WebProject *project() const { return m_project; }
    ProjectGeneration *generation() const { return m_generation; }

private:
    WebProject *m_project = nullptr;
    ProjectGeneration *m_generation = nullptr;
};
