/*
 * Shapes that can be asked, point by point, how far their edge is or how strongly they cover. Hard
 * shapes answer with a signed distance, negative inside and positive outside; soft ones report
 * themselves as soft and answer with an alpha from their centre outwards. Bands and unions are
 * built from other shapes, which they own, and the larger soft shapes combine simpler ones held by
 * value. Angles are in degrees, counted with up as -y. The classes stay private to the file:
 * callers get them through the make functions, and can feed the point lists of the polygon and
 * star helpers to the polygon one.
 */
#include "art/shapes.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/random.hpp"

namespace art {

namespace {

rt::box around(point c, double rx, double ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }

// Starts from the first point, so the list must not be empty.
rt::box bounds_of(const std::vector<point>& pts, double grow) {
    rt::box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const point& p : pts) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return {b.left - grow, b.top - grow, b.right + grow, b.bottom + grow};
}

// Clamping u keeps the nearest point on the segment: from (0, 0) to (10, 0), the point (13, 4)
// projects to 1.3, is held at 1, and lies 5 away. A segment of no length is measured as a point.
double segment_distance(double px, double py, point a, point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double u = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return length(px - (a.x + u * dx), py - (a.y + u * dy));
}

// Distance of an axis-aligned box centred at the origin, half sizes hx, hy.
double box_distance(double x, double y, double hx, double hy) {
    double qx = std::fabs(x) - hx, qy = std::fabs(y) - hy;
    // The first term counts outside, the second inside. With half sizes 5 and 3, the point (8, 7)
    // is 3 and 4 beyond the sides, so 5 away; the centre gives -3.
    return length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0);
}

// A direction, and points seen in its frame: along it, and across it.
struct frame_of {
    point c;
    double cs, sn;
    frame_of(point centre, double angle) : c(centre), cs(rt::dcos(angle)), sn(rt::dsin(angle)) {}
    void see(double x, double y, double& along, double& across) const {
        double dx = x - c.x, dy = y - c.y;
        // At 90 degrees a point 5 above the centre has dy = -5 and sn = 1, so along = 5.
        along = dx * cs - dy * sn;  // screen y grows downward, so "up" is -y
        across = dx * sn + dy * cs;
    }
};

// Soft shapes add up like light on film: each part covers what the others leave.
double screen(double a, double b) { return 1 - (1 - a) * (1 - b); }

// Eases from 0 at e0 to 1 at e1, which must differ because their gap is the divisor.
double smoothstep(double e0, double e1, double v) {
    double u = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
    return u * u * (3 - 2 * u);
}

// A rectangle with rounded corners. The corner radius is held to half the shorter side, where the
// ends become half circles; the half sizes must not be negative, or the clamp has no valid range.
class rect_shape : public shape {
public:
    rect_shape(point c, double hw, double hh, double r) : c_(c), hw_(hw), hh_(hh), r_(std::clamp(r, 0.0, std::min(hw, hh))) {}
    rt::box bounds() const override { return around(c_, hw_, hh_); }
    double distance(double x, double y) const override {
        // Measures a box shrunk by the radius, then grows it back, which rounds the corners. With
        // half sizes 5 and 3 and radius 2, the corner (5, 3) is 2.83 from the inner box, so 0.83
        // outside.
        return box_distance(x - c_.x, y - c_.y, hw_ - r_, hh_ - r_) - r_;
    }

private:
    point c_;
    double hw_, hh_, r_;
};

// An ellipse along the axes. Both radii must be above 0, as the general case divides by them;
// equal radii take the exact circle formula instead.
class ellipse_shape : public shape {
public:
    ellipse_shape(point c, double rx, double ry) : c_(c), rx_(rx), ry_(ry) {}
    rt::box bounds() const override { return around(c_, rx_, ry_); }
    double distance(double x, double y) const override {
        double dx = x - c_.x, dy = y - c_.y;
        if (std::fabs(rx_ - ry_) < 1e-9) return length(dx, dy) - rx_;
        // First-order distance: exact on the edge, which is where antialiasing looks.
        double k0 = length(dx / rx_, dy / ry_);
        double k1 = length(dx / (rx_ * rx_), dy / (ry_ * ry_));
        // At the centre the quotient below would be 0 / 0; the nearest edge is the shorter radius
        // away.
        if (k1 <= 0) return -std::min(rx_, ry_);
        // k0 is 1 on the edge and k1 measures how fast it changes. With radii 4 and 2, the point
        // (8, 0) has k0 = 2 and k1 = 0.5, giving 4.
        return k0 * (k0 - 1) / k1;
    }

private:
    point c_;
    double rx_, ry_;
};

