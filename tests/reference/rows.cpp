/*
 * Builds the expected output of a row read one group of four points at a time and notes which path
 * gave each group. The sampler's index picks nearest_border_row, bilinear_row or the plain frame
 * loop. All work on one Walk, which holds its own copy of the line, the growing row and the
 * carried indices. Its put() is what moves on to the next group, so position tests such as more()
 * or UniformAxis::before() can change their answer after each put. The specialised strategies
 * split the line into phases, from groups before the image to those past it, and the order of the
 * phases matters.
 */
#include "tests/reference/rows.h"

#include <algorithm>
#include <cmath>

#include "tests/reference/sampling.h"

namespace unorm8_rgbx::reference {
namespace {

bool any(int4 mask) { return (mask[0] | mask[1] | mask[2] | mask[3]) != 0; }
bool all(int4 mask) { return !any(~mask); }

// Exclusive limit on a coordinate's fraction for the points up to this index to count as evenly
// spaced. It drops by 2^-23 per index, whatever the sign: index 2 gives 1 - 2 * 2^-23, and from
// 2^23 on no fraction is below it.
float uniform_bound(std::int64_t index) { return 1.0F - std::abs(float(index)) * 0x1p-23F; }

// Stores a run's groups in order.
class Walk {
public:
    Walk(const ImageDescriptor& image_, Sampler sampler_, Arrangement arrangement,
         const host::Line& line_)
        : image(image_),
          sampler(sampler_),
          plain(arrangement == Arrangement::plain),
          line(line_),
          carried_(fresh_indices()) {}

    [[nodiscard]] std::int64_t group() const { return std::int64_t(row.points.size() / 4); }
    [[nodiscard]] std::int64_t remaining() const {
        // A count of 5 gives 2 groups, so three spare points are stored too.
        return std::int64_t(line.count + 3) / 4 - group();
    }
    [[nodiscard]] bool more() const { return remaining() > 0; }

    [[nodiscard]] float4 fresh_indices() const {
        return __builtin_convertvector(int4{0, 1, 2, 3} + int(line.start + 4 * group()), float4);
    }

    [[nodiscard]] float4 along(int axis, float4 t) const {
        return line.step[axis] * t + line.origin[axis];
    }
    [[nodiscard]] float4 x() const { return along(0, carried_); }
    [[nodiscard]] float4 y() const { return along(1, carried_); }

    void put(const char* path, const Group& colours) {
        row.paths.insert(path);
        row.group_paths.emplace_back(path);
        row.points.insert(row.points.end(), colours.begin(), colours.end());
        // Rounds apart from fresh_indices() for large indices: at 2^26 neighbouring floats lie 8
        // apart, so adding 4 rounds back to 2^26 and that lane stands still.
        carried_ += 4.0F;
    }

    void put(const char* path, float4 colour) { put(path, Group{colour, colour, colour, colour}); }

    void zero_rest() {
        while (more()) put("zero group", float4{});
    }

