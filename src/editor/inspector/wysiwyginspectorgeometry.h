#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class QWidget;
class StylizedGroupButton;
class WheelSpinBox;
class WysiwygComponentGeometricData;

// The inspector page of where a component stands: position, size with an
// optional kept proportion, rotation by quarter turns or by the angle wheel.
// Position, proportion and rotation are bound to every edited component;
// width and height are written by the page itself so that a kept
// proportion can follow them.
class WysiwygInspectorGeometry : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit WysiwygInspectorGeometry(QWidget *parent = nullptr);
    ~WysiwygInspectorGeometry() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;
    void bindEdited(const QList<Edited> &edited) override;

    void setGeometryEditable(bool editable) override;
    void setRotationVisible(bool visible);
    void showGeometry(const WysiwygComponentGeometricData &geometry) override;

    // The form's widgets, named as in the designer form.
    struct Form
    {
        QVBoxLayout *verticalLayout_2 = nullptr;
        QGroupBox *groupBox = nullptr;
        QHBoxLayout *horizontalLayout = nullptr;
        QLabel *label_3 = nullptr;
        QSpinBox *geo_posx = nullptr;
        QLabel *label_4 = nullptr;
        QSpinBox *geo_posy = nullptr;
        QGroupBox *groupBox_2 = nullptr;
        QLabel *label_width = nullptr;
        QSpinBox *geo_width = nullptr;
        QLabel *label_height = nullptr;
        QSpinBox *geo_height = nullptr;
        QCheckBox *geo_cb_keep_size_ratio = nullptr;
        QWidget *widget_bt_original_size = nullptr;
        QPushButton *bt_original_redim = nullptr;
        QGroupBox *groupbox_rotation = nullptr;
        QHBoxLayout *hlRotation = nullptr;
        WheelSpinBox *geo_rotation = nullptr;
        StylizedGroupButton *gb_button_rotation = nullptr;
        QLabel *label_layer = nullptr;
    };
    const Form &form() const { return ui; }

public slots:
    virtual void onWidthChanged(int value);
    virtual void onHeightChanged(int value);
    void onRotateClockwise();
    void onRotateAnticlockwise();
    // Asks for the layer number of the edited components.
    void onChangelayer();

protected:
    // Sizes are typed up to this value; a kept proportion is fitted into it.
    static constexpr int MaximumSize = 10000;

    // Writes a new size into the edited data and shows it.
    void applySize(const QSize &size, bool widthTyped);

    Form ui;
    // The reference data bound last; not owned.
    WysiwygDataGeneric *mData = nullptr;

private:
    void setupUi();
    void retranslateUi();
};
