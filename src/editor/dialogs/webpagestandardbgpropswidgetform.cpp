/*
 * Builds the widget tree of the page background panel in code: flat group boxes and a warning
 * label stacked in one vertical layout, closed by a spacer that takes the surplus height. setupUi
 * creates the controls through the local helpers, which give each a parent, an object name and,
 * where wanted, a style sheet, and then has retranslateUi put in the texts. The pointers stay in
 * the class's members, while Qt's parent ownership deletes the widgets with the panel.
 * retranslateUi dereferences those members, so setupUi has to run first.
 */
#include "editor/dialogs/webpagestandardbgpropswidgetform.h"

#include "widgets/editors/pickerboolcheckwidget.h"
#include "widgets/editors/pickercolorwidget.h"
#include "editor/resources/pickerimagewidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A style sheet also applies to the descendants of the widget it is set on, and a widget's own
// sheet wins over an inherited one. The controls therefore carry the normal weight themselves, or
// they would take the bold of the box titles.
const QString ControlStyle = QStringLiteral("*{font-size:11px;font-weight:normal}");
const QString BoxTitleStyle = QStringLiteral("*{font-size:11px;font-weight:bold}");

// Without a style no sheet is set and the widget takes those of its ancestors, as cbRepeatH does
// from wRepeat.
template <typename Widget>
Widget *createPanelWidget(QWidget *parent, const char *name, const QString &style = QString())
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    if (!style.isEmpty())
        widget->setStyleSheet(style);
    return widget;
}

// The bold sheet reaches everything inside the box, so a control put there needs ControlStyle, on
// itself or on a parent within the box.
QGroupBox *createFlatBox(QWidget *parent, const char *name)
{
    auto *box = createPanelWidget<QGroupBox>(parent, name, BoxTitleStyle);
    box->setFlat(true);
    return box;
}

// Constructing the grid with a parent installs it as that widget's layout, and a widget takes only
// one.
QGridLayout *createGrid(QWidget *parent, const char *name)
{
    auto *grid = new QGridLayout(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    // Has to follow setSpacing(), which sets both directions: 6 pixels remain between columns, 12
    // between rows.
    grid->setVerticalSpacing(12);
    return grid;
}

} // namespace

