/*
 * Holds one product of a shop: reads and writes its settings, keeps its stock lines and custom
 * prices in a regular form, and publishes it as a JSON object with its images. A product has three
 * options, and a combination of their values is written as a key such as 0/2/-1, where -1 marks an
 * option that takes no part. The stock and the price methods both rest on these keys. The two
 * image records are shared by the naming, the resizing, the JSON and the image tasks.
 */
#include "model/market/marketitem.h"

#include "model/market/marketitemowner.h"
#include "model/market/marketproducttexts.h"
#include "core/foundation/htmlcsshelpers.h"
#include "core/foundation/imageloadrequest.h"
#include "core/language/languagesupport.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/search/searchindexer.h"
#include "model/resources/imagedensityvariants.h"
#include "model/resources/imageresource.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webproject.h"

#include <QTextStream>

#include <QAtomicInteger>
#include <QDateTime>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

namespace {

// Shared by every item of the process; each renewal takes its own number.
QAtomicInteger<quint64> renewalCount;

QString quotedJson(const QString &text)
{
    // The text is escaped before the outer quotes are added; the other way round these would be
    // escaped as well.
    return QLatin1Char('"') + HtmlCssHelpers::escapeJavaScriptString(text) + QLatin1Char('"');
}

// Prices and weights as the shortest text that reads back as the same
// number: six digits would publish 12345.67 as 12345.7.
QString number(double value)
{
    return XmlMapping::doubleToText(value);
}

QString jsonBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString sizeArray(const QSize &size)
{
    // A size of 120 by 80 gives [120,80].
    return QLatin1Char('[') + QString::number(size.width()) + QLatin1Char(',')
           + QString::number(size.height()) + QLatin1Char(']');
}

} // namespace

MarketItem::MarketItem() = default;

MarketItem::~MarketItem() = default;

void MarketItem::xmlSerialize(XmlMappingContext *ctx)
{
    const QString singleImageKey = QStringLiteral("img");
    if (hasChildElement(ctx, singleImageKey)) {
        // Earlier versions kept one image per product; a "th_img" read
        // below still replaces the thumbnail.
        ImageResource single;
        mapObject(ctx, singleImageKey, &single);
        // The one earlier image becomes the source of both the thumbnail and the large image;
        // without an image both stay as they are.
        if (single.hasImage()) {
            th_img.setReference(single.imageName());
            big_img.setReference(single.imageName());
        }
    }
    mapObject(ctx, QStringLiteral("th_img"), &th_img);
    mapObject(ctx, QStringLiteral("big_img"), &big_img);
    mapInt(ctx, QStringLiteral("ind_def_img"), &ind_def_img);
    mapDouble(ctx, QStringLiteral("price"), &price);
    mapDouble(ctx, QStringLiteral("weight"), &weight);
    mapObject(ctx, QStringLiteral("link_more_info"), &link_more_info);
    mapBool(ctx, QStringLiteral("managed_stock"), &managed_stock);
    mapInt(ctx, QStringLiteral("nb_option_0_vals"), &nb_option_0_vals);
    mapInt(ctx, QStringLiteral("nb_option_1_vals"), &nb_option_1_vals);
    mapInt(ctx, QStringLiteral("nb_option_2_vals"), &nb_option_2_vals);
    mapBool(ctx, QStringLiteral("m_option_0_stockable"), &m_option_0_stockable);
    mapBool(ctx, QStringLiteral("m_option_1_stockable"), &m_option_1_stockable);
    mapBool(ctx, QStringLiteral("m_option_2_stockable"), &m_option_2_stockable);
    mapStringList(ctx, QStringLiteral("option_custom_prices"), &option_custom_prices);
    mapString(ctx, QStringLiteral("code_product"), &code_product);
    mapString(ctx, QStringLiteral("info_quantity"), &info_quantity);
    // The identifier is kept with the product: the published stock and the
    // published products are rebuilt at different times and must name a
    // product alike across runs of the program.
    if (ctx->isWriting()) {
        // Writing creates no identifier: an empty one is left out, and the next reading makes one.
        if (!unid.isEmpty())
            mapString(ctx, QStringLiteral("unid"), &unid);
        return;
    }
    mapString(ctx, QStringLiteral("unid"), &unid);
    // An identifier made here lasts beyond this run only if the product is saved afterwards.
    if (unid.isEmpty())
        renewId();
}

