// What a player reads must not run into what stands beside it: every text that a screen draws in
// one frame, laid out in the game's own fonts as the window lays it, keeps its letters clear of
// every other text of that frame. Checked on the menus at every focus and on the forest's
// screens, in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "core/game_logic.hpp"
#include "core/txt_loca.hpp"
#include "platform/gl_fixture.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "screens/menu.hpp"
#include "support/test_world.hpp"

namespace {

// Bounding box of a text's glyphs, in overlay units once letters() has filled it. The text is kept
// to name the pair in a report and to match the one that meetings() is told to ignore.
struct ink {
    double x0, y0, x1, y1;
    std::string text;
};

// Letters of two texts may come this close (in overlay units) before they read as one: one line
// above another needs little, two texts side by side on one line need a word's gap.
constexpr double touch = 1, beside = 16;

}  // namespace

class texts_apart : public support::gl_test {
protected:
    // The base set-up runs first because the catalogue used below belongs to it. A skip there only
    // leaves the base method, so it has to be tested again here before going on.
    void SetUp() override {
        gl_test::SetUp();
        if (IsSkipped()) return;
        support::add_test_assets();
        const rt::assets& game = rt::assets::global();
        for (const rt::font_info& f : game.fonts()) {
            rt::font_info copy = f;
            // The copy gets a prefixed name to keep it apart from a font already in the test
            // catalogue under the same name. Draw commands carry the game's font ids, hence the
            // map from those to the new ones.
            copy.name = "game_" + f.name;
            fonts_[f.id] = cat.add_font(copy);
        }
    }

    // The letters of one text, in overlay units.
    bool letters(const rt::cmd_text& t, double vx, double vy, double vscale, ink& out) {
        auto font = fonts_.find(t.font);
        // A text whose font was not copied, or which lays out to no glyphs, returns false and
        // takes no part in the comparison.
        if (font == fonts_.end()) return false;
        std::vector<platform::placed_glyph> glyphs;
        r().fonts().layout(t.text, font->second, t.h, t.v, 1, glyphs);
        if (glyphs.empty()) return false;
        // Starts inside out, so that the first glyph sets all four sides. With t.x 640 and xscale
        // 2, a glyph at -20 that is 10 wide spans 640 - 40 = 600 to 640 - 20 = 620.
        out = {1e9, 1e9, -1e9, -1e9, t.text};
        for (const platform::placed_glyph& g : glyphs) {
            out.x0 = std::min(out.x0, t.x + g.x * t.xscale);
            out.y0 = std::min(out.y0, t.y + g.y * t.yscale);
            out.x1 = std::max(out.x1, t.x + (g.x + g.w) * t.xscale);
            out.y1 = std::max(out.y1, t.y + (g.y + g.h) * t.yscale);
        }
        // Moves the box from the view's space to the overlay's. With the view at 100 and a scale
        // of 2, x 150 becomes (150 - 100) * 2 = 100.
        out.x0 = (out.x0 - vx) * vscale;
        out.x1 = (out.x1 - vx) * vscale;
        out.y0 = (out.y0 - vy) * vscale;
        out.y1 = (out.y1 - vy) * vscale;
        return true;
    }

