#include "components/frame/inspectorframe_general.h"

#include "components/frame/trelmdataframe.h"
#include "components/frame/trelmmoduleframe.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/inspector/wysiwyginspector.h"
#include "ui_inspect_frame_general.h"

namespace {

// Page, file and web links, and "No link".
constexpr int FrameLinkOptions = TrelmLinkWidget::OfferPageLink | TrelmLinkWidget::OfferFileLink
                                 | TrelmLinkWidget::OfferWebLink;

} // namespace

InspectorFrame_general::InspectorFrame_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_frame_generalClass>())
{
    ui->setupUi(this);
    ui->link_widget->setOptions(FrameLinkOptions);
    ui->link_widget->setHostInspector(qobject_cast<WysiwygInspector *>(parent));
    connect(propertiesManager(), &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorFrame_general::onPropertiesChanged);
}

InspectorFrame_general::~InspectorFrame_general() = default;

int InspectorFrame_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorFrame_general::iconName() const
{
    return QStringLiteral("inspect_frame.png");
}

bool InspectorFrame_general::acceptsMultipleSelection() const
{
    return true;
}

void InspectorFrame_general::initMapProperties(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    mFrameData = nullptr;
    ui->link_widget->fillLinkTypes();
    if (!qobject_cast<TrelmModuleFrame *>(module))
        return;
    mFrameData = dynamic_cast<TrelmDataFrame *>(data);
    if (!mFrameData)
        return;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindCheckBox(ui->cb_enabled_preview, &mFrameData->enabled_preview);
    manager->bindLineEdit(ui->component_description, &mFrameData->comp_desc);
    manager->bindXmlValue(ui->link_widget, &mFrameData->frame_data.link);
    onPropertiesChanged();
}

void InspectorFrame_general::onPropertiesChanged()
{
    if (!mFrameData)
        return;
    ui->label_frame_id->setText(QStringLiteral("ID: <b>") + mFrameData->frameName().toHtmlEscaped()
                                + QStringLiteral("</b>"));
}
