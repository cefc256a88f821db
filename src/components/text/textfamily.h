#pragma once

#include "editor/framework/componentfamily.h"

// The text family: the rich text with its per-language texts, and the older
// text, rich-text and blog records of earlier pages; the component a
// dropped or pasted text becomes, and how the older text component becomes
// a rich text (and a blog link a button) when its page is read.
class TextFamily
{
public:
    static ComponentFamily declaration();
};
