// The weapon crate and what it sells. Between waves a player at the crate opens its weapon market
// (the screens are in market_screens.hpp); the catalogue below is what both screens offer, and
// `buy` is the one purchase rule they share, so two screens open at once spend one money pool.
#pragma once

#include <array>
#include <span>

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace waves {

// The weapon crate placed in mission levels. It lights on the side of the player standing at it
// between waves, and shows player 1 the buying hint.
class o_market : public rt::actor {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
};

// ---------------------------------------------------------------- the catalogue

enum class item_kind { weapon, throwable, medikit };

struct market_item {
    const char* label;  // drawn as it stands, in every language
    double price;
    const char* field;  // the buyer's kit field it fills
    double most;        // it fills the field up to this; at or above it the item is full
    double level;       // the player level it needs in the mission mode; 0 for none
    int badge;          // the `lvlreq` frame that names that level; 0 for none
    item_kind kind;
    int weapon;         // the weapon it fills, 2 to 11; 0 for the rest
};

// Every item, in player 2's order. Player 2's screen offers them all; player 1's lacks the mine
// and the gas, so its medikit comes right after the grenade.
extern const std::array<market_item, 14> catalogue;
extern const std::array<const market_item*, 14> player2_items;
extern const std::array<const market_item*, 12> player1_items;

// What a purchase needs to know of the player buying.
struct buyer_side {
    const rt::type_ref& buyer;  // solo or solo2: whose kit fields fill
    // The refusal notices, one per reason.
    const rt::type_ref& no_level;
    const rt::type_ref& no_money;
    const rt::type_ref& full;
    // Player 1's medikit also heals the AI mate and player 2; every medikit heals the president.
    bool heals_partners;
};
extern const buyer_side player1_side, player2_side;

enum class sale { sold, no_level, no_money, full, no_buyer };

// Whether the buyer already holds the most of the item (false while it is not here).
bool is_full(rt::world& w, const market_item& item, const buyer_side& side);

// One purchase from the shared money. A refusal makes its notice and changes nothing else. A sale
// throws away the weapon's old gun when it still held rounds, fills the field, rings the till,
// heals the partners for a medikit and takes the price last. The weapon in hand stays.
sale buy(rt::world& w, const market_item& item, const buyer_side& side);

}  // namespace waves
