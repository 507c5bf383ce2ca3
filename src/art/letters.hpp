// Letters for pictures: a small stroke alphabet of our own (capitals, digits, French accents
// and the usual signs) drawn as lines, so notices, buttons and icons can carry a word without
// a font. Texts in play are drawn with the fonts by the renderer; this is for pictures.
#pragma once

#include <string>
#include <vector>

#include "art/shapes.hpp"

namespace art {

enum class text_align { left, center, right };

using stroke = std::vector<point>;
using letter = std::vector<stroke>;

// The letters of a text as strokes: `size` units tall (capital height), their middle on y,
// the run starting at, centred on or ending at x; `slant` leans them forward by degrees.
// Lower-case letters are drawn as capitals, but for "x", a times sign. Throws
// std::invalid_argument naming a character the alphabet lacks.
std::vector<letter> letter_strokes(const std::string& utf8, double x, double y, double size, text_align align,
                                   double spacing, double slant);

}  // namespace art
