#pragma once

#include <QPoint>
#include <QString>

class HTMLGenerationContext;
class WebProject;

// The context handed to element templates: either the editor's, for
// rendering components on screen, or a copy of a page being generated.
//
// An editor context starts empty; its callers fill in the language, the page
// name and the project themselves.
class HTMLElementTemplateContext
{
public:
    // An editor context, of project or else of the current project.
    explicit HTMLElementTemplateContext(WebProject *project = nullptr);
    // A copy of the page being generated; pageContext is not owned.
    explicit HTMLElementTemplateContext(const HTMLGenerationContext *pageContext);
    // The same, for an element whose CSS rules go into that page's style
    // block as well.
    explicit HTMLElementTemplateContext(HTMLGenerationContext *pageContext);

    // The project it was made with, or the current project.
    WebProject *project() const;
    void setProject(WebProject *project) { m_project = project; }
    bool isEditorContext() const { return m_pageContext == nullptr; }
    const HTMLGenerationContext *pageContext() const { return m_pageContext; }

    // The language whose texts the components show; empty for a page that
    // is not multilingual.
    const QString &language() const { return m_language; }
    // The language of the file being written, also for a page that is not
    // multilingual.
    const QString &languageKey() const { return m_languageKey; }
    void setLanguage(const QString &language, const QString &languageKey);
    const QString &pageName() const { return m_pageName; }
    void setPageName(const QString &pageName) { m_pageName = pageName; }
    // Added to the component positions: the page context's offset when the
    // context was made from one, none in the editor.
    QPoint positionOffset() const { return m_positionOffset; }

    // A local preview rather than a publication.
    bool isPreview() const { return m_preview; }
    void setPreview(bool preview) { m_preview = preview; }

    // Replaces, case-sensitively and in this order, "$trelm.FTP_LOGIN" by the
    // FTP login (always empty: the placeholder goes away), then "$trelm.LANG"
    // and "$zu_var.LANG" by the language.
    void replacePlaceholders(QString &text) const;

    // The CSS rules the element added; each is also added to the element
    // CSS of the page context it was made from, when that one can take it.
    const QString &css() const { return m_css; }
    void appendCss(const QString &css);

private:
    WebProject *m_project = nullptr;
    const HTMLGenerationContext *m_pageContext = nullptr;
    HTMLGenerationContext *m_cssTarget = nullptr;
    QString m_css;
    QString m_language;
    QString m_languageKey;
    QString m_pageName;
    QString m_ftpLogin;
    QPoint m_positionOffset;
    bool m_preview = false;
};
