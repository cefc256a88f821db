#pragma once

#include "core/multilanguagesupportsetting.h"
#include "model/pagereference.h"

#include <QString>

class ResourceReferenceOperation;
class WebProject;
class XmlMappingList;

// One page or template of the site.
//
// Only what the component clipboard needs is here so far.
class WebPageData
{
public:
    // A new, empty page or template of project; nothing is read yet.
    WebPageData(WebProject *project, const QString &fileName);
    virtual ~WebPageData();

    WebProject *project() const { return m_project; }
    // Without folder: ".wpml" for a page, ".wtml" for a template.
    QString fileName() const { return m_fileName; }
    bool isTemplate() const;
    // The page's own switch for the site's languages ("multilanguage").
    MultilanguageSupportSetting &multilanguageSupport() { return m_multilanguageSupport; }
    // Whether the site is multilingual and the page takes part in its languages.
    bool isMultilanguage() const;
    // The page's own publication mark ("synchro_dhtml_page").
    PageReference &publicationReference() { return m_publicationReference; }

    // Hands the operation to the page's references, once per operation.
    // The components and the page's language records join when the page
    // holds them.
    virtual void applyOperation(ResourceReferenceOperation *operation);

    // Brings component records of older generations in components up to the
    // current component data of page, in place. There are no older
    // generations to convert yet, so every record stays as it is.
    static void convertLegacyComponents(WebPageData *page, XmlMappingList &components);

private:
    WebProject *m_project;
    QString m_fileName;
    MultilanguageSupportSetting m_multilanguageSupport;
    PageReference m_publicationReference;
};
