#pragma once

#include "editor/scene/trelmmodulegeneric.h"

// The editor object of the map component: drawn only from its rendering,
// in which jQuery and the map service's API draw the map.
class TrelmModuleGoogleMap : public TrelmModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleGoogleMap();
    ~TrelmModuleGoogleMap() override;

    void initComponent(bool isNew) override;
    void paintComponent(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override;
    // jQuery from the site's libraries and the map service's API; nothing
    // without an open site.
    QString rendererHeadCode() const override;
};
