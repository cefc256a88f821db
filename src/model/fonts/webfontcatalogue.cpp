#include "model/fonts/webfontcatalogue.h"

#include "model/fonts/webfontversionmanager.h"
#include "core/values/richtextstyle.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"
#include "core/foundation/applicationlinks.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMultiHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QVector>

#include <set>

namespace {

// The web-font service's style sheets, when the links name none.
const char DefaultStyleSheetAddress[] = "https://fonts.googleapis.com/css";

// The catalogue file's lists, read once per run: the page writer may first
// ask from the publisher's thread, the project loader from its own.
struct CatalogueCache
{
    QMutex mutex;
    QStringList families;
    QMultiHash<QString, QString> variants;
    // Each family by its lower-case form, as the style-sheet address writes
    // it: every page head of a run looks its fonts up here.
    QHash<QString, QString> addressNames;
};
Q_GLOBAL_STATIC(CatalogueCache, catalogueCache)

QJsonArray catalogueItems()
{
    QFile file(WebFontVersionManager::catalogueFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("items")).toArray();
}

QString familyOf(const QJsonObject &item)
{
    return item.value(QStringLiteral("family")).toString().trimmed();
}

// Letters, digits and "-._~" stay; every other UTF-8 byte is percent-encoded,
// spaces too unless spaceAsPlus.
QString percentEncoded(const QString &text, bool spaceAsPlus)
{
    static const char Hex[] = "0123456789ABCDEF";
    QString result;
    const QByteArray bytes = text.toUtf8();
    for (const char byte : bytes) {
        const uchar c = uchar(byte);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
            || c == '-' || c == '.' || c == '_' || c == '~') {
            result += QLatin1Char(char(c));
        } else if (c == ' ' && spaceAsPlus) {
            result += QLatin1Char('+');
        } else {
            result += QLatin1Char('%');
            result += QLatin1Char(Hex[c >> 4]);
            result += QLatin1Char(Hex[c & 0xf]);
        }
    }
    return result;
}

// HTML escaping fit for an attribute in single quotes.
QString attributeEscaped(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QString styleSheetAddress()
{
    const QString address = applicationLink(QStringLiteral("webfont_css"));
    return address.isEmpty() ? QLatin1String(DefaultStyleSheetAddress) : address;
}

// Fills the families when the file could not be read before; the caller
// holds the cache's lock.
void loadFamilies(CatalogueCache *cache)
{
    if (!cache->families.isEmpty())
        return;
    const QJsonArray items = catalogueItems();
    for (const QJsonValue &item : items)
        cache->families.append(familyOf(item.toObject()));
    cache->addressNames.clear();
    for (const QString &family : qAsConst(cache->families))
        cache->addressNames.insert(family.toLower(), percentEncoded(family, true));
}

// A shared copy of the lookup, safe to read from any thread.
QHash<QString, QString> addressNames()
{
    CatalogueCache *cache = catalogueCache();
    const QMutexLocker lock(&cache->mutex);
    loadFamilies(cache);
    return cache->addressNames;
}

} // namespace

WebFontCatalogue::WebFontCatalogue() = default;

WebFontCatalogue::WebFontCatalogue(const QList<FontGlyphEntry> &entries)
{
    for (const FontGlyphEntry &entry : entries)
        m_items.append(entry);
}

WebFontCatalogue::WebFontCatalogue(const WebFontCatalogue &other) = default;

WebFontCatalogue &WebFontCatalogue::operator=(const WebFontCatalogue &other)
{
    m_items = other.m_items;
    return *this;
}

WebFontCatalogue::~WebFontCatalogue() = default;

void WebFontCatalogue::xmlSerialize(XmlMappingContext *ctx)
{
    GenerationResource::xmlSerialize(ctx);
    if (ctx->isReading())
        m_items.clear();
    mapObject(ctx, QStringLiteral("items"), &m_items);
}

bool WebFontCatalogue::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}

QList<FontGlyphEntry> WebFontCatalogue::items() const
{
    return m_items.toList();
}

QStringList WebFontCatalogue::families() const
{
    QStringList result;
    for (const FontGlyphEntry &entry : m_items) {
        if (!result.contains(entry.family()))
            result.append(entry.family());
    }
    return result;
}

