#pragma once

#include "core/languagedependantdataholder.h"
#include "core/multilanguagesupportsetting.h"
#include "core/opaquexmlmapping.h"
#include "core/pageproperties.h"
#include "core/xmlmappinglist.h"
#include "model/pagereference.h"
#include "model/referenceoperationtarget.h"

#include <QDateTime>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QStringList>

class LanguageDependantData;
class ProjectContext;
class TrelmDataGeneric;
class WebProject;

// One page or template of the site, stored as one XML file in the site's
// pages folder: ".wpml" for a page, ".wtml" for a template. The file name
// without folder is the page's identity.
//
// The page owns its components. Items of a class this program does not know
// stay in the list as they were read and are written back unchanged.
class WebPageData : public LanguageDependantDataHolder, public ReferenceOperationTarget
{
public:
    // A page of project with the initial values; nothing is read.
    WebPageData(WebProject *project, const QString &fileName);
    ~WebPageData() override;

    QString elementName() const override;
    const char *languageDataClassName() const override;
    void xmlSerialize(XmlMappingContext *ctx) override;
    void applyOperation(ResourceReferenceOperation *operation) override;

    // The site's pages folder followed by the file name.
    QString filePath() const;
    // Reads the page file at path, or at filePath() when path is empty.
    // False with the reason in error (when given) for a file that is
    // missing, unreadable, not well-formed or not a page.
    bool load(const QString &path = QString(), QString *error = nullptr);
    // Writes the page file at filePath() so that a failure never leaves a
    // half-written file. False with the reason in error (when given).
    bool save(QString *error = nullptr);
    // Records that the page changed: a new modification id for its
    // publication mark (and the home page's, for the home page) and a new
    // modification time. Saving alone marks nothing.
    void markModified();

    QString fileName() const { return m_fileName; }
    bool isTemplate() const;
    WebProject *project() const;
    ProjectContext *projectContext() const;

    XmlMappingList &components() { return m_components; }
    const XmlMappingList &components() const { return m_components; }

    PageProperties *backgroundProperties() { return &bk_properties; }
    void setBackgroundProperties(const PageProperties &properties);
    // The page's own switch for the site's languages ("multilanguage").
    MultilanguageSupportSetting &multilanguageSupport() { return multilanguage; }
    void setMultilanguageSupport(const MultilanguageSupportSetting &setting);
    // The site is multilingual and the page takes part in its languages.
    bool isMultilanguage() const;

    // The page's own publication mark ("synchro_dhtml_page").
    PageReference &publicationReference() { return synchro_dhtml_page; }
    QString modificationId() const { return synchro_dhtml_page.modificationId(); }

    bool isProtectedPage() const { return protected_page; }
    void setProtectedPage(bool isProtected) { protected_page = isProtected; }
    // Protected, and the site has an access password.
    bool isPasswordProtected() const;
    bool isIgnoredBySitemap() const { return ignored_by_sitemap; }
    void setIgnoredBySitemap(bool ignored) { ignored_by_sitemap = ignored; }
    bool isUnderConstruction() const { return under_construction; }
    void setUnderConstruction(bool underConstruction) { under_construction = underConstruction; }
    double version() const { return m_version; }
    QDateTime timeModification() const { return time_modification; }
    QString virtualName() const { return virtual_name; }
    void setVirtualName(const QString &name) { virtual_name = name; }

    QString customPageName() const { return bk_properties.custom_page_name; }
    QString headCode() const { return bk_properties.head_code; }

    // Calls touchGenerationResources() on every component, in list order.
    void refreshComponents();
    // Gives every component a new identity, in list order.
    void renewComponentIdentities();
    // The first component whose unid is exactly unid, or null.
    TrelmDataGeneric *componentByUnid(const QString &unid) const;

    // Brings component records of older generations in components up to the
    // current component data of page, in place. There are no older
    // generations to convert yet, so every record stays as it is.
    static void convertLegacyComponents(WebPageData *page, XmlMappingList &components);

    static constexpr double CurrentVersion = 4.1;

private:
    // Tells every component the file name of the page that holds it.
    void adoptComponents();

    PageProperties bk_properties;
    QString virtual_name;
    XmlMappingList m_components;
    MultilanguageSupportSetting multilanguage;
    QString m_fileName;
    QPointer<WebProject> m_project;
    bool under_construction = false;
    bool ignored_by_sitemap = false;
    QStringList resourceFiles;
    bool protected_page = false;
    double m_version = CurrentVersion;
    PageReference synchro_dhtml_page;
    // Records of the editor, the fonts and the search that are kept as they
    // were read until they are built in.
    OpaqueXmlMapping fonts_glyphs;
    OpaqueXmlMapping search_index;
    QDateTime time_modification;
    OpaqueXmlMapping layer_container;
    OpaqueXmlMapping layout_rule_settings;
};

Q_DECLARE_METATYPE(WebPageData *)
