#pragma once

#include "core/foundation/containedfile.h"

#include "model/values/languagedependantdataholder.h"
#include "core/values/multilanguagesupportsetting.h"
#include "core/serialization/opaquexmlmapping.h"
#include "model/values/pageproperties.h"
#include "core/serialization/xmlmappinglist.h"
#include "model/search/pagesearchindex.h"
#include "model/resources/pagereference.h"
#include "core/values/resourcereferencetarget.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class HTMLGenerationContext;
class LanguageDependantData;
class LayerListData;
class StoredFileBatch;
class LayoutRuleSettings;
class ProjectContext;
class TrelmDataGeneric;
class VirtualFileEntry;
class WebFontCatalogue;
class WebProject;

// One page or template of the site, stored as one XML file in the site's
// pages folder: ".wpml" for a page, ".wtml" for a template. The file name
// without folder is the page's identity.
//
// The page owns its components. Items of a class this program does not know
// stay in the list as they were read and are written back unchanged.
class WebPageData : public LanguageDependantDataHolder, public ResourceReferenceTarget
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
    // Reads the page file at path, or at filePath() when path is empty: in
    // a site, only where it lies inside the site's folder (see
    // ContainedFile). False with the reason in error (when given) for a
    // file that is missing, outside, unreadable, not well-formed or not a
    // page; refusal, when given, tells what kept its bytes from being read
    // (None: they were read).
    bool load(const QString &path = QString(), QString *error = nullptr,
              ContainedFile::Refusal *refusal = nullptr);
    // The most a page file may weigh.
    static constexpr qint64 MaxFileSize = 256 * 1024 * 1024;
    // Writes the page file at filePath() so that a failure never leaves a
    // half-written file. False with the reason in error (when given).
    bool save(QString *error = nullptr);
    // Writes the page as save() does, into batch: its file changes when the
    // batch is committed.
    bool saveInto(StoredFileBatch &batch, QString *error = nullptr);
    // Records that the page changed: a new modification id for its
    // publication mark (and the home page's, for the home page) and a new
    // modification time. Saving alone marks nothing.
    void markModified();
    // Whether reading the page replaced a stored name that would have led
    // out of its folder by a sound one (its file should be saved again);
    // asking forgets it.
    bool takeReplacedStoredNames();
    void replacedStoredNames() override;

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
    const MultilanguageSupportSetting &multilanguageSupport() const { return multilanguage; }
    void setMultilanguageSupport(const MultilanguageSupportSetting &setting);
    // The site is multilingual and the page takes part in its languages.
    bool isMultilanguage() const;
    // Gives the texts the page and its components keep under no language (as
    // a page outside the site's languages keeps them) to language, wherever
    // it has none of its own yet; true when anything was given. The page is
    // neither marked nor saved.
    bool giveUnlocalizedTextsTo(const QString &language);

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

    // Replaces, in place, every component record of an older generation in
    // components (a page's list, or components pasted from the clipboard)
    // by the current component data it converts into on page; a record
    // that converts into nothing is removed. Then every older text
    // component is replaced the same way by a current one, and a button
    // for its blog link, when it had one on, goes to the end of the list.
    // Other components stay.
    static void convertLegacyComponents(WebPageData *page, XmlMappingList &components);

    static constexpr double CurrentVersion = 4.1;

    // Templates, footers and snapshots.
    //
    // A template is a page whose file name ends with ".wtml" (letter case
    // counting).
    static bool isTemplateFileName(const QString &fileName);
    // The page names a template of its own.
    bool usesTemplate() const;
    // The page named as template or footer, from the site's page cache; null
    // when none is named, when the page names itself or when it cannot be
    // loaded. The cache keeps the page: callers never delete it.
    WebPageData *templatePage() const;
    WebPageData *footerPage() const;
    // The same, also null when the page found is in visited, which receives
    // it otherwise. Walks from page to template or footer and on from there
    // pass one set, started with the first page's file name, through the
    // whole walk: a page that names itself, or a chain of templates and
    // footers that leads back to a page already seen, then ends instead of
    // going round for ever.
    WebPageData *templatePage(QSet<QString> &visited) const;
    WebPageData *footerPage(QSet<QString> &visited) const;
    // Every page this page's content is joined with: its template, then
    // that page's own linked pages, then the footer and its linked pages;
    // each page once and never this page itself.
    QList<WebPageData *> linkedPages() const;

    // The file name of a page's own snapshot: every "." of the page's file
    // name replaced by "_", then "_snap.png".
    static QString snapshotFileName(const QString &fileName);
    // The picture that shows the page: its own snapshot, or for a page on a
    // template the composed snapshot (made when missing), whose name changes
    // with the modification ids of both pages. Empty for a page whose
    // template cannot be found. The file need not exist.
    QString snapshotPath();
    // Draws the page's own snapshot over its template's and saves the
    // result under the composed name, removing the page's older composed
    // snapshots first. Without force nothing is done when the composed file
    // exists already.
    void updateTemplateSnapshot(bool force);
    // Removes the page's own snapshot and every composed one.
    void removeSnapshots();
    // Removes the snapshots, then the page file.
    void deleteFiles();
    // The page's entry in the site's virtual folder of pages, or of
    // templates for a template; an empty entry when there is none.
    VirtualFileEntry virtualFileEntry() const;

    // Puts newComponent where oldComponent is in components, or only removes
    // oldComponent when there is no new one, and deletes oldComponent.
    // Nothing happens when the list does not hold oldComponent.
    static void replaceComponent(XmlMappingList &components, XmlMapping *oldComponent,
                                 std::unique_ptr<XmlMapping> newComponent);
    // The same on the page's own components.
    void replaceComponent(XmlMapping *oldComponent, std::unique_ptr<XmlMapping> newComponent);
    // Removes and deletes every component of the registered class className.
    void removeComponentsOfClass(const QString &className);

    // Reference operations and the page's indexes.
    //
    // Whether the page, its template or its footer refers to name: kind 1
    // or 4 an image, kind 2 a page; false for any other kind.
    bool references(int kind, const QString &name);
    // Rebuilds the fonts and characters the page's texts use.
    void collectFontGlyphs();
    // The fonts and characters found at the last save ("fonts_glyphs").
    const WebFontCatalogue &fontGlyphs() const { return *fonts_glyphs; }
    // Rebuilds the page's words for the site search.
    void buildSearchIndex();
    const PageSearchIndex &searchIndex() const { return search_index; }
    // Appends to names the shared files the page needs (its footer's and
    // template's first), or, for null, recomputes resourceFiles(). Either
    // way every component learns the page's file name.
    void pageResources(QStringList *names);
    const QStringList &resourceFiles() const { return m_resourceFiles; }
    // resourceFiles() holds name (letter case counting).
    bool usesResourceFile(const QString &name) const;

