/*
 * Builds the widget tree of the site settings dialog: a toolbar of checkable actions, a stack of
 * six pages and an OK/Cancel row. setupUi creates the outer frame and then calls one setup method
 * per page. Those methods add to the shared stackedWidget, so it must exist first, and the order
 * of the calls fixes the page indexes. Steps that span pages, such as tab order, texts and signal
 * connections, come last because they use widgets from several pages. The small helpers at the top
 * give the widgets and layouts uniform names, spacing and fonts.
 */
#include "app/dialogs/websitepropertiesdlgform.h"

#include "widgets/editors/pickerboolcheckwidget.h"
#include "widgets/editors/pickerboolgroupwidget.h"
#include "editor/resources/pickerimagewidget.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/widgethelpers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The * selector matches the widget that carries the sheet and its descendants as well. A child of
// a Bold group box would therefore turn bold too, which is why labels and fields inside such boxes
// carry Normal themselves: a widget's own sheet wins over an ancestor's.
const char *const Normal = "*{font-size:11px;font-weight:normal}";
const char *const Bold = "*{font-size:11px;font-weight:bold}";
// Restricted to QGroupBox, so the box gets the bold title while children without a sheet, such as
// the Apache buttons, are not matched.
const char *const BoldTitle = "QGroupBox{font-size:11px;font-weight:bold}";
const char *const Warning = "*{font-size:11px;font-weight:bold;color:#ff0000}";

// Hands back the pointer with its concrete type, so that creating, naming and styling fit into one
// assignment to a typed member.
template <typename T>
T *named(T *widget, const char *name, const char *style)
{
    widget->setObjectName(QLatin1String(name));
    // A null style leaves the sheet unset, as for groupBox_2, and the widget then follows the
    // sheets of its ancestors.
    if (style)
        widget->setStyleSheet(QLatin1String(style));
    return widget;
}

// Layouts set on a page or a group box.
template <typename Layout>
Layout *boxLayout(QWidget *owner, const char *name)
{
    // Passing the owner to the constructor installs the layout on it, and the owner then deletes
    // it. A widget takes one layout, so call this once per page or box.
    auto *layout = new Layout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    return layout;
}

// Rows nested in an enclosing layout.
QHBoxLayout *rowLayout(const char *name)
{
    // Created without a parent; the caller has to pass it to addLayout of an enclosing layout,
    // which takes ownership.
    auto *layout = new QHBoxLayout();
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(6);
    // The enclosing layout already has margins of 11, so a margin here would indent the row
    // against its neighbours.
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// Creates a plain QGroupBox. Subclasses such as PickerBoolGroupWidget can't come from here and set
// the flat look themselves.
QGroupBox *flatBox(QWidget *parent, const char *name, const char *style)
{
    auto *box = named(new QGroupBox(parent), name, style);
    box->setFlat(true);
    return box;
}

// A spacer is no QObject and has no name or parent; the layout it is added to owns it.
QSpacerItem *spacer(int width, int height, QSizePolicy::Policy horizontal,
                    QSizePolicy::Policy vertical)
{
    return new QSpacerItem(width, height, horizontal, vertical);
}

// Looks the text up under a fixed context, which has to match the one in the translation files.
// Without an entry the source text itself is shown, so a changed literal loses its translation
// until the files follow.
QString tr(const char *text)
{
    return QCoreApplication::translate("WebSitePropertiesDlgClass", text, nullptr);
}

} // namespace

