/*
 * Holds the catalogue, decides what a purchase does and draws the crate. Price, cap and level of
 * an item stand in one table; the two players' lists point into it, and a side record names the
 * buyer's type and the notices to raise. A sale checks the buyer, the level, the money and the cap
 * in that order, and changes neither the buyer nor the money until all four have passed. The
 * crate's code here only draws; it takes no part in the sale.
 */
#include "waves/markets.hpp"

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/pause.hpp"
#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/fields.hpp"
#include "runtime/world.hpp"
#include "units/solo.hpp"
#include "units/thrown_guns.hpp"
#include "waves/buy_hint.hpp"

namespace waves {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_IA_2{"IA_2"};
const rt::type_ref t_vip{"vip"};
const rt::type_ref t_next_wave_in{"next_wave_in"};
const rt::type_ref t_o_gunzj1{"o_gunzj1"};
const rt::type_ref t_draw_txt_nothavelvl{"draw_txt_nothavelvl"};
const rt::type_ref t_draw_txt_need_money{"draw_txt_need_money"};
const rt::type_ref t_draw_txt_have_this{"draw_txt_have_this"};
const rt::type_ref t_draw_txt_nothavelvl2{"draw_txt_nothavelvl2"};
const rt::type_ref t_draw_txt_need_money2{"draw_txt_need_money2"};
const rt::type_ref t_draw_txt_have_this2{"draw_txt_have_this2"};

const rt::sprite_ref spr_market_crate{"spr_market_crate"};
const rt::sound_ref money_snd{"money_snd"};
const core::text_key txt_hud4{"hud4"};

// The crate's lit edges reach this far beyond its box.
constexpr double lit_margin = 50;
constexpr double full_life = 100;

bool within(rt::world& w, const rt::actor& a, rt::type_id player, double reach) {
    return w.gap_to(a, player) < reach;
}

rt::box view_box(const rt::view_state& v) { return {v.x, v.y, v.x + v.w, v.y + v.h}; }

rt::box grown(rt::box b, double by) { return {b.left - by, b.top - by, b.right + by, b.bottom + by}; }

// Life is set, not added to: 30 and 95 both end at 100.
void heal(rt::actor& a) { rt::set_field(a, "life", full_life); }
}  // namespace

// ---------------------------------------------------------------- the crate

void o_market::on_create() {
    set_sprite(spr_market_crate.id());
    // The sprite's frames are the lit states that on_draw picks by number, so the crate must not
    // animate through them.
    image_speed = 0;
}

// Between waves the crate lights up on the side of whoever stands at it. Off screen it draws
// nothing; its lit edges show a little before the crate itself comes into view.
void o_market::on_draw(rt::canvas& c) {
    const rt::box view = view_box(w().view());
    if (!grown(bbox(), lit_margin).overlaps(view)) return;
    if (bbox().overlaps(view)) c.sprite(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle);
    if (w().count(t_next_wave_in) != 1) return;
    const bool p1 = within(w(), *this, t_solo, units::crate_reach),
               p2 = within(w(), *this, t_solo2, units::crate_reach);
    if (p2) c.sprite(sprite_index, 1, x, y, image_xscale, image_yscale, image_angle);
    if (p1) c.sprite(sprite_index, 2, x, y, image_xscale, image_yscale, image_angle);
    // With both players near, this frame is laid over the two single sides rather than replacing
    // them.
    if (p1 && p2) c.sprite(sprite_index, 3, x, y, image_xscale, image_yscale, image_angle);
}

void o_market::on_overlay(rt::canvas& c) { draw_buy_hint(c, *this, txt_hud4); }

// ---------------------------------------------------------------- the catalogue

const std::array<market_item, 14> catalogue = {{
    {"ASSAULT MEDIUM", 1500, "wap2b", 200, 0, 0, item_kind::weapon, 2},
    {"ASSAULT HARD", 3000, "wap3b", 500, 4, 2, item_kind::weapon, 3},
    {"SAWN-OFF SHOTGUN", 2000, "wap4b", 50, 0, 0, item_kind::weapon, 4},
    {"SHOTGUN HARD", 4000, "wap5b", 70, 2, 1, item_kind::weapon, 5},
    {"SNIPER", 7000, "wap6b", 30, 2, 1, item_kind::weapon, 6},
    {"FIRE FLAME", 10000, "wap7b", 250, 4, 2, item_kind::weapon, 7},
    {"ROCKET LAUNCHER", 15000, "wap8b", 10, 7, 3, item_kind::weapon, 8},
    {"GRENADE LAUNCHER", 20000, "wap9b", 10, 10, 4, item_kind::weapon, 9},
    {"SUPER ASSAULT", 25000, "wap10b", 500, 20, 5, item_kind::weapon, 10},
    {"ELEC-ROCKET", 30000, "wap11b", 10, 20, 5, item_kind::weapon, 11},
    {"GRENADE", 5000, "frag", 5, 0, 0, item_kind::throwable, 0},
    {"MINE", 10000, "mine", 10, 7, 3, item_kind::throwable, 0},
    {"GAZ", 20000, "gaz", 3, 10, 4, item_kind::throwable, 0},
    {"MEDIKIT", 2000, "life", full_life, 0, 0, item_kind::medikit, 0},
}};

