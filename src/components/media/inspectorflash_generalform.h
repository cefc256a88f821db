#pragma once

class QLabel;
class QLineEdit;
class QSpacerItem;
class QVBoxLayout;
class QWidget;
class TrelmLinkWidget;

// The widgets of the Flash component's general page: the title under a bold
// "Title" label, then the movie's link editor, which takes the page's extra
// height. Every pointer belongs to the page's widget tree.
class Ui_inspect_flash_generalClass
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QVBoxLayout *verticalLayout_2 = nullptr;
    QWidget *widget = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *component_description = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    TrelmLinkWidget *link_widget = nullptr;
};
