#pragma once

class ComboBoxLanguages;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class ResourcesFilesTreeView;
class ResourcesPagesTreeView;
class StylizedButtonV2;
class StylizedGroupButton;

// The fixed controls of the link editor: created, placed, sized and labelled
// on the editor itself. Filling the combo boxes, choosing the page and all
// reactions belong to TrelmLinkWidget. Every pointer belongs to the widget
// tree of the top widget.
class Ui_trelm_link_widgetClass
{
public:
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *wTop = nullptr;
    QVBoxLayout *vlTop = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QComboBox *cb_type_link = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    StylizedButtonV2 *bt_edit_js = nullptr;
    QLabel *lInformations = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QGroupBox *gb_link_destination = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *label = nullptr;
    QComboBox *cb_link_target = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QComboBox *cb_link_target_location = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_link_to_card = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QLabel *label_5 = nullptr;
    QSpacerItem *verticalSpacer_2 = nullptr;
    QLabel *label_link_to_market_card_about_special_char = nullptr;
    QSpacerItem *verticalSpacer_3 = nullptr;
    QWidget *page_link_to_blog = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    QLabel *label_7 = nullptr;
    QSpacerItem *verticalSpacer_4 = nullptr;
    QGroupBox *groupBox_4 = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QPushButton *bt_manage_messages = nullptr;
    QCheckBox *cb_has_email = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QLabel *label_6 = nullptr;
    QLineEdit *edit_blog_id = nullptr;
    QSpacerItem *verticalSpacer_5 = nullptr;
    QWidget *page_no_link = nullptr;
    QWidget *page_internal_link = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_10 = nullptr;
    QLabel *label_selected_link = nullptr;
    ResourcesPagesTreeView *page_view = nullptr;
    ComboBoxLanguages *LangContext = nullptr;
    QWidget *page_filelink = nullptr;
    QVBoxLayout *layoutvertical5 = nullptr;
    StylizedGroupButton *gb_button_internal_file = nullptr;
    ResourcesFilesTreeView *files_view = nullptr;
    QWidget *page_external_link = nullptr;
    QVBoxLayout *layoutvertical54 = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *edit_internet_url = nullptr;
    QSpacerItem *verticalSpacer_6 = nullptr;
    QWidget *page_email_link = nullptr;
    QVBoxLayout *layoutvertical541 = nullptr;
    QLabel *label_3 = nullptr;
    QLineEdit *edit_email = nullptr;
    QSpacerItem *verticalSpacer_7 = nullptr;
    QWidget *page_switch_lang = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    QLabel *label_4 = nullptr;
    // One row per language of the site, filled by the editor: from the copy
    // of the page in that language, the language the link leads to.
    QWidget *w_switch_languages = nullptr;
    QFormLayout *fl_switch_languages = nullptr;
    QSpacerItem *horizontalSpacer_3 = nullptr;
    QSpacerItem *verticalSpacer_8 = nullptr;



    // Builds the whole tree on top; an unnamed top widget is named
    // "trelm_link_widgetClass".
    void setupUi(QWidget *trelm_link_widgetClass);
    // Sets the fifteen texts from the current translations.
    void retranslateUi(QWidget *trelm_link_widgetClass);
};
