#include "model/settings/imagesettings.h"

QString ImageSettings::defaultFormatForImageDragging() const
{
    return m_defaultFormatForImageDragging.isEmpty() ? QStringLiteral("JPEG")
                                                     : m_defaultFormatForImageDragging;
}

void ImageSettings::setImageDragging(bool openDialog, const QString &format)
{
    m_openDialogWhenImageDragging = openDialog;
    m_defaultFormatForImageDragging = format;
}

void ImageSettings::xmlSerialize(XmlMappingContext *ctx)
{
    mapInt(ctx, QStringLiteral("default_quality"), &m_defaultQuality);
    mapInt(ctx, QStringLiteral("max_images_size_importation"), &m_maxImagesSizeImportation);
    mapBool(ctx, QStringLiteral("open_dialog_when_image_dragging"),
            &m_openDialogWhenImageDragging);
    mapString(ctx, QStringLiteral("default_format_for_image_dragging"),
              &m_defaultFormatForImageDragging);
}
