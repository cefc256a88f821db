/*
 * Supplies fixed sample addresses through one shared instance; xmlSerialize() maps no field and
 * the getters return literals, so nothing that load() reads can change them.
 */
#include "editor/links/customsettings.h"

CustomSettings::CustomSettings() = default;

CustomSettings::~CustomSettings() = default;

// Built at the first call, and by one thread alone if several arrive together.
CustomSettings &CustomSettings::instance()
{
    static CustomSettings settings;
    return settings;
}

QString CustomSettings::elementName() const
{
    return QStringLiteral("custom_settings");
}

void CustomSettings::xmlSerialize(XmlMappingContext *ctx)
{
    Q_UNUSED(ctx)
}

QString CustomSettings::fileName()
{
    return QStringLiteral("custom_settings.xml");
}

bool CustomSettings::load()
{
    loadFromFile(fileName(), elementName());
    return true;
}

QString CustomSettings::defaultWebAddress() const
{
    return QStringLiteral("http://www.example.com/");
}

QString CustomSettings::sampleFileAddress() const
{
    return QStringLiteral("http://www.example.com/myfile");
}

QString CustomSettings::sampleEmailAddress() const
{
    return QStringLiteral("name@example.com");
}
