// The examples of data/art/README.md are what authors copy: each complete one must load and
// make its assets. Fragments ("spr_x": {...}, "recipe": {...}) are completed the obvious way;
// examples with "..." in them are outlines and are left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "art/art.hpp"
#include "runtime/assets.hpp"
#include "support/test_world.hpp"

namespace {

// Fences must match the whole line, so a fence with a trailing space or another language tag is
// passed over. A block still open at the end of the file is dropped, and a file that can't be
// opened gives an empty list, which the caller asserts against.
std::vector<std::string> json_blocks(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    std::string line, block;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!inside && line == "```json") {
            inside = true;
            block.clear();
        } else if (inside && line == "```") {
            inside = false;
            out.push_back(block);
        } else if (inside) {
            block += line + "\n";
        }
    }
    return out;
}

// The stream is a temporary, so the file is flushed and closed at the end of the statement, before
// the catalogue reads it.
void write(const std::filesystem::path& file, const nlohmann::json& j) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << j.dump(2);
}

TEST(art_readme, its_complete_examples_load_and_make_their_assets) {
    support::temp_dir dir;
    const auto art = dir.path / "art";
    // Skeleton examples wear the sample sprites; those the README shows itself come from it.
    std::filesystem::create_directories(art / "sprites");
    nlohmann::json samples;
    std::ifstream(std::filesystem::path(TEST_DATA_DIR) / "art/sprites/samples.json") >> samples;
    int checked = 0;
    auto blocks = json_blocks(std::filesystem::path(GAME_SOURCE_DIR) / "data/art/README.md");
    ASSERT_FALSE(blocks.empty());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::string text = blocks[i];
        if (text.find("...") != std::string::npos) continue;
        // A block that starts with a quote is a bare member: "spr_x": {...} becomes {"spr_x":
        // {...}}. The npos test keeps a blank block from being indexed; it goes on to the parser
        // and is reported there.
        if (text.find_first_not_of(" \n") != std::string::npos && text[text.find_first_not_of(" \n")] == '"')
            text = "{" + text + "}";
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            ADD_FAILURE() << "README example " << i << " is not JSON: " << e.what() << "\n" << blocks[i];
            continue;
        }
        const std::string name = "readme" + std::to_string(i) + ".json";
        if (j.contains("recipe")) {
            // A score's recipe: a tune of the length its tracks fill.
            write(art / "sounds" / name, {{"readme_tune", {{"length", 9.6}, {"music", true}, {"recipe", j["recipe"]}}}});
        } else {
            const nlohmann::json& first = j.begin().value();
            // The first entry decides the folder for the whole block, so an example must not mix
            // kinds. Order matters: an entry with both "size" and "recipe" is a sprite whatever
            // else it holds, and one that matches no test is taken for a font.
            const char* kind = first.contains("size") && first.contains("recipe") ? "sprites"
                             : first.contains("bones")                           ? "skeletons"
                             : first.contains("length")                          ? "sounds"
                                                                                  : "fonts";
            write(art / kind / name, j);
            // Erasing a name that isn't among the samples does nothing. Removing the others keeps
            // a sprite from being defined both here and in samples.json, which is why that file is
            // written after the loop.
            for (const auto& [asset, entry] : j.items()) samples.erase(asset);
        }
        ++checked;
    }
    write(art / "sprites" / "samples.json", samples);
    // Without this floor the test could pass having skipped nearly every block as an outline.
    EXPECT_GE(checked, 6) << "the README's examples were not found";
    rt::assets cat;
    ASSERT_NO_THROW(cat.load(dir.path));
    for (const auto& s : cat.sprites()) EXPECT_NO_THROW(art::make_sprite(s)) << s.name;
    for (const auto& s : cat.sounds()) EXPECT_NO_THROW(art::make_sound(s)) << s.name;
    EXPECT_NE(cat.sound("readme_tune"), nullptr);
    EXPECT_FALSE(cat.skeletons().empty());
    EXPECT_FALSE(cat.fonts().empty());
}

}  // namespace
