/*
 * Holds an older styled button and builds the current button from it. The look has the same type
 * in both records, so migration copies it whole, while geometry, hidden languages, box style and
 * texts go through the base's helpers.
 */
#include "components/button/webcompadvbuttondata.h"

#include "components/button/trelmdatabutton.h"
#include "components/button/trelmlanguagedatabutton.h"

QUILLORA_XML_CLASS_NAME(WebCompAdvButtonData);

WebCompAdvButtonData::WebCompAdvButtonData() = default;

WebCompAdvButtonData::~WebCompAdvButtonData() = default;

XmlMapping *WebCompAdvButtonData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompAdvButtonData *>(other)) {
        copyBase(*source);
        graphic_props = source->graphic_props;
    }
    return this;
}

std::unique_ptr<XmlMapping> WebCompAdvButtonData::migrateComponent(double version)
{
    std::unique_ptr<XmlMapping> created =
        createMigrationTarget(version, TrelmDataButton::registeredName);
    // The pointer only looks into the object that created owns. If no target was made, or one of
    // another class, the result is null and whatever was made is released.
    auto *button = dynamic_cast<TrelmDataButton *>(created.get());
    if (!button)
        return nullptr;
    migrateGeometry(button, InnerKeepRatioSize);
    migrateHiddenLanguages(button);
    migrateBackground(button);
    button->graphic_props = graphic_props;
    migrateLanguageData(button, TrelmLanguageDataButton::registeredName);
    return created;
}

void WebCompAdvButtonData::applyOperation(ResourceReferenceOperation *operation)
{
    WebCompData::applyOperation(operation);
    graphic_props.applyOperation(operation);
}

// This name selects the class of the per-language records; the older simple button also asks for
// it when it fills such a record.
const char *WebCompAdvButtonData::languageDataClassName() const
{
    return "LanguageDependantDataAdvButton";
}

void WebCompAdvButtonData::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("graphic_props"), &graphic_props);
}