QString MarketItem::renewId()
{
    // The identifier joins two numbers in base 36: the time, and the object's address plus this
    // count. The count keeps two renewals of the same object within one millisecond apart. The
    // atomic step gives each renewal its own number even when several threads renew at once.
    const quint64 n = renewalCount.fetchAndAddOrdered(1) + 1;
    // The parts of the time are not padded, so the number has at most 15 digits and fits into 64
    // bits, but it does not sort by time.
    const quint64 time =
        QDateTime::currentDateTime().toString(QStringLiteral("yyMdhmsz")).toULongLong();
    const quint64 address = quint64(qint64(reinterpret_cast<qintptr>(this))) + n;
    unid = QString::number(time, 36) + QString::number(address, 36);
    return unid;
}

bool MarketItem::hasOptionLists() const
{
    return nb_option_0_vals > 0 || nb_option_1_vals > 0 || nb_option_2_vals > 0;
}

bool MarketItem::hasStockableOptions() const
{
    // An option without values carries its flag all the same (true by
    // default): only an option with values counts.
    return (nb_option_0_vals > 0 && m_option_0_stockable)
           || (nb_option_1_vals > 0 && m_option_1_stockable)
           || (nb_option_2_vals > 0 && m_option_2_stockable);
}

bool MarketItem::sameStockSettings(const MarketItem &other) const
{
    // Compares what determines the stock lines and the quantities themselves. The quantities are
    // compared as text, so "5" and "05" count as different; titles and prices play no part.
    return managed_stock == other.managed_stock && nb_option_0_vals == other.nb_option_0_vals
           && m_option_0_stockable == other.m_option_0_stockable
           && nb_option_1_vals == other.nb_option_1_vals
           && m_option_1_stockable == other.m_option_1_stockable
           && nb_option_2_vals == other.nb_option_2_vals
           && m_option_2_stockable == other.m_option_2_stockable
           && info_quantity == other.info_quantity;
}

void MarketItem::normalizeStockQuantities()
{
    // Without a stockable option the quantity is one whole number for the product: "12" stays,
    // while "12.5" is cleared.
    if (!hasStockableOptions()) {
        bool whole = false;
        info_quantity.toInt(&whole);
        if (!whole)
            info_quantity.clear();
        return;
    }
    // With stockable options there is one line per combination, such as "0/-1/-1=5|1/-1/-1=3" for
    // a single option with two values. Lines that no longer fit the options are dropped;
    // combinations without a line are not added.
    const QStringList lines = info_quantity.split(stockSeparator());
    info_quantity =
        validCombinationLines(lines,
                              {m_option_0_stockable, m_option_1_stockable, m_option_2_stockable},
                              {nb_option_0_vals, nb_option_1_vals, nb_option_2_vals})
            .join(stockSeparator());
}

void MarketItem::normalizeCustomPrices()
{
    // The map sorts the keys as text and keeps the last price given for a key: 1/0/-1=5, 0/0/-1=4,
    // 1/0/-1=6 becomes 0/0/-1=4, 1/0/-1=6. Being an order of text, it puts 10/0/-1 before 2/0/-1.
    // Entries without exactly one equals sign are dropped.
    QMap<QString, QString> prices;
    for (const QString &entry : qAsConst(option_custom_prices)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        if (parts.size() == 2)
            prices.insert(parts.at(0), parts.at(1));
    }
    option_custom_prices.clear();
    for (auto it = prices.cbegin(); it != prices.cend(); ++it)
        option_custom_prices.append(it.key() + QLatin1Char('=') + it.value());
}

QList<MarketItem::PublishedPrice> MarketItem::publishedCustomPrices() const
{
    // The published order is the normalised one; the product itself is not
    // changed, since pages are generated outside the GUI thread.
    MarketItem normalized;
    normalized.option_custom_prices = option_custom_prices;
    normalized.normalizeCustomPrices();
    QList<PublishedPrice> prices;
    for (QString entry : qAsConst(normalized.option_custom_prices)) {
        entry.replace(QLatin1Char('_'), QLatin1Char('.'));
        const QStringList parts = entry.split(QLatin1Char('='));
        if (parts.size() != 2)
            continue;
        const QStringList key = parts.at(0).split(QLatin1Char('/'));
        if (key.size() != 3)
            continue;
        // A price that is no number comes out as 0 here, and choicePrices() later leaves it out.
        prices.append(
            {{key.at(0).toInt(), key.at(1).toInt(), key.at(2).toInt()}, parts.at(1).toDouble()});
    }
    return prices;
}

