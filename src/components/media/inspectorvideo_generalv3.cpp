/*
 * Runs the page on which a player video component is edited, and holds the table of player
 * parameters it offers. The constructor fills the combo boxes and wires the signals; after that,
 * initMapProperties() ties the widgets to the fields of one component's data and shows the stack
 * page for its kind. The type combo box later switches that page through onChangeTypeVideo().
 * playerParameterPresets() turns the static table into the rows handed to the parameter editor.
 */
#include "components/media/inspectorvideo_generalv3.h"

#include "components/media/flashvariable.h"
#include "components/media/inspectorsound_general.h"
#include "components/media/mediaserviceaddresses.h"
#include "components/media/trelmdatavideo.h"
#include "components/media/uiflashvariableseditor.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "editor/links/trelmlinkwidget.h"
#include "widgets/styled/plaintexthighlighter.h"
#include "widgets/styled/syntaxhighlighterfactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>

#include <algorithm>

namespace {

// A file of the site or a web address, nothing else.
constexpr int VideoLinkOptions = TrelmLinkWidget::OfferFileLink | TrelmLinkWidget::OfferWebLink
    | TrelmLinkWidget::LinkRequired;

// Kinds of player parameter values, as the parameter table edits them.
constexpr int SwitchParameter = QVariant::Bool;
constexpr int ChoiceParameter = QVariant::StringList;
constexpr int ColourParameter = QVariant::Color;

// One row of the table below. value is the default written as text whatever the type: "0" or "1"
// for a switch, "autohide" for a choice, "#232323" for a colour. The strings are read as Latin-1.
struct PlayerParameter
{
    const char *name;
    const char *value;
    int type;
    const char *toolTip;
};

// In the order in which the player's documentation lists them.
const PlayerParameter PlayerParameters[] = {
    {"autoload", "0", SwitchParameter, "1 to automatically load."},
    {"showstop", "0", SwitchParameter, "1 to show the STOP button."},
    {"showvolume", "1", SwitchParameter, "1 to show the VOLUME button."},
    {"showtime", "2", ChoiceParameter,
     "1 to show the TIME button, 2 to show the remaining time by default."},
    {"showplayer", "autohide", ChoiceParameter,
     "Player bar display mode : autohide, always or never."},
    {"playercolor", "#232323", ColourParameter,
     "The background color of the player bar (not the flash)."},
    {"bgcolor", "#000000", ColourParameter, "The background color."},
    {"bgcolor1", "#3d3d3d", ColourParameter, "The first color of the background gradient."},
    {"bgcolor2", "#000000", ColourParameter, "The second color of the background gradient."},
    {"buttoncolor", "#b8b8b8", ColourParameter, "The color of the buttons."},
    {"buttonovercolor", "#6b6b6b", ColourParameter, "Hover color of buttons."},
    {"slidercolor1", "#bcbcbc", ColourParameter, "The first color of the bar gradient."},
    {"slidercolor2", "#dcdcdc", ColourParameter, "The second color of the bar gradient."},
    {"sliderovercolor", "#6b6b6b", ColourParameter, "Hover color of the bar."},
    {"showiconplay", "1", SwitchParameter, "1 to show the PLAY icon in the middle of the video."},
    {"iconplaycolor", "#b8b8b8", ColourParameter, "The color of the PLAY icon."},
    {"iconplaybgcolor", "#232323", ColourParameter, "The background color of the PLAY icon."},
};

} // namespace

InspectorVideo_generalV3::InspectorVideo_generalV3(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    ui.setupUi(this);
    createSyntaxHighlighter(QStringLiteral("html"), ui.edit_online_code);
    ui.link_widget->setFileFilters({QStringLiteral("*.flv")});
    ui.link_widget->setOptions(VideoLinkOptions);
    ui.link_widget->setHostInspector(qobject_cast<WysiwygInspector *>(parent));
    InspectorSound_general::fillVolumeList(ui.cb_default_volume);
    // The order matters: onChangeTypeVideo() receives the index of the entry but compares it with
    // the kind, so online video must stay at 0 and Flash video at 1.
    ui.cb_type_video->addItem(tr("Online video"), VideoPlayerOptions::OnlineVideo);
    ui.cb_type_video->addItem(tr("Flash video"), VideoPlayerOptions::FlashVideo);

    // Without a documentation page to point at, the heading says no more
    // than its first line.
    QString heading = tr("You can use video parameters");
    const QString documentation = MediaServiceAddresses::flvPlayerDocumentation();
    if (!documentation.isEmpty()) {
        // Both values go into one arg() call, which replaces the markers in a single pass. With
        // two chained calls, an address containing "%2F" would have its "%2" replaced by the link
        // text.
        heading += QStringLiteral("<br />\n")
            + QStringLiteral("<a href=\"%1\" style=\"text-decoration: underline; color:#7fbaed;\">"
                             "%2</a>")
                  .arg(documentation.toHtmlEscaped(), tr("Documentation"));
    }
    ui.fveVarsEditor->setLabelText(heading);

    // Connected after the entries are added, since the first addItem() moves the index from -1 to
    // 0 and would already call the slot.
    connect(ui.cb_type_video, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &InspectorVideo_generalV3::onChangeTypeVideo);
    connect(ui.fveVarsEditor, &UIFlashVariablesEditor::notifyPropertyChanged, propertiesManager(),
            &WysiwygPropertiesManager::notifyPropertyChanged);
}

