#pragma once

#include "components/media/inspectorsound_generalform.h"
#include "editor/inspector/wysiwyginspectorsheet.h"

class QComboBox;

// The general page of the sound component: the sound file, a file of the
// site or a web address, whether it starts by itself and plays again, and
// its starting volume. It edits every selected sound component at once.
class InspectorSound_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorSound_general(QWidget *parent = nullptr);
    ~InspectorSound_general() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // "0%" to "100%" in steps of 5, each carrying its number; the media
    // players' volume lists.
    static void fillVolumeList(QComboBox *list);

    Ui_inspect_sound_generalClass ui;
};
