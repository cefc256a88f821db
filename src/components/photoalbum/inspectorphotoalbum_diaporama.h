#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <QString>

#include <memory>

class TrelmDataPhotoAlbum;
class Ui_inspect_photoalbum_diaporamaClass;

// The photo album's slide-show page: whether the gallery offers its slide-show
// button, the delay between pictures and the random start. Its widgets are
// bound to the fields of every selected album.
class InspectorPhotoAlbum_diaporama : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorPhotoAlbum_diaporama(QWidget *parent = nullptr);
    ~InspectorPhotoAlbum_diaporama() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

public slots:
    void onPropsChanged();

private:
    std::unique_ptr<Ui_inspect_photoalbum_diaporamaClass> ui;
    TrelmDataPhotoAlbum *mAlbum = nullptr;
    // Set while the page records the renewed definition files, so that the
    // manager's report of that recording is not handled again.
    static bool sRecording;
};
