/*
 * Generates one search script per site language from the words stored in the pages. generate()
 * lends the resource's stamp to each script in turn, has it rendered in memory and writes the file
 * only when registerStampedContent() returns false. The rendering has a fixed order: collect
 * words, number items, then write the index, the result items and the page list. Numbers tie these
 * parts together: the index points at positions in the result items, and those at positions in the
 * page list. Pages get their numbers while the result items are written, so the page list must
 * follow.
 */
#include "model/search/searchindexresource.h"

#include "core/foundation/htmlcsshelpers.h"
#include "model/values/languagedependantdatapage.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/trelmdatageneric.h"
#include "model/output/generatedfile.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/search/pagesearchindex.h"
#include "model/output/projectgeneration.h"
#include "model/search/searchwordrule.h"
#include "model/site/componentkinds.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"
#include "model/resources/virtualfolder.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QDebug>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QTextCodec>
#include <QTextStream>

namespace {

// Kinds of result items, as the published search reads them.
enum ItemType { InvalidItem = -1, PageItem = 0, MarketItemType = 1, AlbumImageItem = 2 };

// One result item as it is written.
struct ResultItem
{
    // type and valid are set apart: decodeItem() sets valid once the page has loaded and type once
    // the kind is known. An item is written as a real result only when it has both.
    int type = InvalidItem;
    bool valid = false;
    QString pageName;
    // What follows the first "@" of the page key; empty for a word of the page itself.
    QString location;
    // File name of the page that holds the component, without its extension, plus "_t" for a
    // template or "_p" for another page.
    QString ownerTag;
    QString componentUnid;
    int itemNumber = 0;
};

// Writes one search index script. Every structure lives for one script.
class SearchScriptWriter
{
public:
    SearchScriptWriter(QTextStream &out, WebProject *project, const QString &language,
                       bool preview)
        : m_out(out)
        , m_project(project)
        , m_language(language)
        , m_preview(preview)
    {
    }

    void write();

private:
    // A page from the site's page cache; null for a name that is no plain
    // file name of the pages folder (names read from stored entries must
    // never make the loader reach another file) or a page that does not
    // load.
    WebPageData *page(const QString &name) const;
    void collectWords();
    void writeHead();
    void numberItems();
    void writeIndex();
    void writeResultItems();
    void writePageList();
    ResultItem decodeItem(const QString &pageKey);
    // Gives the page the next page number unless it has one.
    void numberPage(const QString &name);

    QTextStream &m_out;
    WebProject *m_project;
    QString m_language;
    bool m_preview;
    // Language code for the page addresses; stays empty unless the site is multilingual.
    QString m_fileLanguage;
    // Whether decodeItem() admits album images as results.
    bool m_imageIndexation = false;

