/*
 * Edits the position, size, proportion lock, rotation and layer of the selected components.
 * Position, lock and rotation are bound by the properties manager through pointers into each
 * component's geometry, so that one widget can stand for several components. Width and height take
 * another path: their handlers write to mData, the last component bound, apply the proportion lock
 * and report the change themselves. They do nothing until bindEdited() has set mData, and the data
 * given to it must outlive the binding. showGeometry() goes the other way and puts a given
 * geometry into the widgets.
 */
#include "editor/inspector/wysiwyginspectorgeometry.h"

#include "core/language/languagesupport.h"
#include "core/serialization/wysiwygcomponentgeometricdata.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/scene/wysiwygscene.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"
#include "widgets/styled/wheelspinbox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVector>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTransform>
#include <QVBoxLayout>

namespace {

constexpr int MaximumPosition = 30000;
constexpr int QuarterTurn = 90;

QSpinBox *makeSpinBox(QWidget *parent, const char *name, int maximum)
{
    auto *spinBox = new QSpinBox(parent);
    spinBox->setObjectName(QLatin1String(name));
    spinBox->setFixedSize(72, 21);
    // Without tracking, valueChanged comes when the entry is finished, not per key: typing 120
    // does not first resize the component to 1 and 12.
    spinBox->setKeyboardTracking(false);
    // QSpinBox clamps to this range, so a value of -5 set on it becomes 0.
    spinBox->setRange(0, maximum);
    return spinBox;
}

QGroupBox *makeGroup(QWidget *parent, const char *name)
{
    auto *group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    group->setFlat(true);
    return group;
}

} // namespace

// setupUi() comes first, as everything after it works on the widgets it creates. The two rotation
// buttons are made here and added to the group that setupUi() left empty.
WysiwygInspectorGeometry::WysiwygInspectorGeometry(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setupUi();

    for (QSpinBox *spinBox : {ui.geo_posx, ui.geo_posy, ui.geo_width, ui.geo_height}) {
        QFont font = spinBox->font();
        font.setPixelSize(11);
        font.setWeight(QFont::Normal);
        spinBox->setFont(font);
    }

    const QString buttonImages = QStringLiteral(":/styled_button-new");
    const QPixmap rotation(QStringLiteral(":/mini_icones/mini_rotation.png"));
    auto *clockwise = new StylizedButton(this);
    clockwise->setImagePath(buttonImages);
    connect(clockwise, &QAbstractButton::clicked, this, &WysiwygInspectorGeometry::onRotateClockwise);
    setEmbossedButtonIcon(clockwise, rotation);
    auto *anticlockwise = new StylizedButton(this);
    anticlockwise->setImagePath(buttonImages);
    connect(anticlockwise, &QAbstractButton::clicked, this,
            &WysiwygInspectorGeometry::onRotateAnticlockwise);
    // The same picture mirrored left to right, so one image serves both directions.
    setEmbossedButtonIcon(anticlockwise, rotation.transformed(QTransform::fromScale(-1, 1)));
    clockwise->setObjectName(QStringLiteral("bt_rotate_clockwise"));
    anticlockwise->setObjectName(QStringLiteral("bt_rotate_anticlockwise"));

    // Replaces the text that retranslateUi() set during setupUi(); calling retranslateUi() again
    // would undo it.
    if (LanguageSupport::currentLanguage() == QLatin1String("fr"))
        ui.label_width->setText(QStringLiteral("L:"));

    ui.gb_button_rotation->addButton(anticlockwise);
    ui.gb_button_rotation->addButton(clockwise);
    ui.bt_original_redim->hide();
    ui.hlRotation->setAlignment(ui.gb_button_rotation, Qt::AlignHCenter | Qt::AlignVCenter);

    // Only width and height are connected here. Position, proportion lock and rotation are handed
    // to the properties manager in bindEdited().
    connect(ui.geo_width, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &WysiwygInspectorGeometry::onWidthChanged);
    connect(ui.geo_height, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &WysiwygInspectorGeometry::onHeightChanged);
    ui.label_layer->hide();
}

WysiwygInspectorGeometry::~WysiwygInspectorGeometry() = default;