    // Every pair of the frame's visible texts whose letters meet, one line each. `behind` is a
    // text that a solid panel of the frame covers where the two meet.
    std::string meetings(rt::world& w, const std::string& behind = "") {
        const rt::frame_lists& f = w.lists();
        // Both kinds of list end up in this one vector, so a text in the world is also compared
        // with those on the overlay. Nearly transparent and empty texts are left out.
        std::vector<ink> seen;
        auto take = [&](const std::vector<rt::draw_cmd>& list, double vx, double vy, double vscale) {
            for (const rt::draw_cmd& c : list)
                if (const auto* t = std::get_if<rt::cmd_text>(&c); t && t->alpha > 0.05 && !t->text.empty()) {
                    ink i;
                    if (letters(*t, vx, vy, vscale, i)) seen.push_back(i);
                }
        };
        // World texts are shifted by the view's corner and scaled by the width ratio, on both axes
        // alike. Overlay passes are already in overlay units, hence offset 0 and scale 1.
        take(f.world, f.view.x, f.view.y, rt::overlay_w / f.view.w);
        for (const auto& pass : f.overlay) take(pass, 0, 0, 1);
        std::ostringstream out;
        for (std::size_t a = 0; a < seen.size(); ++a)
            for (std::size_t b = a + 1; b < seen.size(); ++b) {
                const ink &p = seen[a], &q = seen[b];
                // The match is on the whole string and drops each pair holding that text, wherever
                // the two boxes stand.
                if (!behind.empty() && (p.text == behind || q.text == behind)) continue;
                // The boxes are widened sideways and shrunk vertically. On one row, a text ending
                // at 100 meets one starting at 110 (94 < 100) but not one at 116. One above the
                // other, a bottom at 50 and a top at 49 still pass, as 49 + 1 is not below 50.
                if (p.x0 - beside < q.x1 && q.x0 - beside < p.x1 && p.y0 + touch < q.y1 && q.y0 + touch < p.y1)
                    out << "\"" << p.text << "\" meets \"" << q.text << "\"\n";
            }
        return out.str();
    }

    std::map<int, int> fonts_;  // the game's font id -> the test catalogue's
};

TEST_F(texts_apart, on_every_menu_at_every_focus_in_both_languages) {
    struct row { const char* room; std::vector<double> focus; };
    const row rows[] = {
        {"r_setup", {1, 2, 3, 99}},
        {"r_title", {}},
        {"r_menu", {1, 2, 3, 4, 5}},
        {"r_menugametype", {1, 2, 3}},
        {"r_menumode", {0, 1, 2, 3, 4, 5, 99}},
        {"r_menuarea", {1, 2, 3, 4, 5, 6, 7, 8, 99}},
        {"r_menustory", {0, 1, 5, 9, 10}},
        {"r_option", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 99}},
        {"resetdata", {1, 2, 99}},
    };
    for (double langue : {1.0, 2.0})
        for (double level : {1.0, 30.0})
            for (const row& c : rows) {
                // Each combination gets a fresh sandbox, so nothing carries over from the previous
                // menu. Language and level are set after start() and before the room change, so
                // the room is entered with them in place.
                auto box = support::sandbox::game_rooms();
                rt::world& w = box->w();
                w.start();
                core::controller(w)->langue = langue;
                core::controller(w)->level = level;
                w.change_room_now(c.room);
                box->frames(2);
                std::vector<double> stops = c.focus;
                // A row without focus values still needs one pass of the loop below, or its screen
                // would never be checked.
                if (stops.empty()) stops.push_back(0);
                for (double f : stops) {
                    // Focus is written straight into the menu, without key presses, and the next
                    // frame draws it. A room without a menu is checked as it stands.
                    if (screens::menu_m* m = screens::room_menu(w)) m->txt = f;
                    box->frames(1);
                    EXPECT_EQ(meetings(w), "") << c.room << " at focus " << f << ", language " << langue
                                               << ", level " << level;
                }
            }
}

namespace forest {

using support::sandbox;

const core::text_key tips[] = {core::text_key{"tips1"}, core::text_key{"tips2"}, core::text_key{"tips3"},
                               core::text_key{"tips4"}, core::text_key{"tips5"}, core::text_key{"tips6"}};

// Press and release each get a frame of their own, so the game sees the key go down and come up
// again before the next tap.
void tap(sandbox& b, int key) {
    b.w().input().key_event(key, true);
    b.frames(1);
    b.w().input().key_event(key, false);
    b.frames(1);
}
// Works on pad 0, which the test connects before the world starts.
void pad(sandbox& b, rt::pad_button button) {
    b.w().input().pad_button_event(0, button, true);
    b.frames(1);
    b.w().input().pad_button_event(0, button, false);
    b.frames(1);
}
void make(sandbox& b, const char* type) { b.w().create(support::type(type), 0, 0); }
// The actor must already exist in the room: the result of first() is dereferenced unchecked.
rt::actor& one(sandbox& b, const char* type) { return *b.w().first(support::type(type)); }
// Two frames run after the move so that the room can respond to the new place before anything is
// pressed or measured.
void by_the_crate(sandbox& b) {
    one(b, "solo").y = 670;
    b.frames(2);
}

}  // namespace forest

