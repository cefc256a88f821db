/*
 * Applies one operation to the references it is shown. The type, set by a constructor or an init
 * method, decides what the visit methods do with stamps, references, links, page names and images.
 * Searches gather names in foundNames or m_imageNames, and in hits when asked; rewriting types
 * change the visited object in place. setCurrentPage() has to come before the records of a page,
 * because later visits take the page name and the current component from it or from what is set
 * after it.
 */
#include "model/site/resourcereferenceoperation.h"

#include "core/foundation/containedpath.h"
#include "model/fonts/fontglyphindex.h"
#include "model/values/hyperlink.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "model/search/searchindexer.h"
#include "model/market/marketstockentry.h"
#include "model/resources/imageresource.h"
#include "model/resources/modificationstamp.h"
#include "model/resources/pagereference.h"
#include "model/resources/resourcereference.h"
#include "model/resources/resourcereferential.h"
#include "model/site/webpagedata.h"
#include "model/resources/imagepublicationrecord.h"

#include <QtDebug>

ResourceReferenceOperation::ResourceReferenceOperation()
{
    reset(UNDEFINED);
}

ResourceReferenceOperation::ResourceReferenceOperation(int type)
{
    reset(type);
}

ResourceReferenceOperation::ResourceReferenceOperation(const QMap<QString, QString> *renameMap,
                                                       int type)
{
    // reset() nulls the map pointer, so it has to run before the assignment. The map is not copied
    // and must outlive its use here.
    reset(type);
    m_renameMap = renameMap;
}

ResourceReferenceOperation::ResourceReferenceOperation(ResourceReferential *referential, int type)
{
    reset(type);
    m_referential = referential;
}

ResourceReferenceOperation::~ResourceReferenceOperation() = default;

// Returns the inputs and helper objects to their empty state. The names, hits and page results
// gathered so far are not touched.
void ResourceReferenceOperation::reset(int type)
{
    m_type = type;
    m_project = nullptr;
    m_target = nullptr;
    m_replacement = nullptr;
    m_searchedLink = nullptr;
    m_referential = nullptr;
    m_renameMap = nullptr;
    currentElement = nullptr;
    marketEntries.reset();
    fontGlyphIndex.reset();
    searchIndex.reset();
    collectHits = false;
    m_stopRequested = false;
    m_flags = 0;
    m_ownerName.clear();
}

// Like the other init methods, sets the type and its own inputs without calling reset(): whatever
// was set before, such as a target, stays in place.
void ResourceReferenceOperation::initRetrieveAllInternalPages()
{
    m_type = RETRIEVE_ALL_INTERNAL_PAGES;
}

void ResourceReferenceOperation::initRemoveLinksToPage(const QString &pageName)
{
    m_type = REMOVE_LINK_INTERNAL_PAGES;
    // For this type language holds the name of a page, not a language; visitHyperLink() and
    // visitPageName() compare against it.
    language = pageName;
}

void ResourceReferenceOperation::initReplaceReference(ResourceReference *target,
                                                      ResourceReference *replacement)
{
    m_type = REPLACE_RESOURCE_REFERENCE;
    m_target = target;
    m_replacement = replacement;
}

void ResourceReferenceOperation::initRemoveReference(ResourceReference *target)
{
    m_type = REMOVE_RESOURCE_REFERENCE;
    m_target = target;
}

void ResourceReferenceOperation::initCopyLanguageData(const QString &from, const QString &to)
{
    m_type = TYPE_OP_COPY_LANG_DATAS;
    // Here language is the language copied from.
    language = from;
    targetLanguage = to;
}

void ResourceReferenceOperation::initFontGlyphIndexing()
{
    m_type = OP_INDEXATION_FONT_GLYPH;
    fontGlyphIndex = std::make_unique<FontGlyphIndex>();
}

void ResourceReferenceOperation::initMarketItemListing(const QString &language)
{
    m_type = OP_LISTING_MARKETITEM;
    this->language = language;
    // The list has to exist before pages are visited: addMarketItem() drops its items while it is
    // null.
    marketEntries = std::make_unique<std::vector<std::unique_ptr<MarketStockEntry>>>();
}

void ResourceReferenceOperation::initSearchIndexing()
{
    m_type = OP_INDEXATION_SEARCH_ENGINE;
    searchIndex = std::make_unique<SearchIndexer>();
}

bool ResourceReferenceOperation::skipsHiddenComponents() const
{
    return m_type == OP_INDEXATION_FONT_GLYPH || m_type == OP_INDEXATION_SEARCH_ENGINE;
}

