#pragma once

class PickerBoolCheckWidget;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpacerItem;
class QVBoxLayout;
class QWidget;
class TrelmLinkWidget;

// The widgets of the sound component's general page: the sound file's link
// editor, which takes the page's extra height, then the start and repeat
// switches and the default volume. Every pointer belongs to the page's
// widget tree.
class Ui_inspect_sound_generalClass
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QVBoxLayout *verticalLayout = nullptr;
    TrelmLinkWidget *link_widget = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QWidget *widget = nullptr;
    QGridLayout *gridLayout = nullptr;
    PickerBoolCheckWidget *option_play_at_startup = nullptr;
    PickerBoolCheckWidget *option_loop_play = nullptr;
    QLabel *label = nullptr;
    QComboBox *cb_default_volume = nullptr;
};