TEST_F(texts_apart, on_the_forests_screens_in_both_languages) {
    using namespace forest;
    // A market's panel stands over the tips line, which runs on behind it.
    struct row { const char* what; double multi, mode; void (*set)(sandbox&); bool panel = false; };
    // Each setter runs once the forest has had two frames, so the room's own actors can be moved;
    // one more frame follows before measuring. The multi and mode values are applied before the
    // room is entered.
    const row rows[] = {
        {"the countdown", 1, 1, [](sandbox&) {}},
        {"player 1 beside the crate", 1, 1, by_the_crate},
        {"player 1's market refusing for money", 1, 1, [](sandbox& b) {
             by_the_crate(b);
             tap(b, 'A');
             // Money is emptied between the two taps, just before the second, so that the purchase
             // meets an empty purse.
             core::controller(b.w())->money = 0;
             tap(b, 'E');
         }, true},
        {"player 2's market refusing for money", 2, 1, [](sandbox& b) {
             one(b, "solo2").x = 700;
             one(b, "solo2").y = 660;
             b.frames(2);
             pad(b, rt::pad_button::x);
             core::controller(b.w())->money = 0;
             pad(b, rt::pad_button::a);
         }, true},
        {"the pause", 1, 1, [](sandbox& b) { make(b, "o_pause"); }},
        {"the game over", 1, 1, [](sandbox& b) { make(b, "o_dead_txt"); }},
        {"the ten waves done", 1, 1, [](sandbox& b) { make(b, "o_mission_complied"); }},
        {"the economic win", 1, 4, [](sandbox& b) {
             // The sum is set before the actor is created, so it is there from the actor's first
             // step.
             core::controller(b.w())->money = 150000;
             make(b, "o_win_txt");
         }},
        {"the economic failure", 1, 4, [](sandbox& b) { make(b, "o_loose_ecomode"); }},
        {"the gamepad prompt", 1, 1, [](sandbox& b) { make(b, "o_help_gamepad"); }},
        {"the unplugged gamepad", 1, 1, [](sandbox& b) { make(b, "o_disco_gamepad"); }},
        {"a level-up as a wave starts", 1, 1, [](sandbox& b) {
             // All four are made with no frame between them, so their texts can stand on the
             // screen together.
             for (const char* t : {"lvlup_notif", "lvlup_guns", "lvlup_mode", "start_wave"}) make(b, t);
         }},
    };
    for (double langue : {1.0, 2.0})
        for (const row& c : rows) {
            auto box = sandbox::game_rooms();
            rt::world& w = box->w();
            w.input().pad_connect(0, true, 7);
            w.start();
            core::game_logic& g = *core::controller(w);
            g.langue = langue;
            g.multi = c.multi;
            g.mode = c.mode;
            w.change_room_now("area_forest");
            box->frames(2);
            c.set(*box);
            box->frames(1);
            std::string tip;
            // The tip field counts from 1, so tip 1 reads tips[0]. The string is looked up through
            // the world, in the language set above, to equal the one drawn. In rows without a
            // panel it stays empty and meetings() ignores nothing.
            if (rt::actor* help = w.first(support::type("o_help")); help && c.panel)
                tip = core::text(w, tips[static_cast<int>(support::field(*help, "tip")) - 1]);
            EXPECT_EQ(meetings(w, tip), "") << c.what << ", language " << langue;
        }
}
