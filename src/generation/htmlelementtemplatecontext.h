#pragma once

class HTMLGenerationContext;
class WebProject;

// The context handed to element templates: either the editor's, for
// rendering components on screen, or one made from a page being generated.
class HTMLElementTemplateContext
{
public:
    // An editor context, of project or else of the current project.
    explicit HTMLElementTemplateContext(WebProject *project = nullptr);
    // The context of a page being generated; pageContext is not owned.
    explicit HTMLElementTemplateContext(const HTMLGenerationContext *pageContext);

    // The project it was made with, or the current project.
    WebProject *project() const;
    bool isEditorContext() const { return m_pageContext == nullptr; }
    const HTMLGenerationContext *pageContext() const { return m_pageContext; }

private:
    WebProject *m_project = nullptr;
    const HTMLGenerationContext *m_pageContext = nullptr;
};
