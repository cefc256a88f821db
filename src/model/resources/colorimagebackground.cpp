/*
 * Maps a colour and an image to XML, and shows reference operations the image alone, under the
 * operation's own owner name.
 */
#include "model/resources/colorimagebackground.h"

#include "model/site/resourcereferenceoperation.h"

void ColorImageBackground::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("color"), &color);
    mapObject(ctx, QStringLiteral("img"), &image);
}

void ColorImageBackground::accept(ResourceReferenceOperation *operation)
{
    operation->visitImage(image, operation->ownerName());
}
