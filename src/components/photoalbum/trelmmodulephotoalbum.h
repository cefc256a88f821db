#pragma once

#include "editor/scene/trelmmodulegeneric.h"

// The editor object of a photo album. So far it only places the album and
// shows it as a placeholder naming its pictures; the album's own
// inspector pages are still to come.
class TrelmModulePhotoAlbum : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModulePhotoAlbum();
    ~TrelmModulePhotoAlbum() override;

    // A new album is 400 x 320, its images fitted to the slide show without
    // margin and without popup, and gets a definition script of its own.
    void initComponent(bool isNew) override;
    void paintComponent(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
};
