/*
 * Supplies the sample badge's editor object and its fixed markup, which generateElement leaves to
 * appendPlacedHtml to place.
 */
#include "components/declaredfamily/trelmdatasamplebadge.h"

#include "components/declaredfamily/trelmmodulesamplebadge.h"

QUILLORA_XML_CLASS_NAME(TrelmDataSampleBadge);

WysiwygModuleGeneric *TrelmDataSampleBadge::createModule()
{
    // Each call makes a new object, and the record keeps no pointer to it.
    return new TrelmModuleSampleBadge;
}

QString TrelmDataSampleBadge::generateHtml(HTMLElementTemplateContext *)
{
    return QStringLiteral("<span class=\"sample-badge\">badge</span>");
}

void TrelmDataSampleBadge::generateElement(HTMLGenerationContext *context, int zIndex)
{
    appendPlacedHtml(context, zIndex);
}
