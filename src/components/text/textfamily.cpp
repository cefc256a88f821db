// The text family: the rich text with its per-language texts, and the older
// text, rich-text and blog records of earlier pages; the component a
// dropped or pasted text becomes, and how the older text component becomes
// a rich text (and a blog link a button) when its page is read.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "components/text/textfamily.h"

#include "components/button/trelmdatabutton.h"
#include "components/text/inspectorrichtext.h"
#include "components/text/inspectortext_general.h"
#include "components/text/languagedependantdatarichtext.h"
#include "components/text/languagedependantdatatext.h"
#include "components/text/richtextconversion.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmdatatext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/trelmlanguagedatatext.h"
#include "components/text/trelmmoduletext.h"
#include "components/text/webcompblogdata.h"
#include "components/text/webcomprichtextdata.h"
#include "components/text/webcomptextdata.h"
#include "editor/inspector/inspectorbackground.h"
#include "editor/inspector/inspectorgeometry.h"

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

} // namespace

ComponentFamily TextFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("text");
    family.storedClasses = {
        XmlMapping::kind<LanguageDependantDataRichText>(),
        XmlMapping::kind<LanguageDependantDataText>(),
        XmlMapping::kind<TrelmDataRichText>(),
        XmlMapping::kind<TrelmDataText>(),
        XmlMapping::kind<TrelmLanguageDataRichText>(),
        XmlMapping::kind<TrelmLanguageDataText>(),
        XmlMapping::kind<WebCompBlogData>(),
        XmlMapping::kind<WebCompRichTextData>(),
        XmlMapping::kind<WebCompTextData>(),
    };
    // The records of earlier pages that become its components.
    family.olderRecords = QStringList{
        WebCompTextData::registeredName,
        WebCompBlogData::registeredName,
        WebCompRichTextData::registeredName,
    };

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataRichText, TrelmModuleText>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Content, 2),
        {ComponentRegistry::page<InspectorText_general>(),
         ComponentRegistry::inPlaceEditingPage<InspectorRichText>(),
         ComponentRegistry::page<InspectorBackground>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    family.textComponent = &textComponent;
    family.upgrades.append({TrelmDataText::registeredName, &currentText});
    return family;
}
