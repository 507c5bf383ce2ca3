/*
 * Joins checked settings from a JSON file into one long text and scrolls it up the room, going to
 * the main menu once it passes its end mark or a permitted skip is used. A second actor turns
 * through tips on the overlay by its own timer, and a free function asks for feedback. The roll's
 * text and the feedback page come from the same settings object, loaded on first use. The game
 * controller may be null, so its users test for that.
 */
#include "screens/credits.hpp"

#include "core/data_file.hpp"
#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/system.hpp"
#include "runtime/world.hpp"
#include "screens/flow.hpp"

namespace screens {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_colo_tuto{"colo_tuto"};
const core::text_key tip_keys[o_help::tips] = {
    core::text_key{"tips1"}, core::text_key{"tips2"}, core::text_key{"tips3"},
    core::text_key{"tips4"}, core::text_key{"tips5"}, core::text_key{"tips6"},
};

// The end theme plays on from the story's last scenes until a roll's room ends. The game does not
// make that tune yet; it is stopped by name once it exists.
const char* const end_theme = "endtheme";

// A setting's text: one line, for it stands on one row of the roll.
std::string one_line(const std::filesystem::path& file, const nlohmann::json& j, const char* key) {
    const std::string& s = core::data_string(file, j, key, "the credits");
    if (s.find_first_of("\r\n") != std::string::npos) core::data_error(file, std::string("'") + key + "' must be one line");
    return s;
}
}  // namespace

credits_settings credits_settings::load(const std::filesystem::path& file) {
    const nlohmann::json j = core::read_data_file(file);
    credits_settings s;
    s.author = one_line(file, j, "author");
    // The order of the tests matters: on a const json, operator[] needs the key to exist, so
    // contains() has to come first.
    if (!j.contains("thanks") || !j["thanks"].is_array() || j["thanks"].size() != s.thanks.size())
        core::data_error(file, "needs a list 'thanks' of five names");
    for (std::size_t i = 0; i < s.thanks.size(); ++i) {
        const nlohmann::json& t = j["thanks"][i];
        if (!t.is_string() || t.get_ref<const std::string&>().find_first_of("\r\n") != std::string::npos)
            core::data_error(file, "'thanks' " + std::to_string(i + 1) + " must be one line of text");
        s.thanks[i] = t.get<std::string>();
    }
    s.thanks_row = one_line(file, j, "thanks_row");
    s.website = one_line(file, j, "website");
    s.rights = one_line(file, j, "rights");
    s.feedback = one_line(file, j, "feedback");
    if (!rt::is_web_address(s.feedback))
        core::data_error(file, "'feedback' must be an http or https address, not '" + s.feedback + "'");
    return s;
}

const credits_settings& credits_settings::game() {
    // The first call reads the file and later calls return the same object. If load throws, the
    // static stays unset and the next call tries again.
    static const credits_settings s = load(rt::assets::data_dir() / "text" / "credits.json");
    return s;
}

std::string credits_text(const credits_settings& s) {
    const std::string rows[] = {
        "", "", "QUENDRIS", "", "", "", "", "",
        "STORY, AUDIO, ART, TEXT & CODE:", "", s.author, "", "",
        "SPECIAL THANKS TO:", "", s.thanks[0], s.thanks[1], s.thanks[2], s.thanks[3], s.thanks[4], "", "",
        "THANKS TO:", "", s.thanks_row, "All those who supported me", "My ex coworkers", "My family", "", "",
        "YOU, because you played my game, ", "THANK YOU VERY MUCH", "", "",
        "SEE YOU SOON ;)", "", "",
        "WEBSITE", s.website, "", "", s.rights,
    };
    // The thanks are listed one by one above, so a longer array needs new rows there and a new
    // count here.
    static_assert(std::size(rows) == 42);
    std::string out = rows[0];
    // The break goes before each row but the first, so 42 rows get 41 breaks and none trails.
    for (std::size_t i = 1; i < std::size(rows); ++i) out += "\r\n" + rows[i];
    return out;
}

