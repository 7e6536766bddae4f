/*
 * Turns a texture recipe into square RGBA pixels. GenerateTexture checks the recipe, gathers its
 * settings and defaults into one Context, then calls the chosen pattern's function for each pixel
 * with a place (u, v) in the unit square. That function mixes noise into a tone, looks it up in
 * the palette and, for some patterns, blends lines on top. Random values are hashed from cell and
 * seed, not drawn in sequence, so a pixel does not depend on the order of the loop. Whole cell
 * counts and wrapped indices let opposite edges meet when the texture repeats.
 */
#include "engine/rendering/TextureGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Fields.h"

namespace engine {

void TextureRecipe::Reflect(Fields& f) {
    f("pattern", pattern)("size", size)("colors", colors)("seed", seed)("count", count)(
        "line", line)("contrast", contrast);
}

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Repeats across the texture when the recipe gives no count. Fabric's has to stay even for its
// weave to wrap, since CheckRecipe only tests a count that was set.
int DefaultCount(TexturePattern p) {
    switch (p) {
        case TexturePattern::Plaster:
            return 4;
        case TexturePattern::WoodPlanks:
            return 8;
        case TexturePattern::WoodGrain:
            return 5;
        case TexturePattern::Tiles:
            return 4;
        case TexturePattern::Stripes:
            return 8;
        case TexturePattern::Fabric:
            return 64;
        case TexturePattern::Grass:
            return 4;
        case TexturePattern::Water:
            return 3;
    }
    // Covers a value with no case above.
    return 4;
}

// Line width as a share of one repeat. At 0 LineMask draws nothing, so Stripes has no pinstripe
// unless the recipe sets a width.
float DefaultLine(TexturePattern p) {
    switch (p) {
        case TexturePattern::WoodPlanks:
            return 0.04f;
        case TexturePattern::Tiles:
            return 0.05f;
        default:
            return 0;
    }
}

// Unsigned arithmetic wraps, so overflow is well defined. Changing a constant or the order of
// steps changes the look of existing recipes.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ (seed + 0x9e3779b9u) * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// In [0, 1).
float Random01(int x, int y, std::uint32_t seed) {
    // Dropping 8 bits leaves 24, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(
               Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), seed) >> 8) *
           (1.0f / 16777216.0f);
}

int Wrap(int i, int period) {
    // Also right for negative i: Wrap(-1, 4) is 3 and Wrap(4, 4) is 0. The period must be above
    // zero.
    return ((i % period) + period) % period;
}

// The slope is 0 at t = 0 and t = 1, so neighbouring noise cells join without a crease.
float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