    const ImageDescriptor& image;
    Sampler sampler;
    bool plain;
    host::Line line;
    Row row;

private:
    // Has to stay below `line` and `row`, because its initializer calls fresh_indices(), which
    // reads both.
    float4 carried_;
};

void frame(Walk& w) {
    while (w.more()) w.put("frame", read4(w.image, w.sampler, w.x(), w.y()));
}

// Nearest filtering with clamp to border.

// Stores pixels from the column of `x` on while `inside(groups so far)`, and returns that number.
int consecutive_pixels(Walk& w, float x, auto inside) {
    // Truncates once and then counts columns, so a later x that would round up to the next column
    // has no effect. The caller passes an x of at least 0, where truncation equals floor.
    auto column = std::int64_t(x);
    int groups = 0;
    for (; w.more() && inside(groups) && column + 3 <= w.image.max_index[0]; ++groups) {
        Group pixels;
        for (float4& pixel : pixels)
            pixel = texel(w.image, column++, std::int64_t(w.line.origin[1]));
        w.put("consecutive pixels", pixels);
    }
    return groups;
}

void unit_step_row(Walk& w) {
    const float width = w.image.size[0];
    const float y = w.line.origin[1];
    const bool in_texels = w.sampler.coordinates == Coordinates::unnormalized;
    const bool adds = in_texels && !w.plain;
    // A running x that takes the step as 1. It rounds differently from w.x(), so each phase up to
    // the last straddling group must add 4 for every group stored.
    float4 sum = w.fresh_indices() + w.line.origin[0];
    const auto x = [&] { return adds ? sum : w.x(); };
    const auto straddle = [&] {
        w.put("straddling group", read4(w.image, w.sampler, x(), float4{} + y));
        sum += 4;
    };
    // The negated form also sends a NaN y to the all-zero row.
    if (!(y >= 0 && y < w.image.size[1])) return w.zero_rest();

    for (; w.more() && !any(x() >= 0); sum += 4) w.put("zero group", float4{});
    if (w.more() && !all(x() >= 0)) straddle();
    if (in_texels && w.more() && x()[0] < width) {
        // Width 10 and sum[0] 0.25 give 10.25 * 0.25 = 2.56, so two groups take columns 0 to 7.
        // Fewer than four columns can then remain, which one straddling group covers.
        const float counted = std::floor((width + 0.5F - sum[0]) * 0.25F);
        const auto inside = [&](int n) { return adds ? float(n) < counted : all(x() < width); };
        sum += 4 * float(consecutive_pixels(w, x()[0], inside));
    }
    if (w.more() && any((x() >= 0) & (x() * (in_texels ? 1 : width) < width))) straddle();
    w.zero_rest();
}

void nearest_border_row(Walk& w) {
    const float fraction = w.line.origin[0] - std::floor(w.line.origin[0]);
    // islessgreater is false for NaN, so a NaN step passes as a unit step; the negated last test
    // lets a NaN fraction through as well.
    const bool unit = !std::islessgreater(w.line.step[0], 1.0F) &&
                      !std::islessgreater(w.line.step[1], 0.0F) &&
                      !(fraction >= uniform_bound(std::int64_t(w.line.count) - 1));
    unit ? unit_step_row(w) : frame(w);
}

// Bilinear filtering with clamp to edge or to border.

// One axis of a uniform run, as seen from the walk's current group.
class UniformAxis {
public:
    // Relies on the checks in bilinear_row for a whole step and a finite origin. These settings
    // leave indices raw, so the size of 1 has no effect and compute() does the clamping.
    UniformAxis(const Walk& walk, int axis)
        : step(std::int64_t(walk.line.step[axis])),
          last(walk.image.max_index[axis]),
          walk_(walk),
          origin_(linear_taps({Coordinates::unnormalized, Filter::linear, AddressMode::clamp},
                              walk.line.origin[axis], 1)) {}

    [[nodiscard]] Taps taps(int point) const {
        // Integer arithmetic keeps the weight the same for the whole run. Origin 2.3 and step 3
        // give taps 1 and 2 with weight 0.8; index 2 moves them by 6, to 7 and 8.
        const std::int64_t moved = step * (walk_.line.start + 4 * walk_.group() + point);
        return {origin_.i0 + moved, origin_.i1 + moved, origin_.weight};
    }

    [[nodiscard]] std::int64_t lowest() const { return std::min(taps(0).i0, taps(3).i0); }
    [[nodiscard]] std::int64_t highest() const { return std::max(taps(0).i1, taps(3).i1); }
    // The four tests follow the direction of travel: with a negative step a run comes in over
    // `last` and leaves below 0. A step of 0 counts as positive.
    [[nodiscard]] bool before() const { return step >= 0 ? highest() < 0 : lowest() > last; }
    [[nodiscard]] bool entering() const { return step >= 0 ? lowest() < 0 : highest() > last; }
    [[nodiscard]] bool exiting() const { return step >= 0 ? highest() > last : lowest() < 0; }
    [[nodiscard]] bool beyond() const { return step >= 0 ? lowest() > last : highest() < 0; }

