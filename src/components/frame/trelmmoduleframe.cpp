/*
 * Switches a frame between a live web rendering and a painted placeholder, and loads the framed
 * page no more often than its data calls for. initComponent() sets the renderer up,
 * geometryChanged() compares the previous state with the current one to reload the page or call a
 * reload off, and paintComponent() draws whichever of the two applies. The steps look the data up
 * afresh through frameData(), which gives null when the component's data is not a frame.
 */
#include "components/frame/trelmmoduleframe.h"

#include "model/settings/applicationsettings.h"
#include "components/frame/trelmdataframe.h"
#include "core/serialization/xmlmapping.h"
#include "editor/framework/wysiwygcomponent.h"
#include "model/site/webproject.h"

#include <QPainter>

namespace {

const QString PlaceholderText = QStringLiteral("FRAME");

} // namespace

TrelmModuleFrame::TrelmModuleFrame() = default;

TrelmModuleFrame::~TrelmModuleFrame() = default;

TrelmDataFrame *TrelmModuleFrame::frameData() const
{
    return dynamic_cast<TrelmDataFrame *>(componentData());
}

bool TrelmModuleFrame::isPreviewShown() const
{
    if (ApplicationSettings::instance().disableHtmlPreview)
        return false;
    const TrelmDataFrame *frame = frameData();
    return frame && frame->isPreviewEnabled();
}

void TrelmModuleFrame::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    // Comes before the choice below, as both branches act on the renderer.
    initializingWebKitRenderer();
    const TrelmDataFrame *frame = frameData();
    if (frame && frame->isPreviewEnabled())
        reloadWebKitRenderer();
    else
        setWebKitRendering(false);
}

void TrelmModuleFrame::reloadContent()
{
    const TrelmDataFrame *frame = frameData();
    if (frame && frame->isPreviewEnabled())
        reloadWebKitRenderer();
}

void TrelmModuleFrame::geometryChanged(const QString &reason)
{
    // The base goes first, so that the cancelChangeReload() calls below come after whatever it has
    // started.
    TrelmModuleGeneric::geometryChanged(reason);
    TrelmDataFrame *frame = frameData();
    if (!frame)
        return;
    WysiwygComponent *component = item();
    if (component) {
        component->setToolTip(frame->frame_data.link.description(WebProject::current(), true));
        component->setMinimumSize(QSize(10, 10));
    }

    if (!reason.isEmpty()) {
        // A title, a size or a window choice alone leave the rendering as
        // it is: only the address and the preview condition count.
        TrelmDataFrame previous;
        // The reason is the previous state as XML, read into a temporary frame. An empty reason
        // brings nothing to compare with.
        previous.fromXmlString(reason, XmlMapping::dumpTag);
        const bool previewChanged = previous.isPreviewEnabled() != frame->isPreviewEnabled();
        const bool addressChanged =
            previous.frame_data.link.trimmedUrl() != frame->frame_data.link.trimmedUrl();
        // A new title at an unchanged size ends in the cancel branch. Going from 100 × 100 to 200
        // × 100 with the same address enters neither branch and leaves the base's handling as it
        // is.
        if ((previewChanged || addressChanged) && isPreviewShown())
            reloadWebKitRenderer();
        else if (previous.geometry.size == frame->geometry.size)
            // The framed page stays as it is: no second load of it either.
            cancelChangeReload();
    }
    if (!isPreviewShown()) {
        // No load either: a frame that is not previewed never fetches its
        // address.
        cancelChangeReload();
        setWebKitRendering(false);
    }
    updateGeometryWekitRenderer();
}

void TrelmModuleFrame::paintComponent(QPainter *painter)
{
    const TrelmDataFrame *frame = frameData();
    if (!frame)
        return;
    // With the preview on but no link there is no page to draw, so the placeholder is painted.
    if (isPreviewShown() && frame->hasLink()) {
        paintWebKitRendering(painter);
        return;
    }
    QString text = frame->comp_desc;
    if (text.isEmpty())
        text = frame->frame_data.link.description(WebProject::current(), true);
    if (text.isEmpty())
        text = PlaceholderText;
    const QSize size = item() ? item()->geometry().size : frame->geometry.size;
    drawPlaceholder(painter, QRect(QPoint(0, 0), size), text, true);
}

void TrelmModuleFrame::sizeChanged()
{
    TrelmModuleGeneric::sizeChanged();
}


QString TrelmModuleFrame::inspectorTitle() const
{
    return tr("Frame properties");
}
