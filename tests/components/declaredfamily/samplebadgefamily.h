#pragma once

#include "editor/framework/componentfamily.h"

// The sample badge family: a component family that only the tests build and
// register, laid out as a family's folder of src/components is, as the
// worked example of src/README.md's "How to add a family". Its badge is a
// box with a word in it, and its script marks each badge of a page.
class SampleBadgeFamily
{
public:
    // The badge's script group.
    static constexpr ScriptGroupName BadgeGroup{"SAMPLE_BADGE"};

    static ComponentFamily declaration();
};
