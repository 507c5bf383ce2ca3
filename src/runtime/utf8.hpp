// UTF-8 as the texts, names and manifests hold it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// Code points of a UTF-8 string; a broken sequence reads as U+FFFD and decoding goes on.
std::vector<std::uint32_t> code_points(const std::string& s);

}  // namespace rt
