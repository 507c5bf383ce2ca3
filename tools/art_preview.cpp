// art_preview: makes every asset of the manifests and writes what it made where a person can
// look at it: a contact sheet of every sprite's frames, a sheet of every skeleton's skins and
// animations, and for every sound a WAV file and a picture of its wave and frequencies.
//
//   art_preview [--out DIR] [--scale N] [--only PREFIX] [DATA_DIR...]
//
// DATA_DIR defaults to the game's data/ and the tests' sample data. PNG files are written with
// stored (uncompressed) deflate blocks: no image library is needed.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "art/art.hpp"
#include "art/shapes.hpp"
#include "runtime/math.hpp"
#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"

#ifndef GAME_SOURCE_DIR
// Lets the file build without the definition from the build; the default data directories are then
// taken relative to the current directory.
#define GAME_SOURCE_DIR "."
#endif

namespace {

// ---------------------------------------------------------------- pictures

struct picture {
    int w = 0, h = 0;
    // Rows run top to bottom, with pixel (x, y) at y * w + x. Red sits in the lowest byte, so
    // taking the bytes from low to high gives the R, G, B, A order that write_png needs.
    std::vector<std::uint32_t> px;  // 0xAABBGGRR
    // The sizes must not be negative and their product must fit an int, as it is formed before the
    // cast.
    picture(int w_, int h_, std::uint32_t fill) : w(w_), h(h_), px(static_cast<std::size_t>(w_ * h_), fill) {}
    // Points outside the picture are dropped, so callers may draw over the edges without clipping
    // first. The result is opaque whatever the source alpha was. The combined alpha must not
    // exceed 1, or a channel could pass 255 and spill into its neighbour's bits.
    void blend(int x, int y, std::uint32_t c, double extra_alpha = 1) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        double a = ((c >> 24) & 255) / 255.0 * extra_alpha;
        if (a <= 0) return;
        std::uint32_t& d = px[static_cast<std::size_t>(y * w + x)];
        auto ch = [&](int s) {
            // For example, a source alpha of 128 gives a = 0.502, and white over black becomes 255
            // * 0.502 = 128.
            double v = ((c >> s) & 255) * a + ((d >> s) & 255) * (1 - a);
            return static_cast<std::uint32_t>(std::lround(v)) << s;
        };
        d = ch(0) | ch(8) | ch(16) | 0xFF000000u;
    }
};

// The bitwise CRC-32 that PNG uses, lowest bit first. It returns the running state without the
// final inversion, so the result can be passed back in to continue over more bytes, and the caller
// has to invert it at the end, as chunk does.
std::uint32_t crc32(const unsigned char* p, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        // 0u - (crc & 1u) is a mask of ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

// PNG stores its numbers with the highest byte first: 0x01020304 is appended as 01 02 03 04.
void put32(std::vector<unsigned char>& v, std::uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<unsigned char>(x >> s));
}

// The length counts the data alone, while the checksum covers the four type letters and the data.
// That is why the two are joined in one buffer first. The type must have at least four characters.
void chunk(std::ofstream& out, const char* type, const std::vector<unsigned char>& data) {
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    std::vector<unsigned char> len;
    put32(len, static_cast<std::uint32_t>(data.size()));
    std::vector<unsigned char> crc;
    put32(crc, crc32(body.data(), body.size()) ^ 0xFFFFFFFFu);
    out.write(reinterpret_cast<const char*>(len.data()), 4);
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    out.write(reinterpret_cast<const char*>(crc.data()), 4);
}

