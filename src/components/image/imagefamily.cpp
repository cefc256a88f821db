// The image family: the image with its per-language record and the older
// image record of earlier pages; the link its components lead to, the
// picture their size follows, and the component a dropped or pasted image
// becomes.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "components/image/imagefamily.h"

#include "components/image/inspectorimage_fancybox.h"
#include "components/image/inspectorimage_general.h"
#include "components/image/trelmdataimage.h"
#include "components/image/trelmlanguagedataimage.h"
#include "components/image/trelmmoduleimage.h"
#include "components/image/webcompimagedata.h"
#include "editor/inspector/inspectorgeometry.h"
#include "editor/inspector/inspectorhyperlink.h"

#include <QSize>

namespace {

ComponentRegistry::LinkBinding imageLink(WysiwygDataGeneric *data)
{
    ComponentRegistry::LinkBinding binding;
    if (auto *image = dynamic_cast<TrelmDataImage *>(data))
        binding.link = &image->link;
    return binding;
}

bool imagePicture(const WysiwygDataGeneric *data, QString *imageName, int *borderWidth)
{
    const auto *image = dynamic_cast<const TrelmDataImage *>(data);
    if (!image)
        return false;
    if (imageName)
        *imageName = image->roll_over.image().imageName();
    if (borderWidth)
        *borderWidth = image->borderWidth();
    return true;
}

std::unique_ptr<WysiwygDataGeneric> pictureComponent(const QString &imageName, const QSize &size)
{
    auto data = std::make_unique<TrelmDataImage>();
    data->roll_over.setImage(imageName);
    data->roll_over.setSize(size);
    return data;
}

} // namespace

ComponentFamily ImageFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("image");
    family.storedClasses = {
        XmlMapping::kind<TrelmDataImage>(),
        XmlMapping::kind<TrelmLanguageDataImage>(),
        XmlMapping::kind<WebCompImageData>(),
    };
    // The record of earlier pages that becomes its component.
    family.olderRecords.append(WebCompImageData::registeredName);

    ComponentRegistry::Kind image = ComponentRegistry::kindOf<TrelmDataImage, TrelmModuleImage>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Content, 1),
        {ComponentRegistry::page<InspectorImage_general>(),
         ComponentRegistry::page<InspectorImage_fancybox>(),
         ComponentRegistry::page<InspectorHyperlink>(),
         ComponentRegistry::page<InspectorGeometry>()});
    image.link = &imageLink;
    image.picture = &imagePicture;
    family.kinds.append(image);

    family.pictureComponent = &pictureComponent;
    return family;
}
