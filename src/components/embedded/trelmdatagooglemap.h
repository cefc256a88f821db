#pragma once

#include "model/site/trelmdatageneric.h"

#include <QString>

// The data of the map component: a place (its address and position) shown
// on a road map of the map service, with a marker at the centre.
class TrelmDataGoogleMap : public TrelmDataGeneric
{
    QUILLORA_XML_CLASS

public:
    TrelmDataGoogleMap();
    ~TrelmDataGoogleMap() override;

    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // "background", "adress", "longitude", then "latitude".
    void mapData(XmlMappingContext *ctx) override;

    // The box the page's head draws the map into, which shows the address
    // as long as there is no map; it carries the map's centre
    // (data-zu-map: the latitude and longitude).
    QString generateHtml(HTMLElementTemplateContext *context) override;
    void generateElement(HTMLGenerationContext *context, int zIndex) override;

    // "zu-gmap-" and the unid: the box's id.
    QString mapElementId() const;
    // The address as the box shows it until the map replaces it: escaped,
    // its lines kept, in a "zu-map-address" block.
    QString addressHtml() const;

    // What a page holding maps reads with its head: the drawing of every
    // map box, and the page step that asks for the map service's API from
    // the address in the application's settings once the runtime has come,
    // which calls the drawing once it has come in turn (ZU_drawMaps).
    static QString headScripts();

    QString adress = QStringLiteral("Eiffel Tower, 75007 Paris, France");
    double longitude = 2.29425;
    double latitude = 48.8583;
};
