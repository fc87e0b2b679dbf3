/*
 * Reduces a recorded canvas to a 64-bit number by breaking it down, overload by overload, into
 * doubles that are mixed into one running hash. The order of the values counts. A drawing property
 * that is not added here does not change the result, so bitmaps that differ in it alone would be
 * taken for equal. A change to the mixing or the order changes the fingerprints, and bitmaps
 * already stored are then no longer recognised.
 */
#include "artwork/painter/fingerprint.h"

#include <bit>

#include "common/enum_array.h"

namespace {

class Hasher {
public:
    std::uint64_t Hash() const { return m_hash; }

    template <typename... Values>
    void AddAll(const Values&... values) {
        (Add(values), ...);
    }

private:
    void Add(double number) {
        constexpr std::uint64_t kOddMultiplier = 0x9E3779B97F4A7C15;
        // Multiplying by an odd number loses nothing modulo 2^64, but carries bits only upwards;
        // the shift below brings the high half back down.
        m_hash = (m_hash ^ std::bit_cast<std::uint64_t>(number)) * kOddMultiplier;
        m_hash ^= m_hash >> 32;
    }

    void Add(Point p) { AddAll(p.x, p.y); }
    void Add(Rect r) { AddAll(r.x, r.y, r.width, r.height); }
    void Add(Color c) { AddAll(c.r, c.g, c.b, c.a); }
    void Add(const Transform& t) { AddAll(t.xx, t.yx, t.xy, t.yy, t.dx, t.dy); }
    void Add(const Path::Step& step) { AddAll(Index(step.verb), step.to, step.control1, step.control2); }
    void Add(const Path& path) { AddAll(Index(path.Rule()), path.Steps()); }
    // The height needs no adding, as the vector adds its length: 200 pixels at a width of 20 are
    // 10 rows.
    void Add(const Image& image) { AddAll(image.width, image.pixels); }

    void Add(const LinearGradient::Stop& stop) { AddAll(stop.position, stop.color); }
    void Add(const LinearGradient& gradient) { AddAll(gradient.from, gradient.to, gradient.stops); }
    void Add(const RadialGradient& gradient) { AddAll(gradient.box, gradient.center, gradient.edge); }
    // Hashes the tile's contents and not its address, which would differ from run to run.
    void Add(const Texture& texture) { Add(*texture.tile); }
    void Add(const Hatch& hatch) { AddAll(hatch.percent, hatch.dots, hatch.background); }

    void Add(const StrokeCommand& stroke) {
        AddAll(stroke.path, stroke.pen.color, stroke.pen.width, stroke.pen.dashes);
    }
    void Add(const FillCommand& fill) { AddAll(fill.path, fill.brush); }
    void Add(const ImageCommand& image) { AddAll(*image.image, image.box); }

    void Add(const TextCommand& text) {
        AddAll(std::vector(text.text.begin(), text.text.end()), text.font.size, text.font.color, Index(text.anchor));
    }

    void Add(const DrawCommand& command) {
        AddAll(command.what, command.transform);
        if (command.clip) Add(*command.clip);
    }

    template <typename T>
    void Add(const std::vector<T>& values) {
        // The length keeps neighbouring lists apart: {a}, {b, c} and {a, b}, {c} would otherwise
        // add the same values.
        Add(values.size());
        for (const T& value : values) Add(value);
    }

    template <typename... Choices>
    void Add(const std::variant<Choices...>& choice) {
        // Tells alternatives apart whose contents are the same numbers.
        Add(choice.index());
        std::visit([this](const auto& value) { this->Add(value); }, choice);
    }

    // Not 0, because a hash of 0 stays 0 when 0.0 is added, and leading zeros would go unnoticed.
    std::uint64_t m_hash = 1;
};

} // namespace

std::uint64_t Fingerprint(const Canvas& canvas, int density) {
    Hasher hasher;
    hasher.AddAll(density, canvas.Bounds(), canvas.Commands());
    return hasher.Hash();
}
