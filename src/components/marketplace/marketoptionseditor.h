#pragma once

class QWidget;

// How the site's shop settings are edited: the shop settings dialog stands
// on the market floor, above the market place component, and registers here
// how it opens, so that the market place's page opens it without naming it.
class MarketOptionsEditor
{
public:
    // Shows the settings over parent; true when the user accepted them.
    using Editor = bool (*)(QWidget *parent);

    // Returns true, for a static of the registering source to hold. A later
    // registration replaces the earlier.
    static bool registerEditor(Editor editor);
    // Runs the registered editor; false when none is registered or the user
    // cancelled.
    static bool edit(QWidget *parent);

private:
    static Editor &registered();
};
