/*
 * Builds the controls of the link editor in code: a top row with the kind of link, a group for the
 * destination, and a stack with one page for each way of leading somewhere. setupUi() creates and
 * arranges everything, calls retranslateUi() for the texts, and ends by picking a start page and
 * connecting slots by object name. retranslateUi() fills the controls that setupUi() made, so it
 * may run only after it. The Qt parent tree owns the widgets and layouts, and the member pointers
 * are just handles into it, valid as long as the root widget lives.
 */
#include "editor/links/trelmlinkwidgetform.h"

#include "widgets/editors/comboboxlanguages.h"
#include "editor/resources/resourcesfilestreeview.h"
#include "editor/resources/resourcespagestreeview.h"
#include "widgets/styled/stylizedbuttonv2.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

// Call it once for each root widget. It overwrites the member pointers without deleting anything,
// and Qt refuses to install a second layout on a widget that already has one, so a repeated call
// would leave a second set of controls outside the layout.
void Ui_trelm_link_widgetClass::setupUi(QWidget *trelm_link_widgetClass)
{
    // A name the host has already given is kept, so style sheets or lookups that rely on it go on
    // working.
    if (trelm_link_widgetClass->objectName().isEmpty())
        trelm_link_widgetClass->setObjectName(QStringLiteral("trelm_link_widgetClass"));
    // This is only a starting size; a parent layout that holds the widget replaces it.
    trelm_link_widgetClass->resize(214, 475);
    // A style sheet on the root also reaches its descendants, so the pages and controls added
    // below inherit the 11 pixel text without setting it themselves.
    trelm_link_widgetClass->setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    verticalLayout = new QVBoxLayout(trelm_link_widgetClass);
    verticalLayout->setSpacing(0);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    wTop = new QWidget(trelm_link_widgetClass);
    wTop->setObjectName(QStringLiteral("wTop"));
    vlTop = new QVBoxLayout(wTop);
    vlTop->setObjectName(QStringLiteral("vlTop"));
    vlTop->setContentsMargins(0, 0, 0, 3);
    // The row is created without a parent and belongs to nobody until vlTop->addLayout() adopts
    // it. The widgets in it have wTop as parent from the start.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    cb_type_link = new QComboBox(wTop);
    cb_type_link->setObjectName(QStringLiteral("cb_type_link"));
    // Maximum keeps the chooser from growing wider than its size hint, so the spare width of the
    // row goes to the spacer next to it.
    QSizePolicy sizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    sizePolicy.setHorizontalStretch(0);
    sizePolicy.setVerticalStretch(0);
    // A new QSizePolicy starts without height-for-width, and setSizePolicy() replaces the whole
    // policy. Copying the flag first keeps what the widget had by default; the same step is
    // repeated before each policy is applied below.
    sizePolicy.setHeightForWidth(cb_type_link->sizePolicy().hasHeightForWidth());
    cb_type_link->setSizePolicy(sizePolicy);
    // Without a focus policy the chooser takes focus neither by click nor by Tab, so picking an
    // entry leaves the keyboard where it was.
    cb_type_link->setFocusPolicy(Qt::NoFocus);
    // The size hint follows the widest entry at any time, not just at first show. This matters
    // because the list is still empty here, and its kinds can be refilled later.
    cb_type_link->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    horizontalLayout->addWidget(cb_type_link);

    // The stretching spacer pushes the script button to the right edge, whatever width the chooser
    // needs.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

    horizontalLayout->addItem(horizontalSpacer);

    bt_edit_js = new StylizedButtonV2(wTop);
    bt_edit_js->setObjectName(QStringLiteral("bt_edit_js"));

    horizontalLayout->addWidget(bt_edit_js);

    vlTop->addLayout(horizontalLayout);

    lInformations = new QLabel(wTop);
    lInformations->setObjectName(QStringLiteral("lInformations"));
    lInformations->setAlignment(Qt::AlignCenter);
    lInformations->setWordWrap(true);

    vlTop->addWidget(lInformations);

    verticalLayout->addWidget(wTop);

    verticalSpacer = new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);

    verticalLayout->addItem(verticalSpacer);

    gb_link_destination = new QGroupBox(trelm_link_widgetClass);
    gb_link_destination->setObjectName(QStringLiteral("gb_link_destination"));
    // A vertical Maximum stops the group at the height it needs, so the extra height of the panel
    // goes to the stack below, which is Expanding.
    QSizePolicy sizePolicy1(QSizePolicy::Preferred, QSizePolicy::Maximum);
    sizePolicy1.setHorizontalStretch(0);
    sizePolicy1.setVerticalStretch(0);
    sizePolicy1.setHeightForWidth(gb_link_destination->sizePolicy().hasHeightForWidth());
    gb_link_destination->setSizePolicy(sizePolicy1);
    gb_link_destination->setFlat(true);
    gridLayout_2 = new QGridLayout(gb_link_destination);
    gridLayout_2->setSpacing(10);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(10, 10, 10, 10);
    label = new QLabel(gb_link_destination);
    label->setObjectName(QStringLiteral("label"));
    QSizePolicy sizePolicy2(QSizePolicy::Maximum, QSizePolicy::Preferred);
    sizePolicy2.setHorizontalStretch(0);
    sizePolicy2.setVerticalStretch(0);
    sizePolicy2.setHeightForWidth(label->sizePolicy().hasHeightForWidth());
    label->setSizePolicy(sizePolicy2);
    label->setAlignment(Qt::AlignLeading|Qt::AlignLeft|Qt::AlignVCenter);

    // The label covers rows 0 and 1 of the first column, so one caption is centred vertically
    // beside both choosers, which sit at (0, 1) and (1, 1).
    gridLayout_2->addWidget(label, 0, 0, 2, 1);

    cb_link_target = new QComboBox(gb_link_destination);
    cb_link_target->setObjectName(QStringLiteral("cb_link_target"));
    cb_link_target->setFocusPolicy(Qt::NoFocus);

    gridLayout_2->addWidget(cb_link_target, 0, 1, 1, 1);

    // Keeps 16 pixels free to the right of both choosers, as it spans the same two rows.
    horizontalSpacer_2 = new QSpacerItem(16, 8, QSizePolicy::Fixed, QSizePolicy::Minimum);

    gridLayout_2->addItem(horizontalSpacer_2, 0, 2, 2, 1);

    cb_link_target_location = new QComboBox(gb_link_destination);
    cb_link_target_location->setObjectName(QStringLiteral("cb_link_target_location"));
    cb_link_target_location->setFocusPolicy(Qt::NoFocus);

    gridLayout_2->addWidget(cb_link_target_location, 1, 1, 1, 1);

    verticalLayout->addWidget(gb_link_destination);

    // The stack sizes itself for its largest page, hidden ones included, so widening or
    // heightening one page can raise the minimum size of the whole editor.
    stackedWidget = new QStackedWidget(trelm_link_widgetClass);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    QSizePolicy sizePolicy3(QSizePolicy::Preferred, QSizePolicy::Expanding);
    sizePolicy3.setHorizontalStretch(0);
    sizePolicy3.setVerticalStretch(0);
    sizePolicy3.setHeightForWidth(stackedWidget->sizePolicy().hasHeightForWidth());
    stackedWidget->setSizePolicy(sizePolicy3);
    stackedWidget->setMaximumSize(QSize(16777215, 1600000));
    stackedWidget->setFrameShape(QFrame::NoFrame);
    stackedWidget->setLineWidth(0);
    // Pages are created without a parent; stackedWidget->addWidget() takes them over. A page that
    // is never added would not be deleted with the root, and its controls would not be found when
    // slots are connected by name.
    page_link_to_card = new QWidget();
    page_link_to_card->setObjectName(QStringLiteral("page_link_to_card"));
    verticalLayout_3 = new QVBoxLayout(page_link_to_card);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    label_5 = new QLabel(page_link_to_card);
    label_5->setObjectName(QStringLiteral("label_5"));
    label_5->setAlignment(Qt::AlignLeading|Qt::AlignLeft|Qt::AlignBottom);
    label_5->setWordWrap(true);

    verticalLayout_3->addWidget(label_5);

    verticalSpacer_2 = new QSpacerItem(16, 6, QSizePolicy::Minimum, QSizePolicy::Fixed);

    verticalLayout_3->addItem(verticalSpacer_2);

    label_link_to_market_card_about_special_char = new QLabel(page_link_to_card);
    label_link_to_market_card_about_special_char->setObjectName(QStringLiteral("label_link_to_market_card_about_special_char"));
    label_link_to_market_card_about_special_char->setAlignment(Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop);
    label_link_to_market_card_about_special_char->setWordWrap(true);

    verticalLayout_3->addWidget(label_link_to_market_card_about_special_char);

    // With no height of its own and an Expanding policy, the spacer takes up what is left and
    // keeps the texts at the top. The other form pages end in the same way.
    verticalSpacer_3 = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);

    verticalLayout_3->addItem(verticalSpacer_3);

    // The order of the addWidget() calls gives the page indexes: market card 0, blog 1, no link 2,
    // internal page 3, file 4, web address 5, e-mail 6, language 7. Inserting a page in between
    // moves all later ones, so code that selects by number must change with it.
    stackedWidget->addWidget(page_link_to_card);
    page_link_to_blog = new QWidget();
    page_link_to_blog->setObjectName(QStringLiteral("page_link_to_blog"));
    verticalLayout_5 = new QVBoxLayout(page_link_to_blog);
    verticalLayout_5->setSpacing(10);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);
    label_7 = new QLabel(page_link_to_blog);
    label_7->setObjectName(QStringLiteral("label_7"));
    label_7->setAlignment(Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop);
    label_7->setWordWrap(true);

    verticalLayout_5->addWidget(label_7);

    verticalSpacer_4 = new QSpacerItem(8, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);

    verticalLayout_5->addItem(verticalSpacer_4);

    groupBox_4 = new QGroupBox(page_link_to_blog);
    groupBox_4->setObjectName(QStringLiteral("groupBox_4"));
    groupBox_4->setFlat(true);
    verticalLayout_4 = new QVBoxLayout(groupBox_4);
    verticalLayout_4->setSpacing(9);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setContentsMargins(12, 12, 12, 12);
    bt_manage_messages = new QPushButton(groupBox_4);
    // The object name is part of the wiring: connectSlotsByName() pairs it with the slot
    // on_bt_manage_messages_clicked(). Renaming either one alone silently drops the connection
    // apart from a runtime warning.
    bt_manage_messages->setObjectName(QStringLiteral("bt_manage_messages"));

    verticalLayout_4->addWidget(bt_manage_messages);

    cb_has_email = new QCheckBox(groupBox_4);
    cb_has_email->setObjectName(QStringLiteral("cb_has_email"));

    verticalLayout_4->addWidget(cb_has_email);

    verticalLayout_5->addWidget(groupBox_4);

    groupBox_2 = new QGroupBox(page_link_to_blog);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setFlat(true);
    verticalLayout_2 = new QVBoxLayout(groupBox_2);
    verticalLayout_2->setSpacing(9);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(12, 12, 12, 12);
    label_6 = new QLabel(groupBox_2);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setAlignment(Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop);
    label_6->setWordWrap(true);

    verticalLayout_2->addWidget(label_6);

    edit_blog_id = new QLineEdit(groupBox_2);
    edit_blog_id->setObjectName(QStringLiteral("edit_blog_id"));
    // The limit holds for text set by code as well as for typing: given an id of 25 characters,
    // the edit keeps the first 20.
    edit_blog_id->setMaxLength(20);

    verticalLayout_2->addWidget(edit_blog_id);

    verticalLayout_5->addWidget(groupBox_2);

    verticalSpacer_5 = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);

    verticalLayout_5->addItem(verticalSpacer_5);

    stackedWidget->addWidget(page_link_to_blog);
    // The page stays empty on purpose of layout: it gives the stack something blank to show while
    // the other controls keep their places.
    page_no_link = new QWidget();
    page_no_link->setObjectName(QStringLiteral("page_no_link"));
    stackedWidget->addWidget(page_no_link);
    page_internal_link = new QWidget();
    page_internal_link->setObjectName(QStringLiteral("page_internal_link"));
    gridLayout = new QGridLayout(page_internal_link);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(10, 0, 0, 0);
    label_10 = new QLabel(page_internal_link);
    label_10->setObjectName(QStringLiteral("label_10"));
    // sizePolicy2 is reused from the "Target" label. setSizePolicy() stores a copy, so changing
    // the flag here does not touch that earlier label.
    sizePolicy2.setHeightForWidth(label_10->sizePolicy().hasHeightForWidth());
    label_10->setSizePolicy(sizePolicy2);

    gridLayout->addWidget(label_10, 0, 0, 1, 1);

    label_selected_link = new QLabel(page_internal_link);
    label_selected_link->setObjectName(QStringLiteral("label_selected_link"));
    QSizePolicy sizePolicy4(QSizePolicy::Expanding, QSizePolicy::Preferred);
    sizePolicy4.setHorizontalStretch(0);
    sizePolicy4.setVerticalStretch(0);
    sizePolicy4.setHeightForWidth(label_selected_link->sizePolicy().hasHeightForWidth());
    label_selected_link->setSizePolicy(sizePolicy4);
    // Adds bold to the inherited 11 pixel size. The leading dot limits the rule to plain QLabel
    // objects and leaves out subclasses.
    label_selected_link->setStyleSheet(QStringLiteral(".QLabel{font-weight:bold;}"));

    gridLayout->addWidget(label_selected_link, 0, 1, 1, 2);

    page_view = new ResourcesPagesTreeView(page_internal_link);
    page_view->setObjectName(QStringLiteral("page_view"));
    sizePolicy3.setHeightForWidth(page_view->sizePolicy().hasHeightForWidth());
    page_view->setSizePolicy(sizePolicy3);

    // The tree spans all three columns and its policy is Expanding, so it gets the spare height,
    // while the row above and the language chooser below stay low.
    gridLayout->addWidget(page_view, 1, 0, 1, 3);

    LangContext = new ComboBoxLanguages(page_internal_link);
    LangContext->setObjectName(QStringLiteral("LangContext"));
    QSizePolicy sizePolicy5(QSizePolicy::Minimum, QSizePolicy::Fixed);
    sizePolicy5.setHorizontalStretch(0);
    sizePolicy5.setVerticalStretch(0);
    sizePolicy5.setHeightForWidth(LangContext->sizePolicy().hasHeightForWidth());
    LangContext->setSizePolicy(sizePolicy5);

    gridLayout->addWidget(LangContext, 2, 0, 1, 3);

    stackedWidget->addWidget(page_internal_link);
    page_filelink = new QWidget();
    page_filelink->setObjectName(QStringLiteral("page_filelink"));
    layoutvertical5 = new QVBoxLayout(page_filelink);
    layoutvertical5->setObjectName(QStringLiteral("layoutvertical5"));
    layoutvertical5->setContentsMargins(10, 0, 0, 0);
    gb_button_internal_file = new StylizedGroupButton(page_filelink);
    gb_button_internal_file->setObjectName(QStringLiteral("gb_button_internal_file"));
    // No button is put into the group here, so the minimum reserves its 40 by 20 strip above the
    // file tree even while it is empty.
    gb_button_internal_file->setMinimumSize(QSize(40, 20));

    layoutvertical5->addWidget(gb_button_internal_file);

    files_view = new ResourcesFilesTreeView(page_filelink);
    files_view->setObjectName(QStringLiteral("files_view"));
    sizePolicy3.setHeightForWidth(files_view->sizePolicy().hasHeightForWidth());
    files_view->setSizePolicy(sizePolicy3);

    layoutvertical5->addWidget(files_view);

    stackedWidget->addWidget(page_filelink);
    page_external_link = new QWidget();
    page_external_link->setObjectName(QStringLiteral("page_external_link"));
    layoutvertical54 = new QVBoxLayout(page_external_link);
    layoutvertical54->setObjectName(QStringLiteral("layoutvertical54"));
    layoutvertical54->setContentsMargins(10, 0, 0, 0);
    label_2 = new QLabel(page_external_link);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setWordWrap(true);

    layoutvertical54->addWidget(label_2);

    edit_internet_url = new QLineEdit(page_external_link);
    edit_internet_url->setObjectName(QStringLiteral("edit_internet_url"));
    QSizePolicy sizePolicy6(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sizePolicy6.setHorizontalStretch(0);
    sizePolicy6.setVerticalStretch(0);
    sizePolicy6.setHeightForWidth(edit_internet_url->sizePolicy().hasHeightForWidth());
    edit_internet_url->setSizePolicy(sizePolicy6);

    layoutvertical54->addWidget(edit_internet_url);

    verticalSpacer_6 = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);

    layoutvertical54->addItem(verticalSpacer_6);

    stackedWidget->addWidget(page_external_link);
    page_email_link = new QWidget();
    page_email_link->setObjectName(QStringLiteral("page_email_link"));
    layoutvertical541 = new QVBoxLayout(page_email_link);
    layoutvertical541->setObjectName(QStringLiteral("layoutvertical541"));
    layoutvertical541->setContentsMargins(0, 0, 0, 0);
    label_3 = new QLabel(page_email_link);
    label_3->setObjectName(QStringLiteral("label_3"));

    layoutvertical541->addWidget(label_3);

    edit_email = new QLineEdit(page_email_link);
    edit_email->setObjectName(QStringLiteral("edit_email"));

    layoutvertical541->addWidget(edit_email);

    verticalSpacer_7 = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);

    layoutvertical541->addItem(verticalSpacer_7);

    stackedWidget->addWidget(page_email_link);
    page_switch_lang = new QWidget();
    page_switch_lang->setObjectName(QStringLiteral("page_switch_lang"));
    gridLayout_4 = new QGridLayout(page_switch_lang);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setContentsMargins(10, 0, 0, 0);
    label_4 = new QLabel(page_switch_lang);
    label_4->setObjectName(QStringLiteral("label_4"));

    gridLayout_4->addWidget(label_4, 0, 0, 1, 2);

    w_switch_languages = new QWidget(page_switch_lang);
    w_switch_languages->setObjectName(QStringLiteral("w_switch_languages"));
    // The form is left without rows, since their number depends on the languages of the site.
    // Whoever fills it adds them to this layout, whose parent widget then owns the controls.
    fl_switch_languages = new QFormLayout(w_switch_languages);
    fl_switch_languages->setObjectName(QStringLiteral("fl_switch_languages"));
    fl_switch_languages->setContentsMargins(0, 0, 0, 0);

    gridLayout_4->addWidget(w_switch_languages, 1, 0, 1, 1);

    // Takes the spare width beside the form, so that the rows stay at the left near their natural
    // width.
    horizontalSpacer_3 = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);

    gridLayout_4->addItem(horizontalSpacer_3, 1, 1, 1, 1);

    verticalSpacer_8 = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);

    gridLayout_4->addItem(verticalSpacer_8, 2, 0, 1, 2);

    stackedWidget->addWidget(page_switch_lang);

    verticalLayout->addWidget(stackedWidget);

    // Runs before the slots are connected by name, so setting the first texts cannot trigger any
    // of those connections.
    retranslateUi(trelm_link_widgetClass);

    // Index 1 is the blog page, the second one added. It is only the state after construction,
    // until a link is shown.
    stackedWidget->setCurrentIndex(1);

    // Must come last: it searches the children that exist at this moment, by object name. It
    // matches only slots spelled on_name_signal, so names such as onEmailChanged need an explicit
    // connect. Connecting a matching slot by hand as well would make it run twice for each signal.
    QMetaObject::connectSlotsByName(trelm_link_widgetClass);
}

