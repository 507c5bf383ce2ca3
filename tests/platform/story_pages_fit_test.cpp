// Every dialogue line of every box, in both languages and with the text table's pages too, is
// measured in the game's font 3 as the window draws it: centred on x 640, no line may run under
// its page's portrait or off the overlay.
#include <gtest/gtest.h>

#include "core/txt_loca.hpp"
#include "platform/gl_fixture.hpp"
#include "runtime/assets.hpp"
#include "story/dialogue_box.hpp"
#include "story/scripts.hpp"
#include "support/test_world.hpp"

namespace {

// Splits on CRLF and keeps empty pieces: "a\r\nb" gives "a" and "b", a trailing break adds an
// empty last line, and empty text gives one empty line. The result is therefore never empty.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    // The loop has no end condition of its own; the return below, taken after the last piece is
    // stored, is its only way out.
    for (std::size_t from = 0;;) {
        std::size_t at = text.find("\r\n", from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 2;
    }
}

}  // namespace

class story_pages : public support::gl_test {};

TEST_F(story_pages, every_line_clears_its_portrait_and_stays_on_the_overlay) {
    support::add_test_assets();
    const rt::assets& game = rt::assets::global();
    rt::font_info font3 = *game.font("font3");
    const int font = cat.add_font(font3);
    const core::text_table& table = core::text_table::game();
    constexpr double margin = 8;
    int measured = 0;
    for (const auto& [name, box] : story::catalogue::game().boxes()) {
        for (const story::page& p : box.pages) {
            if (p.stop) continue;
            std::vector<std::pair<std::string, std::string>> texts;  // language, text
            // Text comes from one of three places. A key page reads both language tables at the
            // same index, and a recap page yields two texts for each recap the box holds, labelled
            // with its mode so that a failure names the right one.
            switch (p.from) {
            case story::page::text_source::own: texts = {{"en", p.text.en}, {"fr", p.text.fr}}; break;
            case story::page::text_source::key: texts = {{"en", table.en[p.key_index]}, {"fr", table.fr[p.key_index]}}; break;
            case story::page::text_source::recap:
                for (const auto& [mode, r] : box.recaps) {
                    texts.push_back({"en recap " + std::to_string(mode), r.en});
                    texts.push_back({"fr recap " + std::to_string(mode), r.fr});
                }
                break;
            }
            // Without a portrait only the margin limits the left side. With one, the limit is the
            // sprite's right edge, measured from its origin: at x 50, width 100, origin 40 and a
            // scale of 2 it would be 50 + 60 * 2 + 8 = 178.
            double clear_from = margin;  // the first x a line may use
            if (p.portrait >= 0) {
                const rt::sprite_info& s = game.sprite(p.portrait);
                clear_from = p.portrait_x + (s.width - s.origin_x) * story::dialogue_box::head_scale + margin;
            }
            for (const auto& [language, text] : texts)
                for (const std::string& line : lines_of(text)) {
                    double w = 0, h = 0;
                    r().fonts().measure(line, font, w, h);
                    ++measured;
                    // The line is centred, so half its width goes to each side: one 400 wide spans
                    // text_x - 200 to text_x + 200.
                    const double left = story::dialogue_box::text_x - w / 2, right = story::dialogue_box::text_x + w / 2;
                    EXPECT_GE(left, clear_from) << name << " page " << p.number << " (" << language << "): \"" << line
                                                << "\" is " << w << " wide";
                    EXPECT_LE(right, rt::overlay_w - margin) << name << " page " << p.number << ": " << line;
                }
        }
        for (const story::caption& cap : box.captions)
            for (const std::string* text : {&cap.text.en, &cap.text.fr})
                for (const std::string& line : lines_of(*text)) {
                    double w = 0, h = 0;
                    r().fonts().measure(line, font, w, h);
                    // Captions carry their own scale, and the measured width is unscaled: 300 wide
                    // at scale 2 reaches 300 to the right of cap.x. Only the right edge is checked
                    // here.
                    EXPECT_LE(cap.x + w * cap.scale / 2, rt::overlay_w - margin) << name << " caption: " << line;
                }
    }
    // Guards against a pass with nothing checked, as empty boxes would run no expectation above.
    // Caption lines are not in this count.
    EXPECT_GT(measured, 60) << "the boxes' lines were all found";
}
