#include "editor/view/zoomactions.h"

#include "editor/framework/applicationwindow.h"
#include "editor/view/wysiwygview.h"
#include "widgets/menus/menugroups.h"
#include "widgets/menus/windowmenugroups.h"

#include <QAction>

ZoomActions::ZoomActions(ApplicationWindow &window, QObject *parent, MenuGroups &groups)
    : QObject(parent)
    , mInitial(new QAction(window.windowWidget()))
    , mIn(new QAction(window.windowWidget()))
    , mOut(new QAction(window.windowWidget()))
{
    mInitial->setObjectName(QStringLiteral("actionZoom_Initial"));
    mIn->setObjectName(QStringLiteral("actionZoom_In"));
    mIn->setShortcut(QKeySequence(QStringLiteral("Ctrl++")));
    mOut->setObjectName(QStringLiteral("actionZoom_Out"));
    mOut->setShortcut(QKeySequence(QStringLiteral("Ctrl+-")));
    retranslate();

    ApplicationWindow *shown = &window;
    const auto onView = [shown](void (WysiwygView::*zoom)()) {
        return [shown, zoom] {
            if (WysiwygView *view = shown->view())
                (view->*zoom)();
        };
    };
    connect(mInitial, &QAction::triggered, this, onView(&WysiwygView::resetZoom));
    connect(mIn, &QAction::triggered, this, onView(&WysiwygView::zoomIn));
    connect(mOut, &QAction::triggered, this, onView(&WysiwygView::zoomOut));
    for (QAction *action : {mInitial, mIn, mOut})
        groups.addAction(QLatin1String(WindowMenuGroups::ViewZoom), action);
}

void ZoomActions::retranslate()
{
    mInitial->setText(tr("Zoom 100%"));
    mIn->setText(tr("Zoom In"));
    mOut->setText(tr("Zoom Out"));
}