// Value noise over px x py cells covering the unit square, wrapping at its edges; in [0, 1].
float Noise(float u, float v, int px, int py, std::uint32_t seed) {
    const float x = u * static_cast<float>(px), y = v * static_cast<float>(py);
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    // The far corners of the last cell are those of the first: with px = 4, column 4 reads column
    // 0.
    auto at = [&](int i, int j) { return Random01(Wrap(i, px), Wrap(j, py), seed); };
    const float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    // Blends along x on both rows of corners, then between the rows along y.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Gradient noise over px x py cells, wrapping like Noise; in [0, 1], softer than value noise
// (no blocks along the grid).
float Gradient(float u, float v, int px, int py, std::uint32_t seed) {
    const float x = u * static_cast<float>(px), y = v * static_cast<float>(py);
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float dx = x - fx, dy = y - fy;
    auto at = [&](int i, int j, float ox, float oy) {
        // The hash picks an angle, which is a unit gradient. Its dot product with the offset from
        // the corner is that corner's share, and is 0 at the corner itself.
        const float a = kTau * Random01(Wrap(ix + i, px), Wrap(iy + j, py), seed);
        return std::cos(a) * (dx - ox) + std::sin(a) * (dy - oy);
    };
    // First and second derivatives vanish at both ends, which hides the cell borders better than
    // Smooth does.
    auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const float tx = fade(dx), ty = fade(dy);
    const float a = at(0, 0, 0, 0), b = at(1, 0, 1, 0), c = at(0, 1, 0, 1), d = at(1, 1, 1, 1);
    const float n = (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
    // n is signed and can reach about 0.71 in a cell's middle; 0.71 * 0.75 = 0.53 would leave the
    // range without the clamp.
    return std::clamp(0.5f + n * 0.75f, 0.0f, 1.0f);
}

// Octaves of gradient noise, each twice as fine; in [0, 1] (mostly near the middle).
float Fbm(float u, float v, int px, int py, int octaves, std::uint32_t seed) {
    float sum = 0, amp = 0.5f, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Shifting doubles the cell count and keeps it whole, so each octave still wraps. The seed
        // offset stops the octaves from sharing gradients.
        sum += amp * Gradient(u, v, px << o, py << o, seed + static_cast<std::uint32_t>(o) * 101u);
        total += amp;
        amp *= 0.5f;
    }
    // Divides by the weights used, 0.875 for three octaves, so the range does not depend on their
    // number. At least one octave is needed.
    return sum / total;
}

// Noise of mean 0.5 pushed apart so it uses the whole 0..1 range.
float Spread(float n) {
    // 0.5 stays put, 0.3 becomes 0.06, and values further out are cut to 0 or 1.
    return std::clamp((n - 0.5f) * 2.2f + 0.5f, 0.0f, 1.0f);
}

// 1 inside a line of half width `half` around distance 0, with a soft edge one pixel wide.
float LineMask(float distance, float half, float pixel) {
    // Without this a line of no width would still give 0.5 at distance 0.
    if (half <= 0) return 0;
    // Coverage is 0.5 exactly on the line's border, 1 half a pixel inside it and 0 half a pixel
    // outside.
    return 1 - std::clamp((distance - half) / pixel + 0.5f, 0.0f, 1.0f);
}

// A ramp of tones plus one colour for lines. The constructor leaves at least two tones in body,
// which At relies on when it subtracts 2 from the size.
struct Palette {
    std::vector<Color> body;
    Color line;

    explicit Palette(const std::vector<Color>& colors, bool hasLines) {
        body = colors;
        if (body.empty()) body = {Color(1, 1, 1, 1), Color(0.82f, 0.82f, 0.82f, 1)};
        if (body.size() == 1) {
            const Color c = body[0];
            body.push_back(Color(c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a));
        }
        line = body.back();
        // With three or more colours the last one is kept for the lines and leaves the ramp.
        if (hasLines && body.size() >= 3) body.pop_back();
        // Three colours with lines also leave two tones here, but their line colour was given and
        // must not be replaced; hence the test on the original list.
        if (body.size() == 2 && !(hasLines && colors.size() >= 3)) {
            // Lines of two colours: a shade past the dark tone.
            const Color d = body.back();
            line = Color(d.r * 0.72f, d.g * 0.72f, d.b * 0.72f, d.a);
        }
    }

    Color At(float t) const {
        t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(body.size() - 1);
        // With three tones, t = 0.75 scales to 1.5: halfway from the second to the third. t = 1
        // scales to 2, and the limit holds i at 1 so that i + 1 exists.
        const size_t i = std::min(static_cast<size_t>(t), body.size() - 2);
        return Color::LerpUnclamped(body[i], body[i + 1], t - static_cast<float>(i));
    }
};

// Grain of wood running along v: rings bent by a slow warp, and fine fibres. `s` is the place
// across the board (or the whole texture), `rings` the rings across it.
float Grain(float s, float u, float v, float rings, float phase, int across, std::uint32_t seed) {
    // Centred on 0, so the rings bend both ways, by at most 0.8 of a ring after the factor below.
    const float warp = Fbm(u, v, across * 2, 2, 3, seed) - 0.5f;
    const float ring = 0.5f + 0.5f * std::sin(kTau * (s * rings + phase + warp * 1.6f));
    // Cubing narrows the peaks, which leaves thin rings with wide gaps.
    const float sharp = ring * ring * ring;
    // Many cells across and only 6 along v stretch the noise into fibres.
    const float fibre = Noise(u, v, across * 48, 6, seed + 7);
    return 0.6f * sharp + 0.4f * fibre;
}

// What each pattern function reads. Count and line have their defaults filled in here, so take
// them from this and not from r, which is a reference and must outlive the Context.
struct Context {
    const TextureRecipe& r;
    int count;
    float line;
    float pixel;  // one pixel in units of the repeat (a board, tile, stripe or thread)
    std::uint32_t seed;
    Palette palette;
};

Color Plaster(const Context& c, float u, float v) {
    const float broad = Spread(Fbm(u, v, c.count, c.count, 5, c.seed));
    const float fine = Noise(u, v, c.count * 32, c.count * 32, c.seed + 3);
    // At clamps its input, so a high contrast saturates at the last tone and a contrast of 0 gives
    // the first tone everywhere.
    return c.palette.At((0.7f * broad + 0.3f * fine) * c.r.contrast);
}

Color WoodGrain(const Context& c, float u, float v) {
    // A whole number of rings makes the sine meet itself across the u edge.
    const float g = Grain(u, u, v, static_cast<float>(c.count), 0, 2, c.seed);
    return c.palette.At((0.15f + 0.7f * g) * c.r.contrast);
}

Color WoodPlanks(const Context& c, float u, float v) {
    // Boards run along v; the grid is half a board off so the texture's edge is not a seam.
    const float across = u * static_cast<float>(c.count) + 0.5f;
    // With 8 boards across runs from 0.5 to 8.5, and board 8 wraps to 0, so the half boards at
    // both edges are one board.
    const int board = Wrap(static_cast<int>(std::floor(across)), c.count);
    const float s = across - std::floor(across);
    // Two end joints per board and repeat, away from the texture's edge; the piece between the
    // second and the next repeat's first runs over the edge and keeps one tone.
    const float joint = 0.05f + 0.4f * Random01(board, 0, c.seed + 11);
    // The first joint lies between 0.05 and 0.45, so the second, half a repeat on, stays below
    // 0.95.
    const int piece = v >= joint && v < joint + 0.5f ? 1 : 0;
    // Hashing board and piece gives all pixels of a piece the same tone, phase and ring count.
    const float tone = Random01(board, 1 + piece, c.seed + 13);
    const float phase = Random01(board, 3 + piece, c.seed + 17);
    const float rings = 1.5f + 1.5f * Random01(board, 5 + piece, c.seed + 19);
    // A seed per board keeps the grain from running on into the next one.
    const float g =
        Grain(s, u, v, rings, phase, c.count, c.seed + static_cast<std::uint32_t>(board));
    float t = (0.1f + 0.45f * tone + 0.45f * g) * c.r.contrast;
    Color col = c.palette.At(t);
    const float half = c.line * 0.5f;
    const float side = std::min(s, 1 - s);
    // Distance to the nearer joint, in board widths.
    const float m = std::fmod(std::abs(v - joint), 0.5f);
    // Boards are 1 / count wide, so scaling by count makes end joints as thick as side seams. With
    // 8 boards and a joint at 0.2, v = 0.65 gives m = 0.45 and dj = 0.05 * 8 = 0.4.
    const float dj = std::min(m, 0.5f - m) * static_cast<float>(c.count);
    // The larger mask, not the sum, keeps the blend within 1 where seams meet.
    const float seam = std::max(LineMask(side, half, c.pixel), LineMask(dj, half, c.pixel));
    return Color::LerpUnclamped(col, c.palette.line, seam);
}

Color Tiles(const Context& c, float u, float v) {
    const float x = u * static_cast<float>(c.count) + 0.5f,
                y = v * static_cast<float>(c.count) + 0.5f;
    // The half-tile shift puts the texture's edge mid-tile, and wrapping gives both halves the
    // same tone.
    const int i = Wrap(static_cast<int>(std::floor(x)), c.count);
    const int j = Wrap(static_cast<int>(std::floor(y)), c.count);
    const float s = x - std::floor(x), r = y - std::floor(y);
    const float edge = std::min(std::min(s, 1 - s), std::min(r, 1 - r));
    const float tone = Random01(i, j, c.seed);
    const float mottle = Fbm(u, v, c.count * 3, c.count * 3, 3, c.seed + 5);
    // A soft bevel darkens the tile a little towards its edge.
    const float bevel = 1 - std::clamp((edge - c.line * 0.5f) / 0.08f, 0.0f, 1.0f);
    const float t = (0.35f * tone + 0.35f * mottle + 0.25f * bevel) * c.r.contrast;
    // Each tile draws half of the line on its own side; its neighbour draws the other half.
    const float grout = LineMask(edge, c.line * 0.5f, c.pixel);
    return Color::LerpUnclamped(c.palette.At(t), c.palette.line, grout);
}

Color Stripes(const Context& c, float u, float v) {
    // Bands of the first and second colour; the grid is a quarter off so the edge is mid-band.
    const float x = u * static_cast<float>(c.count) + 0.25f;
    const float s = x - std::floor(x);
    // Distance to the nearer band edge (at s = 0.5 and s = 0 / 1), in stripe pairs.
    const float dEdge = std::min(std::abs(s - 0.5f), std::min(s, 1 - s));
    const float inB = s >= 0.5f ? 1.0f : 0.0f;
    // On a band edge soft is 0 and the band value 0.5 from either side; a pixel away it is fully 0
    // or 1. This smooths the step.
    const float soft = std::clamp(dEdge / c.pixel, 0.0f, 1.0f);
    const float band = inB * soft + 0.5f * (1 - soft);
    const float paper = Fbm(u, v, 8, 8, 3, c.seed) - 0.5f;
    const float t = (band + 0.25f * paper) * c.r.contrast;
    Color col = c.palette.At(t);
    // A pinstripe in the middle of the second band.
    const float pin = LineMask(std::abs(s - 0.75f) * 2, c.line * 0.5f, c.pixel * 2);
    // The pin's distance and pixel are doubled because a band is half a stripe pair, so the line
    // width counts as a share of one band.
    return Color::LerpUnclamped(col, c.palette.line, pin);
}

Color Fabric(const Context& c, float u, float v) {
    const float x = u * static_cast<float>(c.count), y = v * static_cast<float>(c.count);
    // The even count keeps i + j alternating across the wrapped edge.
    const int i = Wrap(static_cast<int>(std::floor(x)), c.count);
    const int j = Wrap(static_cast<int>(std::floor(y)), c.count);
    const float s = x - std::floor(x), r = y - std::floor(y);
    // Plain weave: the warp (along v) lies on top where i + j is even, the weft elsewhere.
    const bool warpOnTop = ((i + j) & 1) == 0;
    const float across = warpOnTop ? s : r;
    // 0 at the thread's sides and 1 along its middle, which shades it as if round.
    const float round = std::sin(std::numbers::pi_v<float> * across);
    // Keyed by the thread's own index alone, so the variation follows a thread along its full
    // length.
    const float slub = warpOnTop ? Random01(i, 0, c.seed) : Random01(0, j, c.seed + 1);
    const float cloud = Fbm(u, v, 4, 4, 3, c.seed + 2) - 0.5f;
    const float shade = 0.55f * (1 - round) + 0.2f * slub + 0.3f * cloud;
    const Color thread = warpOnTop ? c.palette.At(0) : c.palette.At(0.5f);
    const Color dark = c.palette.At(1);
    // The cloud term can make shade negative, and the unclamped lerp would then run past the
    // thread colour.
    return Color::LerpUnclamped(thread, dark, std::clamp(shade * c.r.contrast, 0.0f, 1.0f));
}

Color Grass(const Context& c, float u, float v) {
    const float clumps = Spread(Fbm(u, v, c.count, c.count, 4, c.seed));
    const float blades = Noise(u, v, c.count * 24, c.count * 24, c.seed + 9);
    // Squaring pulls middling values down, 0.5 to 0.25, so only the strongest blades stand out.
    const float t = (0.55f * clumps + 0.45f * blades * blades) * c.r.contrast;
    return c.palette.At(t);
}

Color Water(const Context& c, float u, float v) {
    // One warp shared by the four waves bends them together.
    const float warp = Fbm(u, v, 2, 2, 3, c.seed) - 0.5f;
    float h = 0;
    for (int w = 0; w < 4; ++w) {
        // Whole waves across the repeat keep it seamless.
        const int kx =
            1 + static_cast<int>(Random01(w, 0, c.seed + 3) * static_cast<float>(c.count));
        // With count 3, kx is 1 to 3 and ky is -3 to 3. As kx is at least 1, each wave varies
        // across u.
        const int ky =
            static_cast<int>(Random01(w, 1, c.seed + 3) * static_cast<float>(2 * c.count + 1)) -
            c.count;
        const float phase = Random01(w, 2, c.seed + 3);
        h += std::sin(
            kTau * (static_cast<float>(kx) * u + static_cast<float>(ky) * v + phase + warp * 1.5f));
    }
    // Four sines sum to between -4 and 4, so 0.125 brings the tone to 0..1 before contrast.
    const float t = (0.5f + 0.125f * h) * c.r.contrast;
    return c.palette.At(t);
}

}  // namespace