void WysiwygInspectorGeometry::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_geometryClass"));
    resize(207, 321);
    setMaximumWidth(250);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));

    ui.verticalLayout_2 = new QVBoxLayout(this);
    ui.verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    ui.verticalLayout_2->setSpacing(0);
    ui.verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    ui.groupBox = makeGroup(this, "groupBox");
    ui.groupBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    ui.horizontalLayout = new QHBoxLayout(ui.groupBox);
    ui.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui.horizontalLayout->setSpacing(6);
    ui.horizontalLayout->setContentsMargins(10, 10, 10, 0);
    ui.label_3 = new QLabel(ui.groupBox);
    ui.label_3->setObjectName(QStringLiteral("label_3"));
    ui.horizontalLayout->addWidget(ui.label_3);
    ui.geo_posx = makeSpinBox(ui.groupBox, "geo_posx", MaximumPosition);
    ui.geo_posx->setValue(3000);
    ui.horizontalLayout->addWidget(ui.geo_posx);
    ui.label_4 = new QLabel(ui.groupBox);
    ui.label_4->setObjectName(QStringLiteral("label_4"));
    ui.horizontalLayout->addWidget(ui.label_4);
    ui.geo_posy = makeSpinBox(ui.groupBox, "geo_posy", MaximumPosition);
    ui.horizontalLayout->addWidget(ui.geo_posy);
    ui.verticalLayout_2->addWidget(ui.groupBox);
    ui.verticalLayout_2->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    ui.groupBox_2 = makeGroup(this, "groupBox_2");
    ui.groupBox_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *grid = new QGridLayout(ui.groupBox_2);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(10, 10, 10, 0);
    ui.label_width = new QLabel(ui.groupBox_2);
    ui.label_width->setObjectName(QStringLiteral("label_width"));
    grid->addWidget(ui.label_width, 0, 0);
    // MaximumSize is also the open side of the box into which the size handlers scale when the
    // proportion is locked.
    ui.geo_width = makeSpinBox(ui.groupBox_2, "geo_width", MaximumSize);
    grid->addWidget(ui.geo_width, 0, 1);
    ui.label_height = new QLabel(ui.groupBox_2);
    ui.label_height->setObjectName(QStringLiteral("label_height"));
    grid->addWidget(ui.label_height, 0, 2);
    ui.geo_height = makeSpinBox(ui.groupBox_2, "geo_height", MaximumSize);
    grid->addWidget(ui.geo_height, 0, 3);
    ui.geo_cb_keep_size_ratio = new QCheckBox(ui.groupBox_2);
    ui.geo_cb_keep_size_ratio->setObjectName(QStringLiteral("geo_cb_keep_size_ratio"));
    grid->addWidget(ui.geo_cb_keep_size_ratio, 1, 0, 1, 4);
    ui.widget_bt_original_size = new QWidget(ui.groupBox_2);
    ui.widget_bt_original_size->setObjectName(QStringLiteral("widget_bt_original_size"));
    auto *originalLayout = new QVBoxLayout(ui.widget_bt_original_size);
    originalLayout->setObjectName(QStringLiteral("verticalLayout"));
    originalLayout->setSpacing(0);
    originalLayout->setContentsMargins(0, 0, 0, 0);
    ui.bt_original_redim = new QPushButton(ui.widget_bt_original_size);
    ui.bt_original_redim->setObjectName(QStringLiteral("bt_original_redim"));
    originalLayout->addWidget(ui.bt_original_redim);
    grid->addWidget(ui.widget_bt_original_size, 2, 0, 1, 4);
    ui.verticalLayout_2->addWidget(ui.groupBox_2);
    ui.verticalLayout_2->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    ui.groupbox_rotation = makeGroup(this, "groupbox_rotation");
    ui.groupbox_rotation->setMinimumHeight(96);
    ui.hlRotation = new QHBoxLayout(ui.groupbox_rotation);
    ui.hlRotation->setObjectName(QStringLiteral("hlRotation"));
    ui.hlRotation->setSpacing(6);
    ui.hlRotation->setContentsMargins(10, 10, 10, 0);
    ui.geo_rotation = new WheelSpinBox(ui.groupbox_rotation);
    ui.geo_rotation->setObjectName(QStringLiteral("geo_rotation"));
    ui.geo_rotation->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    ui.geo_rotation->setMinimumSize(140, 71);
    ui.hlRotation->addWidget(ui.geo_rotation);
    ui.gb_button_rotation = new StylizedGroupButton(ui.groupbox_rotation, Qt::Horizontal);
    ui.gb_button_rotation->setObjectName(QStringLiteral("gb_button_rotation"));
    ui.hlRotation->addWidget(ui.gb_button_rotation);
    ui.verticalLayout_2->addWidget(ui.groupbox_rotation);
    ui.verticalLayout_2->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    ui.label_layer = new QLabel(this);
    ui.label_layer->setObjectName(QStringLiteral("label_layer"));
    ui.label_layer->setMaximumWidth(220);
    ui.label_layer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui.label_layer->setText(QStringLiteral("n°"));
    ui.verticalLayout_2->addWidget(ui.label_layer);
    // Takes up the spare height, so the groups stay together at the top.
    ui.verticalLayout_2->addStretch();

    retranslateUi();
    // Connects only slots named after the pattern on_object_signal. onWidthChanged() and the other
    // handlers do not follow it, which is why the constructor connects them by hand.
    QMetaObject::connectSlotsByName(this);
}