// A line of the given width along another shape's edge, half of it on each side. For a circle of
// radius 10 and width 4, a point 9 from the centre gives 1 - 2 = -1, inside; the centre gives 8,
// outside.
class band_shape : public shape {
public:
    band_shape(std::unique_ptr<shape> base, double w) : base_(std::move(base)), half_(w / 2) {}
    rt::box bounds() const override {
        rt::box b = base_->bounds();
        return {b.left - half_, b.top - half_, b.right + half_, b.bottom + half_};
    }
    double distance(double x, double y) const override { return std::fabs(base_->distance(x, y)) - half_; }

private:
    std::unique_ptr<shape> base_;
    double half_;
};

// Part of a ring, with round or flat ends. A negative sweep is stored as the same span seen from
// its other end: start 90 with sweep -60 becomes start 30 with sweep 60, so the tests below only
// meet positive sweeps.
class arc_shape : public shape {
public:
    arc_shape(point c, double r, double w, double start, double sweep, bool round)
        : c_(c), r_(r), half_(w / 2), start_(sweep < 0 ? start + sweep : start), sweep_(std::fabs(sweep)), round_(round) {}
    // The box of the whole ring, however short the arc.
    rt::box bounds() const override { return around(c_, r_ + half_, r_ + half_); }
    double distance(double x, double y) const override {
        double band = std::fabs(length(x - c_.x, y - c_.y) - r_) - half_;
        if (sweep_ >= 360) return band;
        // Measured from the start so that arcs may cross 0: with start 350 and sweep 20, direction
        // 5 gives -345, which wraps to 15 and is inside. The test relies on wrapped values running
        // from 0 to 360.
        double rel = rt::wrap_degrees(rt::point_direction(c_.x, c_.y, x, y) - start_);
        bool inside = rel <= sweep_;
        if (round_) {
            if (inside) return band;
            // Outside the sweep the nearest edge is that of the half disc closing one of the ends.
            return std::min(length(x - end(start_, r_).x, y - end(start_, r_).y),
                            length(x - end(start_ + sweep_, r_).x, y - end(start_ + sweep_, r_).y)) - half_;
        }
        // Flat ends are segments across the band. Within the sweep the point is inside only as
        // deep as the nearer of band edge and end; beyond it, the distance to the ends is used.
        double caps = std::min(cap_distance(x, y, start_), cap_distance(x, y, start_ + sweep_));
        return inside ? std::max(band, -caps) : caps;
    }

private:
    point end(double angle, double radius) const {
        return {c_.x + rt::lengthdir_x(radius, angle), c_.y + rt::lengthdir_y(radius, angle)};
    }
    double cap_distance(double x, double y, double angle) const {
        return segment_distance(x, y, end(angle, r_ - half_), end(angle, r_ + half_));
    }
    point c_;
    double r_, half_, start_, sweep_;
    bool round_;
};

// A filled polygon, closed from the last point back to the first. The distance comes from the
// nearest edge and the sign from the winding number, so parts that are wound twice in the same
// direction, like the middle of a five-pointed star drawn in one stroke, stay filled.
class polygon_shape : public shape {
public:
    explicit polygon_shape(std::vector<point> p) : p_(std::move(p)) {}
    rt::box bounds() const override { return bounds_of(p_, 0); }
    double distance(double x, double y) const override {
        double d = 1e30;
        int winding = 0;
        for (std::size_t i = 0, n = p_.size(); i < n; ++i) {
            point a = p_[i], b = p_[(i + 1) % n];
            d = std::min(d, segment_distance(x, y, a, b));
            double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
            // Edges include their upper end but not their lower one, so a ray through a corner
            // shared by two edges does not count it twice, and level edges do not count.
            if (a.y <= y) {
                if (b.y > y && side > 0) ++winding;
            } else if (b.y <= y && side < 0) {
                --winding;
            }
        }
        return winding != 0 ? -d : d;
    }

private:
    std::vector<point> p_;
};