void credit_roll::on_input() {
    auto& in = w().input();
    // The room changes only after the frame, so on_step still runs; a second request from there is
    // harmless, as the first one wins.
    if ((skips_.tap && in.mouse_pressed(rt::mouse_button::left)) || (skips_.escape && in.key_pressed(rt::key::escape)))
        w().goto_room(main_menu);
}

void credit_roll::on_step() {
    yy -= step;
    if (rt::approx_le(yy, end_y)) w().goto_room(main_menu);
    // Without the pad skip there is no speeding up either: 750 down to -1400 at 2 a frame takes
    // 1075 frames.
    if (!skips_.pad) return;
    core::game_logic* g = core::controller(w());
    const int slot = g ? g->pad1() : 0;
    auto& in = w().input();
    if (in.pad_pressed(slot, rt::pad_button::start)) w().goto_room(main_menu);
    // This comes on top of the normal step, 12 a frame in all, and after the end test: from -1396
    // the roll goes to -1398, then -1408, and leaves on the next frame.
    if (in.pad_held(slot, rt::pad_button::a)) yy -= faster;
}

void credit_roll::on_room_end() {
    if (const rt::sound_info* s = rt::assets::global().sound(end_theme); s && w().sound().is_playing(s->id))
        w().sound().stop(s->id);
}

void credit_roll::on_draw(rt::canvas& c) {
    // Built at the first draw and shared by all rolls; only yy moves, carrying the text as one
    // block.
    static const std::string text = credits_text(credits_settings::game());
    c.set_font(core::font2.id());
    c.set_halign(rt::halign::center);
    c.set_valign(rt::valign::top);
    c.text_coloured(640, yy, text, 1, 1, 0, rt::c_white, 1);
}

void o_help::on_create() {
    tip = 1;
    alf = 0.5;
    set_timer(0, period);
}

// The tips go round whether the line shows or not.
void o_help::on_timer(int index) {
    if (index != 0) return;
    set_timer(0, period);
    // Tip 5 leads to 6, and 6 back to 1.
    tip = tip >= tips ? 1 : tip + 1;
}

void o_help::on_step() {
    const core::game_logic* g = core::controller(w());
    if (g && rt::approx_ge(g->episodelock, known_from)) remove();
}

void o_help::on_overlay(rt::canvas& c) {
    const core::game_logic* g = core::controller(w());
    // The counter is tested here as well as in on_step, so the line is already hidden if the
    // counter reaches 3 later in the same frame.
    if (!g || !w().exists(t_solo) || rt::approx_ge(g->episodelock, known_from)) return;
    if (w().exists(t_colo_tuto)) return;  // the instructor speaks instead
    // Tips count from 1 and the keys from 0, so tip 6 reads index 5. A field visitor gets tip by
    // reference and can change it, hence the range check: a tip of 7 draws nothing.
    const int i = static_cast<int>(tip) - 1;
    if (i < 0 || i >= tips) return;
    c.set_font(core::font2.id());
    c.set_halign(rt::halign::center);
    c.set_valign(rt::valign::middle);
    c.text_coloured(640, 630, core::text(w(), tip_keys[i]), 1, 1, 0, rt::c_white, alf);
}

void o_help::fields(rt::field_visitor& v) {
    v.real("tip", tip);
    v.real("alf", alf);
}

void rateordie(rt::world& w) {
    core::game_logic* g = core::controller(w);
    if (!g || !rt::approx(g->rate, 0)) return;
    // Any language value other than 1 or 2 leaves this null, and the function ends without asking
    // or marking anything.
    const char* question = nullptr;
    if (rt::approx(g->langue, 1)) question = "You finished the story mode ! \r\nPlease, give me you feedback.";
    if (rt::approx(g->langue, 2)) question = "Tu as terminé le mode histoire !\r\nDonne-moi ton avis, laisse un commentaire";
    // A no leaves rate at 0, so the next call asks again.
    if (!question || !w.system().ask_yes_no(question)) return;
    g->rate = 1;
    w.system().open_url(credits_settings::game().feedback);
}

void add_credits(rt::registry& r) {
    r.add<credit_txt>("credit_txt");
    r.add<credit_txtendvrai>("credit_txtendvrai");
    r.add<credit_txtend>("credit_txtend");
    r.add<o_help>("o_help");
}

}  // namespace screens