// Expects a dialog that has no layout yet and is meant to run once per dialog. The order is frame,
// pages, cross-page links, texts, connections; moving a later step forward would use member
// pointers that are not set yet.
void Ui_WebSitePropertiesDlgClass::setupUi(QDialog *dialog)
{
    // A name the caller has already given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("WebSitePropertiesDlgClass"));
    dialog->resize(594, 737);

    // The dialog owns the actions. They are checkable but not grouped here, so checking one does
    // not uncheck another by itself. The image is registered for the Off state, and QIcon falls
    // back to it when the action is checked.
    const auto action = [dialog](const char *name, const char *icon) {
        auto *result = named(new QAction(dialog), name);
        result->setCheckable(true);
        QIcon image;
        image.addFile(QLatin1String(icon), QSize(), QIcon::Normal, QIcon::Off);
        result->setIcon(image);
        return result;
    };
    aGeneral = action("aGeneral", ":/website/website/seo.png");
    aLanguage = action("aLanguage", ":/website/website/language.png");
    aProtection = action("aProtection", ":/website/website/protection.png");
    aAdvanced = action("aAdvanced", ":/website/website/advanced.png");
    aApache = action("aApache", ":/website/website/apache.png");
    aDebug = action("aDebug", ":/website/website/debug.png");

    verticalLayout_2 = named(new QVBoxLayout(dialog), "verticalLayout_2");
    verticalLayout_2->setSpacing(6);
    // The top margin is 0 so that the toolbar sits against the upper edge, while the other sides
    // keep 6.
    verticalLayout_2->setContentsMargins(6, 0, 6, 6);
    toolBar = named(new QToolBar(dialog), "toolBar");
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(37, 34));
    verticalLayout_2->addWidget(toolBar);
    // Has to be created before the page methods run, since each of them ends by adding its page to
    // it.
    stackedWidget = named(new QStackedWidget(dialog), "stackedWidget");

    // The call order gives the indexes: general 0, language 1, protection 2, advanced 3, Apache 4,
    // debug 5. The toolbar actions are added in the same order further down, so keep both
    // sequences in step when adding or moving a page.
    setupGeneralPage();
    setupLanguagePage();
    setupProtectionPage();
    setupAdvancedPage();
    setupApachePage();
    setupDebugPage();

    verticalLayout_2->addWidget(stackedWidget);
    buttonBox = named(new QDialogButtonBox(dialog), "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttonBox->setCenterButtons(false);
    verticalLayout_2->addWidget(buttonBox);

    // Ties the label's mnemonic to the password field, which exists only after setupProtectionPage
    // has run.
    label_password->setBuddy(edit_protection_password);
    // setTabOrder needs both widgets in the same window. The pages are created without a parent
    // and join the dialog when the stack takes them, so this chain has to follow the page methods.
    // Each call continues from the widget where the previous one ended; keep the pairs in that
    // order.
    QWidget::setTabOrder(edit_default_page_title, edit_default_page_description);
    QWidget::setTabOrder(edit_default_page_description, edit_protection_password);
    QWidget::setTabOrder(edit_protection_password, gb_enable_screenshot);
    QWidget::setTabOrder(gb_enable_screenshot, cb_manage_screenshot_auto);
    QWidget::setTabOrder(cb_manage_screenshot_auto, bt_choose_screenshot);
    QWidget::setTabOrder(bt_choose_screenshot, buttonBox);

    for (QAction *each : {aGeneral, aLanguage, aProtection, aAdvanced, aApache, aDebug})
        toolBar->addAction(each);

    // Touches widgets of all six pages, so it can't run before the last page method.
    retranslateUi(dialog);
    // accept is virtual, so OK reaches the override in WebSitePropertiesDlg although the
    // connection names QDialog.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Index 1 is the language page. The checked state of the toolbar actions is not changed along
    // with it.
    stackedWidget->setCurrentIndex(1);
    // Finds children by object name and connects slots called on_<object>_<signal>, so it must
    // follow the naming of the widgets. The slots declared in WebSitePropertiesDlg do not use that
    // pattern and need explicit connections.
    QMetaObject::connectSlotsByName(dialog);
}

