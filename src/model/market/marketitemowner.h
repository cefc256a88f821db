#pragma once

#include <QString>

class MarketProductTexts;

// What a product asks of the market place that holds it: the place's
// identity and folder, its texts of the product, and how the product's
// pictures are made. The market place component implements it.
class MarketItemOwner
{
public:
    virtual ~MarketItemOwner();

    // The identity of the holding component, as searches and rows name it.
    virtual QString marketOwnerId() const = 0;
    // The folder of the products' published pictures, ending with "/".
    virtual QString marketFolder() const = 0;
    // The same without the final "/", the products' stock rows name it.
    virtual QString marketFolderWithoutSlash() const = 0;
    // The texts of the product at index in language; empty texts where the
    // holder has none. Adds no language record to the page.
    virtual MarketProductTexts listedProductTexts(const QString &language, int index) = 0;
    // The font of the product block's texts.
    virtual QString productFontFamily() const = 0;
    // The quality of the products' pictures.
    virtual int imageQuality() const = 0;
    // Whether a thumbnail covers its zone (cropping) or fits inside it.
    virtual bool cropsThumbnails() const = 0;
    // The side of a product's big picture, in pixels, before clamping.
    virtual int bigImageResolution() const = 0;
};