void write_png(const std::string& path, const picture& p) {
    std::vector<unsigned char> raw;
    for (int y = 0; y < p.h; ++y) {
        // Each row of PNG data starts with its filter number; 0 means the bytes are stored as they
        // are.
        raw.push_back(0);
        for (int x = 0; x < p.w; ++x) {
            std::uint32_t c = p.px[static_cast<std::size_t>(y * p.w + x)];
            for (int s = 0; s < 32; s += 8) raw.push_back(static_cast<unsigned char>(c >> s));
        }
    }
    // The two-byte zlib header, followed below by the deflate blocks and then the Adler-32
    // checksum of the raw bytes. The sums are reduced at each step, so they cannot overflow.
    std::vector<unsigned char> z{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block has a 16-bit length, hence the step of 65535. For 70000 raw bytes the first
    // block holds 65535 with the last-block flag 0, the second 4465 with the flag 1. The test for
    // off == 0 gives an empty picture one empty final block, since a deflate stream needs a last
    // block.
    for (std::size_t off = 0; off < raw.size() || off == 0; off += 65535) {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - off);
        z.push_back(off + n >= raw.size() ? 1 : 0);
        // The length and its complement go lowest byte first, unlike the big-endian numbers around
        // them.
        z.push_back(static_cast<unsigned char>(n & 255));
        z.push_back(static_cast<unsigned char>(n >> 8));
        z.push_back(static_cast<unsigned char>(~n & 255));
        z.push_back(static_cast<unsigned char>((~n >> 8) & 255));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(off), raw.begin() + static_cast<std::ptrdiff_t>(off + n));
        if (n == 0) break;
    }
    put32(z, (b << 16) | a);
    std::ofstream out(path, std::ios::binary);
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.write(reinterpret_cast<const char*>(sig), 8);
    std::vector<unsigned char> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(p.w));
    put32(ihdr, static_cast<std::uint32_t>(p.h));
    // 8 bits per channel, colour type 6 (RGBA), then the standard compression and filter methods
    // and no interlacing.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
}

// A 3 x 5 pixel alphabet for the labels.
const std::map<char, const char*>& glyphs() {
    // A glyph is 15 characters read in threes from the top row down, with 1 for a set pixel: T is
    // 111 010 010 010 010. The map is built once, on first use.
    static const std::map<char, const char*> g = {
        {'A', "010101111101101"}, {'B', "110101110101110"}, {'C', "011100100100011"}, {'D', "110101101101110"},
        {'E', "111100110100111"}, {'F', "111100110100100"}, {'G', "011100101101011"}, {'H', "101101111101101"},
        {'I', "111010010010111"}, {'J', "001001001101010"}, {'K', "101101110101101"}, {'L', "100100100100111"},
        {'M', "101111111101101"}, {'N', "110101101101101"}, {'O', "010101101101010"}, {'P', "110101110100100"},
        {'Q', "010101101110011"}, {'R', "110101110101101"}, {'S', "011100010001110"}, {'T', "111010010010010"},
        {'U', "101101101101111"}, {'V', "101101101101010"}, {'W', "101101111111101"}, {'X', "101101010101101"},
        {'Y', "101101010010010"}, {'Z', "111001010100111"}, {'0', "111101101101111"}, {'1', "010110010010111"},
        {'2', "110001010100111"}, {'3', "110001010001110"}, {'4', "101101111001001"}, {'5', "111100110001110"},
        {'6', "011100111101111"}, {'7', "111001010010010"}, {'8', "111101111101111"}, {'9', "111101111001110"},
        {'_', "000000000000111"}, {'-', "000000111000000"}, {'.', "000000000000010"}, {':', "000010000010000"},
        {'>', "100010001010100"}, {'/', "001001010100100"}, {' ', "000000000000000"}};
    return g;
}

// Text is folded to upper case, because the alphabet has only capitals. The cast to unsigned char
// is required, as toupper is undefined for negative values other than EOF.
void label(picture& p, int x, int y, const std::string& text, std::uint32_t colour, int zoom = 2) {
    for (char ch : text) {
        auto it = glyphs().find(static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
        if (it != glyphs().end())
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 3; ++c)
                    if (it->second[r * 3 + c] == '1')
                        for (int dy = 0; dy < zoom; ++dy)
                            for (int dx = 0; dx < zoom; ++dx) p.blend(x + c * zoom + dx, y + r * zoom + dy, colour);
        // Three columns and one of spacing. The step is taken for characters without a glyph too,
        // so they leave a gap and the rest stays aligned.
        x += 4 * zoom;
    }
}

