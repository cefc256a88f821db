/*
 * Passes its parent to TextEditorDialog and leaves all behaviour to it.
 */
#include "editor/panels/htaccesseditor.h"

HTAccessEditor::HTAccessEditor(QWidget *parent)
    : TextEditorDialog(parent)
{
}
