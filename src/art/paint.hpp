// What fills a layer: a colour, a linear or radial gradient, or a noise between two colours
// (grain on concrete, mottled skin). Positions are in the layer's own units.
#pragma once

#include <cstdint>
#include <vector>

#include "art/raster.hpp"
#include "art/values.hpp"

namespace art {

class paint {
public:
    // The paint as it is on one frame.
    struct on_frame {
        enum class kind { solid, linear, radial, noise } type = kind::solid;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0, radius = 1;
        std::vector<std::pair<double, pixel>> stops;  // premultiplied, in order
        double scale = 4;
        int octaves = 1;
        std::uint64_t seed = 0;
        pixel at(double x, double y) const;
    };

    static paint parse(const json& j, const std::string& where, std::uint64_t seed);
    static paint solid(const vec4& colour);
    on_frame at(int frame, int frames) const;

private:
    on_frame::kind type_ = on_frame::kind::solid;
    track p0_, p1_, radius_;
    std::vector<std::pair<double, track>> stops_;
    double scale_ = 4;
    int octaves_ = 1;
    std::uint64_t seed_ = 0;
};

}  // namespace art
