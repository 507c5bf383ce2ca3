/*
 * Turns a UTF-8 text into placed strokes, lists of points, from a small alphabet kept as strings.
 * letter_strokes decodes the text, finds a glyph for each character, adds up the widths to learn
 * where the line starts, and only then places the glyphs from left to right. The glyph table is
 * parsed once, on first use, with the accented capitals built from their plain ones. Broken UTF-8
 * and characters without a glyph throw std::invalid_argument.
 */
#include "art/letters.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

#include "runtime/utf8.hpp"

namespace art {

namespace {

// Each letter on a grid `width` wide and 6 tall (0 at the top, 6 on the base line), as
// strokes of "x,y" points; strokes are parted by ";". The corners are cut, a stencilled look
// that suits a soldier's kit and reads well small.
struct glyph_text {
    char32_t code;
    double width;
    const char* strokes;
};

// Strokes may leave the 0 to 6 box, as the comma does down to 7; only the width counts for
// spacing. A dot is a stroke 0.1 long, so that it still has two points.
constexpr glyph_text alphabet[] = {
    {'A', 4, "0,6 0,1 1,0 3,0 4,1 4,6; 0,3.5 4,3.5"},
    {'B', 4, "0,3 3,3 4,2 4,1 3,0 0,0 0,6 3,6 4,5 4,4 3,3"},
    {'C', 4, "4,0 1,0 0,1 0,5 1,6 4,6"},
    {'D', 4, "0,0 3,0 4,1 4,5 3,6 0,6 0,0"},
    {'E', 4, "4,0 0,0 0,6 4,6; 0,3 3,3"},
    {'F', 4, "4,0 0,0 0,6; 0,3 3,3"},
    {'G', 4, "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3"},
    {'H', 4, "0,0 0,6; 4,0 4,6; 0,3 4,3"},
    {'I', 2, "0,0 2,0; 1,0 1,6; 0,6 2,6"},
    {'J', 4, "4,0 4,5 3,6 1,6 0,5"},
    {'K', 4, "0,0 0,6; 4,0 0,4; 1.5,2.5 4,6"},
    {'L', 4, "0,0 0,6 4,6"},
    {'M', 5, "0,6 0,0 2.5,3.5 5,0 5,6"},
    {'N', 4, "0,6 0,0 4,6 4,0"},
    {'O', 4, "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
    {'P', 4, "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
    {'Q', 4, "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0; 2.5,4.5 4,6"},
    {'R', 4, "0,6 0,0 3,0 4,1 4,2 3,3 0,3; 2,3 4,6"},
    {'S', 4, "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
    {'T', 4, "0,0 4,0; 2,0 2,6"},
    {'U', 4, "0,0 0,5 1,6 3,6 4,5 4,0"},
    {'V', 4, "0,0 2,6 4,0"},
    {'W', 5, "0,0 1.2,6 2.5,2.5 3.8,6 5,0"},
    {'X', 4, "0,0 4,6; 4,0 0,6"},
    {'Y', 4, "0,0 2,3 4,0; 2,3 2,6"},
    {'Z', 4, "0,0 4,0 0,6 4,6"},
    {'0', 4, "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0; 3.2,1.4 0.8,4.6"},
    {'1', 3, "0.5,1 2,0 2,6; 0.5,6 3,6"},
    {'2', 4, "0,1 1,0 3,0 4,1 4,2 0,6 4,6"},
    {'3', 4, "0,1 1,0 3,0 4,1 4,2 3,3 1.5,3; 3,3 4,4 4,5 3,6 1,6 0,5"},
    {'4', 4, "3,6 3,0 0,4 4,4"},
    {'5', 4, "4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6"},
    {'6', 4, "3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3"},
    {'7', 4, "0,0 4,0 1.5,6"},
    {'8', 4, "1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3"},
    {'9', 4, "4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 1,6"},
    {' ', 2.5, ""},
    {'.', 1, "0.5,5.9 0.5,6"},
    {',', 1, "0.6,5.4 0.1,7"},
    {':', 1, "0.5,1.9 0.5,2; 0.5,5.9 0.5,6"},
    {'!', 1, "0.5,0 0.5,4; 0.5,5.9 0.5,6"},
    {'?', 4, "0,1 1,0 3,0 4,1 4,2 2,3.5 2,4; 2,5.9 2,6"},
    {'\'', 1, "0.5,0 0.5,1.6"},
    {'-', 3, "0,3 3,3"},
    {'+', 4, "0,3 4,3; 2,1 2,5"},
    {'=', 4, "0,2 4,2; 0,4 4,4"},
    {'/', 4, "0,6 4,0"},
    {'%', 4, "0,6 4,0; 0,0 1,0 1,1 0,1 0,0; 3,5 4,5 4,6 3,6 3,5"},
    {'$', 4, "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5; 2,-0.8 2,6.8"},
    {'<', 3, "3,0.5 0,3 3,5.5"},
    {'>', 3, "0,0.5 3,3 0,5.5"},
    {'(', 2, "2,-0.5 0.5,1 0.5,5 2,6.5"},
    {')', 2, "0,-0.5 1.5,1 1.5,5 0,6.5"},
    {'#', 5, "1.5,0 1,6; 4,0 3.5,6; 0,2 5,2; 0,4 5,4"},
    {'x', 4, "0.5,1.5 3.5,5.5; 3.5,1.5 0.5,5.5"},  // a times sign: "x2"
    {U'\u00B2', 2, "0,0.5 0.5,0 1.5,0 2,0.5 2,1 0,3 2,3"},
};

// French accents, put over (or under) a capital.
struct accent_text {
    char32_t code;
    char32_t base;
    const char* strokes;  // at the base's left edge; scaled to its width
};
constexpr const char* acute = "1.6,-0.6 2.8,-1.8";
constexpr const char* grave = "1.2,-1.8 2.4,-0.6";
constexpr const char* circumflex = "1,-0.8 2,-1.8 3,-0.8";
constexpr const char* diaeresis = "1.2,-1.3 1.2,-1.2; 2.8,-1.3 2.8,-1.2";
constexpr const char* cedilla = "2,6 2,7 1.4,7.6";
// Each base must stand in the alphabet, or building the table throws. Negative y lies above the
// letter.
constexpr accent_text accents[] = {
    {U'\u00C0', 'A', grave},  {U'\u00C2', 'A', circumflex}, {U'\u00C7', 'C', cedilla},   {U'\u00C8', 'E', grave},
    {U'\u00C9', 'E', acute},  {U'\u00CA', 'E', circumflex}, {U'\u00CB', 'E', diaeresis}, {U'\u00CE', 'I', circumflex},
    {U'\u00CF', 'I', diaeresis}, {U'\u00D4', 'O', circumflex}, {U'\u00D9', 'U', grave}, {U'\u00DB', 'U', circumflex},
    {U'\u00DC', 'U', diaeresis},
};

struct glyph {
    double width = 4;
    std::vector<std::vector<point>> strokes;
};

// Appends to the strokes already there, which is how an accent joins its base. Points are split at
// white space, so the blank after a ";" does no harm, and an empty text adds nothing.
void add_strokes(glyph& g, const char* text, double x_scale) {
    std::stringstream all(text);
    std::string part;
    while (std::getline(all, part, ';')) {
        std::stringstream pts(part);
        std::string p;
        std::vector<point> stroke;
        while (pts >> p) {
            auto comma = p.find(',');
            stroke.push_back({std::stod(p.substr(0, comma)) * x_scale, std::stod(p.substr(comma + 1))});
        }
        if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
    }
}

// Built by the first call and constant afterwards, so pointers to its glyphs stay valid.
const std::map<char32_t, glyph>& glyphs() {
    static const std::map<char32_t, glyph> table = [] {
        std::map<char32_t, glyph> t;
        for (const auto& a : alphabet) {
            glyph g;
            g.width = a.width;
            add_strokes(g, a.strokes, 1);
            t[a.code] = g;
        }
        for (const auto& a : accents) {
            glyph g = t.at(a.base);
            // Accents are drawn for a width of 4. On the I, 2 wide, x is halved: the circumflex's
            // 1, 2, 3 become 0.5, 1, 1.5, while its height stays.
            add_strokes(g, a.strokes, g.width / 4);
            t[a.code] = g;
        }
        return t;
    }();
    return table;
}

// The letters come from manifests: a broken sequence there is a fault to name, not a blank.
std::vector<std::uint32_t> decode(const std::string& s) {
    // U+FFFD stands for a broken sequence here, so one written in the text itself is refused too.
    std::vector<std::uint32_t> out = rt::code_points(s);
    if (std::find(out.begin(), out.end(), 0xFFFDu) != out.end()) throw std::invalid_argument("the text is not UTF-8");
    return out;
}

char32_t capital(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    // The small letters lie 0x20 above their capitals: 0xE9 becomes 0xC9. 0xF7 is the division
    // sign, which would turn into the multiplication sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ to À..Þ
    return c;
}

}  // namespace

// y is the middle of the letters' height and size the height of a capital. spacing is added to
// each gap in the same units as size, and slant is in degrees.
std::vector<letter> letter_strokes(const std::string& utf8, double x, double y, double size, text_align align,
                                   double spacing, double slant) {
    const double u = size / 6;
    const double gap = 1.6 * u + spacing;
    std::vector<const glyph*> run;
    double total = 0;
    for (char32_t c : decode(utf8)) {
        // A character of its own comes first: "x" is a times sign, not a small X.
        auto it = glyphs().find(c);
        if (it == glyphs().end()) it = glyphs().find(capital(c));
        if (it == glyphs().end()) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            // Names the character as written, not its capital.
            std::string shown = c < 0x80 ? std::string(1, static_cast<char>(c)) : code;
            throw std::invalid_argument("no letter for '" + shown + "'");
        }
        if (!run.empty()) total += gap;
        total += it->second.width * u;
        run.push_back(&it->second);
    }
    // At size 60, "AI" is 40 + 16 + 20 = 76 wide, so centred on 100 it starts at 62. Lean and
    // overhanging strokes are not part of the width.
    double pen = align == text_align::left ? x : align == text_align::center ? x - total / 2 : x - total;
    const double lean = std::tan(rt::deg_to_rad(slant));
    std::vector<letter> out;
    for (const glyph* g : run) {
        letter placed;
        for (const auto& line : g->strokes) {
            stroke st;
            // The lean turns about the middle line, y = 3, so slanted text stays centred: at 45
            // degrees and size 60 the top moves 30 right and the base 30 left.
            for (const point& p : line) st.push_back({pen + p.x * u + (3 - p.y) * u * lean, y + (p.y - 3) * u});
            placed.push_back(std::move(st));
        }
        // A space has no strokes and yields no letter, so the result can be shorter than the text,
        // but the pen still moves on by its width and gap.
        if (!placed.empty()) out.push_back(std::move(placed));
        pen += g->width * u + gap;
    }
    return out;
}

}  // namespace art