// An open line of some width through its points. Each segment's direction is worked out once, and
// frames_[i] belongs to the segment from point i to i + 1, so the two lists must stay in step.
// With a single point there is no segment and the distance stays at 1e30, far from everything.
class polyline_shape : public shape {
public:
    polyline_shape(std::vector<point> p, double w, caps c) : p_(std::move(p)), half_(w / 2), caps_(c) {
        for (std::size_t i = 0; i + 1 < p_.size(); ++i)
            frames_.emplace_back(p_[i], rt::point_direction(p_[i].x, p_[i].y, p_[i + 1].x, p_[i + 1].y));
    }
    // A square cap's corner lies half the width times 1.414 from the end point, on a slanted line
    // perhaps straight along an axis; 1.5 covers that.
    rt::box bounds() const override { return bounds_of(p_, half_ * (caps_ == caps::square ? 1.5 : 1.0)); }
    double distance(double x, double y) const override {
        double d = 1e30;
        for (std::size_t i = 0; i + 1 < p_.size(); ++i) {
            point a = p_[i], b = p_[i + 1];
            if (caps_ == caps::round) {
                d = std::min(d, segment_distance(x, y, a, b) - half_);
                continue;
            }
            double len = length(b.x - a.x, b.y - a.y);
            // Repeated points have no direction, so their segment is passed over.
            if (len <= 0) continue;
            double along, across;
            frames_[i].see(x, y, along, across);
            double ext = caps_ == caps::square ? half_ : 0;
            // The frame starts at the segment's first point, while the box is centred on its
            // middle, hence the shift by half the length.
            d = std::min(d, box_distance(along - len / 2, across, len / 2 + ext, half_));
            // Two boxes meeting at an angle leave a wedge open on the outer side; a disc at the
            // shared point fills it.
            if (i > 0) d = std::min(d, length(x - a.x, y - a.y) - half_);  // round joins
        }
        return d;
    }

private:
    std::vector<point> p_;
    std::vector<frame_of> frames_;
    double half_;
    caps caps_;
};

// Several shapes as one, at the distance of the nearest part. Needs at least one part. The boxes
// are taken once, when it is built, and boxes_[i] belongs to parts_[i].
class union_shape : public shape {
public:
    explicit union_shape(std::vector<std::unique_ptr<shape>> parts) : parts_(std::move(parts)) {
        for (const auto& p : parts_) boxes_.push_back(p->bounds());
    }
    rt::box bounds() const override {
        rt::box b = boxes_.front();
        for (const rt::box& o : boxes_) {
            b.left = std::min(b.left, o.left);
            b.top = std::min(b.top, o.top);
            b.right = std::max(b.right, o.right);
            b.bottom = std::max(b.bottom, o.bottom);
        }
        return b;
    }
    double distance(double x, double y) const override { return distance_within(x, y, 1e30); }
    // The answer is exact only within `reach` of an edge: when all the boxes of a small union lie
    // further off, no part is measured and 1e30 comes back.
    double distance_within(double x, double y, double reach) const override {
        // Parts are measured nearest box first; once the next box is further than the nearest
        // edge found (or than reach), no part left can matter.
        constexpr std::size_t most = 64;
        double gaps[most];
        const std::size_t n = std::min(parts_.size(), most);
        for (std::size_t i = 0; i < n; ++i) {
            const rt::box& b = boxes_[i];
            double gx = std::max({b.left - x, 0.0, x - b.right}), gy = std::max({b.top - y, 0.0, y - b.bottom});
            // Squared distance to the box, 0 inside it; kept squared to spare a root for each
            // part.
            gaps[i] = gx * gx + gy * gy;
        }
        double d = 1e30;
        for (std::size_t visited = 0; visited < n; ++visited) {
            std::size_t next = 0;
            for (std::size_t i = 1; i < n; ++i)
                if (gaps[i] < gaps[next]) next = i;
            const double bound = std::min(d, reach);
            // With the nearest edge found at 3, a box 4 away (16 against 9) ends the search. A
            // negative bound must not be squared, since it would pass for a distance outside. The
            // 1e300 marks parts already measured, and a point deeper inside than `reach` needs no
            // better answer.
            if ((bound > 0 && gaps[next] >= bound * bound) || gaps[next] >= 1e300 || d <= -reach) break;
            d = std::min(d, parts_[next]->distance_within(x, y, reach));
            gaps[next] = 1e300;
        }
        // Parts beyond the fixed array have no gap worked out, so they are all measured.
        for (std::size_t i = most; i < parts_.size(); ++i) d = std::min(d, parts_[i]->distance_within(x, y, reach));
        return d;
    }

private:
    std::vector<std::unique_ptr<shape>> parts_;
    std::vector<rt::box> boxes_;
};

// A round glow, 1 at the centre and 0 from the radius on. With radius 10 and falloff 2, a point 5
// away gets 0.5 squared, 0.25. A higher falloff draws the light closer to the centre.
class glow_shape : public shape {
public:
    glow_shape(point c, double r, double falloff) : c_(c), r_(r), falloff_(falloff) {}
    rt::box bounds() const override { return around(c_, r_, r_); }
    bool soft() const override { return true; }
    double alpha(double x, double y) const override {
        double u = length(x - c_.x, y - c_.y) / r_;
        return u < 1 ? std::pow(1 - u, falloff_) : 0;
    }

private:
    point c_;
    double r_, falloff_;
};