    // Word key (the word, with "@" and a location for an item's word) to
    // page key (page file name, with "@" and the location) to weight.
    QMap<QString, QMap<QString, int>> m_words;
    // Base word to its references, newest first.
    QMap<QString, QList<QPair<QString, int>>> m_references;
    // Page key to its position in m_items; numberItems() fills both together.
    QMap<QString, int> m_itemNumbers;
    QStringList m_items;
    // Page name to its position in m_pages; numberPage() fills both together.
    QMap<QString, int> m_pageNumbers;
    QStringList m_pages;
    bool m_hasMarketItem = false;
    bool m_hasAlbumImage = false;
    // The characters of the words, whose forms the script needs.
    QSet<uint> m_alphabet;
};

WebPageData *SearchScriptWriter::page(const QString &name) const
{
    if (!VirtualFolder::isPlainFileName(name))
        return nullptr;
    return m_project->loadPage(name, true);
}

void SearchScriptWriter::write()
{
    qDebug().noquote() << QStringLiteral(" start buildJavascriptIndex \"%1\"").arg(m_language);
    // Without a project nothing is collected, and the steps below still write a complete script
    // with empty lists.
    if (m_project) {
        if (m_project->languageSettings().isMultilanguage())
            m_fileLanguage = m_project->languageCodeForFiles(m_language);
        m_imageIndexation = m_project->generalSettings()
                                ->search_indexation_settings.enable_image_indexation;
        collectWords();
    }
    writeHead();
    numberItems();
    writeIndex();
    writeResultItems();
    writePageList();
}

// Fills m_words and m_alphabet from the stored entries of the pages. Those under construction,
// templates and password-protected pages contribute no words.
void SearchScriptWriter::collectWords()
{
    const QStringList names = m_project->pageFileNames(WebProject::Pages);
    for (const QString &name : names) {
        WebPageData *source = page(name);
        if (!source || source->isUnderConstruction() || source->isTemplate()
            || source->isPasswordProtected())
            continue;
        // Words a page stored by an earlier rule are made again, as a
        // save would make them.
        if (source->searchIndex().wordRule() != SearchWordRule::Version)
            source->buildSearchIndex();
        // A multilingual page gives its words for m_language, another page those stored without a
        // language. Both add the words of "all".
        const QStringList keys{source->isMultilanguage() ? m_language : QString(),
                               QStringLiteral("all")};
        for (const QString &key : keys) {
            const QStringList entries = source->searchIndex().words(key);
            for (const QString &entry : entries) {
                QString wordKey = entry;
                int weight = 0;
                const int colon = wordKey.lastIndexOf(QLatin1Char(':'));
                if (colon >= 0) {
                    weight = wordKey.mid(colon + 1).toInt();
                    wordKey.truncate(colon);
                }
                const int at = wordKey.indexOf(QLatin1Char('@'));
                const QString location = at >= 0 ? wordKey.mid(at + 1) : QString();
                // An empty result drops the entry. Otherwise the key is put together again from
                // it, so entries that come out as the same word share one key.
                const QString word = SearchWordRule::storedWord(at >= 0 ? wordKey.left(at) : wordKey);
                if (word.isEmpty())
                    continue;
                // Whole code points are gathered, so a character outside the basic plane counts as
                // one and not as two surrogates.
                for (const uint c : word.toUcs4())
                    m_alphabet.insert(c);
                wordKey = location.isEmpty() ? word : word + QLatin1Char('@') + location;
                const QString pageKey =
                    location.isEmpty() ? name : name + QLatin1Char('@') + location;
                // Read last, the weight of "all" stays.
                m_words[wordKey].insert(pageKey, weight);
            }
        }
    }
}

// Needs the finished alphabet, so it runs after collectWords(). The "index" object opened here is
// closed by writeIndex().
void SearchScriptWriter::writeHead()
{
    m_out << "var CONST_ZU_SEARCH_INDEX2 = {\n"
          << "\"min_lenght_word\":" << SearchWordRule::MinWordLength << ",\n"
          << "\"min_lenght_number\":" << SearchWordRule::MinNumberLength << ",\n"
          << "\"word_rule\":" << SearchWordRule::scriptData(m_alphabet) << ",\n"
          << "\"index\":{\n";
}

void SearchScriptWriter::numberItems()
{
    for (auto word = m_words.cbegin(); word != m_words.cend(); ++word) {
        // Words never hold "@": the first one starts the location.
        const QString baseWord = word.key().section(QLatin1Char('@'), 0, 0);
        const QMap<QString, int> &places = word.value();
        for (auto place = places.cbegin(); place != places.cend(); ++place) {
            if (!m_itemNumbers.contains(place.key())) {
                // The size before the append is the position the key is about to get, so these two
                // lines must keep their order.
                m_itemNumbers.insert(place.key(), m_items.size());
                m_items.append(place.key());
            }
            // Prepending turns the order round: if a.xml is item 0 with weight 5 and b.xml is item
            // 1 with weight 2, "lamp" gets [1,2] before [0,5].
            m_references[baseWord].prepend(qMakePair(place.key(), place.value()));
        }
    }
}

// Writes each base word with pairs of item number and weight, such as "lamp":[[1,2],[0,5]]. The
// "result_items" array opened at the end is closed by writeResultItems().
void SearchScriptWriter::writeIndex()
{
    bool first = true;
    for (auto word = m_references.cbegin(); word != m_references.cend(); ++word) {
        if (!first)
            m_out << ",\n";
        first = false;
        m_out << '"' << HtmlCssHelpers::escapeJavaScriptString(word.key()) << "\":[";
        const QList<QPair<QString, int>> &references = word.value();
        for (int k = 0; k < references.size(); ++k) {
            if (k > 0)
                m_out << ',';
            // The lookup finds a number for each reference, because numberItems() registers the
            // page key before it adds the reference.
            m_out << '[' << m_itemNumbers.value(references.at(k).first) << ','
                  << references.at(k).second << ']';
        }
        m_out << ']';
    }
    m_out << "\n}\n,\"result_items\":[\n";
}

void SearchScriptWriter::numberPage(const QString &name)
{
    if (m_pageNumbers.contains(name))
        return;
    m_pageNumbers.insert(name, m_pages.size());
    m_pages.append(name);
}

ResultItem SearchScriptWriter::decodeItem(const QString &pageKey)
{
    ResultItem item;
    const int at = pageKey.indexOf(QLatin1Char('@'));
    item.pageName = at >= 0 ? pageKey.left(at) : pageKey;
    item.location = at >= 0 ? pageKey.mid(at + 1) : QString();

    WebPageData *itemPage = page(item.pageName);
    // An item that fails here is still written, as invalid, because the index refers to items by
    // position and a gap would shift the later ones.
    if (!itemPage || itemPage->isUnderConstruction())
        return item;
    item.valid = true;
    numberPage(item.pageName);

    // location: owner page "/" component unid "-" item number.
    const int dash = item.location.indexOf(QLatin1Char('-'));
    const QString head = dash >= 0 ? item.location.left(dash) : QString();
    const QString tail = dash >= 0 ? item.location.mid(dash + 1) : QString();
    // Without text after a dash the item counts as the page itself. An empty location ends here,
    // and so does "shop.xml/c12".
    if (tail.isEmpty()) {
        item.type = PageItem;
        return item;
    }
    QString ownerName;
    const int slash = head.lastIndexOf(QLatin1Char('/'));
    // Asks for a name before the slash; with none, as in "c12-3", both the owner name and the unid
    // stay empty.
    if (slash > 0) {
        ownerName = head.left(slash);
        item.componentUnid = head.mid(slash + 1);
    }
    if (!ownerName.isEmpty())
        numberPage(ownerName);

    // An owner that isn't named or doesn't load is replaced by the item's own page, which did
    // load, so owner is not null from here on.
    WebPageData *owner = ownerName.isEmpty() ? nullptr : page(ownerName);
    if (!owner)
        owner = itemPage;
    TrelmDataGeneric *component = owner->componentByUnid(item.componentUnid);
    if (!component) {
        // A component shown by the page's first component that shows a
        // page (a template frame) whose page loads.
        for (const auto &entry : owner->components()) {
            if (!ComponentKinds::hasShownPage(entry->className()))
                continue;
            WebPageData *shown = ComponentKinds::shownPage(entry.get(), m_project);
            if (!shown)
                continue;
            // The search ends with this page even when it lacks the component too, and the owner
            // tag below is then made from it.
            component = shown->componentByUnid(item.componentUnid);
            owner = shown;
            break;
        }
    }

    // Must follow the search above, which may have moved owner to a shown page. A template
    // frame.xml gives "frame_t", an ordinary page shop.xml gives "shop_p"; a name without a dot is
    // used whole.
    const QString ownerFile = owner->fileName();
    const int dot = ownerFile.lastIndexOf(QLatin1Char('.'));
    item.ownerTag = (dot >= 0 ? ownerFile.left(dot) : ownerFile)
                    + (owner->isTemplate() ? QStringLiteral("_t") : QStringLiteral("_p"));

    if (!component) {
        qDebug().noquote()
            << QStringLiteral("TrelmDataGeneric is NULL id_comp=\"%1\" index_page=\"%2\"")
                   .arg(item.componentUnid, item.pageName);
        // valid is still true here, but the type is still InvalidItem, which is enough for the
        // item to be written as invalid.
        return item;
    }
    const QString className = component->className();
    const ComponentKinds::SearchItem kindItem = ComponentKinds::searchItem(className);
    if (kindItem == ComponentKinds::SearchItem::MarketItem) {
        item.type = MarketItemType;
        // toInt() gives 0 for a tail that is no number.
        item.itemNumber = tail.toInt();
        m_hasMarketItem = true;
    } else if (kindItem == ComponentKinds::SearchItem::AlbumImage) {
        // With image indexation off the type stays InvalidItem: the image is written as an invalid
        // entry and keeps its place in the list.
        if (m_imageIndexation) {
            item.type = AlbumImageItem;
            item.itemNumber = tail.toInt();
            m_hasAlbumImage = true;
        }
    } else {
        qDebug().noquote() << QStringLiteral("is_doc_valid = false \"%1\"").arg(className);
        item.valid = false;
    }
    return item;
}

// Writes one object for each entry of m_items in order, as its position is the number the index
// uses.
void SearchScriptWriter::writeResultItems()
{
    for (int n = 0; n < m_items.size(); ++n) {
        if (n > 0)
            m_out << ",\n";
        const QString &pageKey = m_items.at(n);
        const ResultItem item = decodeItem(pageKey);
        // Read only after decodeItem(), which may just have numbered the page. A page without a
        // number is written as 0.
        const int pageNumber = m_pageNumbers.value(item.pageName, 0);
        m_out << '{' << HtmlCssHelpers::appendJsonInt(QStringLiteral("typ"), item.type) << ',';
        if (!item.valid || item.type == InvalidItem) {
            // Items that come here have type -1, since decodeItem() sets another type only on
            // items that stay valid. The location and the full key are written along to tell which
            // entry it was.
            m_out << HtmlCssHelpers::appendJsonString(QStringLiteral("doc"),
                                                      QStringLiteral("invalid"))
                  << ',' << HtmlCssHelpers::appendJsonInt(QStringLiteral("p"), pageNumber) << ','
                  << HtmlCssHelpers::appendJsonString(QStringLiteral("source_page"), QString())
                  << ',' << HtmlCssHelpers::appendJsonString(QStringLiteral("info"), item.location)
                  << ',' << HtmlCssHelpers::appendJsonString(QStringLiteral("info2"), pageKey);
        } else if (item.type == PageItem) {
            m_out << HtmlCssHelpers::appendJsonInt(QStringLiteral("p"), pageNumber);
        } else {
            // For item 3 of component c12 on shop.xml, "info" holds the owner tag "shop_p" and the
            // id "c12-3". The id is built from the parsed number, so a tail of "03" also gives
            // "c12-3".
            m_out << HtmlCssHelpers::appendJsonInt(QStringLiteral("p"), pageNumber) << ','
                  << "\"info\":{"
                  << HtmlCssHelpers::appendJsonString(QStringLiteral("p"), item.ownerTag) << ','
                  << HtmlCssHelpers::appendJsonString(
                         QStringLiteral("id"),
                         item.componentUnid + QLatin1Char('-') + QString::number(item.itemNumber))
                  << '}';
        }
        m_out << '}';
    }
    m_out << "\n],\n\"page_info\":[";
}

// Writes address, title and description of the numbered pages, which include the owner pages of
// located items, then closes the object opened by writeHead().
void SearchScriptWriter::writePageList()
{
    for (int e = 0; e < m_pages.size(); ++e) {
        QString url;
        QString title;
        QString description;
        // A page that no longer loads keeps its place with empty texts, so
        // that every page number of the result items is its position here.
        if (WebPageData *listed = page(m_pages.at(e))) {
            const QString key = listed->isMultilanguage() ? m_language : QString();
            // The cast gives null when the page has no data for the language or data of another
            // type; the address is then written with empty title and description.
            const auto *texts =
                dynamic_cast<const LanguageDependantDataPage *>(listed->findLanguageData(key));
            if (texts) {
                title = texts->webTitle();
                description = texts->webDescription();
            }
            url = m_project->pageHtmlFileName(listed, m_fileLanguage, m_preview);
        }
        if (e > 0)
            m_out << ',';
        m_out << "\n{" << HtmlCssHelpers::appendJsonString(QStringLiteral("url"), url) << ','
              << HtmlCssHelpers::appendJsonString(QStringLiteral("title"), title) << ','
              << HtmlCssHelpers::appendJsonString(QStringLiteral("desc"), description) << '}';
    }
    // Both flags are final only now, after decodeItem() has seen all the result items.
    m_out << "\n]\n,\n"
          << HtmlCssHelpers::appendJsonBool(QStringLiteral("has_market_item_index"),
                                            m_hasMarketItem)
          << ",\n"
          << HtmlCssHelpers::appendJsonBool(QStringLiteral("has_image_index"), m_hasAlbumImage)
          << "\n}\n";
}

} // namespace

