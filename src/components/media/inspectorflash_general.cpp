/*
 * Ties the title field and the movie's link editor to the Flash component on show. The constructor
 * builds the form and sets up the link editor once; initMapProperties then hands the properties
 * manager each widget with the address of the field it edits.
 */
#include "components/media/inspectorflash_general.h"

#include "components/media/trelmdataflash.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/links/trelmlinkwidget.h"

#include <QLineEdit>

namespace {

// A file of the site or a web address, nothing else: a Flash component
// without a movie has nothing to publish, so "No link" is not offered.
constexpr int MovieLinkOptions = TrelmLinkWidget::OfferFileLink | TrelmLinkWidget::OfferWebLink
    | TrelmLinkWidget::LinkRequired;

} // namespace

InspectorFlash_general::InspectorFlash_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    ui.setupUi(this);
    ui.link_widget->setOptions(MovieLinkOptions);
    // Null when the parent is null or no inspector; the link editor then gets a null host.
    ui.link_widget->setHostInspector(qobject_cast<WysiwygInspector *>(parent));
}

InspectorFlash_general::~InspectorFlash_general() = default;

int InspectorFlash_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorFlash_general::iconName() const
{
    return QStringLiteral("inspect_flash_general.png");
}

bool InspectorFlash_general::acceptsMultipleSelection() const
{
    return false;
}

void InspectorFlash_general::initMapProperties(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    // Comes ahead of the checks, so the link types are filled even when nothing gets bound.
    ui.link_widget->fillLinkTypes();
    if (!module || !module->inherits("TrelmModuleFlash"))
        return;
    // Null data and data of another type both give null here, so the one test below stops either.
    auto *flash = dynamic_cast<TrelmDataFlash *>(data);
    if (!flash)
        return;
    propertiesManager()->bindLineEdit(ui.component_description, &flash->comp_desc);
    propertiesManager()->bindXmlValue(ui.link_widget, &flash->file);
}
