#pragma once

class PreviewPagesWidget;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QSplitter;
class QVBoxLayout;
class QWidget;
class ResourcesPagesTreeView;

// The fixed controls of the template panel: the tree of the site's
// templates beside their thumbnails, and the height of the work area. The
// panel fills and wires them; every widget belongs to the panel.
class Ui_TemplatePageBgPropertiesWidgetClass
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QSplitter *splitter = nullptr;
    ResourcesPagesTreeView *page_view = nullptr;
    PreviewPagesWidget *page_preview = nullptr;
    QLabel *label = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QComboBox *cb_height = nullptr;

    void setupUi(QWidget *panel);
    void retranslateUi(QWidget *panel);
};
