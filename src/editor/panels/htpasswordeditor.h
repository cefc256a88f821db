#pragma once

#include "editor/panels/texteditordialog.h"

// The editor of the site's ".htpassword" file.
class HTPasswordEditor : public TextEditorDialog
{
    Q_OBJECT

public:
    explicit HTPasswordEditor(QWidget *parent = nullptr);
};
