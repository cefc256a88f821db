// The forms family: the contact form, its version-5 predecessor (kept for
// older pages) and the older form, with their per-language texts and the
// older form records of earlier pages.
//
// The program's list of kinds registers it (ApplicationKinds).

#include "components/forms/formsfamily.h"

#include "components/button/inspectorbutton_general.h"
#include "components/forms/inspectorform5_general.h"
#include "components/forms/inspectorform_general.h"
#include "components/forms/inspectorform_generalv3.h"
#include "components/forms/inspectorform_text_design.h"
#include "components/forms/inspectorform_text_designv3.h"
#include "components/forms/languagedependantdataformv3.h"
#include "components/forms/trelmdatacontactform.h"
#include "components/forms/trelmdatacontactform5.h"
#include "components/forms/trelmdataform.h"
#include "components/forms/trelmlanguagedatacontactform.h"
#include "components/forms/trelmlanguagedatacontactform5.h"
#include "components/forms/trelmlanguagedataform.h"
#include "components/forms/trelmmoduleform.h"
#include "components/forms/trelmmoduleform5.h"
#include "components/forms/trelmmoduleformv3.h"
#include "components/forms/webcompformdata.h"
#include "components/forms/webcompformdatav3.h"
#include "editor/inspector/inspectorbackground.h"
#include "editor/inspector/inspectorgeometry.h"

ComponentFamily FormsFamily::declaration()
{
    ComponentFamily family;
    family.name = QStringLiteral("forms");
    family.storedClasses = {
        XmlMapping::kind<LanguageDependantDataFormV3>(),
        XmlMapping::kind<TrelmDataContactForm>(),
        XmlMapping::kind<TrelmDataContactForm5>(),
        XmlMapping::kind<TrelmDataForm>(),
        XmlMapping::kind<TrelmLanguageDataContactForm>(),
        XmlMapping::kind<TrelmLanguageDataContactForm5>(),
        XmlMapping::kind<TrelmLanguageDataForm>(),
        XmlMapping::kind<WebCompFormData>(),
        XmlMapping::kind<WebCompFormDataV3>(),
    };
    // The records of earlier pages that become its components.
    family.olderRecords = QStringList{
        WebCompFormData::registeredName,
        WebCompFormDataV3::registeredName,
    };
    // Per-language texts of the older form, once stored under another name.
    family.olderClassNames = {{QStringLiteral("TrelmLanguageDataFormV3"),
                                TrelmLanguageDataForm::registeredName}};

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataContactForm, TrelmModuleForm>(
        ComponentRegistry::entry(ComponentRegistry::InsertionSection::Interactive, 3),
        {ComponentRegistry::page<InspectorForm_general>(),
         ComponentRegistry::page<InspectorForm_text_design>(),
         ComponentRegistry::page<InspectorButton_general>(),
         ComponentRegistry::page<InspectorBackground>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    ComponentRegistry::Kind contactForm5 =
        ComponentRegistry::kindOf<TrelmDataContactForm5, TrelmModuleForm5>(
            ComponentRegistry::developmentEntry(ComponentRegistry::InsertionSection::Interactive,
                                                4),
            {ComponentRegistry::developmentPage<InspectorForm5_general>(),
             ComponentRegistry::page<InspectorBackground>(),
             ComponentRegistry::page<InspectorGeometry>()});
    // Kept for older pages: it has no icon of its own.
    contactForm5.insertion.icon.clear();
    family.kinds.append(contactForm5);

    family.kinds.append(ComponentRegistry::kindOf<TrelmDataForm, TrelmModuleFormV3>(
        ComponentRegistry::olderEntry(1),
        {ComponentRegistry::page<InspectorForm_generalV3>(),
         ComponentRegistry::page<InspectorForm_text_designV3>(),
         ComponentRegistry::page<InspectorButton_general>(),
         ComponentRegistry::page<InspectorBackground>(),
         ComponentRegistry::page<InspectorGeometry>()}));

    // The forms' script checks a form and sends it through the form's own
    // PHP script, answering in a dialog.
    ComponentKinds::ScriptGroup form(FormGroup);
    form.files = QStringList{QStringLiteral("quillora_form.js")};
    form.headFiles = form.files;
    form.place = {ComponentKinds::HeadPlace::After, PlatformScripts::Dialog};
    form.loading = ComponentKinds::ScriptLoading::AfterFirstPaint;
    form.needs = {PlatformScripts::Dialog, PlatformScripts::CommonPhp};
    family.scriptGroups.append(form);
    family.kindScripts = {
        {TrelmDataContactForm::registeredName, {FormGroup}, nullptr},
        {TrelmDataForm::registeredName, {FormGroup}, nullptr},
    };
    return family;
}
