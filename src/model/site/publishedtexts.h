#pragma once

#include "model/site/trelmlanguagedatageneric.h"

#include <QString>
#include <QStringList>

#include <memory>

class HTMLElementTemplateContext;
class HTMLGenerationContext;
class WebProject;
class WysiwygDataGeneric;

// The texts a component publishes in one language: a copy of its record of
// that language in which every text left empty is taken from the site's
// first language, so that no menu entry, button, text or picture of a page
// in a second language is published blank. The texts kept without a language
// stand in only for a component that has no record in the site's languages.
// The stored records stay as they are. The editor's rendering of a page in a
// language shows the same: what the page will publish there.
class PublishedTexts
{
public:
    // For the language whose texts the context's components show, in the
    // editor's rendering as in a published page.
    PublishedTexts(WysiwygDataGeneric *component, const HTMLElementTemplateContext *context,
                   const QString &className);
    // For the language of the page being written.
    PublishedTexts(WysiwygDataGeneric *component, const HTMLGenerationContext *page,
                   const QString &className);
    PublishedTexts(WysiwygDataGeneric *component, const QString &language,
                   const WebProject *site, const QString &className, bool complete = true);
    ~PublishedTexts();

    // Null when neither the language, the first language nor the texts
    // without a language have a record of className.
    TrelmLanguageDataGeneric *record() const { return m_record.get(); }
    template <class Record>
    Record *as() const
    {
        return dynamic_cast<Record *>(m_record.get());
    }
    // Whether a text came from another language.
    bool borrowed() const { return m_borrowed; }

    // The languages among languages in which the component leaves empty a
    // text that another of its records (languages, or the texts without a
    // language) holds.
    static QStringList languagesMissingTexts(WysiwygDataGeneric *component,
                                             const QStringList &languages);

private:
    std::unique_ptr<TrelmLanguageDataGeneric> m_record;
    bool m_borrowed = false;
};
