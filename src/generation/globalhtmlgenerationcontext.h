#pragma once

class ProjectGeneration;
class WebProject;

// The context of one whole generation run: the site being generated and the
// run itself.
//
// Only what the site's records read is here so far.
class GlobalHTMLGenerationContext
{
public:
    explicit GlobalHTMLGenerationContext(WebProject *project,
                                         ProjectGeneration *generation = nullptr);

    WebProject *project() const { return m_project; }
    ProjectGeneration *generation() const { return m_generation; }

private:
    WebProject *m_project = nullptr;
    ProjectGeneration *m_generation = nullptr;
};
