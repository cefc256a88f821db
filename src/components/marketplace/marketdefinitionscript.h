#pragma once

#include "model/resources/resourcedefinitionfile.h"

// The record of a market place's generated "market-definition.js", one per
// page language, in the component's market folder.
//
// Only the record is here so far, so that a component keeps it as stored;
// the file's content comes with the component's generated page element.
class MarketDefinitionScript : public ResourceDefinitionFile
{
public:
    MarketDefinitionScript();
    ~MarketDefinitionScript() override;

    bool isMultilingual() const override;
};
