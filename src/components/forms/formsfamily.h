#pragma once

#include "editor/framework/componentfamily.h"

// The forms family: the contact form, its version-5 predecessor (kept for
// older pages) and the older form, with their per-language texts and the
// older form records of earlier pages.
class FormsFamily
{
public:
    // The forms' script group.
    static constexpr ScriptGroupName FormGroup{"FORM"};

    static ComponentFamily declaration();
};