void checker(picture& p, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The squares are 8 px wide and counted from the area's own corner, so the pattern
            // begins the same way under each frame. It shows through where the art is transparent.
            bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            p.blend(x0 + x, y0 + y, dark ? 0xFF3A3A3Au : 0xFF4A4A4Au);
        }
}

// ---------------------------------------------------------------- sprites

void sprite_sheet(const rt::assets& cat, const std::map<int, std::vector<art::image>>& made, int scale,
                  const std::string& path) {
    const int pad = 6, label_h = 14;
    int width = 200, height = pad;
    std::vector<const rt::sprite_info*> shown;
    for (const auto& s : cat.sprites())
        if (made.count(s.id)) shown.push_back(&s);
    // A first pass only measures, since the picture needs its size before drawing starts. Its
    // steps must match those of the drawing pass below. A sprite of 4 frames of 16 x 16 at scale 3
    // needs 6 + 4 * (48 + 6) = 222 px of width and adds 14 + 48 + 6 = 68 px of height.
    for (const rt::sprite_info* sp : shown) {
        const rt::sprite_info& s = *sp;
        width = std::max(width, pad + s.frames * (s.width * scale + pad));
        height += label_h + s.height * scale + pad;
    }
    // The width is capped at 4096; what lies beyond it is dropped by blend.
    picture sheet(std::min(width, 4096), height, 0xFF202020u);
    int y = pad;
    for (const rt::sprite_info* sp : shown) {
        const rt::sprite_info& s = *sp;
        label(sheet, pad, y, s.name + "  " + std::to_string(s.width) + "x" + std::to_string(s.height) + "  " +
                                 std::to_string(s.frames) + (s.frames == 1 ? " frame" : " frames"),
              0xFFE0E0E0u);
        y += label_h;
        auto it = made.find(s.id);
        for (int f = 0; f < s.frames; ++f) {
            int x0 = pad + f * (s.width * scale + pad);
            checker(sheet, x0, y, s.width * scale, s.height * scale);
            if (it == made.end()) continue;
            // The image list must hold at least as many entries as the sprite has frames, because
            // the index is not checked.
            const art::image& im = it->second[static_cast<std::size_t>(f)];
            // Enlarges by repeating pixels: at scale 3 the sheet columns 3, 4 and 5 all divide
            // down to source column 1, which keeps the pixel edges sharp.
            for (int py = 0; py < im.h * scale; ++py)
                for (int px = 0; px < im.w * scale; ++px)
                    sheet.blend(x0 + px, y + py, im.rgba[static_cast<std::size_t>((py / scale) * im.w + px / scale)]);
            // The origin, as a small cross.
            int ox = x0 + static_cast<int>(s.origin_x * scale), oy = y + static_cast<int>(s.origin_y * scale);
            // The cross is mostly opaque yellow, so the art beneath it stays faintly visible. It
            // may fall outside the frame or the sheet, where blend clips it.
            for (int d = -2; d <= 2; ++d) {
                sheet.blend(ox + d, oy, 0xC000FFFFu);
                sheet.blend(ox, oy + d, 0xC000FFFFu);
            }
        }
        y += s.height * scale + pad;
    }
    write_png(path, sheet);
}

// ---------------------------------------------------------------- skeletons