SearchIndexResource::SearchIndexResource()
{
    // Serves as the base from which scriptName() makes the name of each language's script.
    setFileName(QStringLiteral("trelm_search_index.xml"));
}

bool SearchIndexResource::buildFile(const GlobalHTMLGenerationContext *context,
                                    const QString &path)
{
    // Builds nothing, as the scripts are made by generate().
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}

// With the name set in the constructor, "fr" gives "trelm_search_index_fr.js" after the first
// replacement and "zu_search_index_fr.js" after the second.
QString SearchIndexResource::scriptName(const QString &language) const
{
    QString name = fileName();
    name.replace(QStringLiteral(".xml"), QLatin1Char('_') + language + QStringLiteral(".js"),
                 Qt::CaseSensitive);
    name.replace(QStringLiteral("trelm_"), QStringLiteral("zu_"), Qt::CaseSensitive);
    return name;
}

// Returns false only when a script could not be rendered or written. Having nothing to do counts
// as success, and a failed script doesn't keep the remaining languages from being tried.
bool SearchIndexResource::generate(const GlobalHTMLGenerationContext *context,
                                   ProjectGeneration *generation)
{
    WebProject *project = context ? context->project() : nullptr;
    if (!project || !generation || !context->searchEngineUsed)
        return true;

    // A site that isn't multilingual gets a single script, named after its message language.
    const QStringList languages = project->languageSettings().isMultilanguage()
                                      ? project->languageSettings().languageCodes()
                                      : QStringList{project->messageLanguage()};
    const QString storedName = fileName();
    const QString storedId = modificationId();
    bool written = true;
    for (const QString &language : languages) {
        const QString name = scriptName(language);
        // Each script is its own element of the publication, with an id of
        // its own.
        stamp().setModificationId(storedId + language);
        stamp().setFileName(name);
        generation->addGeneratedFile(name);
        QByteArray bytes;
        const bool made = scriptBytes(project, language, generation->isPreview(), &bytes);
        // made is tested first, so the bytes of a failed rendering are not registered. Such a
        // script enters the branch as well, where it is reported as failed without being written.
        if (!made || !generation->registerStampedContent(&stamp(), bytes)) {
            generation->registerGeneratedFile(name, false);
            if (made && generation->writeOutputFile(name, bytes)) {
                emit generation->consoleInformations(name + QStringLiteral(" updated !"));
            } else {
                generation->reportFailedElement(name);
                written = false;
            }
        }
        // The stored id and name go back after each script, written or not, so that the borrowed
        // values don't outlast the round and scriptName() starts from the stored name again.
        stamp().setModificationId(storedId);
        stamp().setFileName(storedName);
    }
    return written;
}

bool SearchIndexResource::scriptBytes(WebProject *project, const QString &language, bool preview,
                                      QByteArray *bytes)
{
    bytes->clear();
    QTextStream out(bytes, QIODevice::WriteOnly);
    // Must be set before anything is written: the stream would otherwise encode with the locale's
    // codec, which may lack letters of the site's languages.
    out.setCodec(QTextCodec::codecForName("UTF-8"));
    buildJavascriptIndex(out, project, language, preview);
    // The stream buffers its output. Without the flush the end of the script could be missing from
    // bytes, and the status would be read too early.
    out.flush();
    return out.status() == QTextStream::Ok;
}

void SearchIndexResource::buildJavascriptIndex(QTextStream &out, WebProject *project,
                                               const QString &language, bool preview)
{
    SearchScriptWriter(out, project, language, preview).write();
}

void SearchIndexResource::xmlSerialize(XmlMappingContext *ctx)
{
    GenerationResource::xmlSerialize(ctx);
    mapUShort(ctx, QStringLiteral("index_crc"), &m_indexCrc);
}

