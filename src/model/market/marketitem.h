#pragma once

#include "core/serialization/xmlmapping.h"
#include "model/values/hyperlink.h"
#include "model/resources/imagepublicationrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

class HTMLElementTemplateContext;
class HTMLGenerationContext;
class MarketItemOwner;
class MarketProductTexts;
class QRect;
class QTextStream;
class ResourceReferenceOperation;

// One product of a market place component: its images, price, weight, a
// link to more information, stock management, up to three options (their
// numbers of values and whether stock is counted per value), prices of
// chosen combinations of option values, a product code, the stock
// quantities and an identifier. The product's texts are per language, in
// the component's MarketProductTexts, matched by position.
//
// A combination of option values is written as three numbers joined by
// "/", the chosen value of options 0, 1 and 2 counted from 0, -1 for an
// option that takes no part. Custom prices are "key=price"; stock
// quantities are "key=quantity" lines joined by the stock separator, or a
// single whole number for an item without stockable options.
class MarketItem : public XmlMapping
{
public:
    MarketItem();
    MarketItem(const MarketItem &) = default;
    MarketItem &operator=(const MarketItem &) = default;
    ~MarketItem() override;

    // The stored fields, then "unid". Reading also takes the single image
    // of older files; an item read without an identifier gets a new one,
    // so writing never changes an item.
    void xmlSerialize(XmlMappingContext *ctx) override;

    // A new identifier, stored and returned: for new and duplicated
    // products and for those of a component given a new identity.
    QString renewId();

    // The product's thumbnail names a source image.
    bool hasImage() const { return th_img.hasReference(); }
    // Some option has values.
    bool hasOptionLists() const;
    // Some option with values counts stock per value.
    bool hasStockableOptions() const;
    // Stock flag, option counts, stockable flags and quantities are equal.
    bool sameStockSettings(const MarketItem &other) const;
    // Drops the quantity lines that no longer fit the options; a single
    // quantity that is no whole number is cleared.
    void normalizeStockQuantities();
    // One custom price per combination, in ascending key order; entries
    // that are not "key=price" are dropped.
    void normalizeCustomPrices();
    // The prices a visitor can be charged for the product, each once, in
    // ascending order: for every choice of option values its own price,
    // else the base price, as the published shop prices it; none of 0 or
    // less (such a choice is not for sale). Empty when nothing is for sale.
    QList<double> choicePrices() const;

    // Hands the operation what the product contributes to it: its link and
    // images to every visit, its published image names, its code to the
    // search index (language "all"), and for a listing of market items a
    // stock row of the product at index in its owner.
    void applyOperation(ResourceReferenceOperation *operation, MarketItemOwner *owner, int index);

    // The product's JSON object and a newline, with its texts in the page's
    // language, for the shop's scripts. The stored custom prices are left
    // as they are: the object lists the usable ones in key order.
    void writeJson(HTMLElementTemplateContext *context, QTextStream &out,
                   const MarketProductTexts &texts) const;
    // One option's object, or false for an option without values; a value
    // without a name is named "Option <number>" in language.
    static void writeOptionJson(QTextStream &out, int count, bool stockable,
                                const QString &title, const QStringList &values,
                                const QString &language);

    // prefix + "th_<index>_<source>" and "big_<index>_<source>"; the big
    // image is made from the thumbnail's source. Nothing without a source.
    void setPublishedImageNames(const QString &prefix, int index);
    // The thumbnail fitted to (or, cropping, covering) imageZone, the image
    // zone of the product's block, the big image within the owner's largest
    // resolution; changed settings take new ids. Nothing without a source.
    void updateImageTransformations(const MarketItemOwner *owner, const QRect &imageZone);
    // Hands both images to the page's generation run, and the thumbnail's
    // sharper copies (see ImageDensityVariants) that its source allows.
    void addImageTasks(HTMLGenerationContext *context);

    // The text between two quantity lines: "|".
    static const QString &stockSeparator();
    // The lines, examined from the last, that fit the options: a key of
    // one number per option, each the row of a value of an active option
    // with values or -1 for an option that is not active or has none (a key
    // part that is no number counts as 0). Quantities are not examined.
    static QStringList validCombinationLines(const QStringList &lines,
                                             const QList<bool> &optionActive,
                                             const QList<int> &valueCounts);

    // A custom price as the published shop reads it: the option values of
    // its combination (-1 for an option that takes no part) and the price.
    struct PublishedPrice
    {
        int values[3];
        double price;
    };
    // The custom prices as the shop's scripts receive them, in ascending key
    // order, one per stored key; entries that are no "a/b/c=price" left out.
    QList<PublishedPrice> publishedCustomPrices() const;

    ImagePublicationRecord th_img;
    ImagePublicationRecord big_img;
    int ind_def_img = -1;
    double price = 0;
    double weight = 0;
    HyperLink link_more_info;
    bool managed_stock = false;
    int nb_option_0_vals = 0;
    int nb_option_1_vals = 0;
    int nb_option_2_vals = 0;
    bool m_option_0_stockable = true;
    bool m_option_1_stockable = true;
    bool m_option_2_stockable = true;
    QStringList option_custom_prices;
    QString code_product;
    QString info_quantity;
    QString unid;
};
