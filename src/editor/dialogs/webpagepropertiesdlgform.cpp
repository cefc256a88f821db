/*
 * Builds the widget tree of the page properties dialog by hand, without reading or storing any
 * page data. setupUi() makes the actions and the outer layout, then the stack, and lets five page
 * builders append one page each, so the order of those calls fixes the page numbers. The small
 * templates in the anonymous namespace give each control its parent, object name and style in one
 * step. Texts come last, because retranslateUi() writes through the pointers that the builders
 * have filled. Ownership follows Qt's parent chain, so nothing here is deleted explicitly.
 */
#include "editor/dialogs/webpagepropertiesdlgform.h"

#include "widgets/editors/comboboxlanguages.h"
#include "widgets/editors/pickereditstringwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The selector * also matches the children of the widget that carries the sheet. A label inside a
// bold group box would therefore turn bold too, which is why the controls in those boxes get
// NormalStyle of their own: a widget's own sheet wins over an inherited one.
const QString NormalStyle = QStringLiteral("*{font-size:11px;font-weight:normal}");
const QString BoldStyle = QStringLiteral("*{font-size:11px;font-weight:bold}");

// The dialog becomes the action's parent and deletes it. The action is checkable but joins no
// action group here, so nothing in this class unchecks one action when another is checked.
QAction *createAction(QDialog *dialog, const char *name, const QString &iconPath)
{
    auto *action = new QAction(dialog);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    QIcon icon;
    icon.addFile(iconPath, QSize(), QIcon::Normal, QIcon::Off);
    action->setIcon(icon);
    return action;
}

// Style and flat flag go on before the box gets its layout.
QGroupBox *createGroupBox(QWidget *parent, const char *name, const QString &style)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setStyleSheet(style);
    box->setFlat(true);
    return box;
}

// Passing the parent to the constructor settles ownership at once. Without a style argument no
// sheet is set and the widget takes over the one of its parent, as cb_alternative_language does
// from its group box.
template <typename Widget>
Widget *createWidget(QWidget *parent, const char *name, const QString &style = QString())
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    if (!style.isEmpty())
        widget->setStyleSheet(style);
    return widget;
}

// Constructing a layout with a parent installs it as that widget's main layout, and a widget can
// have just one. Use this once per container and build nested rows without a parent. Callers that
// need other margins or spacing override the defaults afterwards.
template <typename Layout>
Layout *createLayout(QWidget *parent, const char *name)
{
    auto *layout = new Layout(parent);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(6);
    layout->setContentsMargins(11, 11, 11, 11);
    return layout;
}

// The stack takes the page as its child once the page is complete.
QWidget *createPage(const char *name)
{
    auto *page = new QWidget();
    page->setObjectName(QLatin1String(name));
    return page;
}

} // namespace

