#include "components/image/webcompimagedata.h"

#include "components/image/trelmdataimage.h"
#include "components/image/trelmlanguagedataimage.h"
#include "core/foundation/asyncimage.h"
#include "core/foundation/containedpath.h"
#include "model/resources/languagedependantdataimage.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

QUILLORA_XML_CLASS_NAME(WebCompImageData);

namespace {

// The pixel size of the site's picture imageName; invalid when there is no
// site or no name, empty when the file cannot be read.
QSize sitePictureSize(WebProject *project, const QString &imageName)
{
    if (!project || imageName.isEmpty())
        return QSize();
    ImageLoadRequest request(ContainedPath::join(project->projectContext().imagesFolder(), imageName));
    // The smallest result: only the file's own size is wanted.
    request.setTargetSize(QSize(1, 1));
    request.setMakePixmap(false);
    AsyncImage loader;
    loader.load(request, false);
    return loader.request().originalSize();
}

} // namespace

WebCompImageData::WebCompImageData() = default;

WebCompImageData::~WebCompImageData() = default;

XmlMapping *WebCompImageData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompImageData *>(other)) {
        copyBase(*source);
        link = source->link;
        roll_over = source->roll_over;
        freezed_ratio = source->freezed_ratio;
        display_as_anim_gif = source->display_as_anim_gif;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompImageData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataImage::registeredName);
    auto *image = dynamic_cast<TrelmDataImage *>(created.get());
    if (!image)
        return nullptr;
    migrateGeometry(image, InnerKeepRatioSize, freezed_ratio);
    migrateHiddenLanguages(image);
    migrateBackground(image);
    image->roll_over = roll_over;
    image->link = link;

    // A file that cannot be decoded reports no pixels: the size from the
    // rectangle stays.
    // The page's own site: a site being loaded is not the current one yet.
    WebProject *project = page() && page()->project() ? page()->project() : WebProject::current();
    const QSize pictureSize = sitePictureSize(project, roll_over.image().imageName());
    if (!pictureSize.isEmpty())
        image->geometry.size_kp_ratio = pictureSize;

    migrateLanguageData(image, TrelmLanguageDataImage::registeredName);
    return created;
}

void WebCompImageData::applyOperation(ResourceReferenceOperation *operation)
{
    WebCompData::applyOperation(operation);
    if (!operation)
        return;
    roll_over.collectImageReferences(*operation);
    operation->visitHyperLink(link, operation->ownerName());
}

const char *WebCompImageData::languageDataClassName() const
{
    return "LanguageDependantDataImage";
}

void WebCompImageData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("link"), &link);
    mapObject(ctx, QStringLiteral("roll_over"), &roll_over);
    mapBool(ctx, QStringLiteral("freezed_ratio"), &freezed_ratio);
    mapBool(ctx, QStringLiteral("display_as_anim_gif"), &display_as_anim_gif);
}
