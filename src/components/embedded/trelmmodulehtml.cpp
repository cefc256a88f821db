/*
 * Shows a custom-HTML block in the editor, either rendered or as a placeholder. initComponent sets
 * the folder that file names resolve in and starts the renderer; from then on each paint asks
 * isPreviewShown which of the two to draw. Edits made in the code editor reach onPropertyChanged,
 * which updates the list of attached files in the data being edited.
 */
#include "components/embedded/trelmmodulehtml.h"

#include "model/settings/applicationsettings.h"
#include "components/embedded/trelmdatahtml.h"
#include "editor/framework/wysiwygcomponent.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include <QPainter>

namespace {

const QString PlaceholderText = QStringLiteral("HTML");
// The inspector's code editor.
const QString CodeEditorName = QStringLiteral("code_edit");

} // namespace

TrelmModuleHtml::TrelmModuleHtml()
{
    mRendererMargin = 1;
}

TrelmModuleHtml::~TrelmModuleHtml() = default;

TrelmDataHtml *TrelmModuleHtml::htmlData() const
{
    return dynamic_cast<TrelmDataHtml *>(componentData());
}

bool TrelmModuleHtml::isPreviewShown() const
{
    // The application-wide switch is tested first and wins over the block's own setting.
    if (ApplicationSettings::instance().disableHtmlPreview)
        return false;
    const TrelmDataHtml *block = htmlData();
    return block && block->enabled_preview;
}

void TrelmModuleHtml::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    if (const WebProject *project = WebProject::current()) {
        // File references are written as bare names in the editor's
        // rendering: they resolve in the site's files folder.
        mBaseUrl = QUrl::fromLocalFile(project->projectContext().trelmaticFilesFolder());
    }
    // Started last, when mBaseUrl already holds the files folder. With no current project the base
    // URL stays as it was.
    initializingWebKitRenderer();
}

void TrelmModuleHtml::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    if (WysiwygComponent *component = item())
        component->setMinimumSize(QSize(10, 10));
}

bool TrelmModuleHtml::onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                        WysiwygDataGeneric *referenceData)
{
    Q_UNUSED(data)
    auto *edited = dynamic_cast<TrelmDataHtml *>(referenceData);
    // The sender is known by its object name, so the name in the inspector's form and
    // CodeEditorName must stay the same. The files are attached to referenceData, not to data.
    if (edited && sender && sender->objectName() == CodeEditorName)
        edited->html_data.attachReferencedFiles();
    return false;
}

void TrelmModuleHtml::paintComponent(QPainter *painter)
{
    const TrelmDataHtml *block = htmlData();
    if (!block)
        return;
    const WysiwygComponent *component = item();
    // While the item is being resized the placeholder stands in for the rendering, even with the
    // preview on.
    if (isPreviewShown() && !(component && component->isResizing())) {
        paintWebKitRendering(painter);
        return;
    }
    // With no editor item, the size stored in the block is used.
    const QSize size = component ? component->geometry().size : block->geometry.size;
    const QRect area(QPoint(0, 0), size);
    if (block->html_desc.isEmpty())
        drawPlaceholder(painter, area, PlaceholderText, true);
    else
        drawPlaceholder(painter, area, block->html_desc, false);
}

void TrelmModuleHtml::sizeChanged()
{
    TrelmModuleGeneric::sizeChanged();
}


QString TrelmModuleHtml::inspectorTitle() const
{
    return tr("Html properties");
}

bool TrelmModuleHtml::isHtmlCodeComponent() const
{
    return true;
}