QStringList WebFontCatalogue::standardFonts()
{
    return {QStringLiteral("Arial"), QStringLiteral("Verdana"), QStringLiteral("Helvetica"),
            QStringLiteral("Georgia"), QStringLiteral("Courier"), QStringLiteral("Times"),
            QStringLiteral("Times New Roman")};
}

QStringList WebFontCatalogue::webFontFamilies()
{
    CatalogueCache *cache = catalogueCache();
    const QMutexLocker lock(&cache->mutex);
    loadFamilies(cache);
    return cache->families;
}

QStringList WebFontCatalogue::variantsOf(const QString &family)
{
    CatalogueCache *cache = catalogueCache();
    const QMutexLocker lock(&cache->mutex);
    if (cache->variants.isEmpty()) {
        const QJsonArray items = catalogueItems();
        for (const QJsonValue &item : items) {
            const QJsonObject object = item.toObject();
            const QString name = familyOf(object);
            const QJsonArray variants = object.value(QStringLiteral("variants")).toArray();
            for (const QJsonValue &variant : variants)
                cache->variants.insert(name, variant.toString());
        }
    }
    // A multi-hash gives the values of a key the last inserted first.
    return cache->variants.values(family);
}

bool WebFontCatalogue::missingWebFonts(WebProject *project, QStringList *missing)
{
    if (!project)
        return false;
    const QStringList installedList = RichTextStyle::availableFontFamilies();
    const QSet<QString> installed(installedList.cbegin(), installedList.cend());
    QHash<QString, QString> web;
    const QStringList catalogue = webFontFamilies();
    for (const QString &family : catalogue)
        web.insert(family.toLower(), family);

    std::set<QString> used;
    const QStringList pages = project->pageFileNames(WebProject::PagesAndTemplates);
    for (const QString &name : pages) {
        if (const WebPageData *page = project->loadPage(name, true)) {
            const QStringList families = page->fontGlyphs().families();
            used.insert(families.cbegin(), families.cend());
        }
    }

    QStringList result;
    for (const QString &family : used) {
        // Pages written before the index kept families in lower case may
        // hold capitals.
        const auto found = web.constFind(family.toLower());
        if (found != web.cend() && !installed.contains(found.value())
            && !result.contains(found.value())) {
            result.append(found.value());
        }
    }
    if (missing)
        *missing = result;
    return true;
}

QString WebFontCatalogue::pageHeadCode() const
{
    // A page without web fonts needs no catalogue.
    const QHash<QString, QString> lookup = m_items.isEmpty() ? QHash<QString, QString>()
                                                              : addressNames();

    // The entries of one family text merge: the one listed last gives the
    // style, the characters are those of all.
    struct Merged
    {
        FontGlyphEntry last;
        std::set<uint> characters;
    };
    QMap<QString, Merged> groups;
    for (const FontGlyphEntry &entry : m_items) {
        Merged &group = groups[entry.family()];
        group.last = entry;
        const QVector<uint> codePoints = entry.glyphs().toUcs4();
        group.characters.insert(codePoints.cbegin(), codePoints.cend());
    }

    const QString address = styleSheetAddress();
    QString text;
    QStringList used;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        const QVector<uint> codePoints(group->characters.cbegin(), group->characters.cend());
        const FontGlyphEntry merged(group.key(),
                                    QString::fromUcs4(codePoints.constData(), codePoints.size()),
                                    group->last.isBold(), group->last.isItalic(),
                                    group->last.variant());
        const QString base = RichTextStyle::parseFontFamily(merged.family().trimmed().toLower(),
                                                            nullptr, nullptr, false);
        const auto found = lookup.constFind(base);
        if (found == lookup.cend())
            continue;
        if (!used.contains(found.value()))
            used.append(found.value());
        const QString href = address + QStringLiteral("?family=") + found.value()
                             + QLatin1Char(':') + merged.variant() + QStringLiteral("&text=")
                             + percentEncoded(merged.glyphs(), false);
        text += QStringLiteral("<link href='") + attributeEscaped(href)
                + QStringLiteral("' rel=\"stylesheet\" type=\"text/css\" />\n");
    }

    text += QStringLiteral("<script type=\"text/javascript\">\n"
                           "var zuWebFontDescription={families:[\n");
    for (int i = 0; i < used.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += QLatin1Char('"') + HtmlCssHelpers::escapeJavaScriptString(used.at(i))
                + QLatin1Char('"');
    }
    text += QStringLiteral("]}\n</script>\n");
    return text;
}
