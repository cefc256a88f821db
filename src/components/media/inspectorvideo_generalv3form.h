#pragma once

class PickerBoolCheckWidget;
class PlainTextHighlighter;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpacerItem;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class TrelmLinkWidget;
class UIFlashVariablesEditor;

// The widgets of the player video component's page: the kind of video
// above a stack of two pages, the Flash video's tabs "General" and
// "Customization" with a warning about Flash under them, and the online
// video's code. Every pointer belongs to the page's widget tree.
class Ui_inspect_video_generalClassV3
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QVBoxLayout *verticalLayout_5 = nullptr;
    QComboBox *cb_type_video = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_video_flv = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QTabWidget *tabWidget = nullptr;
    QWidget *tab = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    TrelmLinkWidget *link_widget = nullptr;
    QSpacerItem *verticalSpacer_2 = nullptr;
    QWidget *widget = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    PickerBoolCheckWidget *option_play_at_startup = nullptr;
    PickerBoolCheckWidget *option_loop_play = nullptr;
    QLabel *label = nullptr;
    QCheckBox *cb_fullscreen = nullptr;
    QComboBox *cb_default_volume = nullptr;
    QWidget *tab_2 = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    UIFlashVariablesEditor *fveVarsEditor = nullptr;
    QLabel *label_2 = nullptr;
    QWidget *page_video_online = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QLabel *label_6 = nullptr;
    PlainTextHighlighter *edit_online_code = nullptr;
};
