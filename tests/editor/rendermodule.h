#pragma once

#include "editor/framework/componentrenderqueue.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

class QWebPage;

// The editor object of the tests' rendered components: it renders its
// component through the view's shared pages, or through a page of its own
// as the shop's components do, and opens its protected state to the tests.
// Header only, without a meta-object of its own: tests find it with
// dynamic_cast.
class RenderModule : public TrelmModuleGeneric
{
public:
    explicit RenderModule(bool ownPage = false)
        : mOwnPage(ownPage)
    {
    }

    void initComponent(bool isNew) override
    {
        TrelmModuleGeneric::initComponent(isNew);
        if (mOwnPage)
            initializingOwnWebKitRenderer();
        else
            initializingWebKitRenderer();
    }
    void paintComponent(QPainter *painter) override { paintWebKitRendering(painter); }
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QStringLiteral("Render"); }

    // The own page; null for a component rendered through shared pages.
    QWebPage *renderer() const { return mWebKitRenderer; }
    // The rendering as the renderer's viewport showed it.
    QImage rendering() const
    {
        QImage image(mLastViewportSize, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.drawPixmap(mRenderOffset, mRenderCache);
        painter.end();
        return image;
    }
    // Drops the load that placing the component asked for.
    void dropPlacementLoad()
    {
        mReloadTimer.stop();
        const auto *scene = item() ? qobject_cast<WysiwygScene *>(item()->itemScene()) : nullptr;
        if (WysiwygView *view = scene ? scene->view() : nullptr)
            view->componentRenderQueue()->cancel(this);
    }
    using TrelmModuleGeneric::mReloadTimer;
    using TrelmModuleGeneric::mRenderCache;
    using TrelmModuleGeneric::mRendererLoading;
    using TrelmModuleGeneric::mRenderTimer;

private:
    bool mOwnPage;
};
