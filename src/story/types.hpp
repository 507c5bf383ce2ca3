// Registers the actor types of src/story; game_setup.cpp calls it in the layers' order. Each
// page table of data/story/boxes is a dialogue box type of its own, so the data folder is read
// here; story::load() then reads the story's data whole once the assets and texts are in.
#pragma once

#include <filesystem>

#include "runtime/registry.hpp"
#include "runtime/rooms.hpp"

namespace story {

void register_types(rt::registry& r, const std::filesystem::path& data_dir);
// Reads and checks the page tables and the camera anchors, and registers the start codes.
void load(const std::filesystem::path& data_dir);
// Checks what the rooms place of the story: every box starts a segment it can play out.
void check_rooms(const rt::room_order& rooms);

}  // namespace story
