// Recorded drawing. Handlers add commands to the frame's lists (the world list, drawn through
// the main view, and the three overlay passes of 1280 x 720 units); a backend plays them. The
// headless backend keeps them, so tests can ask what was drawn and where.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "runtime/math.hpp"

namespace rt {

class skeleton_state;

enum class blend_mode { normal, additive, subtractive };
enum class halign { left, center, right };
enum class valign { top, middle, bottom };

struct cmd_sprite {
    int sprite;
    int frame;
    affine xf;  // sprite pixel (relative to its origin) -> list space
    colour col;
    double alpha;
};
struct cmd_text {
    std::string text;  // lines joined by CR LF
    int font;
    halign h;
    valign v;
    double x, y, xscale, yscale, angle;
    colour col;
    double alpha;
};
struct cmd_line { double x1, y1, x2, y2, width; colour col; double alpha; };
struct cmd_rect { double x1, y1, x2, y2; bool outline; colour col; double alpha; };
struct cmd_circle { double x, y, r; bool outline; colour col; double alpha; };
struct vertex { double x, y; colour col; double alpha; };
struct cmd_triangles { std::vector<vertex> v; };  // every three vertices make a triangle
// A background picture over an area: tiled from an offset, or stretched over it.
struct cmd_background { int sprite; int frame; bool tiled; double x, y, x1, y1, x2, y2; colour col; double alpha; };
struct cmd_blend { blend_mode mode; };
struct cmd_filter { bool linear; };
struct cmd_target_set { int target; };
struct cmd_target_reset {};
struct cmd_clear { colour col; double alpha; };  // clears the current target
struct cmd_target_draw { int target; affine xf; colour col; double alpha; };
// A uniform of a screen shader, by the name the shader gives it: one to four reals.
struct shader_uniform {
    std::string name;
    std::vector<double> v;
};
// Draws the main frame target over the window through a pixel shader, with its uniforms set.
struct cmd_screen_pass {
    std::string shader;
    std::vector<shader_uniform> uniforms;
};

using draw_cmd = std::variant<cmd_sprite, cmd_text, cmd_line, cmd_rect, cmd_circle, cmd_triangles,
                              cmd_background, cmd_blend, cmd_filter, cmd_target_set, cmd_target_reset,
                              cmd_clear, cmd_target_draw, cmd_screen_pass>;

struct view_state {
    double x = 0, y = 0;        // top-left corner in the room
    double w = 1280, h = 720;   // size in room pixels
    double angle = 0;           // degrees
    double center_x() const { return x + w / 2; }
    double center_y() const { return y + h / 2; }
};

// The lists of one frame.
struct frame_lists {
    std::vector<draw_cmd> world;
    std::vector<draw_cmd> overlay[3];  // begin, main, end passes
    view_state view;
    colour background = c_black;
    int background_sprite = -1;   // a room background picture, tiled
    double background_scroll_y = 0;
    bool present_main = true;     // false: the game draws the main frame target itself
    int main_target_w = 0, main_target_h = 0;  // 0: the window's size
    void clear();
};

// Render targets: the runtime keeps their identity and size; backends own the pixels.
struct target_info { int w = 0, h = 0; bool alive = false; };

// The current drawing state (colour, opacity, font, alignment) persists between handlers and
// frames: a drawing that sets no colour uses the last one set.
struct draw_state {
    colour col = c_white;
    double alpha = 1;
    int font = -1;
    halign h = halign::left;
    valign v = valign::top;
    blend_mode blend = blend_mode::normal;
};

class canvas {
public:
    canvas(std::vector<draw_cmd>& list, draw_state& st, std::vector<target_info>& targets)
        : list_(&list), st_(&st), targets_(&targets) {}

    void set_colour(colour c) { st_->col = c; }
    colour get_colour() const { return st_->col; }
    void set_alpha(double a) { st_->alpha = a; }
    double get_alpha() const { return st_->alpha; }
    void set_font(int font) { st_->font = font; }
    void set_halign(halign h) { st_->h = h; }
    void set_valign(valign v) { st_->v = v; }
    void set_blend(blend_mode m);
    void set_filter(bool linear) { list_->push_back(cmd_filter{linear}); }

    void sprite(int spr, double frame, double x, double y, double xscale = 1, double yscale = 1,
                double rot = 0, colour col = c_white, double alpha = 1);
    void sprite_xf(int spr, double frame, const affine& xf, colour col, double alpha);
    // Part of the drawing state's colour and opacity.
    void text(double x, double y, const std::string& s, double xscale = 1, double yscale = 1, double angle = 0);
    void text_coloured(double x, double y, const std::string& s, double xscale, double yscale, double angle,
                       colour col, double alpha);
    void line(double x1, double y1, double x2, double y2, double width = 1);
    void rect(double x1, double y1, double x2, double y2, bool outline = false);
    void circle(double x, double y, double r, bool outline = false);
    void triangles(std::vector<vertex> v);
    void background(int spr, bool tiled, double x, double y, double x1, double y1, double x2, double y2);
    void skeleton(const skeleton_state& s, double x, double y, double xscale, double yscale, double rot,
                  colour col, double alpha);

    // Render targets.
    void target_set(int id) { list_->push_back(cmd_target_set{id}); }
    void target_reset() { list_->push_back(cmd_target_reset{}); }
    void clear(colour c, double alpha) { list_->push_back(cmd_clear{c, alpha}); }
    void target_draw(int id, double x, double y, double xscale = 1, double yscale = 1, colour col = c_white,
                     double alpha = 1);
    void screen_pass(const std::string& shader, std::vector<shader_uniform> uniforms = {}) {
        list_->push_back(cmd_screen_pass{shader, std::move(uniforms)});
    }

    std::vector<draw_cmd>& list() { return *list_; }

private:
    std::vector<draw_cmd>* list_;
    draw_state* st_;
    std::vector<target_info>* targets_;
};

// Texts of a list, for tests and the dump.
struct drawn_text { std::string text; double x, y; };
std::vector<drawn_text> texts_of(const std::vector<draw_cmd>& list);

}  // namespace rt
