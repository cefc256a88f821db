/*
 * Creates the widgets of the player video page from the outside in: the kind of video on top, then
 * a stack whose Flash page holds two tabs and a warning and whose online page holds the code
 * field. setupUi() builds and names them; retranslateUi(), which it calls near its end, supplies
 * their texts. The entries of the two combo boxes and the heading of the parameter table are left
 * to InspectorVideo_generalV3.
 */
#include "components/media/inspectorvideo_generalv3form.h"

#include "components/media/uiflashvariableseditor.h"
#include "widgets/editors/pickerboolcheckwidget.h"
#include "editor/links/trelmlinkwidget.h"
#include "widgets/styled/plaintexthighlighter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const char VideoGeneralV3Form[] = "inspect_video_generalClassV3";

} // namespace

// Meant to run once per page: a second call would create a second set of widgets and overwrite the
// pointers to the first.
void Ui_inspect_video_generalClassV3::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(VideoGeneralV3Form));
    page->resize(240, 510);
    // The * selector reaches every widget below the page; label_2 adds its red through a sheet of
    // its own and keeps this font size.
    page->setStyleSheet(QStringLiteral("*{font-size:11px}"));

    verticalLayout_5 = new QVBoxLayout(page);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(0);
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);

    cb_type_video = new QComboBox(page);
    cb_type_video->setObjectName(QStringLiteral("cb_type_video"));
    cb_type_video->setMaximumWidth(280);
    verticalLayout_5->addWidget(cb_type_video);

    verticalSpacer = new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A spacer is a layout item, not a widget, so the layout owns it and deletes it.
    verticalLayout_5->addItem(verticalSpacer);

    stackedWidget = new QStackedWidget(page);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));

    // Stack and tab pages get their parent when they are added.
    page_video_flv = new QWidget();
    page_video_flv->setObjectName(QStringLiteral("page_video_flv"));
    verticalLayout_2 = new QVBoxLayout(page_video_flv);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    tabWidget = new QTabWidget(page_video_flv);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));

    tab = new QWidget();
    tab->setObjectName(QStringLiteral("tab"));
    verticalLayout = new QVBoxLayout(tab);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(10, 10, 10, 10);
    link_widget = new TrelmLinkWidget(tab, 0x6F);
    link_widget->setObjectName(QStringLiteral("link_widget"));
    verticalLayout->addWidget(link_widget);
    verticalSpacer_2 = new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout->addItem(verticalSpacer_2);

    widget = new QWidget(tab);
    widget->setObjectName(QStringLiteral("widget"));
    // With Maximum, the height hint is the upper limit, so the options are not stretched when the
    // tab grows taller.
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    gridLayout_4 = new QGridLayout(widget);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setSpacing(10);
    gridLayout_4->setContentsMargins(0, 0, 0, 0);
    option_play_at_startup = new PickerBoolCheckWidget(widget);
    option_play_at_startup->setObjectName(QStringLiteral("option_play_at_startup"));
    // The grid position, not the order of creation, decides where a widget appears: cb_fullscreen
    // is created after option_loop_play but sits above it in row 1. option_loop_play spans rows 2
    // and 3, and rows 4 to 6 stay empty.
    gridLayout_4->addWidget(option_play_at_startup, 0, 0, 1, 2);
    option_loop_play = new PickerBoolCheckWidget(widget);
    option_loop_play->setObjectName(QStringLiteral("option_loop_play"));
    gridLayout_4->addWidget(option_loop_play, 2, 0, 2, 2);
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    gridLayout_4->addWidget(label, 7, 0);
    cb_fullscreen = new QCheckBox(widget);
    cb_fullscreen->setObjectName(QStringLiteral("cb_fullscreen"));
    gridLayout_4->addWidget(cb_fullscreen, 1, 0, 1, 2);
    cb_default_volume = new QComboBox(widget);
    cb_default_volume->setObjectName(QStringLiteral("cb_default_volume"));
    cb_default_volume->setMaximumWidth(100);
    gridLayout_4->addWidget(cb_default_volume, 7, 1);
    verticalLayout->addWidget(widget);
    tabWidget->addTab(tab, QString());

    tab_2 = new QWidget();
    tab_2->setObjectName(QStringLiteral("tab_2"));
    gridLayout_3 = new QGridLayout(tab_2);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(0);
    gridLayout_3->setContentsMargins(10, 10, 10, 10);
    fveVarsEditor = new UIFlashVariablesEditor(tab_2, false);
    fveVarsEditor->setObjectName(QStringLiteral("fveVarsEditor"));
    gridLayout_3->addWidget(fveVarsEditor, 0, 0);
    tabWidget->addTab(tab_2, QString());

    verticalLayout_2->addWidget(tabWidget);
    // Placed below the tabs rather than inside one, so the warning shows with either tab but
    // disappears with the Flash page.
    label_2 = new QLabel(page_video_flv);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setStyleSheet(QStringLiteral("*{color:red;}"));
    label_2->setWordWrap(true);
    verticalLayout_2->addWidget(label_2);
    stackedWidget->addWidget(page_video_flv);

    page_video_online = new QWidget();
    page_video_online->setObjectName(QStringLiteral("page_video_online"));
    verticalLayout_4 = new QVBoxLayout(page_video_online);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    label_6 = new QLabel(page_video_online);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setWordWrap(true);
    verticalLayout_4->addWidget(label_6);
    edit_online_code = new PlainTextHighlighter(page_video_online);
    edit_online_code->setObjectName(QStringLiteral("edit_online_code"));
    verticalLayout_4->addWidget(edit_online_code);
    stackedWidget->addWidget(page_video_online);
    verticalLayout_5->addWidget(stackedWidget);

    // Needs all the widgets to exist, as it follows their pointers; it also finds the tabs by
    // indexOf(), which works only once they have been added.
    retranslateUi(page);
    // The Flash page shows at first; onChangeTypeVideo() picks the right one when a component is
    // bound.
    stackedWidget->setCurrentIndex(0);
    tabWidget->setCurrentIndex(0);
    // Connects slots of the page that are named after the pattern on_objectName_signalName, which
    // is why the object names are set before. onChangeTypeVideo() does not fit that pattern and is
    // connected by hand.
    QMetaObject::connectSlotsByName(page);
}

// Sets texts only, so it can run again after a change of language without touching the edited
// values.
void Ui_inspect_video_generalClassV3::retranslateUi(QWidget *page)
{
    const auto text = [](const char *source) {
        return QCoreApplication::translate(VideoGeneralV3Form, source);
    };
    page->setWindowTitle(text("inspect_video_generalClassV3"));
    option_play_at_startup->setText(text("Play at startup"));
    option_loop_play->setText(text("Loop play"));
    label->setText(text("Default volume"));
    cb_fullscreen->setText(text("Permit fullscreen mode"));
    tabWidget->setTabText(tabWidget->indexOf(tab), text("General"));
    tabWidget->setTabText(tabWidget->indexOf(tab_2), text("Customization"));
    // The adjacent literals form one source text, and its exact wording, line feed included, is
    // the key for the translation.
    label_2->setText(text("Flash technology becomes obsolete in many operating system.\n"
                          "We can not guarantee proper operation with Internet Explorer, "
                          "especially with versions lower than 9 or 64 bits."));
    label_6->setText(text("Paste below the code of your video"));
}
