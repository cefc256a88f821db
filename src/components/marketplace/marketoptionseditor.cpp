#include "components/marketplace/marketoptionseditor.h"

MarketOptionsEditor::Editor &MarketOptionsEditor::registered()
{
    static Editor editor = nullptr;
    return editor;
}

bool MarketOptionsEditor::registerEditor(Editor editor)
{
    registered() = editor;
    return true;
}

bool MarketOptionsEditor::edit(QWidget *parent)
{
    const Editor editor = registered();
    return editor && editor(parent);
}