private:
    // Visits page (the template or footer) with operation; result becomes
    // true when the linked page matched. False when the visit stopped the
    // operation.
    static bool visitLinkedPage(ResourceReferenceOperation *operation, WebPageData *page,
                                bool &result);
    // Appends the page's shared files to names and tells every component
    // its page; with visited, the footer's and template's first, each page
    // once.
    void collectPageResources(QStringList &names, QSet<QString> *visited);
    // The same, once per walk: null when visited already holds the name.
    WebPageData *linkedPage(const QString &name, QSet<QString> &visited) const;
    void collectLinkedPages(QList<WebPageData *> &pages, QSet<QString> &visited) const;

    // Set while save() runs.
    bool m_saving = false;
    // Set when reading the page replaced a stored name by a sound one.
    bool m_replacedStoredNames = false;

    PageProperties bk_properties;
    QString virtual_name;
    XmlMappingList m_components;
    MultilanguageSupportSetting multilanguage;
    QString m_fileName;
    QPointer<WebProject> m_project;
    bool under_construction = false;
    bool ignored_by_sitemap = false;
    QStringList m_resourceFiles;
    bool protected_page = false;
    double m_version = CurrentVersion;
    PageReference synchro_dhtml_page;
    std::unique_ptr<WebFontCatalogue> fonts_glyphs;
    PageSearchIndex search_index;
    QDateTime time_modification;
    // Records of the editor that are kept as they were read until they are
    // built in.
    OpaqueXmlMapping layer_container;
    // The guides of the page's rulers.
    std::unique_ptr<LayoutRuleSettings> layout_rule_settings;

    // Generation of the page's HTML document.
