// The image family registers with the editor: its entry in the insertion
// menu, its inspector pages, the link its components lead to, the picture
// their size follows, and the component a dropped or pasted image becomes.

#include "components/image/inspectorimage_cropping.h"
#include "components/image/inspectorimage_fancybox.h"
#include "components/image/inspectorimage_general.h"
#include "components/image/trelmdataimage.h"
#include "editor/framework/componentregistry.h"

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

bool registerImageFamily()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.registerInsertion({QStringLiteral("TrelmDataImage"), 0, 1});
    registry.registerInspectorPage(80, &ComponentRegistry::createSheet<InspectorImage_general>);
    registry.registerInspectorPage(90, &ComponentRegistry::createSheet<InspectorImage_cropping>,
                                   true);
    registry.registerInspectorPage(100, &ComponentRegistry::createSheet<InspectorImage_fancybox>);
    registry.registerLinkBinder(QStringLiteral("TrelmModuleImage"), &imageLink);
    registry.registerPictureSized(QStringLiteral("TrelmModuleImage"), &imagePicture);
    registry.registerPictureComponent(&pictureComponent);
    return true;
}

const bool imageFamilyRegistered = registerImageFamily();

} // namespace
