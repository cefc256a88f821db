#pragma once

#include <QString>

class GlobalHTMLGenerationContext;
class WebProject;

// The context of one page and one language being written.
//
// So far it carries only the page name and the run it belongs to.
class HTMLGenerationContext
{
public:
    HTMLGenerationContext(GlobalHTMLGenerationContext *global, const QString &pageName);

    const QString &pageName() const { return m_pageName; }
    GlobalHTMLGenerationContext *globalContext() const { return m_global; }
    // The site of the run; null without a run.
    WebProject *project() const;

private:
    GlobalHTMLGenerationContext *m_global = nullptr;
    QString m_pageName;
};
