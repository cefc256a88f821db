// The forms family registers with the editor: the entries of the contact
// form, of its version-5 predecessor and of the older form in the insertion
// menu, and their inspector pages.

#include "components/forms/inspectorform5_general.h"
#include "components/forms/inspectorform_general.h"
#include "components/forms/inspectorform_generalv3.h"
#include "components/forms/inspectorform_text_design.h"
#include "components/forms/inspectorform_text_designv3.h"
#include "editor/framework/componentregistry.h"

namespace {

bool registerFormsFamily()
{
    ComponentRegistry &registry = ComponentRegistry::instance();
    registry.registerInsertion({QStringLiteral("TrelmDataContactForm"), 1, 3});
    registry.registerInsertion({QStringLiteral("TrelmDataContactForm5"), 1, 4, true});
    registry.registerInsertion({QStringLiteral("TrelmDataForm"), 0, 1, false, true});
    registry.registerInspectorPage(10, &ComponentRegistry::createSheet<InspectorForm_general>);
    registry.registerInspectorPage(20, &ComponentRegistry::createSheet<InspectorForm_text_design>);
    registry.registerInspectorPage(30, &ComponentRegistry::createSheet<InspectorForm_generalV3>);
    registry.registerInspectorPage(40,
                                   &ComponentRegistry::createSheet<InspectorForm_text_designV3>);
    registry.registerInspectorPage(50, &ComponentRegistry::createSheet<InspectorForm5_general>,
                                   true);
    return true;
}

const bool formsFamilyRegistered = registerFormsFamily();

} // namespace