// Call this once on a fresh dialog, before any member is used. The steps depend on each other: the
// stack must exist before the page builders run, and all controls must exist before buddies, texts
// and connections are set.
void Ui_WebPagePropertiesDlgClass::setupUi(QDialog *dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("WebPagePropertiesDlgClass"));
    // This is a starting size, not a fixed one; the layouts follow when the user resizes the
    // dialog.
    dialog->resize(369, 569);

    aBackground =
        createAction(dialog, "aBackground", QStringLiteral(":/page//page/background.png"));
    aReferencement =
        createAction(dialog, "aReferencement", QStringLiteral(":/website/website/seo.png"));
    aReferencement->setText(QStringLiteral("##SEO settings"));
    aProtection =
        createAction(dialog, "aProtection", QStringLiteral(":/page//page/protection.png"));
    aAdvanced = createAction(dialog, "aAdvanced", QStringLiteral(":/page//page/advanced.png"));
    aMultilanguage =
        createAction(dialog, "aMultilanguage", QStringLiteral(":/page/page/language.png"));

    // Built with the dialog as parent, this becomes its main layout, and widgets added to it
    // appear from top to bottom: tool bar, stack, buttons.
    verticalLayout_2 = new QVBoxLayout(dialog);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    // The top margin is zero so that the tool bar touches the upper edge, while the other sides
    // keep 6 pixels.
    verticalLayout_2->setContentsMargins(6, 0, 6, 6);

    toolBar = new QToolBar(dialog);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(37, 34));
    toolBar->setFloatable(false);
    verticalLayout_2->addWidget(toolBar);

    stackedWidget = new QStackedWidget(dialog);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // Expanding in both directions lets the stack take the spare room when the dialog grows.
    stackedWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Each builder appends its page, so these calls number them: 0 search engines, 1 background, 2
    // protection, 3 languages, 4 advanced. Swapping two calls changes what setCurrentIndex() shows
    // for the same number.
    setupReferencementPage();
    setupBackgroundPage();
    setupProtectionPage();
    setupMultilanguagePage();
    setupAdvancedPage();
    verticalLayout_2->addWidget(stackedWidget);

    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout_2->addWidget(buttonBox);

    // A buddy receives the focus when the label's mnemonic is pressed, which needs an ampersand in
    // the label's text. Both ends of each pair were created by setupReferencementPage().
    label_web_title->setBuddy(edit_web_title);
    label_web_description->setBuddy(edit_web_description);
    label_web_keywords->setBuddy(edit_web_keywords);
    // Both widgets must already share a window for this to work. The check box does so because its
    // page was added to the stack, a child of the dialog.
    QWidget::setTabOrder(buttonBox, checkBox_multilangage);

    // The buttons are added in the order of the stack's pages, not in the order in which the
    // actions were created. Keep the two in step when adding a page.
    toolBar->addAction(aReferencement);
    toolBar->addAction(aBackground);
    toolBar->addAction(aProtection);
    toolBar->addAction(aMultilanguage);
    toolBar->addAction(aAdvanced);

    // Every pointer that retranslateUi() uses is set by now; an earlier call would go through null
    // pointers.
    retranslateUi(dialog);

    // accept() and reject() are virtual, so connecting to the QDialog versions still runs an
    // override. That is how WebPagePropertiesDlg::accept() gets its turn when OK is pressed.
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    // Index 1 is the background page, as it was appended second. This is just the state after the
    // build; the dialog can select another page later.
    stackedWidget->setCurrentIndex(1);
    // This looks up children by object name and connects slots named on_name_signal. It therefore
    // has to come after all controls have been created and named.
    QMetaObject::connectSlotsByName(dialog);
}