class sphere_shape : public shape {
public:
    sphere_shape(point c, double r, double hardness) : c_(c), r_(r), hard_(std::clamp(hardness, 0.0, 0.999)) {}
    rt::box bounds() const override { return around(c_, r_, r_); }
    bool soft() const override { return true; }
    double alpha(double x, double y) const override {
        return 1 - smoothstep(hard_, 1, length(x - c_.x, y - c_.y) / r_);
    }

private:
    point c_;
    double r_, hard_;
};

// Thin rays that taper from the centre, over a small bright core.
class spark_shape : public shape {
public:
    spark_shape(point c, double r, int rays, double thickness, double angle)
        : c_(c), r_(r), thick_(thickness), core_(c, r * 0.3, 2) {
        // At least one ray, spread over the full turn because each runs one way from the centre.
        for (int k = 0; k < std::max(1, rays); ++k) rays_.emplace_back(c, angle + 360.0 * k / std::max(1, rays));
    }
    rt::box bounds() const override { return around(c_, r_, r_); }
    bool soft() const override { return true; }
    double alpha(double x, double y) const override {
        double a = core_.alpha(x, y);
        for (const frame_of& ray : rays_) {
            double along, across;
            ray.see(x, y, along, across);
            if (along <= 0 || along >= r_) continue;
            // Width and strength both fade towards the tip. With thickness 2 and radius 10,
            // halfway out the half width is 1; a point 0.5 off the ray's middle gets 0.5 * 0.707,
            // about 0.35.
            double half = thick_ * (1 - along / r_);
            if (std::fabs(across) >= half) continue;
            a = screen(a, (1 - std::fabs(across) / half) * std::sqrt(1 - along / r_));
        }
        return a;
    }

private:
    point c_;
    double r_, thick_;
    std::vector<frame_of> rays_;
    glow_shape core_;
};

// A cluster of soft blobs placed by the seed: a puff of smoke or dust.
class smoke_shape : public shape {
public:
    // The same seed gives the same puff, but only while the draws keep their order (size,
    // distance, direction, density): adding or moving one changes every puff after it.
    smoke_shape(point c, double r, int puffs, std::uint64_t seed) : c_(c), r_(r) {
        rt::random rng(seed);
        blobs_.push_back({c, r * 0.55, 0.7});
        for (int i = 0; i < puffs; ++i) {
            double size = r * (0.3 + 0.25 * rng.unit());
            // A blob never reaches past the radius, which keeps the bounds true: at radius 10, one
            // of size 5.5 sits at most 4.5 from the centre. The root spreads blobs evenly over the
            // area instead of crowding them in the middle.
            double dist = std::min(r - size, r * 0.5 * std::sqrt(rng.unit()));
            double dir = rng.below(360);
            blobs_.push_back({{c.x + rt::lengthdir_x(dist, dir), c.y + rt::lengthdir_y(dist, dir)}, size, 0.45 + 0.35 * rng.unit()});
        }
    }
    rt::box bounds() const override { return around(c_, r_, r_); }
    bool soft() const override { return true; }
    double alpha(double x, double y) const override {
        double a = 0;
        for (const blob& b : blobs_) {
            double u = length(x - b.c.x, y - b.c.y) / b.r;
            // Full density in the inner tenth of a blob, then easing to nothing at its rim.
            if (u < 1) a = screen(a, b.density * (1 - smoothstep(0.1, 1, u)));
        }
        return a;
    }

private:
    // `density` is the blob's alpha at its centre.
    struct blob {
        point c;
        double r, density;
    };
    point c_;
    double r_;
    std::vector<blob> blobs_;
};

// A thin ellipse of light through its centre, fading to 0 at the rim; length and thickness are
// both measured from the centre. With length 10, a point 5 along the axis gives 1 - 0.25 = 0.75.
// Both must be above 0, as they are divisors.
class streak_shape : public shape {
public:
    streak_shape(point c, double half_length, double thickness, double angle)
        : c_(c), len_(half_length), thick_(thickness), frame_(c, angle) {}
    rt::box bounds() const override { double r = std::max(len_, thick_); return around(c_, r, r); }
    bool soft() const override { return true; }
    double alpha(double x, double y) const override {
        double along, across;
        frame_.see(x, y, along, across);
        double e = (along / len_) * (along / len_) + (across / thick_) * (across / thick_);
        return e < 1 ? 1 - e : 0;
    }

private:
    point c_;
    double len_, thick_;
    frame_of frame_;
};

