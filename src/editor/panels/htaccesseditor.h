#pragma once

#include "editor/panels/texteditordialog.h"

// The editor of the site's ".htaccess" file.
class HTAccessEditor : public TextEditorDialog
{
    Q_OBJECT

public:
    explicit HTAccessEditor(QWidget *parent = nullptr);
};