// Tells the types that change or remove names. Types that merely renew modification ids fall under
// the default, although they write to the visited objects too. A new type that rewrites names
// belongs in this list.
bool ResourceReferenceOperation::rewritesReferences() const
{
    switch (m_type) {
    case REPLACE_NAMES_RESOURCE_IMAGES:
    case REMOVE_ALL_INTERNAL_LINKS:
    case REMOVE_LINK_INTERNAL_PAGES:
    case REMOVE_REF_LINK_INTERNAL_FILES:
    case REPLACE_RESOURCE_REFERENCE:
    case REMOVE_RESOURCE_REFERENCE:
        return true;
    default:
        return false;
    }
}

void ResourceReferenceOperation::setCurrentPage(const WebPageData *page)
{
    m_ownerName = page->fileName();
    // The page's own records come first: a component of a page visited
    // before must not be taken for their holder.
    currentElement = nullptr;
    // Items of a page outside the site's languages are listed with an empty language. When listing
    // "fr", a multilingual page gets "fr" and another page gets "".
    if (m_type == OP_LISTING_MARKETITEM)
        pageLanguage = page->isMultilanguage() ? language : QString();
}

void ResourceReferenceOperation::addMarketItem(MarketItem *item, const QString &componentId,
                                               int index, const MarketProductTexts &texts)
{
    if (!marketEntries)
        return;
    auto entry = std::make_unique<MarketStockEntry>();
    entry->mIdentity.id_comp = componentId;
    entry->mIdentity.index_item = index;
    entry->mItem = item;
    // The page is the one last given to setCurrentPage(), not an argument of this call.
    entry->mPageName = m_ownerName;
    entry->mTexts = texts;
    marketEntries->push_back(std::move(entry));
}

// The return value tells whether the page has a result, and *matched what it is. For an unknown
// page *matched is left as it was, so it must not be read then. matched may be null.
bool ResourceReferenceOperation::pageResult(const QString &pageName, bool *matched) const
{
    const auto it = pageResults.constFind(pageName);
    if (it == pageResults.constEnd())
        return false;
    if (matched)
        *matched = it.value();
    return true;
}

// Returns true the first time a page is recorded. A later match turns false into true, but true
// does not go back: recording false, true, false for one page returns true, false, false and
// leaves true stored.
bool ResourceReferenceOperation::recordPageResult(const QString &pageName, bool matched)
{
    const auto it = pageResults.find(pageName);
    if (it == pageResults.end()) {
        pageResults.insert(pageName, matched);
        return true;
    }
    if (matched)
        it.value() = true;
    return false;
}

void ResourceReferenceOperation::addResult(const QString &name)
{
    // Names are map keys, so a page that uses the resource three times appears once here, yet adds
    // three hits below.
    foundNames.insert(name, true);
    if (!collectHits)
        return;
    ResourceReferenceHit hit;
    hit.ownerName = name;
    // Without a current component the hit keeps its default kind, the page's own settings. A
    // component left over from an earlier page would be reported wrongly, which is why
    // setCurrentPage() clears it.
    if (currentElement) {
        hit.kind = ResourceReferenceHit::HIT_COMPONENT;
        hit.elementClassName = currentElement->className();
        const QSize size = currentElement->geometry.size;
        hit.elementWidth = size.width();
        hit.elementHeight = size.height();
    }
    hits.append(hit);
}

void ResourceReferenceOperation::addBlogArticleId(const QString &id)
{
    if (!m_stopRequested && m_type == RETRIEVE_ID_ARTICLE_BLOG)
        foundNames.insert(id, true);
}

// Keeps the order of first appearance. The search is linear, so the cost grows with the list.
void ResourceReferenceOperation::appendUnique(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list.append(text);
}

void ResourceReferenceOperation::appendNames(QStringList &list, const QStringList &other)
{
    // Unlike appendUnique(), keeps duplicates.
    list.append(other);
}

bool ResourceReferenceOperation::targetNameEquals(const ImageResource &image) const
{
    // Compares names alone, not kinds; false when there is no target.
    return m_target && m_target->name() == image.imageName();
}

