#pragma once

#include "model/site/resourcereferencehit.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class FontGlyphIndex;
class GlobalHTMLGenerationContext;
class HyperLink;
class ImagePublicationRecord;
class ImageResource;
class MarketItem;
class MarketProductTexts;
class MarketStockEntry;
class ModificationStamp;
class PageReference;
class ResourceReference;
class ResourceReferential;
class SearchIndexer;
class WebPageData;
class WebProject;
class WysiwygDataGeneric;

// One pass over the references held in a site's data: find the pages that
// reference something, rename or remove references, renew modification ids,
// collect names, feed the resource referential. Every record that holds a
// reference hands it to the matching visit function, which acts according
// to the operation's type. Belongs to the thread that creates it.
class ResourceReferenceOperation
{
public:
    enum OperationType {
        UNDEFINED = 0,
        RETRIEVE_ALL_IMAGE_REF = 1,
        REPLACE_NAMES_RESOURCE_IMAGES = 2,
        REFRESH_REF_IMAGE_IN_REFERENTIAL = 3,
        GENERATE_ID_IMAGE_IN_REFERENTIAL = 4,
        RETRIEVE_PAGES_REFERENCING_RESOURCE = 5,
        RESET_ALL_ID_MODIFICATION = 6,
        RESET_ALL_IMAGES_ID_MODIFICATION = 7,
        RETRIEVE_ID_ARTICLE_BLOG = 8,
        RETRIEVE_ALL_INTERNAL_PAGES = 9,
        RETRIEVE_INTERNAL_FILES = 10,
        REMOVE_ALL_INTERNAL_LINKS = 11,
        REMOVE_LINK_INTERNAL_PAGES = 12,
        REMOVE_REF_LINK_INTERNAL_FILES = 13,
        REPLACE_RESOURCE_REFERENCE = 14,
        REMOVE_RESOURCE_REFERENCE = 15,
        TYPE_OP_COPY_LANG_DATAS = 16,
        OP_INDEXATION_FONT_GLYPH = 17,
        OP_LISTING_MARKETITEM = 18,
        OP_INDEXATION_SEARCH_ENGINE = 19,
    };

    ResourceReferenceOperation();
    explicit ResourceReferenceOperation(int type);
    // Types 2 and 13: renameMap maps old to new image names; not owned.
    ResourceReferenceOperation(const QMap<QString, QString> *renameMap, int type);
    // Types 3 and 4; referential is not owned.
    ResourceReferenceOperation(ResourceReferential *referential, int type);
    ~ResourceReferenceOperation();

    ResourceReferenceOperation(const ResourceReferenceOperation &) = delete;
    ResourceReferenceOperation &operator=(const ResourceReferenceOperation &) = delete;

    // Sets the type and clears the inputs and collectors; the results and
    // the matched flag stay.
    void reset(int type);

    void initRetrieveAllInternalPages();
    void initRemoveLinksToPage(const QString &pageName);
    void initReplaceReference(ResourceReference *target, ResourceReference *replacement);
    void initRemoveReference(ResourceReference *target);
    void initCopyLanguageData(const QString &from, const QString &to);
    void initFontGlyphIndexing();
    void initMarketItemListing(const QString &language);
    void initSearchIndexing();

    int type() const { return m_type; }
    WebProject *project() const { return m_project; }
    void setProject(WebProject *project) { m_project = project; }
    // The generation run the operation serves, if any (not owned): texts it
    // reads are then read once for the run's pages too.
    GlobalHTMLGenerationContext *generationContext() const { return m_generationContext; }
    void setGenerationContext(GlobalHTMLGenerationContext *context) { m_generationContext = context; }
    void setTarget(ResourceReference *target) { m_target = target; }
    void setReplacement(ResourceReference *replacement) { m_replacement = replacement; }
    // Type 5: the link searched; not owned.
    void setSearchedResource(HyperLink *link) { m_searchedLink = link; }
    void setCurrentElement(WysiwygDataGeneric *element) { currentElement = element; }
    const QString &ownerName() const { return m_ownerName; }
    void setOwnerName(const QString &name) { m_ownerName = name; }
    bool hasMatched() const { return m_matched; }
    void setMatched(bool matched) { m_matched = matched; }
    bool isStopRequested() const { return m_stopRequested; }
    void requestStop() { m_stopRequested = true; }
    int flags() const { return m_flags; }
    void setFlags(int flags) { m_flags = flags; }
    bool firstFlag() const { return m_flags & 1; }
    // Type 1: the image names found, in order of discovery, each once.
    QStringList &extraResults() { return m_imageNames; }
    // The names found, sorted, each once.
    QStringList results() const { return foundNames.keys(); }