// Call it once per panel: a widget keeps its first layout, so a second run would create a second
// set of controls under a layout that is not installed.
void Ui_WebPageStandardBgPropsWidgetClass::setupUi(QWidget *panel)
{
    // A name given by the host beforehand is kept.
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("WebPageStandardBgPropsWidgetClass"));
    panel->resize(407, 540);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A newly made policy has the height-for-width flag off, so the panel's own flag is carried
    // over before the policy is replaced.
    policy.setHeightForWidth(panel->sizePolicy().hasHeightForWidth());
    panel->setSizePolicy(policy);
    // A minimum width of 0 sets no limit of its own and leaves the width to the contents; the
    // height has a fixed lower limit.
    panel->setMinimumSize(QSize(0, 414));

    verticalLayout_2 = new QVBoxLayout(panel);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    // No side margins here, because the layouts inside the boxes bring 11 pixels of their own.
    verticalLayout_2->setContentsMargins(0, 24, 0, 0);

    boxBgImage = createFlatBox(panel, "boxBgImage");
    horizontalLayout = new QHBoxLayout(boxBgImage);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(11, 11, 11, 11);
    but_color_bg = createPanelWidget<PickerColorWidget>(boxBgImage, "but_color_bg", ControlStyle);
    but_color_bg->setMinimumSize(QSize(71, 71));
    but_color_bg->setText(QString());
    horizontalLayout->addWidget(but_color_bg);
    but_img_bg = createPanelWidget<PickerImageWidget>(boxBgImage, "but_img_bg", ControlStyle);
    // Equal minimum and maximum fix this button at 71 by 71, while the colour button beside it has
    // only the minimum and may grow.
    but_img_bg->setMinimumSize(QSize(71, 71));
    but_img_bg->setMaximumSize(QSize(71, 71));
    horizontalLayout->addWidget(but_img_bg);
    // Carries ControlStyle for the whole column of options, so that the widgets created in it need
    // no sheet of their own.
    wRepeat = createPanelWidget<QWidget>(boxBgImage, "wRepeat", ControlStyle);
    verticalLayout = new QVBoxLayout(wRepeat);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(9);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    cbRepeatH = createPanelWidget<PickerBoolCheckWidget>(wRepeat, "cbRepeatH");
    verticalLayout->addWidget(cbRepeatH);
    cbRepeatV = createPanelWidget<PickerBoolCheckWidget>(wRepeat, "cbRepeatV");
    verticalLayout->addWidget(cbRepeatV);
    // Changes the weight only; the 11 pixel size still comes from the sheet of wRepeat.
    label_bg_alignment = createPanelWidget<QLabel>(wRepeat, "label_bg_alignment",
                                                   QStringLiteral("*{font-weight:bold}"));
    verticalLayout->addWidget(label_bg_alignment);
    cbBackgroundType = createPanelWidget<QComboBox>(wRepeat, "cbBackgroundType");
    cbBackgroundType->setEditable(false);
    verticalLayout->addWidget(cbBackgroundType);
    cb_static_bg = createPanelWidget<QCheckBox>(wRepeat, "cb_static_bg");
    verticalLayout->addWidget(cb_static_bg);
    horizontalLayout->addWidget(wRepeat);
    // Takes surplus width, which keeps the controls together at the leading edge.
    horizontalLayout->addItem(
        new QSpacerItem(40, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    verticalLayout_2->addWidget(boxBgImage);

    label_warning_bg_image = createPanelWidget<QLabel>(
        panel, "label_warning_bg_image",
        QStringLiteral("*{font-size:11px;font-weight:bold;color:#ff0000}"));
    // Keeps room for the message while the label is visible, even for a shorter text; a hidden
    // label gives its space back to the layout.
    label_warning_bg_image->setMinimumSize(QSize(0, 40));
    // retranslateUi does not touch this label, so its text stays until other code sets one.
    label_warning_bg_image->setText(QStringLiteral("Warning label"));
    label_warning_bg_image->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_warning_bg_image->setWordWrap(true);
    verticalLayout_2->addWidget(label_warning_bg_image);

    groupBox = createFlatBox(panel, "groupBox");
    gridLayout = createGrid(groupBox, "gridLayout");
    label_width = createPanelWidget<QLabel>(groupBox, "label_width", ControlStyle);
    label_width->setWordWrap(true);
    gridLayout->addWidget(label_width, 0, 0);
    cb_width = createPanelWidget<QComboBox>(groupBox, "cb_width", ControlStyle);
    gridLayout->addWidget(cb_width, 0, 1);
    label_height = createPanelWidget<QLabel>(groupBox, "label_height", ControlStyle);
    label_height->setWordWrap(true);
    gridLayout->addWidget(label_height, 0, 2);
    cb_height = createPanelWidget<QComboBox>(groupBox, "cb_height", ControlStyle);
    gridLayout->addWidget(cb_height, 0, 3);
    // Column 4 holds only this spacer, so the two pairs of label and combo box in columns 0 to 3
    // are not pulled apart in a wide panel.
    gridLayout->addItem(new QSpacerItem(1, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum),
                        0, 4);
    checkbox_centered = createPanelWidget<QCheckBox>(groupBox, "checkbox_centered", ControlStyle);
    // Spans the four control columns, so that a long text does not widen the column of label_width
    // alone.
    gridLayout->addWidget(checkbox_centered, 1, 0, 1, 4);
    verticalLayout_2->addWidget(groupBox);

    boxFooter = createFlatBox(panel, "boxFooter");
    gridLayout1 = createGrid(boxFooter, "gridLayout1");
    decriptionFooter = createPanelWidget<QLabel>(boxFooter, "decriptionFooter", ControlStyle);
    decriptionFooter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    decriptionFooter->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    decriptionFooter->setWordWrap(true);
    gridLayout1->addWidget(decriptionFooter, 0, 0, 1, 3);
    // Created without a parent: addLayout() below hands it to gridLayout1. Its buttons are
    // children of boxFooter from the start.
    vboxLayout = new QVBoxLayout();
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    vboxLayout->setSpacing(6);
    but_ChooseFooterPage = createPanelWidget<QPushButton>(boxFooter, "but_ChooseFooterPage",
                                                          ControlStyle);
    but_ChooseFooterPage->setMaximumHeight(32);
    vboxLayout->addWidget(but_ChooseFooterPage);
    but_RemoveFooterPage = createPanelWidget<QPushButton>(boxFooter, "but_RemoveFooterPage",
                                                          ControlStyle);
    but_RemoveFooterPage->setMaximumHeight(32);
    vboxLayout->addWidget(but_RemoveFooterPage);
    // Pushes the two buttons to the top when the frame beside them is taller.
    vboxLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Preferred));
    gridLayout1->addLayout(vboxLayout, 1, 0);
    // Only the empty frame is made here, without a layout or contents.
    preview_footerPage = createPanelWidget<QFrame>(boxFooter, "preview_footerPage", ControlStyle);
    preview_footerPage->setFrameShape(QFrame::WinPanel);
    preview_footerPage->setFrameShadow(QFrame::Raised);
    gridLayout1->addWidget(preview_footerPage, 1, 1);
    gridLayout1->addItem(
        new QSpacerItem(40, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum), 1, 2);
    verticalLayout_2->addWidget(boxFooter);
    // The vertically expanding item comes last, so extra height collects below the boxes.
    verticalLayout_2->addItem(new QSpacerItem(20, 48, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Needs all the controls above, since it sets texts through their pointers.
    retranslateUi(panel);
    // Looks children up by object name and connects only slots named in the pattern
    // on_objectName_signal, so it has to run after the naming; slots named otherwise need a
    // connect of their own.
    QMetaObject::connectSlotsByName(panel);
}

// Can run again after a change of language, as it replaces texts and creates nothing.
void Ui_WebPageStandardBgPropsWidgetClass::retranslateUi(QWidget *panel)
{
    const auto translated = [](const char *text) {
        // The text is both key and fallback: without a translation for this context, translate()
        // returns it unchanged, and the first box would be titled "title_bg".
        return QCoreApplication::translate("WebPageStandardBgPropsWidgetClass", text, nullptr);
    };
    panel->setWindowTitle(QString());
    boxBgImage->setTitle(translated("title_bg"));
    cbRepeatH->setText(translated("Repeat horizontally"));
    cbRepeatV->setText(translated("Repeat vertically"));
    label_bg_alignment->setText(translated("Background alignment"));
    cb_static_bg->setText(translated("Static background"));
    groupBox->setTitle(translated("workspace_title"));
    label_width->setText(translated("label_width"));
    label_height->setText(translated("label_height"));
    checkbox_centered->setText(translated("checkbox_centered"));
    boxFooter->setTitle(translated("footer_page_title"));
    decriptionFooter->setText(translated("decription_footer"));
    but_ChooseFooterPage->setText(translated("choose_footer_page"));
    but_RemoveFooterPage->setText(translated("remove_footer_page"));
}
