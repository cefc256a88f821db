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
#include <QRegularExpression>
#include <QSet>
#include <QVector>

#include <cstdlib>
#include <set>
#include <utility>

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
    // The variants of each family by its lower-case form, in file order.
    QHash<QString, QStringList> addressVariants;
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
    cache->addressNames.clear();
    cache->addressVariants.clear();
    for (const QJsonValue &item : items) {
        const QJsonObject object = item.toObject();
        const QString family = familyOf(object);
        cache->families.append(family);
        cache->addressNames.insert(family.toLower(), percentEncoded(family, true));
        QStringList &variants = cache->addressVariants[family.toLower()];
        const QJsonArray listed = object.value(QStringLiteral("variants")).toArray();
        for (const QJsonValue &variant : listed)
            variants.append(variant.toString());
    }
}

// Shared copies of the lookups, safe to read from any thread.
void addressLookups(QHash<QString, QString> *names, QHash<QString, QStringList> *variants)
{
    CatalogueCache *cache = catalogueCache();
    const QMutexLocker lock(&cache->mutex);
    loadFamilies(cache);
    *names = cache->addressNames;
    *variants = cache->addressVariants;
}

// The weight and style characters of entry have on the page: the weight of
// its variant, else bold or regular; italic by its variant or its flag.
struct PageStyle
{
    int weight = 400;
    bool italic = false;

    bool operator<(const PageStyle &other) const
    {
        return std::make_pair(weight, italic) < std::make_pair(other.weight, other.italic);
    }
};

int variantWeight(const QString &variant)
{
    QString digits;
    for (const QChar c : variant) {
        if (c.isDigit())
            digits += c;
    }
    return digits.toInt();
}

PageStyle pageStyle(const FontGlyphEntry &entry)
{
    PageStyle style;
    style.weight = variantWeight(entry.variant());
    if (style.weight == 0)
        style.weight = entry.isBold() ? 700 : 400;
    style.italic = entry.isItalic() || entry.variant().contains(QLatin1String("italic"));
    return style;
}

// The service's name of a variant: "regular", "italic", "700", "700italic".
QString variantName(const PageStyle &style)
{
    if (style.weight == 400)
        return style.italic ? QStringLiteral("italic") : QStringLiteral("regular");
    return QString::number(style.weight) + (style.italic ? QStringLiteral("italic") : QString());
}

// The variant the family's listed variants offer for style: among those of
// its style (all of them when none is), the one of the nearest weight, the
// heavier one on a tie for a bold weight. Without listed variants, the
// style's own name.
QString availableVariant(const PageStyle &style, const QStringList &listed)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]*(regular|italic)?$"));
    QStringList candidates;
    QStringList sameStyle;
    for (const QString &name : listed) {
        if (!form.match(name).hasMatch() || name.isEmpty())
            continue;
        candidates.append(name);
        if (name.contains(QLatin1String("italic")) == style.italic)
            sameStyle.append(name);
    }
    if (!sameStyle.isEmpty())
        candidates = sameStyle;
    QString chosen = variantName(style);
    int chosenDistance = -1;
    int chosenWeight = 0;
    for (const QString &name : qAsConst(candidates)) {
        int weight = variantWeight(name);
        if (weight == 0)
            weight = 400;
        const int distance = std::abs(weight - style.weight);
        if (chosenDistance < 0 || distance < chosenDistance
            || (distance == chosenDistance && (style.weight >= 600) == (weight > chosenWeight))) {
            chosen = name;
            chosenDistance = distance;
            chosenWeight = weight;
        }
    }
    return chosen;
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
    QHash<QString, QString> lookup;
    QHash<QString, QStringList> listedVariants;
    if (!m_items.isEmpty())
        addressLookups(&lookup, &listedVariants);

    // The entries of one family text merge: one link asks for every weight
    // and style the page writes in the family, and for the characters of
    // all.
    struct Merged
    {
        std::set<PageStyle> styles;
        std::set<uint> characters;
    };
    QMap<QString, Merged> groups;
    for (const FontGlyphEntry &entry : m_items) {
        if (entry.isEmpty())
            continue;
        Merged &group = groups[entry.family()];
        group.styles.insert(pageStyle(entry));
        const QVector<uint> codePoints = entry.glyphs().toUcs4();
        group.characters.insert(codePoints.cbegin(), codePoints.cend());
    }

    const QString address = styleSheetAddress();
    QString text;
    QStringList used;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        const QString base = RichTextStyle::parseFontFamily(group.key().trimmed().toLower(),
                                                            nullptr, nullptr, false);
        const auto found = lookup.constFind(base);
        if (found == lookup.cend())
            continue;
        if (!used.contains(found.value()))
            used.append(found.value());
        const QStringList listed = listedVariants.value(base);
        QStringList variants;
        for (const PageStyle &style : group->styles) {
            const QString name = availableVariant(style, listed);
            if (!variants.contains(name))
                variants.append(name);
        }
        // The plain style alone is what the service gives without a variant.
        if (variants == QStringList{QStringLiteral("regular")})
            variants.clear();
        const QVector<uint> codePoints(group->characters.cbegin(), group->characters.cend());
        const QString glyphs = QString::fromUcs4(codePoints.constData(), codePoints.size());
        const QString href = address + QStringLiteral("?family=") + found.value()
                             + QLatin1Char(':') + variants.join(QLatin1Char(','))
                             + QStringLiteral("&text=") + percentEncoded(glyphs, false);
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
