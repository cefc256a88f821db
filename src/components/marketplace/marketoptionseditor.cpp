/*
 * Keeps one function pointer for the whole process, which registerEditor() fills once and edit()
 * calls.
 */
#include "components/marketplace/marketoptionseditor.h"

#include <QString>

// Starts as null, which both callers read as "none registered". The reference lets
// registerEditor() assign through it.
MarketOptionsEditor::Editor &MarketOptionsEditor::registered()
{
    static Editor editor = nullptr;
    return editor;
}

bool MarketOptionsEditor::registerEditor(Editor editor, QString *error)
{
    QString refusal;
    if (!editor)
        refusal = QStringLiteral("The shop settings editor needs a function that opens it.");
    else if (registered())
        refusal = QStringLiteral("The shop settings editor is registered twice.");
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    // Reached only with no refusal, so an earlier editor is never replaced.
    registered() = editor;
    return true;
}

bool MarketOptionsEditor::edit(QWidget *parent)
{
    const Editor editor = registered();
    return editor && editor(parent);
}
