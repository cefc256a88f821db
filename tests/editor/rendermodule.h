#pragma once

#include "editor/framework/trelmmodulegeneric.h"

#include <QStringList>

class QWebPage;

// The editor object of the tests' rendered components: it renders its
// component through the web renderer, as the shop's components do, and
// opens its protected state to the tests. Header only, without a meta-object
// of its own: tests find it with dynamic_cast.
class RenderModule : public TrelmModuleGeneric
{
public:
    void initComponent(bool isNew) override
    {
        TrelmModuleGeneric::initComponent(isNew);
        initializingWebKitRenderer();
    }
    void paintComponent(QPainter *painter) override { paintWebKitRendering(painter); }
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QStringLiteral("Render"); }

    QWebPage *renderer() const { return mWebKitRenderer; }
    using TrelmModuleGeneric::mReloadTimer;
    using TrelmModuleGeneric::mRenderCache;
    using TrelmModuleGeneric::mRendererLoading;
    using TrelmModuleGeneric::mRenderTimer;
};
