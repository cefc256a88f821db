/*
 * Gathers pointers to the controls of one dialog as public members, so the dialog class can fill,
 * wire and read them directly. Each pointer starts as null, so none may be used before setupUi()
 * has run. The per-page functions take no argument, so what they share with setupUi() and with one
 * another passes through these members. The control types are only forward declared: a source that
 * calls into a control, or converts its pointer to QWidget, has to include that control's own
 * header.
 */
#pragma once

class PickerBoolCheckWidget;
class PickerBoolGroupWidget;
class PickerImageWidget;
class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QStackedWidget;
class QTextEdit;
class QToolBar;
class QTreeWidget;
class QVBoxLayout;
class QWidget;
class StylizedGroupButton;

// The fixed controls of the site properties dialog: a tool bar of six
// checkable actions over a stack of six pages (search engines, languages,
// protection, advanced, Apache files, debugging) and the OK/Cancel buttons.
// Filling, wiring and storing are the dialog's work. Every widget belongs
// to the dialog.
class Ui_WebSitePropertiesDlgClass
{
public:
    // The actions stand in the same order as the pages below, from aGeneral with page to aDebug
    // with page_6. Nothing in this header ties an action to its page, so a new page needs its
    // action at the same place in the order.
    QAction *aGeneral = nullptr;
    QAction *aLanguage = nullptr;
    QAction *aProtection = nullptr;
    QAction *aAdvanced = nullptr;
    QAction *aApache = nullptr;
    QAction *aDebug = nullptr;
    // Numbers in layout names say nothing of the page: verticalLayout_2 stands with the dialog's
    // own members, verticalLayout_10 with page and verticalLayout_13 with page_4. Go by the group
    // a member is declared in.
    QVBoxLayout *verticalLayout_2 = nullptr;
    QToolBar *toolBar = nullptr;
    QStackedWidget *stackedWidget = nullptr;

    QWidget *page = nullptr;
    QVBoxLayout *verticalLayout_10 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *lReferencementLanguage = nullptr;
    QComboBox *cb_lang_chooser = nullptr;
    // A QSpacerItem is a layout item, neither a QObject nor a widget. The layout it is added to
    // owns and deletes it, so the spacer pointers of this class must not be deleted by hand.
    QSpacerItem *languageSpacer = nullptr;
    QGroupBox *gbReferencement = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_default_page_title = nullptr;
    QLineEdit *edit_default_page_title = nullptr;
    QLabel *label_description = nullptr;
    QLineEdit *edit_default_page_description = nullptr;
    QLabel *label_keywords = nullptr;
    QLineEdit *edit_default_page_keywords = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QHBoxLayout *horizontalLayout_7 = nullptr;
    QPushButton *bt_edit_robots_txt = nullptr;
    QSpacerItem *robotsSpacer = nullptr;
    QGroupBox *groupBox = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QCheckBox *cbAutomaticSiteMap = nullptr;
    QGroupBox *groupBox_4 = nullptr;
    QVBoxLayout *verticalLayout_12 = nullptr;
    QLabel *label_google_analytics = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLineEdit *edit_ga_code = nullptr;
    QLabel *label_3 = nullptr;
    QSpacerItem *analyticsSpacer = nullptr;
    QSpacerItem *generalPageSpacer = nullptr;

    QWidget *page_2 = nullptr;
    QVBoxLayout *vboxLayout = nullptr;
    QGroupBox *gbDefaultLanguage = nullptr;
    QGridLayout *gridLayout1 = nullptr;
    // A QLabel in spite of its prefix; the combo box is the next member.
    QLabel *cb_default_language_label = nullptr;
    QComboBox *cb_default_language = nullptr;
    QSpacerItem *defaultLanguageSpacer = nullptr;
    QWidget *widget = nullptr;
    QGroupBox *groubox_multilanguage_definition = nullptr;
    QVBoxLayout *verticalLayout_9 = nullptr;
    QLabel *label_2 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QSpacerItem *languageListLeftSpacer = nullptr;
    StylizedGroupButton *group_multilang_buttons = nullptr;
    QTreeWidget *list_languages = nullptr;
    QSpacerItem *languageListRightSpacer = nullptr;
    QLabel *label_untranslated_site_texts = nullptr;
    QSpacerItem *languagePageSpacer = nullptr;

    QWidget *page_3 = nullptr;
    QVBoxLayout *vboxLayout1 = nullptr;
    QGroupBox *gbPagesProtection = nullptr;
    QVBoxLayout *vboxLayout2 = nullptr;
    QLabel *label_password = nullptr;
    QLineEdit *edit_protection_password = nullptr;
    // The cb_ prefix covers two kinds of control: this one is a QCheckBox, while
    // cb_page_name_prefixe is a QComboBox. Their signals differ, so look at the type before wiring
    // one.
    QCheckBox *cb_block_right_clic = nullptr;
    QSpacerItem *protectionPageSpacer = nullptr;

    QWidget *page_4 = nullptr;
    QVBoxLayout *verticalLayout_6 = nullptr;
    QGroupBox *gbHTMLCode = nullptr;
    QGridLayout *gridLayout2 = nullptr;
    QLabel *label_head_code = nullptr;
    QTextEdit *edit_head_code = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    PickerImageWidget *but_img_favicon = nullptr;
    PickerBoolGroupWidget *gb_enable_screenshot = nullptr;
    QGridLayout *gridLayout3 = nullptr;
    QPushButton *bt_choose_screenshot = nullptr;
    QSpacerItem *screenshotSpacer = nullptr;
    QLabel *label_preview_screenshot = nullptr;
    PickerBoolCheckWidget *cb_manage_screenshot_auto = nullptr;
    QGroupBox *groupBox_5 = nullptr;
    QVBoxLayout *verticalLayout_13 = nullptr;
    QCheckBox *cb_force_ie7_rendering = nullptr;
    QLabel *label_warning_forcing_ie7_rendering = nullptr;
    QCheckBox *cb_use_native_utf8_encoding = nullptr;
    QLabel *label = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QComboBox *cb_page_name_prefixe = nullptr;
    QSpacerItem *prefixSpacer = nullptr;
    QSpacerItem *advancedPageSpacer = nullptr;

    QWidget *page_5 = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    QGroupBox *bg_apache_settings = nullptr;
    QVBoxLayout *verticalLayout_11 = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QPushButton *bt_edit_htaccess = nullptr;
    QSpacerItem *htaccessSpacer = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QPushButton *bt_edit_htpassword = nullptr;
    QSpacerItem *htpasswordSpacer = nullptr;
    QSpacerItem *apachePageSpacer = nullptr;

    QWidget *page_6 = nullptr;
    QVBoxLayout *verticalLayout_8 = nullptr;
    QGroupBox *gb_debug_mode = nullptr;
    QVBoxLayout *verticalLayout_7 = nullptr;
    QCheckBox *cbDebugDisableHTML = nullptr;
    QSpacerItem *debugPageSpacer = nullptr;

    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    // Needs the controls to exist, so it comes after they are built. Being apart from setupUi(),
    // it can be run again on a living dialog.
    void retranslateUi(QDialog *dialog);

private:
    void setupGeneralPage();
    void setupLanguagePage();
    void setupProtectionPage();
    void setupAdvancedPage();
    void setupApachePage();
    void setupDebugPage();
};