// Fills page 0 from top to bottom: a language chooser, the texts for search engines, then the
// robots, site map and statistics groups.
void Ui_WebSitePropertiesDlgClass::setupGeneralPage()
{
    // Created without a parent; addWidget at the end of the method hands the page to the stack,
    // which then owns it and the widgets in it.
    page = named(new QWidget(), "page");
    verticalLayout_10 = boxLayout<QVBoxLayout>(page, "verticalLayout_10");

    horizontalLayout = rowLayout("horizontalLayout");
    lReferencementLanguage = named(new QLabel(page), "lReferencementLanguage", Normal);
    // Maximum keeps the label at its natural width. The combo beside it takes up the extra width,
    // and the fixed spacer holds 200 pixels free at the right.
    lReferencementLanguage->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    horizontalLayout->addWidget(lReferencementLanguage);
    cb_lang_chooser = named(new QComboBox(page), "cb_lang_chooser", Normal);
    cb_lang_chooser->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    horizontalLayout->addWidget(cb_lang_chooser);
    languageSpacer = spacer(200, 16, QSizePolicy::Fixed, QSizePolicy::Minimum);
    horizontalLayout->addItem(languageSpacer);
    verticalLayout_10->addLayout(horizontalLayout);

    gbReferencement = flatBox(page, "gbReferencement", Bold);
    gridLayout = boxLayout<QGridLayout>(gbReferencement, "gridLayout");
    label_default_page_title = named(new QLabel(gbReferencement), "label_default_page_title", Normal);
    gridLayout->addWidget(label_default_page_title, 0, 0, 1, 2);
    edit_default_page_title =
        named(new QLineEdit(gbReferencement), "edit_default_page_title", Normal);
    gridLayout->addWidget(edit_default_page_title, 1, 0, 1, 2);
    label_description = named(new QLabel(gbReferencement), "label_description", Normal);
    // Rows 2 and 3 of the grid stay empty and take no height, so the description follows directly
    // below the title field.
    gridLayout->addWidget(label_description, 4, 0, 1, 2);
    edit_default_page_description =
        named(new QLineEdit(gbReferencement), "edit_default_page_description", Normal);
    gridLayout->addWidget(edit_default_page_description, 5, 0, 1, 2);
    label_keywords = named(new QLabel(gbReferencement), "label_keywords", Normal);
    gridLayout->addWidget(label_keywords, 6, 0, 1, 1);
    edit_default_page_keywords =
        named(new QLineEdit(gbReferencement), "edit_default_page_keywords", Normal);
    gridLayout->addWidget(edit_default_page_keywords, 7, 0, 1, 1);
    verticalLayout_10->addWidget(gbReferencement);

    groupBox_3 = flatBox(page, "groupBox_3", Bold);
    verticalLayout_4 = boxLayout<QVBoxLayout>(groupBox_3, "verticalLayout_4");
    horizontalLayout_7 = rowLayout("horizontalLayout_7");
    bt_edit_robots_txt = named(new QPushButton(groupBox_3), "bt_edit_robots_txt", Normal);
    // The button stays out of the tab chain, and clicking it leaves the keyboard focus in the
    // field that had it.
    bt_edit_robots_txt->setFocusPolicy(Qt::NoFocus);
    horizontalLayout_7->addWidget(bt_edit_robots_txt);
    robotsSpacer = spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_7->addItem(robotsSpacer);
    verticalLayout_4->addLayout(horizontalLayout_7);
    verticalLayout_10->addWidget(groupBox_3);

    groupBox = flatBox(page, "groupBox", Bold);
    verticalLayout = boxLayout<QVBoxLayout>(groupBox, "verticalLayout");
    cbAutomaticSiteMap = named(new QCheckBox(groupBox), "cbAutomaticSiteMap", Normal);
    verticalLayout->addWidget(cbAutomaticSiteMap);
    verticalLayout_10->addWidget(groupBox);

    groupBox_4 = flatBox(page, "groupBox_4", BoldTitle);
    groupBox_4->setMinimumHeight(100);
    verticalLayout_12 = boxLayout<QVBoxLayout>(groupBox_4, "verticalLayout_12");
    label_google_analytics = named(new QLabel(groupBox_4), "label_google_analytics", Normal);
    verticalLayout_12->addWidget(label_google_analytics);
    horizontalLayout_4 = rowLayout("horizontalLayout_4");
    edit_ga_code = named(new QLineEdit(groupBox_4), "edit_ga_code", Normal);
    edit_ga_code->setMaximumWidth(100);
    horizontalLayout_4->addWidget(edit_ga_code);
    label_3 = named(new QLabel(groupBox_4), "label_3", Bold);
    // A format hint that is the same in every language, so it is set here and not in
    // retranslateUi.
    label_3->setText(QStringLiteral("(UA-xxxxxx-x)"));
    horizontalLayout_4->addWidget(label_3);
    analyticsSpacer = spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_4->addItem(analyticsSpacer);
    verticalLayout_12->addLayout(horizontalLayout_4);
    verticalLayout_10->addWidget(groupBox_4);

    // Takes up the spare height below the groups, so they stay at the top when the dialog grows.
    // The other pages end with such a spacer too.
    generalPageSpacer = spacer(8, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_10->addItem(generalPageSpacer);
    stackedWidget->addWidget(page);
}

// Fills page 1: the default language in one group, the list of site languages in a second,
// checkable one, and a notice below both.
void Ui_WebSitePropertiesDlgClass::setupLanguagePage()
{
    page_2 = named(new QWidget(), "page_2");
    vboxLayout = boxLayout<QVBoxLayout>(page_2, "vboxLayout");

    gbDefaultLanguage = flatBox(page_2, "gbDefaultLanguage", Bold);
    gridLayout1 = boxLayout<QGridLayout>(gbDefaultLanguage, "gridLayout1");
    cb_default_language_label =
        named(new QLabel(gbDefaultLanguage), "cb_default_language_label", Normal);
    cb_default_language_label->setAlignment(Qt::AlignVCenter);
    cb_default_language_label->setWordWrap(true);
    // The label spans both columns and can wrap over the full width. The combo sits in column 0
    // alone, with the expanding spacer in column 1 taking the rest of the row.
    gridLayout1->addWidget(cb_default_language_label, 0, 0, 1, 2);
    cb_default_language = named(new QComboBox(gbDefaultLanguage), "cb_default_language", Normal);
    gridLayout1->addWidget(cb_default_language, 1, 0);
    defaultLanguageSpacer = spacer(0, 8, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout1->addItem(defaultLanguageSpacer, 1, 1);
    vboxLayout->addWidget(gbDefaultLanguage);

    // An empty widget that keeps a gap of at least 20 pixels between the two groups.
    widget = named(new QWidget(page_2), "widget");
    widget->setMinimumHeight(20);
    vboxLayout->addWidget(widget);

    groubox_multilanguage_definition = flatBox(page_2, "groubox_multilanguage_definition", Bold);
    // A checkable group box starts checked, and unchecking it disables everything inside, here the
    // buttons and the language list.
    groubox_multilanguage_definition->setCheckable(true);
    groubox_multilanguage_definition->setMinimumHeight(50);
    verticalLayout_9 = boxLayout<QVBoxLayout>(groubox_multilanguage_definition, "verticalLayout_9");
    label_2 = named(new QLabel(groubox_multilanguage_definition), "label_2", Normal);
    label_2->setWordWrap(true);
    verticalLayout_9->addWidget(label_2);
    horizontalLayout_3 = rowLayout("horizontalLayout_3");
    // Maximum lets the spacer shrink below 40 pixels but not grow, so extra width goes to the list
    // between the two spacers.
    languageListLeftSpacer = spacer(40, 20, QSizePolicy::Maximum, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(languageListLeftSpacer);
    // Created without any buttons; they have to be added by the code that uses the form.
    group_multilang_buttons = named(new StylizedGroupButton(groubox_multilanguage_definition),
                                    "group_multilang_buttons");
    group_multilang_buttons->setOrientation(Qt::Horizontal);
    group_multilang_buttons->setMinimumWidth(16);
    horizontalLayout_3->addWidget(group_multilang_buttons);
    list_languages = named(new QTreeWidget(groubox_multilanguage_definition), "list_languages",
                           Normal);
    // With one column, no header, no branch decoration, no expanding and no indentation, the tree
    // looks and behaves like a flat list while its rows remain QTreeWidgetItem objects, the type
    // onCurrentLanguageChanged takes.
    list_languages->setColumnCount(1);
    list_languages->header()->setVisible(false);
    list_languages->setRootIsDecorated(false);
    list_languages->setItemsExpandable(false);
    list_languages->setIndentation(0);
    list_languages->setAllColumnsShowFocus(true);
    // Rows can't be renamed in place.
    list_languages->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_languages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_languages->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    list_languages->setMinimumHeight(40);
    horizontalLayout_3->addWidget(list_languages);
    languageListRightSpacer = spacer(40, 20, QSizePolicy::Maximum, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(languageListRightSpacer);
    verticalLayout_9->addLayout(horizontalLayout_3);
    vboxLayout->addWidget(groubox_multilanguage_definition);
    // A child of the page, not of the checkable group, so unchecking that group does not grey it
    // out.
    label_untranslated_site_texts =
        named(new QLabel(page_2), "label_untranslated_site_texts", Normal);
    label_untranslated_site_texts->setWordWrap(true);
    // Hidden explicitly, so showing the page does not bring it up; it appears once something shows
    // the label itself.
    label_untranslated_site_texts->hide();
    vboxLayout->addWidget(label_untranslated_site_texts);

    languagePageSpacer = spacer(8, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    vboxLayout->addItem(languagePageSpacer);
    stackedWidget->addWidget(page_2);
}

// Fills page 2 with the password field and the right-click option.
void Ui_WebSitePropertiesDlgClass::setupProtectionPage()
{
    page_3 = named(new QWidget(), "page_3");
    vboxLayout1 = boxLayout<QVBoxLayout>(page_3, "vboxLayout1");
    gbPagesProtection = flatBox(page_3, "gbPagesProtection", Bold);
    // A vertical maximum at the size hint keeps the group compact and leaves the spare height to
    // the spacer below.
    gbPagesProtection->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    vboxLayout2 = boxLayout<QVBoxLayout>(gbPagesProtection, "vboxLayout2");
    // Replaces the spacing of 6 that boxLayout has just set.
    vboxLayout2->setSpacing(12);
    label_password = named(new QLabel(gbPagesProtection), "label_password", Normal);
    label_password->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    vboxLayout2->addWidget(label_password);
    edit_protection_password =
        named(new QLineEdit(gbPagesProtection), "edit_protection_password", Normal);
    edit_protection_password->setMaximumWidth(180);
    // Masks the characters on screen only; text() still returns what was typed.
    edit_protection_password->setEchoMode(QLineEdit::Password);
    vboxLayout2->addWidget(edit_protection_password);
    cb_block_right_clic = named(new QCheckBox(gbPagesProtection), "cb_block_right_clic", Normal);
    vboxLayout2->addWidget(cb_block_right_clic);
    vboxLayout1->addWidget(gbPagesProtection);
    protectionPageSpacer = spacer(8, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    vboxLayout1->addItem(protectionPageSpacer);
    stackedWidget->addWidget(page_3);
}

// Fills page 3: head code, favicon, screenshot and page generation options.
void Ui_WebSitePropertiesDlgClass::setupAdvancedPage()
{
    page_4 = named(new QWidget(), "page_4");
    verticalLayout_6 = boxLayout<QVBoxLayout>(page_4, "verticalLayout_6");

    gbHTMLCode = flatBox(page_4, "gbHTMLCode", Bold);
    gridLayout2 = boxLayout<QGridLayout>(gbHTMLCode, "gridLayout2");
    label_head_code = named(new QLabel(gbHTMLCode), "label_head_code", Normal);
    gridLayout2->addWidget(label_head_code, 0, 0);
    edit_head_code = named(new QTextEdit(gbHTMLCode), "edit_head_code", Normal);
    // Pasted or dropped formatted text arrives as plain text, so markup copied from a web page
    // keeps no fonts or colours in the field.
    edit_head_code->setAcceptRichText(false);
    edit_head_code->setMinimumHeight(40);
    gridLayout2->addWidget(edit_head_code, 1, 0);
    verticalLayout_6->addWidget(gbHTMLCode);

    groupBox_2 = flatBox(page_4, "groupBox_2", nullptr);
    groupBox_2->setMinimumHeight(110);
    verticalLayout_3 = boxLayout<QVBoxLayout>(groupBox_2, "verticalLayout_3");
    but_img_favicon = named(new PickerImageWidget(groupBox_2), "but_img_favicon", Normal);
    but_img_favicon->setMinimumSize(71, 71);
    but_img_favicon->setMaximumSize(50, 50);
    verticalLayout_3->addWidget(but_img_favicon);
    verticalLayout_6->addWidget(groupBox_2);

    gb_enable_screenshot = named(new PickerBoolGroupWidget(page_4), "gb_enable_screenshot");
    // Set here because flatBox, which does this for the other groups, creates a plain QGroupBox.
    gb_enable_screenshot->setFlat(true);
    gb_enable_screenshot->setCheckable(true);
    gridLayout3 = boxLayout<QGridLayout>(gb_enable_screenshot, "gridLayout3");
    // Changes the vertical gap alone; the horizontal one stays at the 6 from boxLayout.
    gridLayout3->setVerticalSpacing(12);
    bt_choose_screenshot = named(new QPushButton(gb_enable_screenshot), "bt_choose_screenshot");
    gridLayout3->addWidget(bt_choose_screenshot, 0, 0);
    screenshotSpacer = spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout3->addItem(screenshotSpacer, 0, 1);
    label_preview_screenshot =
        named(new QLabel(gb_enable_screenshot), "label_preview_screenshot");
    // Keeps room for the preview while the label is empty, so the group does not jump when a
    // picture arrives.
    label_preview_screenshot->setMinimumSize(151, 101);
    label_preview_screenshot->setAlignment(Qt::AlignCenter);
    // A pixmap is drawn centred at its own size and is not fitted to the label, so it has to be
    // scaled before it is set.
    label_preview_screenshot->setScaledContents(false);
    // The preview covers rows 0 to 2 of column 2. The button lies beside it in row 0 and the check
    // box in row 1, spanning columns 0 and 1.
    gridLayout3->addWidget(label_preview_screenshot, 0, 2, 3, 1);
    cb_manage_screenshot_auto = named(new PickerBoolCheckWidget(gb_enable_screenshot),
                                      "cb_manage_screenshot_auto", Normal);
    gridLayout3->addWidget(cb_manage_screenshot_auto, 1, 0, 1, 2);
    verticalLayout_6->addWidget(gb_enable_screenshot);

    groupBox_5 = flatBox(page_4, "groupBox_5", Bold);
    verticalLayout_13 = boxLayout<QVBoxLayout>(groupBox_5, "verticalLayout_13");
    // A negative value drops the 6 set by boxLayout and lets the widget style choose the spacing.
    verticalLayout_13->setSpacing(-1);
    cb_force_ie7_rendering = named(new QCheckBox(groupBox_5), "cb_force_ie7_rendering", Normal);
    verticalLayout_13->addWidget(cb_force_ie7_rendering);
    label_warning_forcing_ie7_rendering =
        named(new QLabel(groupBox_5), "label_warning_forcing_ie7_rendering", Warning);
    // retranslateUi does not set this label, so a text assigned later survives a retranslation.
    label_warning_forcing_ie7_rendering->setText(QStringLiteral("Warning label"));
    label_warning_forcing_ie7_rendering->setMinimumHeight(40);
    label_warning_forcing_ie7_rendering->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    label_warning_forcing_ie7_rendering->setWordWrap(true);
    verticalLayout_13->addWidget(label_warning_forcing_ie7_rendering);
    cb_use_native_utf8_encoding =
        named(new QCheckBox(groupBox_5), "cb_use_native_utf8_encoding", Normal);
    verticalLayout_13->addWidget(cb_use_native_utf8_encoding);
    label = named(new QLabel(groupBox_5), "label", Bold);
    verticalLayout_13->addWidget(label);
    horizontalLayout_2 = rowLayout("horizontalLayout_2");
    cb_page_name_prefixe = named(new QComboBox(groupBox_5), "cb_page_name_prefixe", Normal);
    horizontalLayout_2->addWidget(cb_page_name_prefixe);
    prefixSpacer = spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_2->addItem(prefixSpacer);
    verticalLayout_13->addLayout(horizontalLayout_2);
    verticalLayout_6->addWidget(groupBox_5);

    advancedPageSpacer = spacer(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_6->addItem(advancedPageSpacer);
    stackedWidget->addWidget(page_4);
}

// Fills page 4 with one button per Apache access file, each in its own row with an expanding
// spacer that keeps it at the left.
void Ui_WebSitePropertiesDlgClass::setupApachePage()
{
    page_5 = named(new QWidget(), "page_5");
    verticalLayout_5 = boxLayout<QVBoxLayout>(page_5, "verticalLayout_5");
    bg_apache_settings = flatBox(page_5, "bg_apache_settings", BoldTitle);
    verticalLayout_11 = boxLayout<QVBoxLayout>(bg_apache_settings, "verticalLayout_11");
    horizontalLayout_5 = rowLayout("horizontalLayout_5");
    bt_edit_htaccess = named(new QPushButton(bg_apache_settings), "bt_edit_htaccess");
    // Kept out of the tab chain like the robots button, and so is the button below.
    bt_edit_htaccess->setFocusPolicy(Qt::NoFocus);
    horizontalLayout_5->addWidget(bt_edit_htaccess);
    htaccessSpacer = spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_5->addItem(htaccessSpacer);
    verticalLayout_11->addLayout(horizontalLayout_5);
    horizontalLayout_6 = rowLayout("horizontalLayout_6");
    bt_edit_htpassword = named(new QPushButton(bg_apache_settings), "bt_edit_htpassword");
    bt_edit_htpassword->setFocusPolicy(Qt::NoFocus);
    horizontalLayout_6->addWidget(bt_edit_htpassword);
    htpasswordSpacer = spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_6->addItem(htpasswordSpacer);
    verticalLayout_11->addLayout(horizontalLayout_6);
    verticalLayout_5->addWidget(bg_apache_settings);
    apachePageSpacer = spacer(80, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_5->addItem(apachePageSpacer);
    stackedWidget->addWidget(page_5);
}

// Fills page 5 with the single debug option.
void Ui_WebSitePropertiesDlgClass::setupDebugPage()
{
    page_6 = named(new QWidget(), "page_6");
    verticalLayout_8 = boxLayout<QVBoxLayout>(page_6, "verticalLayout_8");
    gb_debug_mode = flatBox(page_6, "gb_debug_mode", BoldTitle);
    verticalLayout_7 = boxLayout<QVBoxLayout>(gb_debug_mode, "verticalLayout_7");
    cbDebugDisableHTML = named(new QCheckBox(gb_debug_mode), "cbDebugDisableHTML", Normal);
    verticalLayout_7->addWidget(cbDebugDisableHTML);
    verticalLayout_8->addWidget(gb_debug_mode);
    // The 362 is a preferred height; Expanding lets the spacer become larger or smaller than that.
    debugPageSpacer = spacer(20, 362, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_8->addItem(debugPageSpacer);
    stackedWidget->addWidget(page_6);
}

// Sets titles and captions and leaves field contents, combo entries and check states alone, so it
// can run again after a language change without losing input. It needs the widgets from setupUi. A
// new widget with translated text needs its line here as well.
void Ui_WebSitePropertiesDlgClass::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("WebSitePropertiesDlg"));
    aGeneral->setText(tr("SEO settings"));
    aLanguage->setText(tr("Language"));
    aProtection->setText(tr("Protection"));
    aAdvanced->setText(tr("Advanced"));
    aApache->setText(tr("Apache Settings"));
    aDebug->setText(tr("Debug mode"));
    toolBar->setWindowTitle(tr("toolBar"));
    // Source texts serve as lookup keys and are not all in one language or worded for display;
    // this one appears as it stands when no translation is loaded.
    lReferencementLanguage->setText(tr("Langue :"));
    gbReferencement->setTitle(tr("TITLE and META TAGS"));
    label_default_page_title->setText(tr("default page title"));
    label_description->setText(tr("description"));
    label_keywords->setText(tr("keywords"));
    groupBox_3->setTitle(tr("Robots Exclusion Protocol"));
    bt_edit_robots_txt->setText(tr("Edit robots txt"));
    groupBox->setTitle(tr("Site Map"));
    cbAutomaticSiteMap->setText(tr("Automatic site map management"));
    groupBox_4->setTitle(tr("Site statistics"));
    label_google_analytics->setText(tr("Paste below your Google analytics code"));
    gbDefaultLanguage->setTitle(tr("Default Web site language"));
    cb_default_language_label->setText(tr("default lang description"));
    groubox_multilanguage_definition->setTitle(tr("use multilangage"));
    label_2->setText(tr("The first language in the list will be the entry point of your website"));
    gbPagesProtection->setTitle(tr("Pages protection"));
    label_password->setText(tr("Page protection description"));
    cb_block_right_clic->setText(tr("block_right_clic"));
    gbHTMLCode->setTitle(tr("HTML Code"));
    label_head_code->setText(tr("Head code description"));
    groupBox_2->setTitle(tr("Favicon"));
    gb_enable_screenshot->setTitle(tr("Enable screenshot (ascreen.jpg)"));
    bt_choose_screenshot->setText(tr("Choose screenshot"));
    cb_manage_screenshot_auto->setText(tr("Manage automatically"));
    groupBox_5->setTitle(tr("Page generation"));
    cb_force_ie7_rendering->setText(tr("Force IE7 rendering with IE9"));
    cb_use_native_utf8_encoding->setText(tr("Use native UTF8 format encoding"));
    label->setText(tr("Page filename prefixe"));
    bg_apache_settings->setTitle(tr("Advanced apache servers settings"));
    bt_edit_htaccess->setText(tr("Edit htaccess"));
    bt_edit_htpassword->setText(tr("Edit htpassword"));
    gb_debug_mode->setTitle(tr("Debug settings"));
    cbDebugDisableHTML->setText(tr("Disable the html code"));
}