    // Whether components on hidden layers are passed over: only the
    // generation collectors skip them; every kind that finds, renames,
    // removes or renews references must see them too.
    bool skipsHiddenComponents() const;
    // Whether the kind changes the references it matches (renames or
    // removes them): a page it matched publishes otherwise than before.
    bool rewritesReferences() const;

    // Called by a page as it is entered.
    void setCurrentPage(const WebPageData *page);
    // False when nothing is recorded for the page; else true, with the
    // recorded flag written through matched.
    bool pageResult(const QString &pageName, bool *matched = nullptr) const;
    // Records the page's flag; a recorded true is never turned back to
    // false. True when the page had no entry yet.
    bool recordPageResult(const QString &pageName, bool matched);

    void addResult(const QString &name);
    void addBlogArticleId(const QString &id);
    static void appendUnique(QStringList &list, const QString &text);
    static void appendNames(QStringList &list, const QStringList &other);
    bool targetNameEquals(const ImageResource &image) const;
    static QString describe(int type);

    void visitStamp(ModificationStamp &stamp);
    void visitReference(ResourceReference &reference, const QString &owner);
    void visitPageReference(PageReference &reference, const QString &owner);
    // Page and file links only; true when the link was changed in a way
    // its holder must mark.
    bool visitHyperLink(HyperLink &link, const QString &owner);
    // Holds a page file name that a record keeps as plain text.
    void visitPageName(QString &pageName, const QString &owner);
    void visitImage(ImageResource &image, const QString &owner);
    void visitImagePublication(ImagePublicationRecord &record, const QString &owner);
    // Type 18: appends the stock row of item, the product at index of the
    // component componentId, held by the page being visited, with a copy
    // of texts. The row keeps a pointer to item.
    void addMarketItem(MarketItem *item, const QString &componentId, int index,
                       const MarketProductTexts &texts);

    // Page file names already entered by this run.
    QHash<QString, bool> visitedPages;
    // Templates already entered through template frames by this run.
    QHash<QString, bool> visitedTemplates;
    // Type 18: the market entries collected; they belong to the operation.
    std::unique_ptr<std::vector<std::unique_ptr<MarketStockEntry>>> marketEntries;
    QString currentPageName;
    // Every found name also adds a hit.
    bool collectHits = false;
    QList<ResourceReferenceHit> hits;
    QHash<QString, bool> pageResults;
    // The page name (12), the source language (16), the language (18, 19).
    QString language;
    // Type 16: the language that receives the copy.
    QString targetLanguage;
    QMap<QString, bool> foundNames;
    std::unique_ptr<FontGlyphIndex> fontGlyphIndex;
    std::unique_ptr<SearchIndexer> searchIndex;
    // The component being visited; not owned.
    WysiwygDataGeneric *currentElement = nullptr;
    // Type 18: the language of the page being visited.
    QString pageLanguage;

private:
    bool namesMatchTarget(const ResourceReference &reference) const;

    int m_type = UNDEFINED;
    ResourceReference *m_target = nullptr;
    ResourceReference *m_replacement = nullptr;
    HyperLink *m_searchedLink = nullptr;
    QStringList m_imageNames;
    ResourceReferential *m_referential = nullptr;
    const QMap<QString, QString> *m_renameMap = nullptr;
    QString m_ownerName;
    bool m_matched = false;
    bool m_stopRequested = false;
    int m_flags = 0;
    WebProject *m_project = nullptr;
    GlobalHTMLGenerationContext *m_generationContext = nullptr;
};
