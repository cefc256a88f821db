/*
 * Builds the page of a component's box and ties its controls to the fields of that component's
 * BackgroundStyle. setupUi() creates the widgets, the constructor then fills and configures them,
 * and initMapProperties() binds them to the data through the properties manager. The corners take
 * another path: their combo box and button hand editedData to EditCssCornerDialog, so they act on
 * the data bound last.
 */
#include "editor/inspector/inspectorbackground.h"

#include "widgets/colors/colorcontrolpicker.h"
#include "widgets/colors/transparencyslider.h"
#include "editor/panels/editcsscornerdialog.h"
#include "model/site/trelmdatageneric.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/framework/componentregistry.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "widgets/editors/pickerdropshadowwidget.h"
#include "widgets/editors/pickergradientwidget.h"
#include "editor/resources/pickerimagewidget.h"
#include "widgets/styled/stylizedbuttonv2.h"
#include "model/resources/imageresource.h"
#include "core/values/dropshadowvalue.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QGroupBox *flatGroup(QWidget *parent, const char *name)
{
    auto *group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    group->setFlat(true);
    return group;
}

// The row gets a layout but no content, so it takes up no more than the layout's margins.
QWidget *emptyRow(QWidget *parent, const char *name)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(name));
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(0);
    return row;
}

} // namespace

InspectorBackground::InspectorBackground(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // This has to come first, since all the lines below use widgets it creates.
    setupUi();

    slider_opacity->setLabelMode(TransparencySlider::NoLabel);
    slider_opacity->setWidgetAttribute(Qt::WA_MacSmallSize, true);
    bt_edit_corner->setThemePath(QStringLiteral(":/inspectors/theme-button-generic"));
    EditCssCornerDialog::fillComboBox(cb_corner);
    // activated() is emitted for a choice made by the user, not for an index set from code, so
    // showing a component's corners in the combo box does not call onChangeCorner().
    connect(cb_corner, QOverload<int>::of(&QComboBox::activated), this,
            &InspectorBackground::onChangeCorner);
    connect(bt_edit_corner, &QAbstractButton::clicked, this, &InspectorBackground::onEditCorner);

    // The list has 18 widths: 0 to 10 in steps of one, then 15 to 45 in steps of five. Each number
    // is stored as the item's data as well as its text.
    for (int width = 0; width <= 10; ++width)
        cb_border_size->addItem(QString::number(width), width);
    for (int width = 15; width <= 45; width += 5)
        cb_border_size->addItem(QString::number(width), width);

    bt_color_border->setHasAlphaChoice(true);
    gradient_bg_box->bind(nullptr, nullptr);
    // The combo box took index 0 when its first entry was added, before its slot was connected.
    // The slot is therefore called by hand to put the stack on the same page.
    on_cbBackground_currentIndexChanged(0);
}

InspectorBackground::~InspectorBackground() = default;