public:
    // Writes the page's file for the context's page language, or, when the
    // file is up to date since the last publication, visits the page
    // without output. Stores into unchanged (when given) whether the file
    // was up to date. False when the file could not be written.
    virtual bool generate(HTMLGenerationContext *context, bool *unchanged = nullptr);
    // Writes the whole document into the context and flushes it to the
    // context's file (output on), or only registers with the run what the
    // page needs (output off). False when the file could not be written.
    bool writeHtml(HTMLGenerationContext *context);
    // Appends the title, keywords and description lines of the head.
    void writeHead(HTMLGenerationContext *context) const;
    // Published as under construction: the flag is set and the context's
    // run is no preview. Without a context, the flag alone.
    bool isUnderConstruction(const HTMLGenerationContext *context) const;
    // Appends text and a line feed to the context's output.
    static void appendLine(HTMLGenerationContext *context, const QString &text);
    // The language whose contents the page shows for code.
    QString alternativeLanguage(const QString &code) const;
    // The component's layer is hidden in page's layers.
    static bool isHiddenByLayer(const TrelmDataGeneric *component, const WebPageData *page);
    // Whether the component of page is written for language.
    static bool isComponentVisible(const TrelmDataGeneric *component, const WebPageData *page,
                                   const HTMLGenerationContext *context, const QString &language);
    // Appends the components to write: the page's own, then its
    // template's; fromTemplate (when given) gets for each whether it is the
    // template's.
    void visibleComponents(const HTMLGenerationContext *context, QList<TrelmDataGeneric *> &list,
                           QVector<bool> *fromTemplate = nullptr) const;
    // The page settings the document uses: the template's when the page has
    // one that loads, else the page's own.
    PageProperties *effectivePageProperties(const HTMLGenerationContext *context);
    const PageProperties *effectivePageProperties(const HTMLGenerationContext *context) const;
    // The site's page of that file name (a template or a footer), loaded
    // when it is not yet; null for no name, the page's own, or a page of
    // no site. The writer follows the footer its effective settings name.
    WebPageData *linkedPage(const QString &name) const;
    // Hands the page's components to the generation with z-orders from
    // zBase, and widens bounds (when given) by the rectangles they cover.
    void writeComponents(HTMLGenerationContext *context, int zBase, QRect *bounds) const;
    // The rectangle the page's components cover, grown by its footer page.
    QRect pageBounds(const HTMLGenerationContext *context) const;
    // The name the page is published under in the context's page language.
    QString publishedFileName(const HTMLGenerationContext *context) const;
    // A protected page of a published run: its document goes behind the
    // site's password gate, its own file only asks for the password.
    bool isGated(const HTMLGenerationContext *context) const;
    // The marker comment every generated document carries after "<head>".
    static const QString &generatedMarker();

    // The page's layer tree, read from its stored record.
    LayerListData layers() const;
    // The guides of the page's rulers; the page owns them.
    LayoutRuleSettings *layoutRuleSettings() const { return layout_rule_settings.get(); }
    void setLayers(const LayerListData &layers);

private:
    // Where save() writes the page; empty (with the reason in error) when
    // it must not be written.
    QString savePath(QString *error) const;
    // What saving refreshes before the page is written.
    void prepareSave();
    // The components of the page visible in language, appended to list;
    // fromTemplateFlags (when given) gets fromTemplate for each.
    void appendVisibleComponents(const QString &language, bool fromTemplate,
                                 QList<TrelmDataGeneric *> &list,
                                 QVector<bool> *fromTemplateFlags) const;
    // Pages already on the footer chain are not followed again.
    QRect pageBounds(const HTMLGenerationContext *context, QStringList &visited) const;
};

Q_DECLARE_METATYPE(WebPageData *)
