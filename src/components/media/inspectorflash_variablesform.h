#pragma once

class QCheckBox;
class QSpacerItem;
class QVBoxLayout;
class QWidget;
class UIFlashVariablesEditor;

// The widgets of the Flash component's variables page: the embedded
// variables editor, at least 300 pixels high and taking the extra height,
// above the full-screen permission. Every pointer belongs to the page's
// widget tree.
class Ui_InspectorFlash_variables
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QVBoxLayout *verticalLayout_2 = nullptr;
    UIFlashVariablesEditor *fveVarsEditor = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QWidget *widget = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QCheckBox *cb_fullscreen = nullptr;
};
