// The text family registers with the editor: the rich text's entry in the
// insertion menu, the text inspector pages and the component a dropped or
// pasted text becomes; and with the site model, how the older text
// component of earlier pages becomes a rich text (and a blog link a button).

#include "components/button/trelmdatabutton.h"
#include "components/text/inspectorrichtext.h"
#include "components/text/inspectortext_general.h"
#include "components/text/richtextconversion.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmdatatext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "editor/framework/componentregistry.h"
#include "model/site/componentkinds.h"

#include <QTextDocument>

namespace {

std::unique_ptr<WysiwygDataGeneric> textComponent(const QString &language, const QString &text)
{
    auto data = std::make_unique<TrelmDataRichText>();
    QTextDocument document;
    document.setPlainText(text);
    data->languageData(language, true)->text = markupFromDocument(document);
    return data;
}

ComponentKinds::Upgrade currentText(XmlMapping *component)
{
    ComponentKinds::Upgrade upgrade;
    auto *text = dynamic_cast<TrelmDataText *>(component);
    if (!text)
        return upgrade;
    upgrade.applies = true;
    upgrade.appended = text->toBlogButton();
    upgrade.replacement = text->toRichTextData();
    return upgrade;
}

bool registerTextFamily()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.registerInsertion({QStringLiteral("TrelmDataRichText"), 0, 2});
    registry.registerInspectorPage(190, &ComponentRegistry::createSheet<InspectorText_general>);
    registry.registerInspectorPage(200, &ComponentRegistry::createSheet<InspectorRichText>);
    registry.registerTextComponent(&textComponent);
    ComponentKinds::registerUpgrade(QStringLiteral("TrelmDataText"), &currentText);
    return true;
}

const bool textFamilyRegistered = registerTextFamily();

} // namespace
