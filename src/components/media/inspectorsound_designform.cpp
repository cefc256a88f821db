/*
 * Builds the sound design page: a checkable group that holds a buttons group and a toolbar group,
 * each a grid with captions in column 0 and colour buttons in column 1. Three local helpers create
 * the repeated widgets and grids, setupUi places them row by row, and retranslateUi, called near
 * its end, fills in the captions. The pointers stay null until setupUi has run, so retranslateUi
 * must not be called before it.
 */
#include "components/media/inspectorsound_designform.h"

#include "widgets/editors/pickerboolgroupwidget.h"
#include "widgets/editors/pickercolorwidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Names the page when it has no name yet and is the context for every translated text of the form.
const char SoundDesignForm[] = "inspect_sound_designClass";

// A colour button of the form: a fixed 22 × 22 square without text.
PickerColorWidget *colourButton(QWidget *parent, const char *name)
{
    auto *button = new PickerColorWidget(parent);
    button->setObjectName(QLatin1String(name));
    // Equal minimum and maximum pin the size, so the layout can neither stretch nor squeeze the
    // button.
    button->setMinimumSize(22, 22);
    button->setMaximumSize(22, 22);
    button->setText(QString());
    return button;
}

// The label is left without text here; retranslateUi supplies it, so a new label needs a line
// there too.
QLabel *makeLabel(QWidget *parent, const char *name)
{
    auto *result = new QLabel(parent);
    result->setObjectName(QLatin1String(name));
    return result;
}

QGridLayout *colourGrid(QGroupBox *box, const char *name)
{
    // Passing the box installs the grid as its layout. A widget takes only one layout, so this is
    // called once for each box.
    auto *grid = new QGridLayout(box);
    grid->setObjectName(QLatin1String(name));
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);
    grid->setContentsMargins(10, 10, 10, 0);
    return grid;
}

} // namespace

