#pragma once

class WebProject;

// The context of one generation run over a whole site.
//
// Only what the site-wide generated files read is here so far.
class GlobalHTMLGenerationContext
{
public:
    explicit GlobalHTMLGenerationContext(WebProject *project) : m_project(project) {}

    WebProject *project() const { return m_project; }

private:
    WebProject *m_project;
};
