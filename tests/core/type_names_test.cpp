// Type names written in the code: every checked one answers to a registered type once the game
// is set up, a misspelt one stops the start naming itself and where it is written, and the
// short list of types not built yet holds only names that really are unregistered.
#include <gtest/gtest.h>

#include <string>

#include "core/unbuilt_types.hpp"
#include "game_setup.hpp"
#include "runtime/registry.hpp"
#include "support/test_world.hpp"

namespace {

std::string check_message() {
    try {
        rt::check_type_refs(rt::registry::global());
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(type_names, every_name_the_game_code_writes_is_a_registered_type) {
    support::add_test_assets();
    // Far fewer would mean the names no longer register themselves where they are declared.
    EXPECT_GT(rt::type_ref::declared().size(), 200u);
    EXPECT_EQ(check_message(), "");
}

TEST(type_names, a_misspelt_name_stops_the_start_naming_it_and_its_line) {
    support::add_test_assets();
    {
        const rt::type_ref typo{"sollo"};
        const unsigned typo_line = __LINE__ - 1;
        const rt::type_ref fine{"solo"};
        const rt::type_ref typo2{"o_pauze"};
        const std::string msg = check_message();
        EXPECT_NE(msg.find("'sollo' ("), std::string::npos) << msg;
        EXPECT_NE(msg.find("type_names_test.cpp:" + std::to_string(typo_line) + ")"), std::string::npos) << msg;
        EXPECT_NE(msg.find("'o_pauze' ("), std::string::npos) << msg;
        EXPECT_EQ(msg.find("'solo'"), std::string::npos) << msg;
        // The game's own start-up step runs the check too, and a use of the name throws.
        EXPECT_THROW(game::register_types(), std::runtime_error);
        EXPECT_THROW(typo.id(), std::runtime_error);
        EXPECT_GE(fine.id(), 0);
    }
    // Gone with their scope: nothing is left pointing at them.
    EXPECT_EQ(check_message(), "");
    EXPECT_NO_THROW(game::register_types());
}

TEST(type_names, the_types_not_built_yet_are_really_unregistered_and_read_as_none) {
    support::sandbox s({support::room("t_unbuilt")});
    s.w().start();
    for (const core::unbuilt_type* t : core::unbuilt_type::all()) {
        EXPECT_LT(rt::registry::global().find(t->name()), 0)
            << "'" << t->name() << "' is registered now: write its uses as rt::type_ref and delete its line from "
            << "src/core/unbuilt_types.hpp";
        EXPECT_EQ(t->count(s.w()), 0) << t->name();
        EXPECT_EQ(t->first(s.w()), nullptr) << t->name();
        int seen = 0;
        t->for_each(s.w(), [&](rt::actor&) { ++seen; });
        EXPECT_EQ(seen, 0) << t->name();
    }
}
