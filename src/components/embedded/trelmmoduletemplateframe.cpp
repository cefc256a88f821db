/*
 * Shows the part of a linked template that falls inside the frame. The renderer is started and
 * loaded once at set-up, then loaded again after each geometry change, while a plain size change
 * only adjusts its area. Painting checks the link first and falls back to a placeholder when there
 * is no page to show.
 */
#include "components/embedded/trelmmoduletemplateframe.h"

#include "components/embedded/trelmdatatemplateframe.h"
#include "editor/framework/wysiwygcomponent.h"
#include "model/site/webproject.h"

#include <QPainter>

TrelmModuleTemplateFrame::TrelmModuleTemplateFrame() = default;

TrelmModuleTemplateFrame::~TrelmModuleTemplateFrame() = default;

void TrelmModuleTemplateFrame::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    initializingWebKitRenderer();
    reloadWebKitRenderer();
}

void TrelmModuleTemplateFrame::geometryChanged(const QString &reason)
{
    TrelmModuleGeneric::geometryChanged(reason);
    reloadWebKitRenderer();
}

bool TrelmModuleTemplateFrame::onPropertyChanged(QObject *sender, WysiwygDataGeneric *data,
                                                 WysiwygDataGeneric *referenceData)
{
    Q_UNUSED(sender)
    Q_UNUSED(data)
    Q_UNUSED(referenceData)
    return false;
}

void TrelmModuleTemplateFrame::paintComponent(QPainter *painter)
{
    const auto *frame = dynamic_cast<const TrelmDataTemplateFrame *>(componentData());
    WebProject *project = WebProject::current();
    if (!frame || !project)
        return;
    // One pixel less each way: a frame of 200 × 100 gives 199 × 99, because an outline drawn with
    // a one-pixel pen covers one pixel more than its rectangle.
    const QRect rect(QPoint(0, 0), frame->geometry.size - QSize(1, 1));
    if (!frame->linkedPage(project)) {
        drawPlaceholder(painter, rect, tr("No dynamic template !"), true);
        return;
    }
    // The clip and the render hints set below are undone by restore(), so they don't carry over to
    // whatever is painted next.
    painter->save();
    painter->setClipRect(rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    paintWebKitRendering(painter);
    painter->restore();
}

void TrelmModuleTemplateFrame::sizeChanged()
{
    updateGeometryWekitRenderer();
}


QString TrelmModuleTemplateFrame::inspectorTitle() const
{
    return tr("TemplateFrame properties");
}
