#include "core/values/multilanguagesupportsetting.h"

// Maps a single flag, off in a new object, to and from the page's XML.
MultilanguageSupportSetting::MultilanguageSupportSetting() = default;

MultilanguageSupportSetting::~MultilanguageSupportSetting() = default;

void MultilanguageSupportSetting::xmlSerialize(XmlMappingContext *ctx)
{
    mapBool(ctx, QStringLiteral("multilanguage_support"), &m_enabled);
}
