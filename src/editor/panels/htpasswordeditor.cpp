/*
 * Passes its parent to TextEditorDialog and leaves all behaviour to it.
 */
#include "editor/panels/htpasswordeditor.h"

HTPasswordEditor::HTPasswordEditor(QWidget *parent)
    : TextEditorDialog(parent)
{
}
