/*
 * Edits what a sound component plays and how it starts. The constructor prepares the link editor
 * and fills the volume list, which exist only after setupUi; each call of initMapProperties then
 * fills the link types and, for a sound component, binds the four widgets to its data.
 */
#include "components/media/inspectorsound_general.h"

#include "components/media/trelmdatasound.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "editor/links/trelmlinkwidget.h"

#include <QComboBox>

namespace {

// A file of the site or a web address, nothing else: a player without a
// sound has nothing to play, so "No link" is not offered.
constexpr int SoundLinkOptions = TrelmLinkWidget::OfferFileLink | TrelmLinkWidget::OfferWebLink
    | TrelmLinkWidget::LinkRequired;

} // namespace

InspectorSound_general::InspectorSound_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    ui.setupUi(this);
    ui.link_widget->setOptions(SoundLinkOptions);
    ui.link_widget->setHostInspector(qobject_cast<WysiwygInspector *>(parent));
    fillVolumeList(ui.cb_default_volume);
}

InspectorSound_general::~InspectorSound_general() = default;

void InspectorSound_general::fillVolumeList(QComboBox *list)
{
    // Steps of 5 from 0 to 100 give 21 entries; 35 becomes the text "35%" with the number 35 as
    // item data. Entries are appended, so a second call on the same list would double them. A
    // volume such as 37 has no entry.
    for (int volume = 0; volume <= 100; volume += 5)
        list->addItem(QStringLiteral("%1%").arg(volume), volume);
}

int InspectorSound_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorSound_general::iconName() const
{
    return QStringLiteral("inspect_sound_general.png");
}

bool InspectorSound_general::acceptsMultipleSelection() const
{
    return true;
}

void InspectorSound_general::initMapProperties(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    // Done ahead of the link binding below, and also when the checks then return early.
    ui.link_widget->fillLinkTypes();
    if (!module || !module->inherits("TrelmModuleSound"))
        return;
    auto *sound = dynamic_cast<TrelmDataSound *>(data);
    if (!sound)
        return;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindXmlValue(ui.link_widget, &sound->data.file);
    manager->bindCheckBox(ui.option_play_at_startup, &sound->data.option_autoplay);
    manager->bindCheckBox(ui.option_loop_play, &sound->data.option_loop);
    manager->bindComboBox(ui.cb_default_volume, &sound->data.default_volume);
}
