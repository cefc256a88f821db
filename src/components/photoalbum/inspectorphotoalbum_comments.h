#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <QString>

#include <memory>

class TrelmDataPhotoAlbum;
class Ui_inspect_photoalbum_commentsClass;

// The photo album's comments page: the comment zone, the picture number in
// the comment, and whether a picture without a tooltip of its own shows its
// comment as tooltip. Its widgets are bound to the fields of every selected
// album; "Display tooltip" only switches its contents on and off.
class InspectorPhotoAlbum_comments : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorPhotoAlbum_comments(QWidget *parent = nullptr);
    ~InspectorPhotoAlbum_comments() override;

    int minimumSheetHeight() const override;
    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

public slots:
    void onPropsChanged();

private:
    std::unique_ptr<Ui_inspect_photoalbum_commentsClass> ui;
    TrelmDataPhotoAlbum *mAlbum = nullptr;
    // Set while the page records the renewed definition files, so that the
    // manager's report of that recording is not handled again.
    static bool sRecording;
};
