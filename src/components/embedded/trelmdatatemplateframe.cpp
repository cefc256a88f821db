#include "components/embedded/trelmdatatemplateframe.h"

#include "model/resources/virtualfolder.h"
#include "model/site/webproject.h"

TrelmDataTemplateFrame::TrelmDataTemplateFrame()
{
    geometry.size = QSize(100, 100);
}

TrelmDataTemplateFrame::~TrelmDataTemplateFrame() = default;

QString TrelmDataTemplateFrame::className() const
{
    return QStringLiteral("TrelmDataTemplateFrame");
}

void TrelmDataTemplateFrame::mapData(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("link"), &link);
}

WebPageData *TrelmDataTemplateFrame::linkedPage(WebProject *project) const
{
    const QString name = link.trimmedUrl();
    // The name comes from a stored page: one that climbs out of the pages
    // folder must not make the loader set some other file aside.
    if (!project || !VirtualFolder::isPlainFileName(name))
        return nullptr;
    return project->loadPage(name, true);
}