// A bright core, a faint halo and long thin rays through the centre.
class flare_shape : public shape {
public:
    flare_shape(point c, double r, int rays, double thickness, double angle)
        : c_(c), r_(r), core_(c, r * 0.4, 1.5), halo_(c, r, 3) {
        // A streak runs both ways from the centre, so half a turn is enough: three rays at 0, 60
        // and 120 degrees show six arms.
        for (int k = 0; k < std::max(1, rays); ++k) rays_.emplace_back(c, r, thickness, angle + 180.0 * k / std::max(1, rays));
    }
    rt::box bounds() const override { return around(c_, r_, r_); }
    bool soft() const override { return true; }
    double alpha(double x, double y) const override {
        // Screened rather than summed, so core, halo and rays can overlap without passing 1.
        double a = screen(core_.alpha(x, y), 0.35 * halo_.alpha(x, y));
        for (const auto& ray : rays_) a = screen(a, ray.alpha(x, y));
        return a;
    }

private:
    point c_;
    double r_;
    glow_shape core_, halo_;
    std::vector<streak_shape> rays_;
};

}  // namespace

// Takes half sizes, so the full width is twice `hw`.
std::unique_ptr<shape> make_rect(point c, double hw, double hh, double corner) {
    return std::make_unique<rect_shape>(c, hw, hh, corner);
}
std::unique_ptr<shape> make_ellipse(point c, double rx, double ry) { return std::make_unique<ellipse_shape>(c, rx, ry); }
std::unique_ptr<shape> make_band(std::unique_ptr<shape> base, double width) {
    return std::make_unique<band_shape>(std::move(base), width);
}
std::unique_ptr<shape> make_arc(point c, double radius, double width, double start, double sweep, bool round_caps) {
    return std::make_unique<arc_shape>(c, radius, width, start, sweep, round_caps);
}
std::unique_ptr<shape> make_polygon(std::vector<point> pts) { return std::make_unique<polygon_shape>(std::move(pts)); }
std::unique_ptr<shape> make_polyline(std::vector<point> pts, double width, caps c) {
    return std::make_unique<polyline_shape>(std::move(pts), width, c);
}

// Takes over the parts. The list must not be empty, since the bounds start from the first box.
std::unique_ptr<shape> make_union(std::vector<std::unique_ptr<shape>> parts) {
    return std::make_unique<union_shape>(std::move(parts));
}

// The first corner lies in the direction of `angle`: four sides at 0 give corners at 0, 90, 180
// and 270. The first point is not repeated at the end, as the polygon closes itself.
std::vector<point> ngon_points(point c, double radius, int sides, double angle) {
    std::vector<point> out;
    for (int k = 0; k < sides; ++k) {
        double a = angle + 360.0 * k / sides;
        out.push_back({c.x + rt::lengthdir_x(radius, a), c.y + rt::lengthdir_y(radius, a)});
    }
    return out;
}

// Tips and notches take turns, starting with a tip at `angle`: five tips make ten points 36
// degrees apart, even ones on the outer radius and odd ones on the inner.
std::vector<point> star_points(point c, double outer, double inner, int tips, double angle) {
    std::vector<point> out;
    for (int k = 0; k < tips * 2; ++k) {
        double a = angle + 180.0 * k / tips;
        double r = k % 2 == 0 ? outer : inner;
        out.push_back({c.x + rt::lengthdir_x(r, a), c.y + rt::lengthdir_y(r, a)});
    }
    return out;
}

std::unique_ptr<shape> make_glow(point c, double radius, double falloff) {
    return std::make_unique<glow_shape>(c, radius, falloff);
}
std::unique_ptr<shape> make_sphere(point c, double radius, double hardness) {
    return std::make_unique<sphere_shape>(c, radius, hardness);
}
std::unique_ptr<shape> make_spark(point c, double radius, int rays, double thickness, double angle) {
    return std::make_unique<spark_shape>(c, radius, rays, thickness, angle);
}
std::unique_ptr<shape> make_smoke(point c, double radius, int puffs, std::uint64_t seed) {
    return std::make_unique<smoke_shape>(c, radius, puffs, seed);
}
std::unique_ptr<shape> make_streak(point c, double half_length, double thickness, double angle) {
    return std::make_unique<streak_shape>(c, half_length, thickness, angle);
}
std::unique_ptr<shape> make_flare(point c, double radius, int rays, double thickness, double angle) {
    return std::make_unique<flare_shape>(c, radius, rays, thickness, angle);
}

}  // namespace art
