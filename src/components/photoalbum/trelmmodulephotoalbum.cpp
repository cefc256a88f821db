#include "components/photoalbum/trelmmodulephotoalbum.h"

#include "components/photoalbum/trelmdataphotoalbum.h"

#include <QPainter>

TrelmModulePhotoAlbum::TrelmModulePhotoAlbum()
{
    mRendersWithoutWebKit = true;
}

TrelmModulePhotoAlbum::~TrelmModulePhotoAlbum() = default;

void TrelmModulePhotoAlbum::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(componentData());
    if (!isNew || !album)
        return;
    album->setSize(QSize(400, 320));
    album->design.fit_image_to_slideshow = true;
    album->design.inner_slideshow_image_margin = 0;
    album->design.open_popup_when_clicking = false;
    album->refreshDefinitionFile();
}

void TrelmModulePhotoAlbum::paintComponent(QPainter *painter)
{
    const auto *album = dynamic_cast<const TrelmDataPhotoAlbum *>(componentData());
    if (!album)
        return;
    const QString text = album->gallery_source_key.isEmpty()
                             ? tr("%n photo(s)", nullptr, album->img_collection.count())
                             : album->gallery_source_key;
    paintPlaceholder(painter, album->contentRect(), text);
}

QStringList TrelmModulePhotoAlbum::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorGeometry")};
}

QString TrelmModulePhotoAlbum::inspectorTitle() const
{
    return tr("PhotoAlbum properties");
}