namespace {
template <std::size_t n>
std::array<const market_item*, n> items_of(const std::array<int, n>& numbers) {
    std::array<const market_item*, n> items{};
    // The lists hold pointers into the catalogue, so a price changed there changes for both
    // players. A number outside the table makes at() throw instead of giving a stray pointer.
    for (std::size_t i = 0; i < n; ++i) items[i] = &catalogue.at(static_cast<std::size_t>(numbers[i]));
    return items;
}
}  // namespace

const std::array<const market_item*, 14> player2_items = items_of<14>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
// Entries 11 and 12, the mine and the gas, are left out, so position 11 of this list is catalogue
// entry 13, the medikit.
const std::array<const market_item*, 12> player1_items = items_of<12>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13});

// The last value is heals_partners: player 1's medikit also heals player 2, while player 2's does
// not heal player 1.
const buyer_side player1_side{t_solo, t_draw_txt_nothavelvl, t_draw_txt_need_money, t_draw_txt_have_this, true};
const buyer_side player2_side{t_solo2, t_draw_txt_nothavelvl2, t_draw_txt_need_money2, t_draw_txt_have_this2, false};

// ---------------------------------------------------------------- buying

bool is_full(rt::world& w, const market_item& item, const buyer_side& side) {
    rt::actor* buyer = w.first(side.buyer);
    double held = 0;
    // With no buyer, or a buyer without the field, the answer is false, so the screen leaves the
    // picture bright.
    return buyer && rt::get_field(*buyer, item.field, held) && held >= item.most;
}

sale buy(rt::world& w, const market_item& item, const buyer_side& side) {
    core::game_logic* g = core::controller(w);
    rt::actor* buyer = w.first(side.buyer);
    double held = 0;
    // The count is read here along with the checks, so a buyer that lacks the field is turned away
    // before anything is charged.
    if (!g || !buyer || !rt::get_field(*buyer, item.field, held)) return sale::no_buyer;

    // The story mode opens the whole catalogue; the mission mode asks for the level first.
    if (rt::approx(g->story, 0) && item.level > 0 && g->level < item.level) {
        w.create(side.no_level, 0, 0);
        return sale::no_level;
    }
    // Money equal to the price is enough: 1500 buys the 1500 $ item and leaves 0.
    if (g->money < item.price) {
        w.create(side.no_money, 0, 0);
        return sale::no_money;
    }
    // This comes after the money check, so a player who is both short of money and full gets the
    // money notice. One round below the cap is enough to buy: 199 of 200 passes, at the full
    // price.
    if (held >= item.most) {
        w.create(side.full, 0, 0);
        return sale::full;
    }

    // A refill comes as a new gun: the old one, with the rounds it still held, drops aside.
    if (item.kind == item_kind::weapon) units::lachwap(held, *buyer, t_o_gunzj1, item.weapon - 1);
    // The count is set to the cap, not raised by it: a weapon with 150 of 200 ends at 200, not
    // 350. `held` was read before this write, so the dropped gun is given the old count.
    rt::set_field(*buyer, item.field, item.most);
    w.sound().play(money_snd.id(), 1, false);
    // The buyer's own life was filled by the field write above, since the medikit's field is life;
    // these calls heal the others, and the vip is healed whichever player buys.
    if (item.kind == item_kind::medikit) {
        if (side.heals_partners) {
            w.for_each(t_IA_2, heal);
            w.for_each(t_solo2, heal);
        }
        w.for_each(t_vip, heal);
    }
    // The price is taken past the last refusal, so a refused sale costs nothing, and the money
    // check above keeps this from going below 0.
    g->money -= item.price;
    return sale::sold;
}

}  // namespace waves
