#pragma once

// The characters used per font, gathered while text components are visited.
//
// Its content comes with the web fonts; so far it is only created and
// released by the operation that carries it.
class FontGlyphIndex
{
};