InspectorVideo_generalV3::~InspectorVideo_generalV3() = default;

int InspectorVideo_generalV3::minimumSheetHeight() const
{
    return 0;
}

QString InspectorVideo_generalV3::iconName() const
{
    return QStringLiteral("inspect_video_general.png");
}

bool InspectorVideo_generalV3::acceptsMultipleSelection() const
{
    return true;
}

QList<FlashVariable> InspectorVideo_generalV3::playerParameterPresets()
{
    QList<FlashVariable> presets;
    for (const PlayerParameter &parameter : PlayerParameters) {
        FlashVariable variable(QLatin1String(parameter.name), QLatin1String(parameter.value), 0);
        variable.icon.clear();
        variable.nameEditable = false;
        variable.deletable = false;
        variable.toolTip = QLatin1String(parameter.toolTip);
        variable.type = parameter.type;
        // Matched by name, so a new choice parameter in the table needs a branch here too;
        // showtime and showplayer are the two it has now.
        if (variable.defaultName == QLatin1String("showtime"))
            variable.typeData = QStringList{"0", "1", "2"};
        else if (variable.defaultName == QLatin1String("showplayer"))
            variable.typeData = QStringList{"autohide", "always", "never"};
        presets.append(variable);
    }
    // Uses the operator< of FlashVariable; rows that compare equal keep their order from the
    // table. bgcolor, seventh in the table, thereby comes right after autoload.
    std::stable_sort(presets.begin(), presets.end());
    return presets;
}

void InspectorVideo_generalV3::onChangeTypeVideo(int kind)
{
    // The pages are chosen by pointer because the stack holds them the other way round: setupUi()
    // adds the Flash page first, so kind 0 is stack index 1 and kind 1 is stack index 0.
    if (kind == VideoPlayerOptions::OnlineVideo)
        ui.stackedWidget->setCurrentWidget(ui.page_video_online);
    else if (kind == VideoPlayerOptions::FlashVideo)
        ui.stackedWidget->setCurrentWidget(ui.page_video_flv);
}

void InspectorVideo_generalV3::initMapProperties(WysiwygDataGeneric *data,
                                                 WysiwygModuleGeneric *module)
{
    ui.link_widget->fillLinkTypes();
    // The module is tested by class name and the data separately by the cast below, which also
    // turns away null data.
    if (!module || !module->inherits("TrelmModuleVideoV3"))
        return;
    auto *video = dynamic_cast<TrelmDataVideo *>(data);
    if (!video)
        return;
    WysiwygPropertiesManager *manager = propertiesManager();
    // A reference, not a copy: the bindings take addresses of its members, and those of a local
    // copy would dangle once this method returns.
    VideoPlayerOptions &options = video->data;
    manager->bindComboBox(ui.cb_type_video, &options.type);
    // Called directly, since a combo box already at the stored index sends no signal. On a new
    // page the box stands at 0, online video, while the stack still shows the Flash page.
    onChangeTypeVideo(options.type);
    manager->bindPlainTextEdit(ui.edit_online_code, &options.online_code);
    manager->bindXmlValue(ui.link_widget, &options.file);
    manager->bindCheckBox(ui.option_play_at_startup, &options.option_autoplay);
    manager->bindCheckBox(ui.option_loop_play, &options.option_loop);
    manager->bindComboBox(ui.cb_default_volume, &options.default_volume);
    ui.fveVarsEditor->bindComponentVariables(playerParameterPresets(), &video->flash_vars, module);
    manager->bindCheckBox(ui.cb_fullscreen, &video->use_fullscreen);
}
