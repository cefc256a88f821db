#pragma once

#include <QObject>

class HelpWindow;

// What the scripts of a help page may ask of the help window: only whether
// the page's topic has a parent topic, and to go there. The window itself is
// never handed to page scripts.
class HelpWindowScriptBridge : public QObject
{
    Q_OBJECT

public:
    explicit HelpWindowScriptBridge(HelpWindow *window);

public slots:
    bool hasParentNode();
    void goToParentNode();

private:
    HelpWindow *mWindow;
};
