#pragma once

#include "editor/inspector/inspectorpage.h"

#include <QList>
#include <QString>

class QKeySequence;
class QSpinBox;
class WysiwygComponentGeometricData;
class WysiwygDataGeneric;
class WysiwygInspector;
class WysiwygModuleGeneric;
class WysiwygPropertiesManager;
class WysiwygScene;
class WysiwygView;

// Base of every property page of the floating inspector. A page binds its
// widgets to fields of the edited components' reference data through its
// properties manager, which records every edit as one undoable command.
class WysiwygInspectorSheet : public InspectorPage
{
    Q_OBJECT

public:
    explicit WysiwygInspectorSheet(QWidget *parent = nullptr);
    ~WysiwygInspectorSheet() override;

    // A key sequence offered to the page on show; true when it was handled.
    virtual bool processShortcut(const QKeySequence &sequence);
    // File name of the page's tool-bar icon in the inspector's icon folder.
    virtual QString iconName() const;
    // Whether the page is offered for several components at once.
    virtual bool acceptsMultipleSelection() const = 0;
    // Binds the page's widgets to the fields of one edited component; called
    // once per edited component with that component's reference data.
    virtual void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) = 0;
    // One edited component: its reference data and its editor object.
    struct Edited
    {
        WysiwygDataGeneric *data;
        WysiwygModuleGeneric *module;
    };
    // Binds the page to every edited component at once, as the inspector
    // does for a selection; by default initMapProperties() for each in
    // turn. A page that many components share binds them in one go.
    virtual void bindEdited(const QList<Edited> &edited);
    // What the inspector tells its geometry page; other pages ignore it.
    // Position and size can be typed only for a single component.
    virtual void setGeometryEditable(bool editable);
    // Shows a component's geometry, as it is moved on the page, without
    // writing anything.
    virtual void showGeometry(const WysiwygComponentGeometricData &geometry);

    WysiwygPropertiesManager *propertiesManager() const;
    // The object whose signal runs the page's current slot, or null: the
    // widget the user works with when the page writes into the data itself.
    QObject *signalSender() const;
    void setScene(WysiwygScene *scene);
    WysiwygScene *scene() const;
    // The page view of the scene, and its inspector; null without them.
    WysiwygView *view() const;
    WysiwygInspector *inspector() const;
    // Drops the bindings, the edited components and the single data.
    void clearProperties();
    // Adds one edited component; the page's image choosers and colour
    // buttons then open their dialogs over the page view.
    void setModules(WysiwygModuleGeneric *module);

    // The reference data of the one component that a page refusing several
    // components edits; null after clearProperties().
    WysiwygDataGeneric *mSingleData = nullptr;

public slots:
    // For pages that wrote into the reference data themselves.
    void notifyPropertyChanged();
    // Disabling also empties the spin box.
    void enableSpinBox(QSpinBox *spinBox, bool enabled);
    // Shows a value without running any change slot.
    void changeSpinBoxValue(QSpinBox *spinBox, int value);

private:
    WysiwygPropertiesManager *mPropertiesManager;
    WysiwygScene *mScene = nullptr;
};
