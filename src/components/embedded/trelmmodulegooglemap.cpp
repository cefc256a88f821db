#include "components/embedded/trelmmodulegooglemap.h"

#include "components/embedded/trelmdatagooglemap.h"
#include "model/resources/librariesresource.h"
#include "model/site/webproject.h"

TrelmModuleGoogleMap::TrelmModuleGoogleMap()
{
    mRendererMargin = 10;
}

TrelmModuleGoogleMap::~TrelmModuleGoogleMap() = default;

void TrelmModuleGoogleMap::initComponent(bool isNew)
{
    TrelmModuleGeneric::initComponent(isNew);
    initializingWebKitRenderer();
}

void TrelmModuleGoogleMap::paintComponent(QPainter *painter)
{
    paintWebKitRendering(painter);
}

QStringList TrelmModuleGoogleMap::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorGoogleMap_general"), QStringLiteral("InspectorBackground"),
            QStringLiteral("InspectorGeometry")};
}

QString TrelmModuleGoogleMap::inspectorTitle() const
{
    return tr("GoogleMap properties");
}

QString TrelmModuleGoogleMap::rendererHeadCode() const
{
    WebProject *project = WebProject::current();
    if (!project || !project->staticFiles())
        return QString();
    return project->staticFiles()->includeTag(QStringLiteral("jquery.js"), true)
           + TrelmDataGoogleMap::apiScriptTag();
}
