/*
 * Declares the set of pointers through which the page properties dialog reaches its controls. A
 * single setupUi() call fills them all, with the private builders each supplying one page of the
 * stack; before that call they are null. The object is a plain holder without a QObject base, so
 * its lifetime does not affect the widgets, and its pointers must not be used once the dialog is
 * gone.
 */
#pragma once

// Forward declarations are enough because the class holds nothing but pointers. Code that calls
// methods on a control must include that control's header itself.
class ComboBoxLanguages;
class PickerEditStringWidget;
class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTextEdit;
class QToolBar;
class QVBoxLayout;
class QWidget;

// The fixed controls of the page properties dialog: a tool bar of five
// checkable actions over a stack of five pages (search engines, background,
// protection, languages, advanced) and the OK/Cancel buttons. Texts that
// start with "##" are placeholders the dialog replaces; filling, wiring and
// storing are the dialog's work. Every widget belongs to the dialog.
class Ui_WebPagePropertiesDlgClass
{
public:
    QAction *aBackground = nullptr;
    QAction *aReferencement = nullptr;
    QAction *aProtection = nullptr;
    QAction *aAdvanced = nullptr;
    QAction *aMultilanguage = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QToolBar *toolBar = nullptr;
    // Holds the five pages in the order in which setupUi() calls the builders.
    QStackedWidget *stackedWidget = nullptr;

    QWidget *wReferencement = nullptr;
    QVBoxLayout *vboxLayout = nullptr;
    QFrame *fLanguage = nullptr;
    QHBoxLayout *hboxLayout = nullptr;
    QLabel *lLanguage = nullptr;
    ComboBoxLanguages *combobox_lang = nullptr;
    QGroupBox *groupBox_page_name = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    PickerEditStringWidget *edit_page_name_0 = nullptr;
    QGroupBox *gbReferencement = nullptr;
    QVBoxLayout *vboxLayout1 = nullptr;
    QLabel *label_web_title = nullptr;
    QLineEdit *edit_web_title = nullptr;
    QLabel *label_web_description = nullptr;
    QLineEdit *edit_web_description = nullptr;
    QLabel *label_web_keywords = nullptr;
    QLineEdit *edit_web_keywords = nullptr;
    QGroupBox *gb_robots_exclusion_protocol = nullptr;
    QVBoxLayout *verticalLayout_6 = nullptr;
    QCheckBox *cb_ignore_page_by_sitemap = nullptr;

    QWidget *wBackground = nullptr;
    QVBoxLayout *vboxLayout2 = nullptr;
    QCheckBox *checkbox_use_template = nullptr;

    QWidget *wProtection = nullptr;
    QVBoxLayout *vboxLayout3 = nullptr;
    QGroupBox *gbPassword = nullptr;
    QVBoxLayout *vboxLayout4 = nullptr;
    QLabel *lPasswordTop = nullptr;
    QCheckBox *checkbox_page_is_protected = nullptr;
    QLabel *lPasswordBottom = nullptr;

    QWidget *wMultilanguage = nullptr;
    QVBoxLayout *vboxLayout5 = nullptr;
    QCheckBox *checkBox_multilangage = nullptr;
    // Wraps the group box below, so that hiding or disabling this one widget covers the whole
    // choice of a substitute language.
    QWidget *widget_force_alternative_language = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QGroupBox *groupBox_force_alternative_language = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QComboBox *cb_alternative_language = nullptr;

    QWidget *wAdvanced = nullptr;
    QVBoxLayout *vboxLayout6 = nullptr;
    QGroupBox *gbHTMLCode = nullptr;
    QVBoxLayout *vboxLayout7 = nullptr;
    QLabel *label_head_code = nullptr;
    QTextEdit *edit_head_code = nullptr;
    QGroupBox *gbUnderConstruction = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_2 = nullptr;
    QCheckBox *cbUnderConstruction = nullptr;

    // Its accepted and rejected signals are already connected to the dialog by setupUi().
    QDialogButtonBox *buttonBox = nullptr;

    // A second call on the same dialog would create another set of controls and overwrite these
    // pointers.
    void setupUi(QDialog *dialog);
    // Needs a finished setupUi(), which also calls it once itself.
    void retranslateUi(QDialog *dialog);

private:
    // These builders append to stackedWidget, so they work only from within setupUi(), after it
    // has created the stack.
    void setupReferencementPage();
    void setupBackgroundPage();
    void setupProtectionPage();
    void setupMultilanguagePage();
    void setupAdvancedPage();
};