// Collects the different prices a buyer can meet, in ascending order. The number of possible
// choices is compared with the number of choices that have a custom price: two options with 2 and
// 3 values make 6 choices, so with custom prices for two of them the base price still applies to
// four and is added. Were all six priced, the base price would be left out.
QList<double> MarketItem::choicePrices() const
{
    const int counts[3] = {nb_option_0_vals, nb_option_1_vals, nb_option_2_vals};
    // Options without values do not multiply, so a product without options has exactly one choice.
    qint64 choices = 1;
    for (int count : counts) {
        // The cap holds the running product within an int, so that the next multiplication by an
        // int stays within 64 bits.
        if (count > 0)
            choices = std::min<qint64>(choices * count, std::numeric_limits<int>::max());
    }
    // The shop's scripts take the first custom price whose values are the
    // choice's exactly.
    std::set<std::tuple<int, int, int>> priced;
    QList<double> prices;
    for (const PublishedPrice &custom : publishedCustomPrices()) {
        bool reachable = true;
        for (int i = 0; i < 3 && reachable; ++i) {
            const int value = custom.values[i];
            // With counts of 2, 3 and 0 the key 1/2/-1 can be chosen. 2/0/-1 cannot, as the first
            // option ends at 1, nor can 1/2/0, as the third has no values and takes only -1.
            reachable = counts[i] > 0 ? value >= 0 && value < counts[i] : value == -1;
        }
        // Keys that differ as text can still name the same values, such as 01/0/-1 and 1/0/-1. The
        // set holds the numbers, so the later one is skipped and not counted twice.
        if (!reachable
            || !priced.emplace(custom.values[0], custom.values[1], custom.values[2]).second)
            continue;
        prices.append(custom.price);
    }
    // The choices without a price of their own cost the base price.
    if (qint64(priced.size()) < choices)
        prices.append(price);
    // The set sorts the prices and removes repeats. Zero, negative and non-finite amounts stay
    // out, so the result may be empty.
    std::set<double> forSale;
    for (double amount : qAsConst(prices)) {
        if (amount > 0 && std::isfinite(amount))
            forSale.insert(amount);
    }
    return QList<double>(forSale.begin(), forSale.end());
}

void MarketItem::applyOperation(ResourceReferenceOperation *operation, MarketItemOwner *holder,
                                int index)
{
    if (!operation || !holder)
        return;
    const QString owner = operation->ownerName();
    // The link is visited for every type of operation, even those for which the switch below
    // passes over the images.
    operation->visitHyperLink(link_more_info, owner);
    switch (operation->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        if (operation->searchIndex) {
            // The entry is filed under owner, holder and position: owner "index", holder id "m1"
            // and index 2 give "index/m1-2".
            operation->searchIndex->indexText(QStringLiteral("all"), code_product,
                                              owner + QLatin1Char('/') + holder->marketOwnerId()
                                                  + QLatin1Char('-') + QString::number(index),
                                              1);
        }
        break;
    case ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL:
        // The names contain the product's index, so they have to be set anew once a product has
        // changed its place.
        setPublishedImageNames(holder->marketFolder(), index);
        break;
    case ResourceReferenceOperation::OP_LISTING_MARKETITEM:
        // Listing runs during generation too: it reads the texts and adds
        // no language record to the page.
        operation->addMarketItem(this, holder->marketFolderWithoutSlash(), index,
                                 holder->listedProductTexts(operation->pageLanguage, index));
        break;
    default:
        // The images take part in every other visit, so that renamed,
        // replaced or removed source images reach the products as well.
        operation->visitImagePublication(th_img, owner);
        operation->visitImagePublication(big_img, owner);
        break;
    }
}

