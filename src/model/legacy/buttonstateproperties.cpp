/*
 * Stores the colours, images and switches of one button state and prepares its two images for
 * output. The personalized switches are only kept here; the record owning the states reads them to
 * decide which state supplies a part. setSize() changes the images in place, and registerImages()
 * passes those same objects to the generation run.
 */
#include "model/legacy/buttonstateproperties.h"

// The run that publishes the images lives higher up.
#include "model/output/htmlgenerationcontext.h"
#include "model/output/projectgeneration.h"

#include <QSize>
#include <cmath>

// The one argument sets all three switches, taking precedence over the true given in the class.
ButtonStateProperties::ButtonStateProperties(bool personalized)
    : personalized_bg(personalized)
    , personalized_picto(personalized)
    , personalized_text(personalized)
{
}

ButtonStateProperties::~ButtonStateProperties() = default;

void ButtonStateProperties::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("bg"), &bg);
    mapObject(ctx, QStringLiteral("picto"), &picto);
    mapInt(ctx, QStringLiteral("picto_percent_size"), &picto_percent_size);
    mapObject(ctx, QStringLiteral("border_color"), &border_color);
    mapObject(ctx, QStringLiteral("bg_3d_color"), &bg_3d_color);
    mapObject(ctx, QStringLiteral("inner_border_color"), &inner_border_color);
    mapBool(ctx, QStringLiteral("chain_colors"), &chain_colors);
    mapObject(ctx, QStringLiteral("font_color"), &font_color);
    mapBool(ctx, QStringLiteral("font_shadow"), &font_shadow);
    mapBool(ctx, QStringLiteral("font_underline"), &font_underline);
    mapBool(ctx, QStringLiteral("personalized_bg"), &personalized_bg);
    mapBool(ctx, QStringLiteral("personalized_picto"), &personalized_picto);
    mapBool(ctx, QStringLiteral("personalized_text"), &personalized_text);
}

void ButtonStateProperties::setSize(const QSize &size)
{
    // Each side is scaled and rounded separately: at 60 percent, a 200 × 40 button gives a
    // pictogram box of 120 × 24, and a side of 33 gives 20.
    const QSize pictoSize(int(std::round(picto_percent_size * size.width() / 100.0)),
                          int(std::round(picto_percent_size * size.height() / 100.0)));
    // Each transformation is altered as a copy and set back, so the settings not touched here
    // survive.
    ImageTransformation pictoTransformation = picto.transformation();
    pictoTransformation.setKeepRatio(true);
    picto.setTransformation(pictoTransformation);
    ImageTransformation backgroundTransformation = bg.image.transformation();
    backgroundTransformation.setSize(size);
    backgroundTransformation.setLimitMaxIsRealSize(false);
    backgroundTransformation.setKeepRatio(false);
    bg.image.setTransformation(backgroundTransformation);
    picto.setTargetSize(pictoSize);
    bg.image.setTargetSize(size);
}

void ButtonStateProperties::registerImages(HTMLGenerationContext *context)
{
    // Without a context, or with one outside a generation run, nothing is registered.
    ProjectGeneration *generation = context ? context->generation() : nullptr;
    if (!generation)
        return;
    generation->addImage(context, &bg.image);
    generation->addImage(context, &picto);
}
