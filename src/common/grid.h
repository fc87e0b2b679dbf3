#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "common/interpolation.h"

// The rising values at which a table has its rows or its columns.
using Axis = std::vector<double>;

// From `first` to `last`, both included.
struct EvenSteps {
    double first;
    double last;
    double step;

    Axis ToAxis() const {
        Axis axis;
        for (int i = 0; first + i * step <= last; ++i) axis.push_back(first + i * step);
        return axis;
    }

    // As PlaceOnAxis.
    constexpr AxisPlace Place(double x) const {
        std::size_t cell = 0;
        while (first + (cell + 2) * step <= last && x >= first + (cell + 1) * step) ++cell;
        return {cell, (x - first) / step - cell};
    }
};

// In one row of a table.
constexpr double Linear(const auto& values, AxisPlace place) {
    return Blend(values[place.cell], values[place.cell + 1], place.fraction);
}

// Each value at least the one before, and none that is not a number.
inline bool IsRising(std::span<const double> axis) {
    return std::ranges::adjacent_find(axis, [](double a, double b) { return !(a <= b); }) == axis.end();
}

// As PlaceOnAxis.
inline AxisPlace PlaceOnTableAxis(std::span<const double> axis, bool rising, double x) {
    return rising ? PlaceOnRisingAxis(axis, x) : PlaceOnAxis(axis, x);
}

// A table that is filled when the program runs. It is read bilinearly, and goes on straight beyond its edges.
struct Grid {
    Grid(std::span<const double> rowAxis, std::span<const double> columnAxis, auto valueAt)
        : rows(rowAxis.begin(), rowAxis.end()),
          columns(columnAxis.begin(), columnAxis.end()),
          risingAxes(IsRising(rows) && IsRising(columns)) {
        for (double row : rows) {
            std::vector<double>& values = cells.emplace_back();
            for (double column : columns) values.push_back(valueAt(row, column));
        }
    }

    AxisPlace PlaceRow(double row) const { return PlaceOnTableAxis(rows, risingAxes, row); }
    AxisPlace PlaceColumn(double column) const { return PlaceOnTableAxis(columns, risingAxes, column); }
    double At(double row, double column) const { return Bilinear(cells, PlaceRow(row), PlaceColumn(column)); }

    Axis rows;
    Axis columns;
    std::vector<std::vector<double>> cells;
    bool risingAxes;
};

// Grids one above the other, each with axes of its own.
struct GridStack {
    void Add(double level, Grid grid) {
        sharedAxes =
            grids.empty() || (sharedAxes && grid.rows == grids.front().rows && grid.columns == grids.front().columns);
        levels.push_back(level);
        risingLevels = IsRising(levels);
        grids.push_back(std::move(grid));
    }

    AxisPlace PlaceLevel(double level) const { return PlaceOnTableAxis(levels, risingLevels, level); }

    double At(double level, double row, double column) const {
        const AxisPlace place = PlaceLevel(level);
        const Grid& below = grids[place.cell];
        const Grid& above = grids[place.cell + 1];
        if (!sharedAxes) return Blend(below.At(row, column), above.At(row, column), place.fraction);
        // The same place in both grids, found once.
        const AxisPlace rowPlace = below.PlaceRow(row);
        const AxisPlace columnPlace = below.PlaceColumn(column);
        return Blend(Bilinear(below.cells, rowPlace, columnPlace), Bilinear(above.cells, rowPlace, columnPlace),
                     place.fraction);
    }

    Axis levels;
    std::vector<Grid> grids;
    bool sharedAxes = true; // every grid has the rows and the columns of the first
    bool risingLevels = true;
};
