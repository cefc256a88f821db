/*
 * Gives inspector pages the state and helpers they share. A page owns one properties manager,
 * passes it the scene and the edited components, and sends it a notice after writing data itself.
 * View and inspector are looked up through the stored scene on each call, so both are null until
 * setScene() has run. That call belongs before the first setModules(), which hands the view to the
 * page's dialog openers.
 */
#include "editor/inspector/wysiwyginspectorsheet.h"

#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"
#include "editor/resources/pickerimagewidget.h"
#include "widgets/colors/colorcontrolpicker.h"

#include <QKeySequence>
#include <QSignalBlocker>
#include <QSpinBox>

WysiwygInspectorSheet::WysiwygInspectorSheet(QWidget *parent)
    : InspectorPage(parent)
    , mPropertiesManager(new WysiwygPropertiesManager(this))
{
}

WysiwygInspectorSheet::~WysiwygInspectorSheet() = default;

bool WysiwygInspectorSheet::processShortcut(const QKeySequence &sequence)
{
    Q_UNUSED(sequence)
    return false;
}

QString WysiwygInspectorSheet::iconName() const
{
    return QStringLiteral("Background.png");
}

WysiwygPropertiesManager *WysiwygInspectorSheet::propertiesManager() const
{
    return mPropertiesManager;
}

// QObject::sender() is protected, so the properties manager needs this public way to learn which
// widget runs a slot of the page.
QObject *WysiwygInspectorSheet::signalSender() const
{
    return sender();
}

void WysiwygInspectorSheet::setScene(WysiwygScene *scene)
{
    mScene = scene;
    mPropertiesManager->setScene(scene);
}

WysiwygScene *WysiwygInspectorSheet::scene() const
{
    return mScene;
}

WysiwygView *WysiwygInspectorSheet::view() const
{
    return mScene ? mScene->view() : nullptr;
}

WysiwygInspector *WysiwygInspectorSheet::inspector() const
{
    const WysiwygView *pageView = view();
    return pageView ? pageView->inspector() : nullptr;
}

void WysiwygInspectorSheet::clearProperties()
{
    mPropertiesManager->clearProperties();
    mSingleData = nullptr;
}

void WysiwygInspectorSheet::setModules(WysiwygModuleGeneric *module)
{
    // Has to be read before the module is added, as the manager would have one afterwards and the
    // dialog parents would not be set.
    const bool firstModule = !mPropertiesManager->hasModules();
    mPropertiesManager->setModules(module);
    if (!firstModule)
        return;
    // Image choosers and colour buttons open their dialogs over the page
    // view rather than over the floating inspector; once per binding.
    QWidget *dialogParent = view();
    const QList<PickerImageWidget *> pickers = findChildren<PickerImageWidget *>();
    for (PickerImageWidget *picker : pickers)
        picker->setDialogParent(dialogParent);
    const QList<ColorControlPicker *> colourButtons = findChildren<ColorControlPicker *>();
    for (ColorControlPicker *button : colourButtons)
        button->setDialogParent(dialogParent);
}

void WysiwygInspectorSheet::bindEdited(const QList<Edited> &edited)
{
    for (const Edited &component : edited)
        initMapProperties(component.data, component.module);
}

void WysiwygInspectorSheet::setGeometryEditable(bool)
{
}

void WysiwygInspectorSheet::showGeometry(const WysiwygComponentGeometricData &)
{
}

void WysiwygInspectorSheet::notifyPropertyChanged()
{
    mPropertiesManager->notifyPropertyChanged();
}

void WysiwygInspectorSheet::enableSpinBox(QSpinBox *spinBox, bool enabled)
{
    if (!spinBox)
        return;
    // Empties the text only. Enabling the box again does not bring a number back;
    // changeSpinBoxValue() does.
    if (!enabled)
        spinBox->clear();
    spinBox->setEnabled(enabled);
}

void WysiwygInspectorSheet::changeSpinBoxValue(QSpinBox *spinBox, int value)
{
    if (!spinBox)
        return;
    // Without the blocker, valueChanged would reach a bound change slot and a value that is merely
    // shown would be recorded as an edit.
    const QSignalBlocker blocker(spinBox);
    spinBox->setValue(value);
}