// Returns the first problem found, or an empty string when the recipe can be used.
std::string CheckRecipe(const TextureRecipe& r) {
    // A power of two shares no bit with the number below it: 64 & 63 is 0, while 96 & 95 is 64.
    if (r.size < 8 || r.size > 2048 || (r.size & (r.size - 1)) != 0)
        return "size " + std::to_string(r.size) + " is not a power of two from 8 to 2048";
    if (r.colors.size() > 8) return "at most 8 colors";
    // NaN fails both range comparisons, so finiteness has to be tested separately.
    for (const Color& c : r.colors)
        if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) ||
            !std::isfinite(c.a) || c.r < 0 || c.g < 0 || c.b < 0 || c.a < 0 || c.r > 1 || c.g > 1 ||
            c.b > 1 || c.a > 1)
            return "colors have channels from 0 to 1";
    if (r.count) {
        // Half the size as the limit leaves at least two pixels for each repeat.
        if (*r.count < 1 || *r.count > r.size / 2)
            return "count " + std::to_string(*r.count) + " is not from 1 to half the size (" +
                   std::to_string(r.size / 2) + ")";
        if (r.pattern == TexturePattern::Fabric && *r.count % 2 != 0)
            return "a Fabric count is even (the weave repeats every two threads)";
    }
    if (r.line && (!std::isfinite(*r.line) || *r.line < 0 || *r.line >= 0.5f))
        return "line is a share of a repeat from 0 to below 0.5";
    if (!std::isfinite(r.contrast) || r.contrast < 0 || r.contrast > 4)
        return "contrast is from 0 to 4";
    return {};
}

