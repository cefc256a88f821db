#pragma once

class QGridLayout;
class QListWidget;
class QSpacerItem;
class QWidget;
class StylizedButton;
class StylizedGroupButton;

// The widgets of the progressive values editor: a bar for the add, edit and
// remove buttons above the list of steps. The form has no texts; the
// editor sets the buttons' tool tips. Every pointer belongs to the widget
// tree of the editor.
class Ui_ProgressiveValuesEditor
{
public:
    void setupUi(QWidget *editor);
    void retranslateUi(QWidget *editor);

    QGridLayout *gridLayout = nullptr;
    StylizedGroupButton *sgbValues = nullptr;
    StylizedButton *sbAdd = nullptr;
    StylizedButton *sbEdit = nullptr;
    StylizedButton *sbRemove = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QListWidget *lwValues = nullptr;
};
