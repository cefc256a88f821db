#pragma once

#include "editor/framework/trelmmodulegeneric.h"

// The editor object of the map component. The map service draws maps only
// for a site that holds a key of its own, and only online: the editor draws
// a placeholder showing the map's address and position instead.
class TrelmModuleGoogleMap : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleGoogleMap();
    ~TrelmModuleGoogleMap() override;

    void paintComponent(QPainter *painter) override;
    QString inspectorTitle() const override;

    // What the placeholder says: the address, then the position.
    QString placeholderText() const;
};
