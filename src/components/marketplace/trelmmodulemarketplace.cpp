/*
 * Drives a market place in the editor: it fills a new one with sample products, paints its content
 * and passes size changes on to the component's data. Painting draws the web rendering clipped to
 * the content rectangle, over a placeholder when there are no products. Images arrive one at a
 * time from the loader and are kept by name, and a repaint is requested once loading has finished.
 * The data is looked up again for every use and may be null.
 */
#include "components/marketplace/trelmmodulemarketplace.h"

#include "core/foundation/asyncimageloader.h"
#include "model/settings/applicationsettings.h"
#include "model/market/marketproducttexts.h"
#include "components/marketplace/trelmdatamarketplace.h"
#include "components/marketplace/trelmlanguagedatamarketplace.h"
#include "editor/framework/wysiwygcomponent.h"
#include "model/site/webproject.h"

#include <QFileInfo>
#include <QPainter>
#include <QRegion>

namespace {

const QSize NewComponentSize(550, 330);
const QSize MinimumItemSize(150, 100);
const int SampleCount = 4;

} // namespace

TrelmModuleMarketPlace::TrelmModuleMarketPlace()
    : mImageLoader(new AsyncImageLoader(this))
{
    // The module receives both signals, so when the loader emits them from its thread, Qt queues
    // the slots to the module's own thread and the image map needs no lock.
    connect(mImageLoader, &AsyncImageLoader::loaded, this, &TrelmModuleMarketPlace::imageProductLoaded);
    connect(mImageLoader, &AsyncImageLoader::loadingFinished, this,
            &TrelmModuleMarketPlace::onFinishImagesLoading);
}

TrelmModuleMarketPlace::~TrelmModuleMarketPlace() = default;

void TrelmModuleMarketPlace::imageProductLoaded(const QString &name, const QImage &image)
{
    // Storing an image requests no repaint; onFinishImagesLoading does that once for the whole
    // batch.
    mProductImages.insert(name, image);
}

void TrelmModuleMarketPlace::onFinishImagesLoading()
{
    if (WysiwygComponent *component = item())
        component->update();
}

TrelmDataMarketPlace *TrelmModuleMarketPlace::marketPlace() const
{
    return dynamic_cast<TrelmDataMarketPlace *>(componentData());
}

QString TrelmModuleMarketPlace::samplePictureFile(int position)
{
    // The installation's folders, not a development tree: the application
    // runs from its own folder.
    return QFileInfo(ApplicationSettings::resourcesProjectFolder()
                     + QStringLiteral("web_resources/market/zu-market-def%1.jpg").arg(position))
        .absoluteFilePath();
}

void TrelmModuleMarketPlace::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    if (isNew) {
        // The samples are added before the renderer is initialized below, so that it starts on
        // data that already has its products.
        if (TrelmDataMarketPlace *data = marketPlace())
            addSampleItems(data);
    }
    initializingWebKitRenderer();
}

void TrelmModuleMarketPlace::addSampleItems(TrelmDataMarketPlace *data)
{
    WebProject *project = WebProject::currentIfOpen();
    TrelmLanguageDataMarketPlace *texts = data->languageData(getCurrentLangCode());
    // The size is set ahead of the check on the texts, so a new component gets it even when no
    // samples can be added.
    data->setSize(NewComponentSize);
    if (!texts)
        return;
    for (int position = 0; position < SampleCount; ++position) {
        MarketItem item;
        // Every sample needs an identifier of its own, so it is renewed inside the loop.
        item.renewId();
        MarketProductTexts productTexts;
        item.ind_def_img = position;
        // Without an open project there is nowhere to import the picture to; the product is still
        // added, with its default image number but no image references.
        if (project) {
            const QString name = project->importImageFile(samplePictureFile(position),
                                                          QStringLiteral("img market"));
            item.th_img.setReference(name);
            item.big_img.setReference(name);
        }
        // Titles count from 1 and prices from 10: position 0 gives "New item 1" at 10, position 3
        // gives "New item 4" at 13.
        productTexts.title = tr("New item %1").arg(position + 1);
        item.price = position + 10;
        // Product and texts are appended as a pair, because the texts are found by the product's
        // position. Adding one without the other would shift the texts of later products.
        data->market_items.append(item);
        texts->items.append(productTexts);
    }
}

void TrelmModuleMarketPlace::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    // This follows the base's handling and recomputes the transformations from the component's
    // data.
    if (TrelmDataMarketPlace *data = marketPlace())
        data->market_items.updateImageTransformations(data);
    if (WysiwygComponent *component = item())
        component->setMinimumSize(MinimumItemSize);
}

bool TrelmModuleMarketPlace::onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                               WysiwygDataGeneric *referenceData)
{
    Q_UNUSED(sender)
    Q_UNUSED(data)
    Q_UNUSED(referenceData)
    return false;
}

void TrelmModuleMarketPlace::paintComponent(QPainter *painter)
{
    TrelmDataMarketPlace *data = marketPlace();
    if (!data)
        return;
    // The rendering takes empty texts for a language without a record:
    // painting never adds one.
    const QRect content = data->contentRect();
    // Both the region and the clipping flag are saved, since a region alone doesn't tell whether
    // clipping was on.
    const QRegion savedClip = painter->clipRegion();
    const bool wasClipping = painter->hasClipping();
    painter->setClipRect(content, Qt::ReplaceClip);
    // The placeholder is painted first, so the rendering that follows lies on top of it.
    if (data->market_items.count() == 0)
        paintPlaceholder(painter, content, tr("No articles !"));
    paintWebKitRendering(painter);
    painter->setClipRegion(savedClip, Qt::ReplaceClip);
    // This has to come last, because setClipRegion turns clipping on. For a painter that came
    // without clipping, the restored region would otherwise go on limiting later drawing.
    painter->setClipping(wasClipping);
}

void TrelmModuleMarketPlace::sizeChanged()
{
    TrelmModuleGeneric::sizeChanged();
    if (TrelmDataMarketPlace *data = marketPlace())
        data->refreshDefinitionFile();
}


QString TrelmModuleMarketPlace::inspectorTitle() const
{
    return tr("MarketPlace properties");
}

int TrelmModuleMarketPlace::borderSize(WysiwygDataGeneric *data) const
{
    return TrelmModuleGeneric::borderSize(data);
}
