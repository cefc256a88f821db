// The photo album family registers with the editor: the album's entry in the
// insertion menu and its inspector pages.

#include "components/photoalbum/inspectorphotoalbum_comments.h"
#include "components/photoalbum/inspectorphotoalbum_diaporama.h"
#include "components/photoalbum/inspectorphotoalbum_general.h"
#include "components/photoalbum/inspectorphotoalbum_settings1.h"
#include "editor/framework/componentregistry.h"

namespace {

bool registerPhotoAlbumFamily()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.registerInsertion({QStringLiteral("TrelmDataPhotoAlbum"), 0, 5});
    registry.registerInspectorPage(130,
                                   &ComponentRegistry::createSheet<InspectorPhotoAlbum_general>);
    registry.registerInspectorPage(140,
                                   &ComponentRegistry::createSheet<InspectorPhotoAlbum_settings1>);
    registry.registerInspectorPage(150,
                                   &ComponentRegistry::createSheet<InspectorPhotoAlbum_diaporama>);
    registry.registerInspectorPage(160,
                                   &ComponentRegistry::createSheet<InspectorPhotoAlbum_comments>);
    return true;
}

const bool photoAlbumFamilyRegistered = registerPhotoAlbumFamily();

} // namespace