void draw_pose(picture& p, const rt::assets& cat, const std::map<int, std::vector<art::image>>& made,
               const rt::skeleton_state& st, double cx, double cy, double scale) {
    // Works backwards from the sheet: for the pixels in a part's bounding box it looks up the
    // source pixel through the inverse transform. Going forwards from the source would leave holes
    // in rotated or enlarged parts. Parts are blended in pose order, so later ones cover earlier
    // ones.
    rt::affine base = rt::affine::translate(cx, cy) * rt::affine::scale(scale, scale);
    for (const auto& pl : st.pose()) {
        const rt::sprite_info& s = cat.sprite(pl.sprite);
        auto it = made.find(pl.sprite);
        // A part has no image when its sprite was left out by --only or could not be made; the
        // rest of the pose is still drawn.
        if (it == made.end() || pl.frame >= s.frames) continue;
        const art::image& im = it->second[static_cast<std::size_t>(pl.frame)];
        rt::affine m = base * pl.xf;
        double det = m.a * m.d - m.b * m.c;
        // A part squeezed flat has no inverse and covers no area.
        if (std::fabs(det) < 1e-9) continue;
        const rt::affine inv = art::inverse(m);
        // The corners are given relative to the sprite's origin, the point its transform works
        // around.
        const rt::box on = art::transformed(m, {-s.origin_x, -s.origin_y, s.width - s.origin_x, s.height - s.origin_y});
        for (int y = static_cast<int>(on.top); y <= static_cast<int>(on.bottom); ++y)
            for (int x = static_cast<int>(on.left); x <= static_cast<int>(on.right); ++x) {
                double u, v;
                // The middle of the pixel is sampled, not its corner.
                inv.apply(x + 0.5, y + 0.5, u, v);
                // floor matters just outside the image: -0.3 becomes -1 and is rejected below,
                // where a plain cast would give 0 and smear the edge pixel outwards.
                int sx = static_cast<int>(std::floor(u + s.origin_x)), sy = static_cast<int>(std::floor(v + s.origin_y));
                if (sx < 0 || sy < 0 || sx >= im.w || sy >= im.h) continue;
                p.blend(x, y, im.rgba[static_cast<std::size_t>(sy * im.w + sx)], pl.alpha);
            }
    }
}

void skeleton_sheet(const rt::assets& cat, const std::map<int, std::vector<art::image>>& made, const std::string& path) {
    const int cell = 120, poses = 6, label_h = 14, pad = 6;
    // Counts one row per skin and animation, leaving out the default skin when there are others:
    // default plus two skins with three animations make (3 - 1) * 3 = 6 rows. The drawing loop
    // must skip the same skin, or the sheet height no longer fits.
    int rows = 0;
    for (const auto& sk : cat.skeletons())
        rows += static_cast<int>((sk->skins.size() > 1 ? sk->skins.size() - 1 : 1) * sk->animations.size());
    // Without a row to draw, no file is written.
    if (rows == 0) return;
    picture sheet(pad + poses * (cell + pad), pad + rows * (cell + label_h + pad), 0xFF202020u);
    int y = pad;
    for (const auto& sk : cat.skeletons())
        for (const auto& [skin, unused] : sk->skins)
            for (const auto& [anim, a] : sk->animations) {
                if (skin == "default" && sk->skins.size() > 1) continue;  // the shared parts show in every skin
                label(sheet, pad, y, sk->name + "  skin " + skin + "  " + anim, 0xFFE0E0E0u);
                y += label_h;
                for (int k = 0; k < poses; ++k) {
                    // A new state for each pose keeps the previous pose from influencing this one.
                    // The skin and animation are set first, and the time last, because the advance
                    // before it moves the time as well.
                    rt::skeleton_state st(sk.get());
                    st.set_skin(skin);
                    st.set_animation(anim);
                    st.advance(1000);  // past any mix from the animation before
                    // The six poses are taken at 0, 1/6 and so on up to 5/6 of the length; the
                    // very end is not shown.
                    st.set_time(a.length * k / poses);
                    int x0 = pad + k * (cell + pad);
                    checker(sheet, x0, y, cell, cell);
                    draw_pose(sheet, cat, made, st, x0 + cell / 2.0, y + cell / 2.0, 2.5);
                }
                y += cell + pad;
            }
    write_png(path, sheet);
}

// ---------------------------------------------------------------- sounds