    const std::int64_t step, last;

private:
    const Walk& walk_;
    Taps origin_;
};

class UniformRun {
public:
    explicit UniformRun(Walk& walk)
        : w(walk), border(w.sampler.address == AddressMode::clamp), x(w, 0), y(w, 1) {}

    void diagonal() {
        while (border && w.more() && y.before()) w.put("zero group", float4{});
        while (border && w.more() && x.before()) w.put("zero group", float4{});
        while (w.more() && (x.entering() || y.entering())) straddle();
        while (w.more() && !x.exiting() && !y.exiting()) compute("diagonal", Form::byte_units);
        while (w.more() && !(border && x.beyond() && y.beyond())) {
            straddle();
            // A leftward border run gets one straddling group and then zeros, because read4 at
            // rounded coordinates could reach back into the image.
            if (border && x.step < 0) break;
        }
        w.zero_rest();
    }

    void row() {
        fill_while([&] { return x.before(); });
        // One group is enough: the next starts at least one texel past this group's last i0, so at
        // or past its i1, which is already at 0 or above. Leftwards the same holds mirrored.
        if (w.more() && x.entering()) straddle();
        if (std::abs(x.step) == 1 && x.taps(0).weight != 0) {
            if (w.more() && !x.exiting()) w.plain ? plain_window() : transposed_window();
        } else {
            const char* const strides[] = {"stride 1", "stride 2", "stride 3 or more"};
            // Needs a step other than 0, which bilinear_row ensures; 0 would index before the
            // array. A step of -5 is cut to 3 and takes the last name.
            const char* const path = strides[std::min<std::int64_t>(std::abs(x.step), 3) - 1];
            while (w.more() && !x.exiting()) compute(path, Form::byte_units);
        }
        if (w.more() && !x.beyond()) straddle();
        // After a leftward group given up at room 0, the next point has taps -1 and 0. Both clamp
        // to column 0, so the edge colour is still right for it.
        fill_while([] { return true; });
    }

private:
    void straddle() {
        const float4 t = w.fresh_indices();
        w.put("straddling group", read4(w.image, w.sampler, w.along(0, t), w.along(1, t)));
    }

    void fill_while(auto beside) {
        if (!w.more() || !beside()) return;
        const float4 first = {w.along(0, w.fresh_indices())[0], w.line.origin[1]};
        // One read serves all the groups, since every point beside the image clamps to the same
        // column.
        const float4 colour = border ? float4{} : read_pixel(w.image, w.sampler, 2, first);
        while (w.more() && beside()) w.put(border ? "zero group" : "edge fill", colour);
    }

    void compute(const char* path, Form form) {
        const auto taps = [&](const UniformAxis& axis, int point) {
            Taps t = axis.taps(point);
            if (border) return t;
            for (std::int64_t* i : {&t.i0, &t.i1}) *i = std::clamp<std::int64_t>(*i, 0, axis.last);
            return t;
        };
        Group colours;
        for (int k = 0; k < 4; ++k) {
            colours.at(std::size_t(k)) = bilinear(w.image, form, taps(x, k), taps(y, k));
        }
        w.put(path, colours);
    }

    // How many more columns the image has beyond the current group.
    [[nodiscard]] std::int64_t room() const {
        // Negative once the group overhangs. At a step of 1 or -1 each group uses up 4, so room 4
        // means that the next group just fits.
        return x.step > 0 ? x.last - x.highest() : x.lowest();
    }

    void slide(int groups) {
        for (int g = 0; g < groups; ++g) {
            compute(room() < 0 ? "edge-column group" : "sliding window", Form::scaled);
        }
    }

    void plain_window() {
        while (w.remaining() >= 2 && room() >= 4) slide(2);
        if (!w.more() || room() < 0) return;
        if (!border && x.step < 0 && room() == 0) {
            w.row.paths.insert("inside group given up");
        } else {
            slide(1);
        }
    }

    void transposed_window() {
        while (w.remaining() >= 3 && room() >= 7) slide(2);
        // One column of overhang is accepted: rightwards, room 3 still takes two groups and the
        // second has room -1, as has the group after a pair taken at room 7. If the lower row is
        // outside the border too, that group is left to straddle().
        const int groups = w.remaining() >= 2 && room() >= (x.step > 0 ? 3 : 4) ? 2 : 1;
        const bool bottom_outside = border && y.taps(0).i1 > y.last;
        for (int g = 0; g < groups && !(room() < 0 && bottom_outside); ++g) slide(1);
    }

