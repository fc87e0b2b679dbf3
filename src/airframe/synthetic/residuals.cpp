/*
 * Keeps what a model misses at each reference cell and interpolates it by recursion, settling one
 * coordinate per level until a single value is left.
 */
#include "airframe/synthetic/residuals.h"

#include <algorithm>
#include <span>

#include "common/interpolation.h"

namespace {

// The cells agree in all dimensions before `dimension`.
double Spread(std::span<const TableCell> cells, TablePlace place, std::size_t dimension) {
    if (dimension == place.size()) return cells.front().value;

    const auto coordinate = [dimension](const TableCell& cell) { return cell.place[dimension]; };
    const auto sliceOf = [&](const TableCell& cell) {
        const double x = coordinate(cell);
        return CurvePoint{x, Spread(std::ranges::equal_range(cells, x, {}, coordinate), place, dimension + 1)};
    };
    // Finds the neighbouring slices. Each is interpolated on its own, so their grids may differ,
    // but there must be at least one cell.
    const auto above = std::ranges::upper_bound(cells, place[dimension], {}, coordinate);
    if (above == cells.begin()) return sliceOf(cells.front()).y;
    if (above == cells.end()) return sliceOf(cells.back()).y;
    return LineThrough(sliceOf(above[-1]), sliceOf(*above), place[dimension]);
}

} // namespace

Residuals::Residuals(std::vector<TableCell> reference, double (*model)(TablePlace)) : m_misses(std::move(reference)) {
    for (TableCell& cell : m_misses) cell.value -= model(cell.place);
    // The binary searches in Spread need this order, which also keeps cells with equal leading
    // coordinates together.
    std::ranges::sort(m_misses, {}, &TableCell::place);
}

double Residuals::At(TablePlace place) const { return Spread(m_misses, place, 0); }
