#pragma once

#include <array>
#include <vector>

// Only a few rows of the large performance tables are reference data. The rest is synthetic: the models of this folder
// work it out, and what a model misses at the reference cells is added to it, so that those come out exactly.

// A place in a table of up to three dimensions.
using TablePlace = std::array<double, 3>;

struct TableCell {
    TablePlace place;
    double value;
};

// What a model misses: linear between the reference cells, one dimension after the other, and level beyond them.
class Residuals {
public:
    Residuals(std::vector<TableCell> reference, double (*model)(TablePlace));

    double At(TablePlace place) const;

private:
    std::vector<TableCell> m_misses; // sorted by place
};