void InspectorBackground::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_backgroundClass"));
    resize(197, 443);
    setMaximumWidth(250);
    // The selector * reaches the page and every widget inside it, so a child that needs another
    // font size has to override this rule.
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));

    verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    groupBox = flatGroup(this, "groupBox");
    auto *backgroundLayout = new QVBoxLayout(groupBox);
    backgroundLayout->setSpacing(10);
    backgroundLayout->setContentsMargins(10, 10, 10, 0);
    cbBackground = new QComboBox(groupBox);
    cbBackground->setObjectName(QStringLiteral("cbBackground"));
    // The two entries start without text, and retranslateUi() names them by index. Their order
    // must stay that of the pages added to swBackground below, colours at 0 and image at 1,
    // because the index of one is used directly for the other.
    cbBackground->addItem(QString());
    cbBackground->addItem(QString());
    backgroundLayout->addWidget(cbBackground);
    swBackground = new QStackedWidget(groupBox);
    swBackground->setObjectName(QStringLiteral("swBackground"));
    wDegradeColor = new QWidget(swBackground);
    wDegradeColor->setObjectName(QStringLiteral("wDegradeColor"));
    auto *colourLayout = new QVBoxLayout(wDegradeColor);
    colourLayout->setContentsMargins(0, 0, 0, 0);
    gradient_bg_box = new PickerGradientWidget(wDegradeColor);
    gradient_bg_box->setObjectName(QStringLiteral("gradient_bg_box"));
    gradient_bg_box->setFixedHeight(70);
    colourLayout->addWidget(gradient_bg_box);
    swBackground->addWidget(wDegradeColor);
    wImage = new QWidget(swBackground);
    wImage->setObjectName(QStringLiteral("wImage"));
    auto *imageLayout = new QHBoxLayout(wImage);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    bt_image_background = new PickerImageWidget(wImage);
    bt_image_background->setObjectName(QStringLiteral("bt_image_background"));
    bt_image_background->setFixedSize(60, 60);
    imageLayout->addWidget(bt_image_background, 0, Qt::AlignCenter);
    swBackground->addWidget(wImage);
    backgroundLayout->addWidget(swBackground);
    verticalLayout_2->addWidget(groupBox);
    // The page's layout has no spacing of its own, so fixed spacers like this one make the 10
    // pixel gaps between the groups.
    verticalLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    groupBox_2 = flatGroup(this, "groupBox_2");
    gridLayout = new QGridLayout(groupBox_2);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(10);
    gridLayout->setContentsMargins(10, 10, 10, 0);
    label = new QLabel(groupBox_2);
    label->setObjectName(QStringLiteral("label"));
    gridLayout->addWidget(label, 0, 0);
    cb_corner = new QComboBox(groupBox_2);
    cb_corner->setObjectName(QStringLiteral("cb_corner"));
    gridLayout->addWidget(cb_corner, 0, 1);
    bt_edit_corner = new StylizedButtonV2(groupBox_2);
    bt_edit_corner->setObjectName(QStringLiteral("bt_edit_corner"));
    bt_edit_corner->setFixedSize(22, 22);
    bt_edit_corner->setIcon(QIcon(QStringLiteral(":/inspectors/edit-corner.png")));
    gridLayout->addWidget(bt_edit_corner, 0, 2);
    label_2 = new QLabel(groupBox_2);
    label_2->setObjectName(QStringLiteral("label_2"));
    gridLayout->addWidget(label_2, 1, 0);
    cb_border_size = new QComboBox(groupBox_2);
    cb_border_size->setObjectName(QStringLiteral("cb_border_size"));
    gridLayout->addWidget(cb_border_size, 1, 1);
    bt_color_border = new ColorControlPicker(groupBox_2);
    bt_color_border->setObjectName(QStringLiteral("bt_color_border"));
    bt_color_border->setFixedSize(22, 22);
    gridLayout->addWidget(bt_color_border, 1, 2);
    verticalLayout_2->addWidget(groupBox_2);
    verticalLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    gbOpacity = flatGroup(this, "gbOpacity");
    auto *opacityLayout = new QVBoxLayout(gbOpacity);
    opacityLayout->setSpacing(10);
    opacityLayout->setContentsMargins(10, 10, 10, 0);
    slider_opacity = new TransparencySlider(gbOpacity);
    slider_opacity->setObjectName(QStringLiteral("slider_opacity"));
    opacityLayout->addWidget(slider_opacity);
    verticalLayout_2->addWidget(gbOpacity);
    verticalLayout_2->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    widget_2 = emptyRow(this, "widget_2");
    verticalLayout_2->addWidget(widget_2);
    widget_drop_shadow = new PickerDropShadowWidget(this);
    widget_drop_shadow->setObjectName(QStringLiteral("widget_drop_shadow"));
    verticalLayout_2->addWidget(widget_drop_shadow);
    widget = emptyRow(this, "widget");
    verticalLayout_2->addWidget(widget);
    // This last spacer takes the height left over and so keeps the groups together at the top.
    verticalLayout_2->addItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // The texts can be set only now: the labels and groups must exist, and the combo box must
    // already have its entries 0 and 1.
    retranslateUi();
    // Slots are matched by object name: the child named "cbBackground" is connected to
    // on_cbBackground_currentIndexChanged(). Renaming either one alone breaks the link without a
    // compile error, and a child created or named after this call would not be found.
    QMetaObject::connectSlotsByName(this);
}

