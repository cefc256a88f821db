/*
 * Forwards both calls of a page script to the help window, which is also the bridge's parent.
 */
#include "help/helpwindowscriptbridge.h"

#include "help/helpwindow.h"

HelpWindowScriptBridge::HelpWindowScriptBridge(HelpWindow *window)
    : QObject(window)
    , mWindow(window)
{
}

bool HelpWindowScriptBridge::hasParentNode()
{
    return mWindow->hasParentNode();
}

void HelpWindowScriptBridge::goToParentNode()
{
    mWindow->goToParentNode();
}
