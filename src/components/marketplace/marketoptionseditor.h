#pragma once

class QString;
class QWidget;

// How the site's shop settings are edited: the shop settings dialog stands
// on the market floor, above the market place component, and registers here
// how it opens, so that the market place's page opens it without naming it.
class MarketOptionsEditor
{
public:
    // Shows the settings over parent; true when the user accepted them.
    using Editor = bool (*)(QWidget *parent);

    // Registers the editor, once: refuses (false, error set) a null editor
    // and a second registration.
    static bool registerEditor(Editor editor, QString *error = nullptr);
    // Runs the registered editor; false when none is registered or the user
    // cancelled.
    static bool edit(QWidget *parent);

private:
    static Editor &registered();
};