void InspectorBackground::retranslateUi()
{
    // The page's texts belong to its form.
    const char *context = "inspect_backgroundClass";
    // Each literal is the key under which a translation is looked up, together with the context.
    // Without a match the literal itself is shown, so changing one also drops its translation
    // until the catalogue follows.
    setWindowTitle(QCoreApplication::translate(context, "inspect_backgroundClass"));
    groupBox->setTitle(QCoreApplication::translate(context, "Background"));
    cbBackground->setItemText(0, QCoreApplication::translate(context, "Couleur(s)"));
    cbBackground->setItemText(1, QCoreApplication::translate(context, "Image"));
    groupBox_2->setTitle(QCoreApplication::translate(context, "Border"));
    label->setText(QCoreApplication::translate(context, "Corner"));
    label_2->setText(QCoreApplication::translate(context, "Border"));
    gbOpacity->setTitle(QCoreApplication::translate(context, "Opacity"));
}

int InspectorBackground::minimumSheetHeight() const
{
    return 0;
}

QString InspectorBackground::iconName() const
{
    return QStringLiteral("background.png");
}

// Since several components can be bound together, initMapProperties() looks at the number of
// modules before it lets one component choose the background page.
bool InspectorBackground::acceptsMultipleSelection() const
{
    return true;
}

void InspectorBackground::initMapProperties(WysiwygDataGeneric *data,
                                            WysiwygModuleGeneric *module)
{
    // The pointer is cleared before the checks, so that an early return does not leave the corner
    // controls acting on the component bound before.
    editedData = nullptr;
    // inherits() compares class names through the meta-object and accepts derived classes too. The
    // name is a plain string, so renaming the class would make this test fail at run time, not at
    // compile time.
    if (!module || !module->inherits("TrelmModuleGeneric"))
        return;
    auto *box = dynamic_cast<TrelmDataGeneric *>(data);
    if (!box)
        return;
    editedData = box;
    // The manager is given addresses of fields inside this object, not of local copies, so the
    // component's data must stay in place for as long as a binding uses them.
    BackgroundStyle &style = box->background;

    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindXmlValue(widget_drop_shadow, &style.shadow());
    // The corner sizes are not bound through the manager. The dialog's helper selects the matching
    // entry here, and later changes go through onChangeCorner() and onEditCorner().
    EditCssCornerDialog::selectComboValue(box, cb_corner, style.cornerSizes());
    manager->bindComboBox(cb_border_size, &style.border_size);
    manager->bindColor(bt_color_border, &style.border_color);
    manager->bindCustomValue(slider_opacity, &style.opacity);
    manager->bindXmlValue(gradient_bg_box, &style.gradient);
    manager->bindXmlValue(bt_image_background, &style.image());

    // Only a single component decides which page is shown: 1 if it has an image, otherwise 0. With
    // more than one the page stays as it was, as their kinds of background may differ. A changed
    // index reaches the stack through the combo box's slot.
    if (manager->modules().size() == 1)
        cbBackground->setCurrentIndex(style.image().hasImage() ? 1 : 0);

    // What the page offers the component's kind its family declares.
    const ComponentRegistry::BackgroundOffer offer =
        ComponentRegistry::instance().backgroundOffer(module);
    // The pickers are disabled along with the combo box, since a kind without a fill must not be
    // given one through the page still visible. Each call sets this state anew, so after several
    // calls the last component decides.
    cbBackground->setEnabled(offer.fill);
    swBackground->setEnabled(offer.fill);

    if (offer.opacity) {
        gbOpacity->show();
    } else {
        gbOpacity->hide();
        // Here the data is written while binding, without any action by the user: where opacity is
        // not offered, a stored 40 becomes 100. The hidden slider could not be used to change it
        // back.
        style.opacity = 100;
    }
}

void InspectorBackground::on_cbBackground_currentIndexChanged(int index)
{
    swBackground->setCurrentIndex(index);
}

// Also runs when the user picks the entry already shown, because activated() is emitted then too.
void InspectorBackground::onChangeCorner(int index)
{
    EditCssCornerDialog::applyComboValue(this, editedData, cb_corner, index);
}

// Works on editedData, which is null until a component with box data has been bound.
void InspectorBackground::onEditCorner()
{
    EditCssCornerDialog::popup(this, editedData, cb_corner, bt_edit_corner);
}