// Creation order matters: Qt's default tab order follows it, so here the focus runs through the
// colour buttons row by row.
void Ui_inspect_sound_designClass::setupUi(QWidget *page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QString::fromLatin1(SoundDesignForm));
    page->resize(220, 302);
    // QWIDGETSIZE_MAX is Qt's value for no limit, so only the width is capped, at 300.
    page->setMaximumSize(300, QWIDGETSIZE_MAX);
    page->setStyleSheet(QStringLiteral("*{font-size:11px;}"));

    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    display_navbar = new PickerBoolGroupWidget(page);
    display_navbar->setObjectName(QStringLiteral("display_navbar"));
    display_navbar->setFlat(true);
    display_navbar->setCheckable(true);
    display_navbar->setChecked(true);
    verticalLayout_2 = new QVBoxLayout(display_navbar);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    // The order is left, top, right, bottom: the content is indented by 10 and starts 20 below the
    // top.
    verticalLayout_2->setContentsMargins(10, 20, 0, 0);

    groupBox_buttons = new QGroupBox(display_navbar);
    groupBox_buttons->setObjectName(QStringLiteral("groupBox_buttons"));
    groupBox_buttons->setFlat(true);
    gridLayout = colourGrid(groupBox_buttons, "gridLayout");
    label_but_normal = makeLabel(groupBox_buttons, "label_but_normal");
    label_but_normal->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout->addWidget(label_but_normal, 0, 0);
    bt_button_text_color1 = colourButton(groupBox_buttons, "bt_button_text_color1");
    gridLayout->addWidget(bt_button_text_color1, 0, 1);
    label_but_normal_overed = makeLabel(groupBox_buttons, "label_but_normal_overed");
    label_but_normal_overed->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout->addWidget(label_but_normal_overed, 1, 0);
    bt_button_text_color2 = colourButton(groupBox_buttons, "bt_button_text_color2");
    gridLayout->addWidget(bt_button_text_color2, 1, 1);
    verticalLayout_2->addWidget(groupBox_buttons);

    // Fixed height: this gap stays 16 pixels, while verticalSpacer_2 at the bottom takes the spare
    // height.
    verticalSpacer = new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout_2->addItem(verticalSpacer);

    groupBox_2 = new QGroupBox(display_navbar);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setFlat(true);
    gridLayout_2 = colourGrid(groupBox_2, "gridLayout_2");
    label = makeLabel(groupBox_2, "label");
    gridLayout_2->addWidget(label, 0, 0);
    nav_bg_color1 = colourButton(groupBox_2, "nav_bg_color1");
    gridLayout_2->addWidget(nav_bg_color1, 0, 1);
    label_4 = makeLabel(groupBox_2, "label_4");
    gridLayout_2->addWidget(label_4, 1, 0);
    nav_bg_color2 = colourButton(groupBox_2, "nav_bg_color2");
    gridLayout_2->addWidget(nav_bg_color2, 1, 1);
    label_5 = makeLabel(groupBox_2, "label_5");
    gridLayout_2->addWidget(label_5, 2, 0);
    bt_nav_border_color = colourButton(groupBox_2, "bt_nav_border_color");
    gridLayout_2->addWidget(bt_nav_border_color, 2, 1);
    label_6 = makeLabel(groupBox_2, "label_6");
    gridLayout_2->addWidget(label_6, 3, 0);
    // Its caption reads "Progress Bar"; the design page binds it to color_progress_cursor.
    bt_color_progress_bar_cursor = colourButton(groupBox_2, "bt_color_progress_bar_cursor");
    gridLayout_2->addWidget(bt_color_progress_bar_cursor, 3, 1);
    label_7 = makeLabel(groupBox_2, "label_7");
    gridLayout_2->addWidget(label_7, 4, 0);
    bt_color_separator = colourButton(groupBox_2, "bt_color_separator");
    gridLayout_2->addWidget(bt_color_separator, 4, 1);

    // Wraps both check boxes in one widget, so that they share a single grid cell and keep their
    // own spacing of 10 instead of the grid's 3.
    widget = new QWidget(groupBox_2);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumHeight(30);
    verticalLayout_3 = new QVBoxLayout(widget);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(10);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    cb_display_volume_control = new QCheckBox(widget);
    cb_display_volume_control->setObjectName(QStringLiteral("cb_display_volume_control"));
    verticalLayout_3->addWidget(cb_display_volume_control);
    cb_display_button_gradient = new QCheckBox(widget);
    cb_display_button_gradient->setObjectName(QStringLiteral("cb_display_button_gradient"));
    verticalLayout_3->addWidget(cb_display_button_gradient);
    // Row 5, column 0, one row high and two columns wide: the check boxes use the width of
    // captions and buttons together.
    gridLayout_2->addWidget(widget, 5, 0, 1, 2);
    verticalLayout_2->addWidget(groupBox_2);
    verticalLayout->addWidget(display_navbar);

    // Preferred height 0 but able to grow: it takes the height left over, which keeps the group at
    // the top of the page.
    verticalSpacer_2 = new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    verticalLayout->addItem(verticalSpacer_2);

    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui_inspect_sound_designClass::retranslateUi(QWidget *page)
{
    // No capture is needed, as SoundDesignForm has static storage.
    const auto text = [](const char *source) {
        return QCoreApplication::translate(SoundDesignForm, source);
    };
    page->setWindowTitle(text("inspect_sound_designClass"));
    display_navbar->setTitle(text("Navigation bar apparence"));
    groupBox_buttons->setTitle(text("Buttons design"));
    label_but_normal->setText(text("Normal"));
    label_but_normal_overed->setText(text("Overed"));
    groupBox_2->setTitle(text("Toolbar"));
    label->setText(text("Start gradient"));
    label_4->setText(text("End gradient"));
    label_5->setText(text("Borders"));
    label_6->setText(text("Progress Bar"));
    label_7->setText(text("Separator"));
    cb_display_volume_control->setText(text("Display volume control"));
    cb_display_button_gradient->setText(text("Display button gradient"));
}
