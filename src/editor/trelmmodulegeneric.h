#pragma once

#include "editor/wysiwygmodulegeneric.h"

// The editor object every page component derives from: it draws the
// component from an off-screen rendering of the HTML the component
// publishes.
class TrelmModuleGeneric : public WysiwygModuleGeneric
{
    Q_OBJECT

public:
    TrelmModuleGeneric();
    ~TrelmModuleGeneric() override;
};
