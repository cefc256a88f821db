#pragma once

#include <QString>

class GlobalHTMLGenerationContext;
class ProjectGeneration;
class WebProject;

// The context of one page and one language being written.
//
// So far it carries only the page name, its language and the run it
// belongs to.
class HTMLGenerationContext
{
public:
    HTMLGenerationContext(GlobalHTMLGenerationContext *global, const QString &pageName,
                          const QString &language = QString(), bool preview = false);

    const QString &pageName() const { return m_pageName; }
    GlobalHTMLGenerationContext *globalContext() const { return m_global; }
    // The site of the run; null without a run.
    WebProject *project() const;
    // The generator of the run; null without a run.
    ProjectGeneration *generation() const;
    const QString &language() const { return m_language; }
    bool isPreview() const { return m_preview; }

private:
    GlobalHTMLGenerationContext *m_global = nullptr;
    QString m_pageName;
    QString m_language;
    bool m_preview = false;
};
