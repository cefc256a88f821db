#pragma once

#include <QString>

class GlobalHTMLGenerationContext;
class ProjectGeneration;
class WebProject;

// The context of one page and one language being written.
//
// Only what the site's records read is here so far.
class HTMLGenerationContext
{
public:
    explicit HTMLGenerationContext(GlobalHTMLGenerationContext *global,
                                   const QString &pageName = QString(),
                                   const QString &language = QString(), bool preview = false);

    const QString &pageName() const { return m_pageName; }
    GlobalHTMLGenerationContext *globalContext() const { return m_global; }
    // The site and the generator of the run; null without a run.
    WebProject *project() const;
    ProjectGeneration *generation() const;
    bool isPreview() const { return m_preview; }

    // The content language (whose texts the components show; empty for a
    // page that is not multilingual) and the language of the file written.
    const QString &language() const { return m_language; }
    const QString &languageKey() const { return m_languageKey; }
    void setLanguage(const QString &language, const QString &languageKey);

    // The output switch; on for a new context. Off, the page is visited
    // without writing (its images are still registered with the run).
    bool isOutputEnabled() const { return m_outputEnabled; }
    void setOutputEnabled(bool enabled) { m_outputEnabled = enabled; }

private:
    GlobalHTMLGenerationContext *m_global = nullptr;
    QString m_pageName;
    QString m_language;
    QString m_languageKey;
    bool m_preview = false;
    bool m_outputEnabled = true;
};
