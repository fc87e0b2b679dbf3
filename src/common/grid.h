#pragma once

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

// A table that is filled when the program runs. It is read bilinearly, and goes on straight beyond its edges.
struct Grid {
    Grid(std::span<const double> rowAxis, std::span<const double> columnAxis, auto valueAt)
        : rows(rowAxis.begin(), rowAxis.end()), columns(columnAxis.begin(), columnAxis.end()) {
        for (double row : rows) {
            std::vector<double>& values = cells.emplace_back();
            for (double column : columns) values.push_back(valueAt(row, column));
        }
    }

    double At(double row, double column) const {
        return Bilinear(cells, PlaceOnAxis(rows, row), PlaceOnAxis(columns, column));
    }

    Axis rows;
    Axis columns;
    std::vector<std::vector<double>> cells;
};

// Grids one above the other, each with axes of its own.
struct GridStack {
    void Add(double level, Grid grid) {
        levels.push_back(level);
        grids.push_back(std::move(grid));
    }

    double At(double level, double row, double column) const {
        const AxisPlace place = PlaceOnAxis(levels, level);
        return Blend(grids[place.cell].At(row, column), grids[place.cell + 1].At(row, column), place.fraction);
    }

    Axis levels;
    std::vector<Grid> grids;
};