void WysiwygInspectorGeometry::retranslateUi()
{
    // Hides QObject::tr() within this method, so the texts are looked up under the context
    // "inspect_geometryClass" and not under the class name. Changing that string would lose the
    // existing translations.
    const auto tr = [](const char *text) {
        return QCoreApplication::translate("inspect_geometryClass", text);
    };
    setWindowTitle(tr("inspect_geometryClass"));
    ui.groupBox->setTitle(tr("Position"));
    ui.label_3->setText(tr("X:"));
    ui.geo_posx->setSuffix(tr(" px"));
    ui.label_4->setText(tr("Y:"));
    ui.geo_posy->setSuffix(tr(" px"));
    ui.groupBox_2->setTitle(tr("Size"));
    ui.label_width->setText(tr("W:"));
    ui.geo_width->setSuffix(tr(" px"));
    ui.label_height->setText(tr("H:"));
    ui.geo_height->setSuffix(tr(" px"));
    ui.geo_cb_keep_size_ratio->setText(tr("Keep proportion"));
    ui.bt_original_redim->setText(tr("Set original size"));
    ui.groupbox_rotation->setTitle(tr("Rotation"));
}

// Replaces the default of InspectorPage, so this page sets no lower bound of its own.
int WysiwygInspectorGeometry::minimumSheetHeight() const
{
    return 0;
}

// A bare file name: WysiwygInspector::addSheet() puts the view's image folder in front of it.
QString WysiwygInspectorGeometry::iconName() const
{
    return QStringLiteral("geometry.png");
}

// Keeps the page on offer for several components. setGeometryEditable() then locks position, size
// and proportion, while the rotation is left as it is.
bool WysiwygInspectorGeometry::acceptsMultipleSelection() const
{
    return true;
}

// Binds one component as a list of one. Null data leaves the page and its present binding
// untouched.
void WysiwygInspectorGeometry::initMapProperties(WysiwygDataGeneric *data,
                                                 WysiwygModuleGeneric *module)
{
    if (data)
        bindEdited({{data, module}});
}

// Gathers one pointer per component and field, then binds each widget once to its whole list.
// Entries without data are skipped in all four lists alike: of three components with the middle
// one lacking data, each list gets two pointers and mData is the third component's.
void WysiwygInspectorGeometry::bindEdited(const QList<Edited> &edited)
{
    // Reset first, so that with nothing to bind the size handlers return early and do not write to
    // the component of an earlier binding.
    mData = nullptr;
    QVector<int *> xs;
    QVector<int *> ys;
    QVector<bool *> ratios;
    QVector<int *> rotations;
    const WysiwygModuleGeneric *last = nullptr;
    for (const Edited &component : edited) {
        if (!component.data)
            continue;
        WysiwygComponentGeometricData &geometry = component.data->geometry;
        // rx() and ry() return references into the stored point, so the addresses lead to the
        // component's own geometry and not to a copy.
        xs.append(&geometry.pos.rx());
        ys.append(&geometry.pos.ry());
        ratios.append(&geometry.kp_ratio);
        rotations.append(&geometry.rot);
        mData = component.data;
        last = component.module;
    }
    if (!mData)
        return;
    // The last component's size and layer show, as they would bound one by
    // one; several at once cannot have them typed.
    const WysiwygComponentGeometricData &shown = mData->geometry;
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindSpinBox(ui.geo_posx, xs);
    manager->bindSpinBox(ui.geo_posy, ys);
    {
        // Unblocked, showing a size would run the size handlers as if it had been typed. With a
        // locked ratio of 400 x 300, merely selecting a component of 200 x 100 would turn it into
        // 200 x 150 and report a change.
        const QSignalBlocker widthBlocker(ui.geo_width);
        const QSignalBlocker heightBlocker(ui.geo_height);
        ui.geo_width->setValue(shown.size.width());
        ui.geo_height->setValue(shown.size.height());
    }
    manager->bindCheckBox(ui.geo_cb_keep_size_ratio, ratios);
    manager->updateWidgetEnabled(ui.widget_bt_original_size, xs.size());
    manager->bindCustomValue(ui.geo_rotation, rotations);
    // The last bound component decides for the whole selection; without a module the rotation
    // group is hidden.
    setRotationVisible(last && last->isRotatable());
    ui.label_layer->setText(QString::number(shown.layer));
}

void WysiwygInspectorGeometry::setGeometryEditable(bool editable)
{
    for (QSpinBox *spinBox : {ui.geo_posx, ui.geo_posy, ui.geo_width, ui.geo_height})
        enableSpinBox(spinBox, editable);
    ui.geo_cb_keep_size_ratio->setEnabled(editable);
}