QString ResourceReferenceOperation::describe(int type)
{
    // Indexed by the type's number, so the order must follow the values of the types, and a new
    // type needs its name at its own place. Type 1 gives "1:
    // ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF"; -1 and 20 give "Unknown".
    static const char *const names[] = {
        "UNDEFINED",
        "RETRIEVE_ALL_IMAGE_REF",
        "REPLACE_NAMES_RESOURCE_IMAGES",
        "REFRESH_REF_IMAGE_IN_REFERENTIAL",
        "GENERATE_ID_IMAGE_IN_REFERENTIAL",
        "RETRIEVE_PAGES_REFERENCING_RESOURCE",
        "RESET_ALL_ID_MODIFICATION",
        "RESET_ALL_IMAGES_ID_MODIFICATION",
        "RETRIEVE_ID_ARTICLE_BLOG",
        "RETRIEVE_ALL_INTERNAL_PAGES",
        "RETRIEVE_INTERNAL_FILES",
        "REMOVE_ALL_INTERNAL_LINKS",
        "REMOVE_LINK_INTERNAL_PAGES",
        "REMOVE_REF_LINK_INTERNAL_FILES",
        "REPLACE_RESOURCE_REFERENCE",
        "REMOVE_RESOURCE_REFERENCE",
        "TYPE_OP_COPY_LANG_DATAS",
        "OP_INDEXATION_FONT_GLYPH",
        "OP_LISTING_MARKETITEM",
        "OP_INDEXATION_SEARCH_ENGINE",
    };
    if (type < 0 || type >= int(sizeof(names) / sizeof(names[0])))
        return QStringLiteral("Unknown");
    return QStringLiteral("%1: ResourceReferenceOperation::%2")
        .arg(type)
        .arg(QLatin1String(names[type]));
}

void ResourceReferenceOperation::visitStamp(ModificationStamp &stamp)
{
    if (m_type == RESET_ALL_ID_MODIFICATION)
        stamp.touch();
}

bool ResourceReferenceOperation::namesMatchTarget(const ResourceReference &reference) const
{
    // Reads m_target unchecked; visitReference() has ruled out null before it calls this.
    return m_target->name() == reference.name();
}

void ResourceReferenceOperation::visitReference(ResourceReference &reference, const QString &owner)
{
    // Stands before the target check because this operation needs no target and applies to
    // references of whatever kind.
    if (m_type == RESET_ALL_ID_MODIFICATION) {
        // A new modification id, but the published file stays known.
        const QString published = reference.publishedId();
        m_matched = true;
        reference.setModificationId(QString());
        reference.setModified(true);
        reference.commitModification();
        // Put back last: committing a modification marks the reference as not published.
        reference.setPublishedId(published);
        return;
    }
    // Resources of different kinds may share a name, so a page "logo" must not match an image
    // "logo".
    if (!m_target || m_target->kind() != reference.kind())
        return;
    switch (m_type) {
    case REMOVE_RESOURCE_REFERENCE:
        if (namesMatchTarget(reference)) {
            m_matched = true;
            reference.clear();
        }
        break;
    case REPLACE_RESOURCE_REFERENCE:
        if (m_replacement && namesMatchTarget(reference)) {
            m_matched = true;
            // Takes over the name alone. Without a replacement the reference stays as it is and no
            // match is noted.
            reference.setName(m_replacement->name());
        }
        break;
    case RETRIEVE_PAGES_REFERENCING_RESOURCE:
        if (namesMatchTarget(reference))
            addResult(owner);
        break;
    default:
        break;
    }
}

void ResourceReferenceOperation::visitPageReference(PageReference &reference, const QString &owner)
{
    if (m_stopRequested)
        return;
    if (m_type == RETRIEVE_ALL_INTERNAL_PAGES)
        foundNames.insert(reference.name().isEmpty() ? owner : reference.name(), true);
    else
        visitReference(reference, owner);
}

// Returns true when a link to a page was cleared by either page link removal, or a link to a file
// by REMOVE_REF_LINK_INTERNAL_FILES. A file link cleared by one of the other types returns false
// and shows through m_matched instead.
bool ResourceReferenceOperation::visitHyperLink(HyperLink &link, const QString &owner)
{
    const bool pageLink = link.isPageLink();
    const bool fileLink = link.isFileLink();
    if (!pageLink && !fileLink)
        return false;
    const QString url = link.trimmedUrl();
    switch (m_type) {
    case RETRIEVE_PAGES_REFERENCING_RESOURCE:
        // A searched link takes precedence over the target and is compared by address alone, for
        // page and file links alike. The target is compared only when there is no searched link,
        // and then only with page links.
        if (m_searchedLink) {
            if (m_searchedLink->trimmedUrl() == url)
                addResult(owner);
        } else if (pageLink && m_target && m_target->isPageKind() && m_target->name() == url) {
            addResult(owner);
        }
        return false;
    case RETRIEVE_ALL_INTERNAL_PAGES:
        if (pageLink && !url.isEmpty())
            foundNames.insert(url, true);
        return false;
    case RETRIEVE_INTERNAL_FILES:
        // A name that would lead out of the site's files folder is no file
        // of the site, and is not published.
        if (fileLink && !url.isEmpty() && !ContainedPath::isPlainStoredName(url))
            qWarning().noquote()
                << QStringLiteral("link to a file refused, not a file of the site: \"%1\"").arg(url);
        else if (fileLink)
            foundNames.insert(url, true);
        return false;
    case REMOVE_ALL_INTERNAL_LINKS:
        if (pageLink) {
            if (url.isEmpty())
                return false;
            m_matched = true;
            link.clear();
            return true;
        }
        if (!url.isEmpty())
            link.clear();
        m_matched = true;
        return false;
    case REMOVE_LINK_INTERNAL_PAGES:
        if (pageLink && !url.isEmpty() && url == language) {
            m_matched = true;
            link.clear();
            return true;
        }
        return false;
    case REMOVE_REF_LINK_INTERNAL_FILES:
        if (!fileLink)
            return false;
        link = HyperLink();
        m_matched = true;
        return true;
    case REMOVE_RESOURCE_REFERENCE:
        // The kind of the target is not compared here, just its name with the link's address.
        if (fileLink && m_target && m_target->name() == url) {
            m_matched = true;
            if (!url.isEmpty())
                link.clear();
        }
        return false;
    default:
        return false;
    }
}