    Walk& w;
    bool border;
    UniformAxis x, y;
};

bool wholly_outside(const Walk& w) {
    const auto outside = [](float4 q, float size) {
        // The complement makes NaN count as outside. For size 10, q = 10.4 still touches texel 9,
        // while q = 10.5 does not.
        return ~((q - 0.5F > -1) & (q - 0.5F < size));
    };
    return all(outside(w.x(), w.image.size[0]) | outside(w.y(), w.image.size[1]));
}

void point_by_point(Walk& w, const char* path) {
    // Only leading groups are tested. After the first that touches the image, even a group outside
    // goes through gather4, where a NaN weight shows instead of zeros.
    while (w.sampler.address == AddressMode::clamp && w.more() && wholly_outside(w)) {
        w.put("zero group", float4{});
    }
    while (w.more()) w.put(path, gather4(w.image, w.sampler, w.x(), w.y()));
}

bool all_outside(const Walk& w, std::int64_t last_index) {
    for (const int axis : {0, 1}) {
        // Coordinates run one way along the line, so two ends on the same side put all of it
        // outside. The last index leaves out the spare points: a single point at x = -1.5 gives
        // four zeros, though its spares reach the image.
        const float4 ends = w.along(axis, float4{float(w.line.start), float(last_index)});
        const float first = std::isnan(ends[0]) ? ends[1] : ends[0];
        if (first <= -0.5F && ends[1] <= -0.5F) return true;
        const float size = w.image.size[axis];
        if (first - 0.5F >= size && ends[1] - 0.5F >= size) return true;
    }
    return false;
}

void bilinear_row(Walk& w) {
    const std::int64_t last_index = w.line.start + std::int64_t(w.line.count) - 1;
    if (w.sampler.address == AddressMode::clamp) {
        if (all_outside(w, last_index)) return w.zero_rest();
    } else {
        // NaN fails the comparison and becomes 2^30 too. This must come before UniformRun copies
        // the origin's taps.
        w.line.origin = w.line.origin < 0x1p30F ? w.line.origin : 0x1p30F;
    }
    const float4 step = w.line.step;
    const float4 u = w.line.origin - 0.5F;
    // An origin at 2^31 or beyond has no 32-bit texel index, so each point finds its own.
    const auto uniform = [&](int axis) {
        // Infinity equals its own floor, so the range tests are what reject it. With last index 2,
        // a fraction of 0.99999964 passes and 0.99999976 does not.
        return step[axis] == std::floor(step[axis]) && step[axis] >= -0x1p31F &&
               step[axis] < 0x1p31F && std::abs(u[axis]) < 0x1p31F &&
               u[axis] - std::floor(u[axis]) < uniform_bound(last_index);
    };
    if (!uniform(0) || !uniform(1)) {
        const bool horizontal = uniform(1) && step[1] == 0;
        // Affects only the recorded name; both names compute the same colours.
        const bool rows_inside = u[1] >= 0 && u[1] <= float(w.image.max_index[1]);
        point_by_point(w, horizontal && rows_inside ? "fractional row" : "general path");
    } else if (step[1] != 0) {
        UniformRun(w).diagonal();
    } else if (step[0] != 0) {
        UniformRun(w).row();
    } else {
        while (w.more()) w.put("constant point", read_pixel(w.image, w.sampler, 2, w.line.origin));
    }
}

}  // namespace

Row read_row(const ImageDescriptor& image, Sampler sampler, Arrangement arrangement,
             const host::Line& line) {
    Walk walk(image, sampler, arrangement, line);
    switch (sampler.index()) {
        case 1:
        case 9: nearest_border_row(walk); break;
        case 17:
        case 18: bilinear_row(walk); break;
        default: frame(walk);
    }
    return walk.row;
}

}  // namespace unorm8_rgbx::reference