void WysiwygInspectorGeometry::setRotationVisible(bool visible)
{
    ui.groupbox_rotation->setVisible(visible);
}

void WysiwygInspectorGeometry::showGeometry(const WysiwygComponentGeometricData &geometry)
{
    changeSpinBoxValue(ui.geo_posx, geometry.pos.x());
    changeSpinBoxValue(ui.geo_posy, geometry.pos.y());
    changeSpinBoxValue(ui.geo_width, geometry.size.width());
    changeSpinBoxValue(ui.geo_height, geometry.size.height());
    // Keeps a rotation that is only being shown from reaching what is connected to the wheel as if
    // the user had turned it.
    const QSignalBlocker blocker(ui.geo_rotation);
    ui.geo_rotation->setValue(geometry.rot);
}

// Stores the scaled size and updates the box that was not typed in. mData must be set; both
// callers check it.
void WysiwygInspectorGeometry::applySize(const QSize &size, bool widthTyped)
{
    mData->geometry.size = size;
    QSpinBox *other = widthTyped ? ui.geo_height : ui.geo_width;
    // Without the blocker the other box's handler would run in turn, scale from the rounded value
    // and change the typed side again.
    const QSignalBlocker blocker(other);
    other->setValue(widthTyped ? size.height() : size.width());
}

// Several components never reach this by typing, since their size boxes are locked; writing to
// mData alone is therefore enough.
void WysiwygInspectorGeometry::onWidthChanged(int value)
{
    if (!mData)
        return;
    WysiwygComponentGeometricData &geometry = mData->geometry;
    geometry.size.setWidth(value);
    // The ratio comes from size_kp_ratio, not from the current size, so rounding does not add up.
    // With 400 x 300, typing 200 gives 200 x 150; typing 1 gives 1 x 0, and 200 after that gives
    // 200 x 150 again.
    if (geometry.kp_ratio)
        applySize(geometry.size_kp_ratio.scaled(value, MaximumSize, Qt::KeepAspectRatio), true);
    // Comes after both sides are final, so the change is reported once with the complete size.
    notifyPropertyChanged();
}

void WysiwygInspectorGeometry::onHeightChanged(int value)
{
    if (!mData)
        return;
    WysiwygComponentGeometricData &geometry = mData->geometry;
    geometry.size.setHeight(value);
    // The mirror case of the width: with a ratio of 400 x 300, a typed height of 150 gives 200 x
    // 150.
    if (geometry.kp_ratio)
        applySize(geometry.size_kp_ratio.scaled(MaximumSize, value, Qt::KeepAspectRatio), false);
    notifyPropertyChanged();
}

// Goes to the nearest quarter turn first and then one further: 100 becomes 90 and then 180, 140
// becomes 180 and then 270. Dividing by a double matters, as integer division would cut 140 / 90
// to 1 before rounding. The sum is not wrapped here, so 270 passes 360 to the wheel.
void WysiwygInspectorGeometry::onRotateClockwise()
{
    const int angle = ui.geo_rotation->value();
    ui.geo_rotation->setValue(qRound(angle / double(QuarterTurn)) * QuarterTurn + QuarterTurn);
}

// Rounds in the same way and then goes one quarter back: 140 becomes 180 and then 90, and 0 passes
// -90 to the wheel. The signals stay unblocked, so whatever is connected to the wheel sees the new
// angle.
void WysiwygInspectorGeometry::onRotateAnticlockwise()
{
    const int angle = ui.geo_rotation->value();
    ui.geo_rotation->setValue(qRound(angle / double(QuarterTurn)) * QuarterTurn - QuarterTurn);
}

// Asks for a layer from -1 to 25, starting at that of the last bound component. Cancelling changes
// nothing.
void WysiwygInspectorGeometry::onChangelayer()
{
    if (!mData)
        return;
    bool accepted = false;
    const int layer = QInputDialog::getInt(this, tr("Layer number"), QString(), mData->geometry.layer,
                                           -1, 25, 1, &accepted);
    if (!accepted)
        return;
    // The chosen layer goes to all modules the manager holds, not just to mData. Modules without a
    // reference copy are passed over.
    const QList<WysiwygModuleGeneric *> modules = propertiesManager()->modules();
    for (WysiwygModuleGeneric *module : modules) {
        if (WysiwygDataGeneric *reference = module->referenceData())
            reference->geometry.layer = layer;
    }
    // The suspension covers only the notification and must be lifted on every path, so no return
    // may be added between the two calls. A page without a scene still reports the change.
    WysiwygScene *pageScene = scene();
    if (pageScene)
        pageScene->setLayerExtensionSuspended(true);
    notifyPropertyChanged();
    if (pageScene)
        pageScene->setLayerExtensionSuspended(false);
    ui.label_layer->setText(QString::number(layer));
}