void write_wav(const std::string& path, const art::pcm& s) {
    // The numbers are written in the machine's own byte order. WAV is little-endian, so this
    // relies on a little-endian machine.
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    auto bytes = static_cast<std::uint32_t>(s.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: PCM, one channel, the sample rate, bytes per second, 2
    // bytes per sample frame and 16 bits per sample. Two bytes per sample is also what the data
    // size above assumes.
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(s.rate));
    u32(static_cast<std::uint32_t>(s.rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // Clamping comes before scaling, since a sample of 1.2 would become 39320, which does not fit
    // 16 bits.
    for (float v : s.samples) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))));
}

// An in-place radix-2 transform. The size must be a power of two, as both the reordering and the
// doubling passes depend on halving it evenly. The result is not divided by the size.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the entries in bit-reversed order, with j counting up from the top bit: for a size of
    // 8, i = 1, 2, 3 gives j = 4, 2, 6. The test i < j swaps a pair once; without it the second
    // visit would undo the swap.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins transforms of half the length into pairs of twice the length, until one covers the
    // whole array.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        double ang = -2 * rt::pi / static_cast<double>(len);
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                // Both inputs are read before either is overwritten, because the results go into
                // the same two places.
                auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

// The wave's outline on top, its frequencies over time (log scale, 40 Hz to 16 kHz) below.
void sound_picture(const std::string& path, const std::string& name, const art::pcm& s) {
    const int width = 800, wave_h = 120, freq_h = 200, label_h = 16;
    picture p(width, label_h + wave_h + freq_h, 0xFF101010u);
    label(p, 4, 3, name + "  " + std::to_string(s.samples.size() / static_cast<double>(s.rate)).substr(0, 5) + " s", 0xFFE0E0E0u);
    const std::size_t n = s.samples.size();
    for (int x = 0; x < width; ++x) {
        // The samples that fall on this column. The end is at least one past the start, so a sound
        // with fewer samples than columns still fills them: with 80 samples, column 5 has a = 0
        // and b = 1.
        std::size_t a = n * static_cast<std::size_t>(x) / width, b = std::max(a + 1, n * static_cast<std::size_t>(x + 1) / width);
        // Starting from 0 makes the bar reach the middle line even where the samples are all on
        // one side of it.
        float lo = 0, hi = 0;
        for (std::size_t i = a; i < b && i < n; ++i) {
            lo = std::min(lo, s.samples[i]);
            hi = std::max(hi, s.samples[i]);
        }
        int mid = label_h + wave_h / 2;
        for (int y = mid - static_cast<int>(hi * wave_h / 2); y <= mid - static_cast<int>(lo * wave_h / 2); ++y)
            p.blend(x, y, 0xFF70D070u);
    }
    // A power of two, as fft requires.
    const std::size_t win = 2048;
    for (int x = 0; x < width; ++x) {
        std::size_t centre = n * static_cast<std::size_t>(x) / width;
        std::vector<std::complex<double>> buf(win);
        for (std::size_t i = 0; i < win; ++i) {
            // Signed arithmetic, because the window reaches before the start of the sound: for
            // column 0 it begins at -1024. Positions outside the sound count as silence.
            long long k = static_cast<long long>(centre) - static_cast<long long>(win / 2) + static_cast<long long>(i);
            double v = k >= 0 && k < static_cast<long long>(n) ? s.samples[static_cast<std::size_t>(k)] : 0;
            // A Hann window fades both ends of the slice to zero, so cutting it out does not smear
            // energy across the frequencies.
            buf[i] = v * (0.5 - 0.5 * std::cos(2 * rt::pi * static_cast<double>(i) / (win - 1)));
        }
        fft(buf);
        for (int r = 0; r < freq_h; ++r) {
            // Equal steps in height are equal frequency ratios: the bottom row is 40 Hz, the top
            // 16 kHz and the middle about 800 Hz.
            double f = 40 * std::pow(16000.0 / 40, static_cast<double>(r) / (freq_h - 1));
            // At a rate of 44100, 1000 Hz falls in bin 46. Bins past win / 2 only mirror the lower
            // ones, so the index stops there on the next line.
            auto bin = static_cast<std::size_t>(f * win / s.rate);
            // The small addend keeps the logarithm finite for silence, which comes out near -180
            // dB.
            double db = 20 * std::log10(std::abs(buf[std::min(bin, win / 2)]) + 1e-9);
            // Maps -10 dB to 0 and 50 dB to 1, and cuts off what lies beyond.
            double u = std::clamp((db + 10) / 60, 0.0, 1.0);
            auto c = static_cast<std::uint32_t>(u * 255);
            // Quiet levels are dark blue and loud ones go through orange to yellow: c = 255 gives
            // full red and green with no blue. Red grows twice as fast and must be capped, or it
            // would run into the green bits.
            std::uint32_t colour = 0xFF000000u | (std::min(255u, c * 2) << 0) | (c << 8) | ((255 - c) / 3 << 16);
            p.blend(x, label_h + wave_h + freq_h - 1 - r, u > 0 ? colour : 0xFF000000u);
        }
    }
    write_png(path, p);
}

}  // namespace

