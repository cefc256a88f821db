/*
 * Extends the general geometry page for components whose size follows a picture. bindEdited()
 * keeps such a component's data in mImageData, and the width and height slots use this pointer to
 * choose between the code here and that of the base class. For a picture the proportion holds
 * inside the border, so the border is taken off before scaling and added again afterwards.
 */
#include "editor/inspector/inspectorgeometry.h"

#include "core/foundation/containedpath.h"
#include "core/foundation/imageloadrequest.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "editor/framework/componentregistry.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "model/site/projectcontext.h"
#include "model/site/webproject.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// "Set original size" keeps an image within this many pixels each way.
constexpr int MaximumOriginalSize = 2880;

// Gives the border of one side, so callers double it for a whole width or height. Data from which
// no picture can be read counts as having no border.
int borderWidthOf(const WysiwygDataGeneric *data)
{
    int border = 0;
    return ComponentRegistry::instance().readPicture(data, nullptr, &border) ? border : 0;
}

} // namespace

InspectorGeometry::InspectorGeometry(QWidget *parent)
    : WysiwygInspectorGeometry(parent)
{
    connect(ui.bt_original_redim, &QPushButton::clicked, this, &InspectorGeometry::onRedimToOriginalSize);
}

InspectorGeometry::~InspectorGeometry() = default;

void InspectorGeometry::initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    // A single component is bound as a list of one, so both ways of binding share the code below.
    if (data)
        bindEdited({{data, module}});
}

void InspectorGeometry::bindEdited(const QList<Edited> &edited)
{
    // Cleared before the base class binds, so that a size slot called meanwhile cannot write into
    // the image bound before.
    mImageData = nullptr;
    WysiwygInspectorGeometry::bindEdited(edited);
    // A component whose size follows its picture can take the picture's;
    // the button shows as the last component has it.
    int pictureSized = 0;
    int modules = 0;
    for (const Edited &component : edited) {
        if (!component.data)
            continue;
        const bool sized = ComponentRegistry::instance().isPictureSized(component.module);
        pictureSized += sized ? 1 : 0;
        modules += component.module ? 1 : 0;
        // Assigned in every round, so the last component with data decides: a picture followed by
        // a text leaves null and hides the button, the reverse order shows it.
        mImageData = sized ? component.data : nullptr;
    }
    ui.bt_original_redim->setVisible(mImageData != nullptr);
    // The manager gets the number of components each control applies to. For two pictures and one
    // other component, all with modules, that is 2 for the button and 3 for the rotation group.
    if (pictureSized > 0)
        propertiesManager()->updateWidgetEnabled(ui.bt_original_redim, pictureSized);
    if (modules > 0)
        propertiesManager()->updateWidgetEnabled(ui.groupbox_rotation, modules);
}

void InspectorGeometry::onWidthChanged(int value)
{
    if (!mImageData) {
        WysiwygInspectorGeometry::onWidthChanged(value);
        return;
    }
    WysiwygComponentGeometricData &geometry = mImageData->geometry;
    geometry.size.setWidth(value);
    if (geometry.kp_ratio) {
        // The proportion is that of the picture inside the border.
        const int border = 2 * borderWidthOf(mImageData);
        // With a border of 10, a width of 220 leaves 200 inside. A proportion of 400 x 300 then
        // gives 200 x 150, and 220 x 170 with the border. If MaximumSize limits the height, the
        // width comes out smaller than the value entered.
        const QSize inner = geometry.size_kp_ratio.scaled(value - border, MaximumSize - border,
                                                          Qt::KeepAspectRatio);
        applySize(inner + QSize(border, border), true);
    }
    notifyPropertyChanged();
}

void InspectorGeometry::onHeightChanged(int value)
{
    if (!mImageData) {
        WysiwygInspectorGeometry::onHeightChanged(value);
        return;
    }
    WysiwygComponentGeometricData &geometry = mImageData->geometry;
    geometry.size.setHeight(value);
    if (geometry.kp_ratio) {
        const int border = 2 * borderWidthOf(mImageData);
        // The same calculation with the sides exchanged: the entered height is the limit, and the
        // width may grow up to MaximumSize.
        const QSize inner = geometry.size_kp_ratio.scaled(MaximumSize - border, value - border,
                                                          Qt::KeepAspectRatio);
        applySize(inner + QSize(border, border), false);
    }
    notifyPropertyChanged();
}

void InspectorGeometry::onRedimToOriginalSize()
{
    QString name;
    int borderWidth = 0;
    WebProject *project = WebProject::current();
    if (!ComponentRegistry::instance().readPicture(mImageData, &name, &borderWidth) || !project)
        return;
    if (name.isEmpty())
        return;
    QSize size = imageFileSize(ContainedPath::join(project->projectContext().imagesFolder(), name));
    // A file that cannot be read gives no size to take over.
    if (size.isEmpty())
        return;
    const int border = 2 * borderWidth;
    size += QSize(border, border);
    // The border is already included, so it shrinks along with the picture. A total of 5760 x 3000
    // becomes 2880 x 1500; a smaller picture is never enlarged.
    if (size.width() > MaximumOriginalSize || size.height() > MaximumOriginalSize)
        size.scale(MaximumOriginalSize, MaximumOriginalSize, Qt::KeepAspectRatio);
    mImageData->geometry.kp_ratio = true;
    mImageData->geometry.size = size;
    notifyPropertyChanged();
    // The size was written straight into the data, so the sheet has to be refreshed to show it.
    if (WysiwygInspector *window = inspector())
        window->refreshGeometrySheet();
}