// A rejected recipe still yields an image, 4 x 4 in opaque white, with the reason in error when
// that is not null. On success error is left untouched.
TexturePixels GenerateTexture(const TextureRecipe& recipe, std::string* error) {
    TexturePixels out;
    const std::string why = CheckRecipe(recipe);
    if (!why.empty()) {
        if (error) *error = why;
        out.width = out.height = 4;
        out.rgba.assign(std::size_t{64}, 255);
        return out;
    }
    const TexturePattern p = recipe.pattern;
    const bool hasLines = p == TexturePattern::WoodPlanks || p == TexturePattern::Tiles ||
                          p == TexturePattern::Stripes;
    const int count = recipe.count.value_or(DefaultCount(p));
    // The values follow the field order of Context. With 8 repeats in 256 pixels, pixel is 0.03125
    // of a repeat.
    Context c{recipe,
              count,
              recipe.line.value_or(DefaultLine(p)),
              static_cast<float>(count) / static_cast<float>(recipe.size),
              static_cast<std::uint32_t>(recipe.seed),
              Palette(recipe.colors, hasLines)};
    const int n = recipe.size;
    out.width = out.height = n;
    out.rgba.resize(static_cast<size_t>(n) * static_cast<size_t>(n) * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Samples pixel centres: with n = 8, u runs from 0.0625 to 0.9375, so the two edges do
            // not repeat the same sample.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(n);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(n);
            Color col;
            switch (p) {
                case TexturePattern::Plaster:
                    col = Plaster(c, u, v);
                    break;
                case TexturePattern::WoodPlanks:
                    col = WoodPlanks(c, u, v);
                    break;
                case TexturePattern::WoodGrain:
                    col = WoodGrain(c, u, v);
                    break;
                case TexturePattern::Tiles:
                    col = Tiles(c, u, v);
                    break;
                case TexturePattern::Stripes:
                    col = Stripes(c, u, v);
                    break;
                case TexturePattern::Fabric:
                    col = Fabric(c, u, v);
                    break;
                case TexturePattern::Grass:
                    col = Grass(c, u, v);
                    break;
                case TexturePattern::Water:
                    col = Water(c, u, v);
                    break;
            }
            // Rows are packed without padding, four bytes to a pixel, starting at the lowest v.
            std::uint8_t* px = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(n) +
                                          static_cast<size_t>(x)) *
                                         4];
            const float ch[4] = {col.r, col.g, col.b, col.a};
            // Clamping comes before the cast because a value outside 0..255 would wrap in a byte.
            // A channel of 0.5 gives 127.5, which rounds to 128.
            for (int k = 0; k < 4; ++k)
                px[k] = static_cast<std::uint8_t>(std::lround(std::clamp(ch[k], 0.0f, 1.0f) * 255));
        }
    return out;
}

}  // namespace engine