// Returns 2 for wrong arguments or an output directory that cannot be made. A directory, sprite or
// sound that fails is reported and skipped, and the result is then 1, so one bad asset does not
// hide the others.
int main(int argc, char** argv) {
    std::string out = ".";
    int scale = 3;
    std::string only;
    std::vector<std::string> dirs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last, without its value, fails this test and ends in the usage message,
        // because it starts with a dash.
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--scale" && i + 1 < argc) scale = std::max(1, std::atoi(argv[++i]));
        else if (a == "--only" && i + 1 < argc) only = argv[++i];
        else if (!a.empty() && a[0] == '-') {
            std::cerr << "usage: art_preview [--out DIR] [--scale N] [--only PREFIX] [DATA_DIR...]\n";
            return 2;
        } else dirs.push_back(a);
    }
    if (dirs.empty()) dirs = {std::string(GAME_SOURCE_DIR) + "/data", std::string(GAME_SOURCE_DIR) + "/tests/data"};
    std::error_code ec;
    // A directory that already exists is not an error here.
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::cerr << "art_preview: cannot make " << out << ": " << ec.message() << "\n";
        return 2;
    }
    int status = 0;
    for (std::size_t d = 0; d < dirs.size(); ++d) {
        rt::assets cat;
        try {
            cat.load(dirs[d]);
        } catch (const std::exception& e) {
            std::cerr << e.what() << "\n";
            status = 1;
            continue;
        }
        // The directory's index goes in front of the file names, as in 0_sprites.png and
        // 1_sprites.png, so assets of the same name from two directories do not overwrite each
        // other.
        std::string tag = out + "/" + std::to_string(d) + "_";
        std::map<int, std::vector<art::image>> made;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. An empty prefix matches every name.
        auto wanted = [&](const std::string& name) { return name.rfind(only, 0) == 0; };
        for (const auto& s : cat.sprites()) {
            if (!wanted(s.name)) continue;
            try {
                made[s.id] = art::make_sprite(s);
            } catch (const std::exception& e) {
                std::cerr << e.what() << "\n";
                status = 1;
            }
        }
        if (!made.empty()) sprite_sheet(cat, made, scale, tag + "sprites.png");
        // The sheet is not filtered by name: under --only the rows are still laid out, with just
        // the parts whose sprites were made.
        skeleton_sheet(cat, made, tag + "skeletons.png");
        for (const auto& s : cat.sounds()) {
            if (!wanted(s.name)) continue;
            try {
                art::pcm p = art::make_sound(s);
                write_wav(tag + s.name + ".wav", p);
                sound_picture(tag + s.name + ".png", s.name, p);
            } catch (const std::exception& e) {
                std::cerr << e.what() << "\n";
                status = 1;
            }
        }
        // These are the counts in the manifests, not of what was made, so they do not shrink with
        // --only or after failures.
        std::cout << dirs[d] << ": " << cat.sprites().size() << " sprites, " << cat.skeletons().size() << " skeletons, "
                  << cat.sounds().size() << " sounds -> " << tag << "*\n";
    }
    return status;
}
