/*
 * Lets the user crop one image component's main picture with a frame and a slider.
 * initMapProperties() fills the widgets from the data. After that a moved frame calls
 * onCroppingChange() directly, while a slider step first sets the zoom in onValueChanged() and
 * then takes the same path. That path writes the crop into the picture, commits it and notifies
 * the properties manager. mImage is the shared state: while it is null, nothing is written.
 */
#include "components/image/inspectorimage_cropping.h"

#include "components/image/trelmdataimage.h"
#include "components/image/trelmmoduleimage.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "widgets/editors/croppingimagewidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The page's form: its object name is also the translation context of its
// texts.
struct ImageCroppingForm
{
    static constexpr char name[] = "inspect_image_croppingClass";
    static QString translated(const char *text) { return QCoreApplication::translate(name, text); }
};

} // namespace

InspectorImage_cropping::InspectorImage_cropping(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // Must run before the connections, as it creates the widgets they refer to.
    setupForm();
    connect(graphicsView_cropping, &CroppingImageWidget::croppingChanged, this,
            &InspectorImage_cropping::onCroppingChange);
    connect(slider_cropping, &QSlider::valueChanged, this, &InspectorImage_cropping::onValueChanged);
}

InspectorImage_cropping::~InspectorImage_cropping() = default;

void InspectorImage_cropping::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(ImageCroppingForm::name));
    resize(280, 642);
    setMaximumSize(10000, QWIDGETSIZE_MAX);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(ImageCroppingForm::translated("inspect_image_croppingClass"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    cb_cropping_enabled = new QCheckBox(ImageCroppingForm::translated("Cropping enabled"), this);
    cb_cropping_enabled->setObjectName(QStringLiteral("cb_cropping_enabled"));
    verticalLayout->addWidget(cb_cropping_enabled);
    graphicsView_cropping = new CroppingImageWidget(this);
    graphicsView_cropping->setObjectName(QStringLiteral("graphicsView_cropping"));
    graphicsView_cropping->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    verticalLayout->addWidget(graphicsView_cropping);
    slider_cropping = new QSlider(Qt::Horizontal, this);
    slider_cropping->setObjectName(QStringLiteral("slider_cropping"));
    // A slider holds whole numbers, so 0 to 100 stands for a zoom of 0.0 to 1.0.
    slider_cropping->setRange(0, 100);
    verticalLayout->addWidget(slider_cropping);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

int InspectorImage_cropping::minimumSheetHeight() const
{
    return 350;
}

QString InspectorImage_cropping::iconName() const
{
    return QStringLiteral("inspect_image_crop.png");
}

bool InspectorImage_cropping::acceptsMultipleSelection() const
{
    return false;
}

void InspectorImage_cropping::initMapProperties(WysiwygDataGeneric *data,
                                                WysiwygModuleGeneric *module)
{
    // Cleared first, so that a selection of another kind leaves the page without an image and
    // later slider steps cannot write into the previous one.
    mImage = nullptr;
    if (!qobject_cast<TrelmModuleImage *>(module))
        return;
    mImage = dynamic_cast<TrelmDataImage *>(data);
    if (!mImage)
        return;
    propertiesManager()->bindCheckBox(cb_cropping_enabled, &mImage->crop_enabled);
    const ImageResource &picture = mImage->roll_over.image();
    graphicsView_cropping->setImageFile(picture.imageName());
    graphicsView_cropping->setCropRect(picture.transformation().crop());
    // Without the blocker, setting the slider would run onValueChanged(), and merely selecting an
    // image would write its crop back and report a change. The conversion cuts fractions off: a
    // zoom of 0.757 shows as 75, while the widget keeps its own value.
    const QSignalBlocker blocker(slider_cropping);
    slider_cropping->setValue(int(graphicsView_cropping->zoom() * 100));
}

void InspectorImage_cropping::onCroppingChange()
{
    // The crop is in percent of the picture: nothing to write before the
    // picture has been read.
    if (!mImage || !graphicsView_cropping->imageSize().isValid())
        return;
    ImageResource &picture = mImage->roll_over.image();
    // A copy is changed and set back, so that only the crop is replaced and the size and rotation
    // stay.
    ImageTransformation transformation = picture.transformation();
    transformation.setCrop(graphicsView_cropping->cropRect());
    picture.setTransformation(transformation);
    // Committed before the manager is notified, so that the notice finds the finished change.
    picture.commitModification();
    propertiesManager()->notifyPropertyChanged();
}

void InspectorImage_cropping::onValueChanged(int value)
{
    // Slider value 75 gives zoom 0.75. The divisor must stay a floating-point number: whole-number
    // division would turn every value below 100 into 0.
    graphicsView_cropping->setZoom(value / 100.0);
    onCroppingChange();
}

void InspectorImage_cropping::resizeEvent(QResizeEvent *event)
{
    WysiwygInspectorSheet::resizeEvent(event);
    const QRect area = layout() ? layout()->contentsRect() : rect();
    QSize shown = graphicsView_cropping->imageSize();
    // Fits the picture into the area without distorting it: a picture of 800 × 400 in an area of
    // 260 × 600 becomes 260 × 130, and the slider below then moves to y = 150.
    shown.scale(area.width(), area.height(), Qt::KeepAspectRatio);
    graphicsView_cropping->resize(shown);
    graphicsView_cropping->rebuildView();
    slider_cropping->move(0, shown.height() + 20);
}
