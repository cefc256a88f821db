/*
 * Binds the hasMail flag to the name "has_mail" for XML mapping.
 */
#include "model/site/hasmailsetting.h"

HasMailSetting::HasMailSetting() = default;

HasMailSetting::~HasMailSetting() = default;

void HasMailSetting::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("has_mail"), &hasMail);
}