// Handles page names kept as plain text, outside a link or reference, under the same types as
// links to pages. With "shop" being removed, "shop" becomes empty and "shop2" stays.
void ResourceReferenceOperation::visitPageName(QString &pageName, const QString &owner)
{
    switch (m_type) {
    case REMOVE_ALL_INTERNAL_LINKS:
        pageName.clear();
        break;
    case REMOVE_LINK_INTERNAL_PAGES:
        if (!pageName.isEmpty() && pageName == language)
            pageName.clear();
        break;
    case RETRIEVE_ALL_INTERNAL_PAGES:
        if (!pageName.isEmpty())
            foundNames.insert(pageName, true);
        break;
    case RETRIEVE_PAGES_REFERENCING_RESOURCE:
        // Same precedence as in visitHyperLink(): the searched link first, the target only without
        // one.
        if (m_searchedLink) {
            if (m_searchedLink->trimmedUrl() == pageName)
                addResult(owner);
        } else if (m_target && m_target->isPageKind() && m_target->name() == pageName) {
            addResult(owner);
        }
        break;
    default:
        break;
    }
}

void ResourceReferenceOperation::visitImage(ImageResource &image, const QString &owner)
{
    if (m_stopRequested)
        return;
    switch (m_type) {
    case RETRIEVE_ALL_IMAGE_REF:
        if (image.hasImage())
            appendUnique(m_imageNames, image.imageName());
        break;
    case REPLACE_NAMES_RESOURCE_IMAGES:
        // One lookup per visit, so renames do not chain: with "a" to "b" and "b" to "c" in the
        // map, an image "a" becomes "b". Names the map lacks stay.
        if (m_renameMap && m_renameMap->contains(image.imageName()))
            image.setImageName(m_renameMap->value(image.imageName()));
        break;
    case REFRESH_REF_IMAGE_IN_REFERENTIAL:
        if (m_referential)
            m_referential->refreshImageRef(m_ownerName, &image);
        break;
    case GENERATE_ID_IMAGE_IN_REFERENTIAL:
        if (m_referential)
            m_referential->generateImageId(m_ownerName, &image);
        break;
    case RESET_ALL_IMAGES_ID_MODIFICATION: {
        // Read before the commit, which drops it, and restored after, so the image gets a new
        // modification but its published file stays known.
        const QString published = image.publishedId();
        image.setModified(true);
        image.commitModification();
        image.setPublishedId(published);
        m_matched = true;
        break;
    }
    default:
        // Replacing, removing and searching treat an image as a plain reference, matched by kind
        // and name.
        visitReference(image, owner);
        break;
    }
}

// Mirrors visitImage() for publication records, whose image name is read and written through
// reference().
void ResourceReferenceOperation::visitImagePublication(ImagePublicationRecord &record,
                                                       const QString &owner)
{
    if (m_stopRequested)
        return;
    switch (m_type) {
    case RETRIEVE_ALL_IMAGE_REF:
        if (record.hasReference())
            appendUnique(m_imageNames, record.reference());
        break;
    case REPLACE_NAMES_RESOURCE_IMAGES:
        if (m_renameMap && m_renameMap->contains(record.reference()))
            record.setReference(m_renameMap->value(record.reference()));
        break;
    case REFRESH_REF_IMAGE_IN_REFERENTIAL:
    case GENERATE_ID_IMAGE_IN_REFERENTIAL:
        // Nothing to do for a record: the referential is worked on from visitImage().
        break;
    case RESET_ALL_IMAGES_ID_MODIFICATION:
        record.setModified(true);
        record.commitModification();
        m_matched = true;
        break;
    default:
        visitReference(record, owner);
        break;
    }
}