namespace {

// Looks a text up in the installed translations and returns it unchanged if there is none. The
// context name and the English text together form the key, so editing either one loses the
// existing translation until the catalogues are updated.
QString tr(const char *text)
{
    return QCoreApplication::translate("trelm_link_widgetClass", text, nullptr);
}

} // namespace

// Only sets texts and creates nothing, so it can run again after a change of language. Entries of
// the choosers and the name of the selected link are not touched here; they have to be refreshed
// by the code that fills them.
void Ui_trelm_link_widgetClass::retranslateUi(QWidget *trelm_link_widgetClass)
{
    // The texts go through the member pointers, so the root is not needed.
    Q_UNUSED(trelm_link_widgetClass)
    lInformations->setText(tr("Choose a link type\n(by default no link is applyied)"));
    gb_link_destination->setTitle(tr("Link destination"));
    label->setText(tr("Target"));
    label_5->setText(tr("You can create a link in order to open market card"));
    // The "%" reaches the user as it stands: tr() passes no count and nothing calls arg() on the
    // result, so no replacement takes place in this note.
    label_link_to_market_card_about_special_char->setText(
        tr("Character '%' in button text will be turn into number of articles in card"));
    label_7->setText(
        tr("Character '%' in button text will be turned into the number of comments in the blog"));
    groupBox_4->setTitle(tr("Blog messages"));
    bt_manage_messages->setText(tr("Messages management"));
    cb_has_email->setText(tr("Display email"));
    groupBox_2->setTitle(tr("Blog id"));
    label_6->setText(tr("Description blog ID"));
    label_10->setText(tr("Link:"));
    label_2->setText(tr("Type below an internet url"));
    label_3->setText(tr("Type below an email adress"));
    label_4->setText(tr("Switch to language"));
}
