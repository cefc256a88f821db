/*
 * A repeating timer that starts on construction and, at each tick, asks the item its module has at
 * that moment to update.
 */
#include "shop/components/componentautoupdater.h"

#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"

ComponentAutoUpdater::ComponentAutoUpdater(WysiwygModuleGeneric *module)
    : QTimer(module)
    , mModule(module)
{
    setInterval(Interval);
    setSingleShot(false);
    connect(this, &QTimer::timeout, this, &ComponentAutoUpdater::_q_timeout);
    start();
}

ComponentAutoUpdater::~ComponentAutoUpdater()
{
    stop();
}

void ComponentAutoUpdater::_q_timeout()
{
    // The guarded pointer reads null once the module is destroyed.
    if (!mModule)
        return;
    if (WysiwygComponent *item = mModule->item())
        item->update(QRectF());
}
