// The photo album family: the album with its per-language captions and the
// older album, gallery and slide-show records of earlier pages.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "components/photoalbum/photoalbumfamily.h"

#include "components/photoalbum/imagegallerylanguagedependantdata.h"
#include "components/photoalbum/inspectorphotoalbum_comments.h"
#include "components/photoalbum/inspectorphotoalbum_diaporama.h"
#include "components/photoalbum/inspectorphotoalbum_general.h"
#include "components/photoalbum/inspectorphotoalbum_settings1.h"
#include "components/photoalbum/languagedependantdataphotoalbum.h"
#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmlanguagedataphotoalbum.h"
#include "components/photoalbum/trelmmodulephotoalbum.h"
#include "components/photoalbum/webcompgallerydata.h"
#include "components/photoalbum/webcompphotoalbumdata.h"
#include "components/photoalbum/webcompslideshowdata.h"
#include "editor/inspector/inspectorgeometry.h"

ComponentFamily PhotoAlbumFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("photo album");
    family.storedClasses = {
        XmlMapping::kind<ImageGalleryLanguageDependantData>(),
        XmlMapping::kind<LanguageDependantDataPhotoAlbum>(),
        XmlMapping::kind<TrelmDataPhotoAlbum>(),
        XmlMapping::kind<TrelmLanguageDataPhotoAlbum>(),
        XmlMapping::kind<WebCompGalleryData>(),
        XmlMapping::kind<WebCompPhotoAlbumData>(),
        XmlMapping::kind<WebCompSlideshowData>(),
    };
    // The records of earlier pages that become its components.
    family.olderRecords = QStringList{
        WebCompPhotoAlbumData::registeredName,
        WebCompSlideshowData::registeredName,
        WebCompGalleryData::registeredName,
    };

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataPhotoAlbum, TrelmModulePhotoAlbum>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Content, 5),
        {ComponentRegistry::page<InspectorPhotoAlbum_general>(),
         ComponentRegistry::page<InspectorPhotoAlbum_settings1>(),
         ComponentRegistry::page<InspectorPhotoAlbum_diaporama>(),
         ComponentRegistry::page<InspectorPhotoAlbum_comments>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    // The album script takes over the first screen the album's markup
    // shows, and opens its pictures in the lightbox.
    ComponentKinds::ScriptGroup gallery(GalleryGroup);
    gallery.files = QStringList{QStringLiteral("zu_gallery/")};
    gallery.headFiles = QStringList{QStringLiteral("zu_gallery/quillora_gallery.js")};
    gallery.place = {ComponentKinds::HeadPlace::After, PlatformScripts::Blog};
    gallery.loading = ComponentKinds::ScriptLoading::AfterFirstPaint;
    gallery.needs = {PlatformScripts::FancyBox};
    family.scriptGroups.append(gallery);
    family.kindScripts.append({TrelmDataPhotoAlbum::registeredName, {GalleryGroup}, nullptr});
    // A hit in a picture's texts leads to the picture, where the site
    // search indexes pictures.
    family.searchItems.append(
        {TrelmDataPhotoAlbum::registeredName, ComponentKinds::SearchItem::AlbumImage});
    return family;
}