// The page stacks a language row, the page name, the title and meta tag fields and the robots box.
// The language row sits in a frame of its own with zero margins, so it lines up with the boxes
// below.
void Ui_WebPagePropertiesDlgClass::setupReferencementPage()
{
    wReferencement = createPage("wReferencement");
    vboxLayout = createLayout<QVBoxLayout>(wReferencement, "vboxLayout");
    vboxLayout->setContentsMargins(11, 15, 11, 11);

    fLanguage = createWidget<QFrame>(wReferencement, "fLanguage");
    hboxLayout = createLayout<QHBoxLayout>(fLanguage, "hboxLayout");
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    lLanguage = createWidget<QLabel>(fLanguage, "lLanguage", NormalStyle);
    // With the Maximum policy the label does not grow beyond its text, so the selector stays right
    // next to it.
    lLanguage->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    hboxLayout->addWidget(lLanguage);
    combobox_lang = createWidget<ComboBoxLanguages>(fLanguage, "combobox_lang", NormalStyle);
    combobox_lang->setMinimumSize(QSize(180, 0));
    hboxLayout->addWidget(combobox_lang);
    // The stretch at the end of the row takes up the remaining width and keeps label and selector
    // on the left.
    hboxLayout->addItem(new QSpacerItem(0, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vboxLayout->addWidget(fLanguage);

    groupBox_page_name = createGroupBox(wReferencement, "groupBox_page_name", BoldStyle);
    verticalLayout_3 = createLayout<QVBoxLayout>(groupBox_page_name, "verticalLayout_3");
    edit_page_name_0 =
        createWidget<PickerEditStringWidget>(groupBox_page_name, "edit_page_name_0", NormalStyle);
    verticalLayout_3->addWidget(edit_page_name_0);
    vboxLayout->addWidget(groupBox_page_name);

    gbReferencement = createGroupBox(wReferencement, "gbReferencement", BoldStyle);
    // Texts starting with ## are set here and not in retranslateUi(), so a later retranslation
    // does not overwrite what the dialog has put in their place.
    gbReferencement->setTitle(QStringLiteral("##TITLE and META TAGS"));
    vboxLayout1 = createLayout<QVBoxLayout>(gbReferencement, "vboxLayout1");
    label_web_title = createWidget<QLabel>(gbReferencement, "label_web_title", NormalStyle);
    vboxLayout1->addWidget(label_web_title);
    edit_web_title = createWidget<QLineEdit>(gbReferencement, "edit_web_title", NormalStyle);
    vboxLayout1->addWidget(edit_web_title);
    label_web_description =
        createWidget<QLabel>(gbReferencement, "label_web_description", NormalStyle);
    label_web_description->setText(QStringLiteral("##description"));
    vboxLayout1->addWidget(label_web_description);
    edit_web_description =
        createWidget<QLineEdit>(gbReferencement, "edit_web_description", NormalStyle);
    vboxLayout1->addWidget(edit_web_description);
    label_web_keywords = createWidget<QLabel>(gbReferencement, "label_web_keywords", NormalStyle);
    label_web_keywords->setText(QStringLiteral("##keywords"));
    vboxLayout1->addWidget(label_web_keywords);
    edit_web_keywords = createWidget<QLineEdit>(gbReferencement, "edit_web_keywords", NormalStyle);
    vboxLayout1->addWidget(edit_web_keywords);
    vboxLayout->addWidget(gbReferencement);

    gb_robots_exclusion_protocol =
        createGroupBox(wReferencement, "gb_robots_exclusion_protocol", BoldStyle);
    gb_robots_exclusion_protocol->setTitle(QStringLiteral("##Robots Exclusion Protocol"));
    verticalLayout_6 = createLayout<QVBoxLayout>(gb_robots_exclusion_protocol, "verticalLayout_6");
    cb_ignore_page_by_sitemap = createWidget<QCheckBox>(gb_robots_exclusion_protocol,
                                                        "cb_ignore_page_by_sitemap", NormalStyle);
    verticalLayout_6->addWidget(cb_ignore_page_by_sitemap);
    vboxLayout->addWidget(gb_robots_exclusion_protocol);

    // The expanding spacer absorbs spare height, so the boxes stay together at the top instead of
    // spreading over the page.
    vboxLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Adding the page hands its ownership to the stack. Until this line it has no parent, and
    // nothing would delete it or its controls.
    stackedWidget->addWidget(wReferencement);
}

// Only the template check box is fixed on this page. Unlike the other four pages, it has no
// stretch at its end, so a widget added to vboxLayout2 later goes directly below the check box and
// can use the full height.
void Ui_WebPagePropertiesDlgClass::setupBackgroundPage()
{
    wBackground = createPage("wBackground");
    vboxLayout2 = createLayout<QVBoxLayout>(wBackground, "vboxLayout2");
    checkbox_use_template = createWidget<QCheckBox>(wBackground, "checkbox_use_template", NormalStyle);
    vboxLayout2->addWidget(checkbox_use_template);
    stackedWidget->addWidget(wBackground);
}

// Two wrapped explanations surround the check box, with wider spacing than the default of 6 to set
// them apart.
void Ui_WebPagePropertiesDlgClass::setupProtectionPage()
{
    wProtection = createPage("wProtection");
    vboxLayout3 = createLayout<QVBoxLayout>(wProtection, "vboxLayout3");
    gbPassword = createGroupBox(wProtection, "gbPassword", BoldStyle);
    vboxLayout4 = createLayout<QVBoxLayout>(gbPassword, "vboxLayout4");
    vboxLayout4->setSpacing(20);
    lPasswordTop = createWidget<QLabel>(gbPassword, "lPasswordTop", NormalStyle);
    lPasswordTop->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    // Without word wrap the long explanation would be laid out as a single line and force the
    // dialog to a great width.
    lPasswordTop->setWordWrap(true);
    vboxLayout4->addWidget(lPasswordTop);
    checkbox_page_is_protected =
        createWidget<QCheckBox>(gbPassword, "checkbox_page_is_protected", NormalStyle);
    vboxLayout4->addWidget(checkbox_page_is_protected);
    lPasswordBottom = createWidget<QLabel>(gbPassword, "lPasswordBottom", NormalStyle);
    lPasswordBottom->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    lPasswordBottom->setWordWrap(true);
    // The text contains a <b> element. Since the format is fixed to rich text, translations are
    // read as HTML as well and must write a literal < or & as an entity.
    lPasswordBottom->setTextFormat(Qt::RichText);
    vboxLayout4->addWidget(lPasswordBottom);
    vboxLayout3->addWidget(gbPassword);
    vboxLayout3->addItem(new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    stackedWidget->addWidget(wProtection);
}

void Ui_WebPagePropertiesDlgClass::setupMultilanguagePage()
{
    wMultilanguage = createPage("wMultilanguage");
    vboxLayout5 = createLayout<QVBoxLayout>(wMultilanguage, "vboxLayout5");
    checkBox_multilangage =
        createWidget<QCheckBox>(wMultilanguage, "checkBox_multilangage", NormalStyle);
    vboxLayout5->addWidget(checkBox_multilangage);

    widget_force_alternative_language =
        createWidget<QWidget>(wMultilanguage, "widget_force_alternative_language");
    widget_force_alternative_language->setMinimumSize(QSize(0, 50));
    verticalLayout_4 =
        createLayout<QVBoxLayout>(widget_force_alternative_language, "verticalLayout_4");
    groupBox_force_alternative_language = createGroupBox(
        widget_force_alternative_language, "groupBox_force_alternative_language", NormalStyle);
    // A checkable group box disables its contents while unchecked. The language selector inside
    // thus starts disabled and becomes usable when the user ticks the box title.
    groupBox_force_alternative_language->setCheckable(true);
    groupBox_force_alternative_language->setChecked(false);
    verticalLayout_5 =
        createLayout<QVBoxLayout>(groupBox_force_alternative_language, "verticalLayout_5");
    // This row is made without a parent because the group box already has verticalLayout_5 as its
    // main layout. addLayout() below makes it a part of that layout, which then owns it.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    cb_alternative_language =
        createWidget<QComboBox>(groupBox_force_alternative_language, "cb_alternative_language");
    horizontalLayout->addWidget(cb_alternative_language);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_5->addLayout(horizontalLayout);
    verticalLayout_4->addWidget(groupBox_force_alternative_language);
    vboxLayout5->addWidget(widget_force_alternative_language);
    vboxLayout5->addItem(new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    stackedWidget->addWidget(wMultilanguage);
}

// The page joins two independent boxes, the code for the page's head and the under-construction
// mark. The code editor can grow with the page, whereas 60 pixels is the least height it gets.
void Ui_WebPagePropertiesDlgClass::setupAdvancedPage()
{
    wAdvanced = createPage("wAdvanced");
    vboxLayout6 = createLayout<QVBoxLayout>(wAdvanced, "vboxLayout6");
    gbHTMLCode = createGroupBox(wAdvanced, "gbHTMLCode", BoldStyle);
    vboxLayout7 = createLayout<QVBoxLayout>(gbHTMLCode, "vboxLayout7");
    label_head_code = createWidget<QLabel>(gbHTMLCode, "label_head_code", NormalStyle);
    vboxLayout7->addWidget(label_head_code);
    edit_head_code = createWidget<QTextEdit>(gbHTMLCode, "edit_head_code", NormalStyle);
    edit_head_code->setMinimumSize(QSize(0, 60));
    // Pasted text arrives without formatting, so code copied from a browser or word processor is
    // inserted as plain characters.
    edit_head_code->setAcceptRichText(false);
    vboxLayout7->addWidget(edit_head_code);
    vboxLayout6->addWidget(gbHTMLCode);

    gbUnderConstruction = createGroupBox(wAdvanced, "gbUnderConstruction", BoldStyle);
    verticalLayout = createLayout<QVBoxLayout>(gbUnderConstruction, "verticalLayout");
    label_2 = createWidget<QLabel>(gbUnderConstruction, "label_2", NormalStyle);
    label_2->setWordWrap(true);
    verticalLayout->addWidget(label_2);
    cbUnderConstruction =
        createWidget<QCheckBox>(gbUnderConstruction, "cbUnderConstruction", NormalStyle);
    verticalLayout->addWidget(cbUnderConstruction);
    vboxLayout6->addWidget(gbUnderConstruction);
    vboxLayout6->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    stackedWidget->addWidget(wAdvanced);
}

// Can be called again after a change of language, but it sets each text listed here back to its
// default, including any the dialog has changed since. Texts with the ## prefix are not touched.
void Ui_WebPagePropertiesDlgClass::retranslateUi(QDialog *dialog)
{
    // The context name and the source string together are the key into the loaded translations, so
    // the spelling of each string is part of that key. Changing either detaches the existing
    // translation, and the source string itself is then displayed.
    const auto translated = [](const char *text) {
        return QCoreApplication::translate("WebPagePropertiesDlgClass", text, nullptr);
    };
    dialog->setWindowTitle(translated("WebPagePropertiesDlg"));
    aBackground->setText(translated("Background"));
    aProtection->setText(translated("Protection"));
    aAdvanced->setText(translated("Advanced"));
    aMultilanguage->setText(translated("Multilanguage"));
    toolBar->setWindowTitle(translated("toolBar"));
    lLanguage->setText(translated("Language :"));
    groupBox_page_name->setTitle(translated("Page name descriptio"));
    label_web_title->setText(translated("Page title"));
    cb_ignore_page_by_sitemap->setText(translated("Ignore this page with SEO"));
    checkbox_use_template->setText(translated("Use template"));
    gbPassword->setTitle(translated("Password"));
    lPasswordTop->setText(translated(
        "You can protect the acces to this page by ticking the case below. You need to set a "
        "password in the menu \"Web site\" and \"Web site Properties\"."));
    checkbox_page_is_protected->setText(translated("page is protected"));
    lPasswordBottom->setText(translated(
        "<b>NOTE</b>: the published site checks the password on the server (your host needs "
        "PHP): the page, and the pictures and files that only protected pages show, reach a "
        "visitor only after the right password. Repeated wrong passwords are refused for a "
        "while. Keep this password for nothing else."));
    checkBox_multilangage->setText(translated("Activate multilangage properties on this page"));
    // The %1 is left unfilled here, so each call of this method puts the bare marker back into the
    // title.
    groupBox_force_alternative_language->setTitle(translated("Force another language in place of %1"));
    gbHTMLCode->setTitle(translated("Code HTML"));
    label_head_code->setText(translated("Head code description"));
    gbUnderConstruction->setTitle(translated("Under construction gb"));
    label_2->setText(translated(
        "If this page is not finished yet, you can check the box below to set it \"Under "
        "Construction\". This will show a remember note in the top left view."));
    cbUnderConstruction->setText(translated("Under construction"));
}