void MarketItem::writeJson(HTMLElementTemplateContext *context, QTextStream &out,
                           const MarketProductTexts &texts) const
{
    // The context's project goes first; the open project takes its place when there is no context
    // or the context has none.
    const WebProject *project = context && context->project() ? context->project()
                                                              : WebProject::currentIfOpen();
    out << '{';
    out << "\"unid\":" << quotedJson(unid);
    out << ",\"title\":" << quotedJson(texts.title);
    out << ",\"sub_title\":" << quotedJson(texts.sub_title);
    out << ",\"description\":" << quotedJson(texts.description);
    out << ",\"price\":" << number(price);
    out << ",\"stockable\":" << jsonBool(managed_stock);
    out << ",\"weight\":" << number(weight);
    // URLs are escaped too: a local path may hold a quote, and a JSON
    // reader gives the same text back.
    out << ",\"img_thumb\":" << quotedJson(th_img.publishedUrl(context));
    out << ",\"more_info\":" << link_more_info.toJson(context);
    // The two sizes differ in kind: size_img is measured from the thumbnail's source file, or is
    // [0,0] without a path, while size_thumb is the size set in the transformation.
    const QString sourcePath = th_img.resourcePath(project);
    out << ",\"size_img\":"
        << sizeArray(sourcePath.isEmpty() ? QSize(0, 0) : imageFileSize(sourcePath));
    out << ",\"size_thumb\":" << sizeArray(th_img.transformation().size());
    // Without an image the key is still written, with an empty text.
    out << ",\"img_big\":"
        << quotedJson(hasImage() ? big_img.publishedUrl(context) : QString());

    const QString language = context ? context->translationLanguage() : QString();
    // The array has exactly three places. An option without values fills its place with false, so
    // that a position in the array stays the number of the option.
    out << ",\"options\":[";
    writeOptionJson(out, nb_option_0_vals, m_option_0_stockable, texts.options_0_title,
                    texts.options_0, language);
    out << ',';
    writeOptionJson(out, nb_option_1_vals, m_option_1_stockable, texts.options_1_title,
                    texts.options_1, language);
    out << ',';
    writeOptionJson(out, nb_option_2_vals, m_option_2_stockable, texts.options_2_title,
                    texts.options_2, language);
    out << ']';

    // Each entry pairs three value positions with a price, such as {"tab":[0,1,-1],"pr":12.5}.
    out << ",\"custom_prices\":[";
    bool first = true;
    for (const PublishedPrice &custom : publishedCustomPrices()) {
        if (!first)
            out << ',';
        first = false;
        out << "{\"tab\":[" << custom.values[0] << ',' << custom.values[1] << ','
            << custom.values[2] << "],\"pr\":" << number(custom.price) << '}';
    }
    out << ']';
    out << ",\"code_product\":" << quotedJson(code_product);
    // Only a line break follows the object; a comma between products is left to the caller.
    out << "}\n";
}

void MarketItem::writeOptionJson(QTextStream &out, int count, bool stockable,
                                 const QString &title, const QStringList &values,
                                 const QString &language)
{
    if (count < 1) {
        out << "false";
        return;
    }
    QStringList names = values;
    const QString unnamed = LanguageSupport::translateIn(
        "WebCommonMessages", QT_TRANSLATE_NOOP("WebCommonMessages", "Option %1"), language);
    // The names are brought to exactly count entries. With a count of 3 and one given name,
    // "Option 1" and "Option 2" are added in the output language, as the number is the zero-based
    // position of the new entry. Surplus names are cut from the end.
    while (names.size() < count)
        names.append(unnamed.arg(names.size()));
    while (names.size() > count)
        names.removeLast();
    // The HTML form leaves a backslash or a carriage return as it is: both
    // are escaped for the JSON string as well.
    for (QString &name : names)
        name = HtmlCssHelpers::escapeJavaScriptString(HtmlCssHelpers::textToHtml(name));
    // The separator supplies the inner quotes and the next step the outer pair, so S and M become
    // "S","M".
    QString joined = names.join(QStringLiteral("\",\""));
    if (!joined.isEmpty())
        joined = QLatin1Char('"') + joined + QLatin1Char('"');
    out << "{\"nb_vals\":" << count << ",\"opt_stockable\":" << jsonBool(stockable)
        << ",\"title\":" << quotedJson(title) << ",\"vals\":[" << joined << "]}";
}

void MarketItem::setPublishedImageNames(const QString &prefix, int index)
{
    // Without a source image the published names and the large image's reference stay as they are.
    if (!th_img.hasReference())
        return;
    const QString source = th_img.reference();
    // With the prefix "shop/", index 3 and the source cup.jpg the names become shop/th_3_cup.jpg
    // and shop/big_3_cup.jpg. The index keeps products with the same source apart.
    th_img.setPublishedImage(prefix + QStringLiteral("th_") + QString::number(index)
                             + QLatin1Char('_') + source);
    big_img.setPublishedImage(prefix + QStringLiteral("big_") + QString::number(index)
                              + QLatin1Char('_') + source);
    // The large image takes the thumbnail's source, whatever it referred to before.
    big_img.setReference(source);
}

void MarketItem::updateImageTransformations(const MarketItemOwner *owner, const QRect &imageZone)
{
    if (!owner || !th_img.hasReference())
        return;
    const int quality = owner->imageQuality();

    ImageCropSettings thumbnail = th_img.transformation();
    // Only the thumbnail loses its crop; the large image keeps the one it has.
    thumbnail.setCrop(QRectF());
    thumbnail.setSize(imageZone.isNull() ? QSize(0, 0) : imageZone.size());
    // For a picture of 400 by 200 in a zone of 100 by 100, expanding scales to 200 by 100 and
    // covers the zone, while the plain mode scales to 100 by 50 and shows the whole picture.
    thumbnail.setAspectRatioMode(owner->cropsThumbnails() ? Qt::KeepAspectRatioByExpanding
                                                          : Qt::KeepAspectRatio);
    thumbnail.setQuality(quality);
    thumbnail.setMaxRealSize(true);
    // The settings were changed on a local copy and reach the image only here, before the
    // modification is committed.
    th_img.setTransformation(thumbnail);
    th_img.commitModification();

    // The side is held between 200 and 2000: a setting of 50 gives 200 and one of 5000 gives 2000.
    const int side = std::min(2000, std::max(200, owner->bigImageResolution()));
    ImageCropSettings big = big_img.transformation();
    big.setAspectRatioMode(Qt::KeepAspectRatio);
    big.setSize(QSize(side, side));
    big.setQuality(quality);
    big.setMaxRealSize(true);
    big_img.setTransformation(big);
    big_img.commitModification();
}

void MarketItem::addImageTasks(HTMLGenerationContext *context)
{
    ProjectGeneration *generation = context ? context->generation() : nullptr;
    if (!generation)
        return;
    generation->addImage(context, &th_img);
    generation->addImage(context, &big_img);
    // The thumbnail's sharper copies go wherever it goes: listed, built
    // when it changes, left out with it and kept behind the same gate.
    const WebProject *project = context->project() ? context->project()
                                                   : WebProject::currentIfOpen();
    for (int density : ImageDensityVariants::available(th_img, project)) {
        // The copy lives for one turn of the loop, so addImage() must be done with the pointer
        // when it returns.
        ImagePublicationRecord copy = ImageDensityVariants::variant(th_img, density);
        generation->addImage(context, &copy);
    }
}

const QString &MarketItem::stockSeparator()
{
    static const QString separator = QStringLiteral("|");
    return separator;
}

QStringList MarketItem::validCombinationLines(const QStringList &lines,
                                              const QList<bool> &optionActive,
                                              const QList<int> &valueCounts)
{
    QStringList valid = lines;
    // Runs from the end, so that a removal does not shift the lines still to be checked.
    for (int line = valid.size() - 1; line >= 0; --line) {
        bool keep = false;
        const QStringList parts = valid.at(line).split(QLatin1Char('='));
        if (parts.size() == 2) {
            const QStringList key = parts.at(0).split(QLatin1Char('/'));
            keep = key.size() == optionActive.size();
            for (int i = 0; keep && i < key.size(); ++i) {
                const int value = key.at(i).toInt();
                const bool active = optionActive.value(i, false);
                // An option missing from valueCounts counts as having no values, so only -1 fits
                // it.
                const int count = valueCounts.value(i, 0);
                keep = (value == -1 && (!active || count == 0))
                       || (value >= 0 && value < count && active);
            }
        }
        if (!keep)
            valid.removeAt(line);
    }
    return valid;
}
