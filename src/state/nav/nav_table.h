#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "common/numeric.h"
#include "state/nav/records.h"

// The row numbers of a table, sorted into buckets. Each row points to the one added to its bucket before it. There is a
// power of two of buckets, at least one per key that may come, so that a key's bucket is its low bits.
class RowBuckets {
public:
    RowBuckets(std::size_t keyCount, std::size_t rowCapacity)
        : m_keyMask(std::bit_ceil(keyCount) - 1), m_rowCapacity(rowCapacity) {}

    void AddNextRow(std::size_t key) {
        if (m_newest.empty()) {
            m_newest.assign(m_keyMask + 1, kNoRow);
            m_older.reserve(m_rowCapacity);
        }
        const int row = static_cast<int>(m_older.size());
        m_older.push_back(std::exchange(m_newest[key & m_keyMask], row));
    }

    std::size_t size() const { return m_older.size(); }

    // Newest first. Rows of other keys may be among them.
    void ForEachRow(std::size_t key, auto visit) const {
        if (m_older.empty()) return;
        for (int row = m_newest[key & m_keyMask]; row != kNoRow; row = m_older[row]) visit(row);
    }

private:
    static constexpr int kNoRow = -1;

    std::size_t m_keyMask;
    std::size_t m_rowCapacity;
    std::vector<int> m_newest;
    std::vector<int> m_older;
};

// A table of the navigation database: its records in the order added, indexed by identifier and, where they have one,
// by position and by frequency. Those three must not change once a record is in. Every search answers in table order,
// and its pointers hold until the table is cleared.
template <typename Record, auto identField, std::size_t capacity>
class NavTable {
public:
    using Matches = std::vector<const Record*>;

    // False when the table is full.
    bool Add(Record record) {
        if (!Append(std::move(record))) return false;
        IndexAppended();
        return true;
    }

    // A loader appends all its records before it indexes them, which takes a fraction of the time: the buckets are
    // then reached many at a time. Until then, searches do not find what was appended. False when the table is full.
    bool Append(Record record) {
        if (Full()) return false;
        m_records.reserve(capacity);
        m_records.push_back(std::move(record));
        return true;
    }

    void IndexAppended() {
        Index(m_byIdent, [](const Record& record) { return Hash(record.*identField); });
        if constexpr (requires { &Record::frequency; }) {
            Index(m_byFrequency, [](const Record& record) { return FrequencyKey(record.frequency); });
        }
        if constexpr (requires { &Record::position; }) {
            Index(m_byPlace, [](const Record& record) {
                return CellKey(CellRow(record.position.lat), CellColumn(record.position.lon));
            });
        }
    }

    void Clear() { *this = NavTable(); }

    // Keeps the first rows only.
    void Truncate(std::size_t rows) {
        if (rows >= size()) return;
        std::vector<Record> records = std::move(m_records);
        Clear();
        for (std::size_t row = 0; row < rows; ++row) Add(std::move(records[row]));
    }

    bool Full() const { return m_records.size() >= capacity; }
    bool empty() const { return m_records.empty(); }
    std::size_t size() const { return m_records.size(); }
    const Record& operator[](std::size_t row) const { return m_records[row]; }
    Record& back() { return m_records.back(); }
    auto begin() { return m_records.begin(); }
    auto end() { return m_records.end(); }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

    // The first of that identifier, or null.
    const Record* Find(std::string_view ident) const {
        const Record* first = nullptr;
        m_byIdent.ForEachRow(Hash(ident), [&](int row) {
            if (m_records[row].*identField == ident) first = &m_records[row];
        });
        return first;
    }
    Record* Find(std::string_view ident) { return const_cast<Record*>(std::as_const(*this).Find(ident)); }

    Matches FindAll(std::string_view ident) const {
        return Search(m_byIdent, Hash(ident), [ident](const Record& record) { return record.*identField == ident; });
    }

    // By six or seven characters: "113.10" also finds "113.100".
    Matches OnFrequency(std::string_view frequency) const {
        if (frequency.size() < kFrequencyKeyLength) return {};
        return Search(m_byFrequency, FrequencyKey(frequency),
                      [frequency](const Record& record) { return record.frequency.starts_with(frequency); });
    }

    // Those that are wanted, of all in the one-degree cells that the box touches. It may reach across the date line.
    Matches InBox(LatLon southWest, LatLon northEast, auto wanted) const {
        Matches matches;
        const int west = CellColumn(southWest.lon);
        const int east = std::min(CellColumn(northEast.lon), west + kCellColumns - 1);
        for (int cellRow = CellRow(southWest.lat); cellRow <= CellRow(northEast.lat); ++cellRow) {
            for (int column = west; column <= east; ++column) {
                Collect(m_byPlace, CellKey(cellRow, column), wanted, matches);
            }
        }
        std::sort(matches.begin(), matches.end());
        return matches;
    }

private:
    static constexpr int kCellRows = 180;
    static constexpr int kCellColumns = 360;
    static constexpr std::size_t kFrequencyKeyLength = 6;

    static std::size_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }
    static std::size_t FrequencyKey(std::string_view text) { return Hash(text.substr(0, kFrequencyKeyLength)); }

    // Columns start a turn early, so that they are positive west of the date line too.
    static int CellColumn(double lon) { return Clamp(ToInt(lon + kCellColumns), 0, 2 * kCellColumns); }
    static int CellRow(double lat) { return Clamp(ToInt(lat + 90), 0, kCellRows - 1); }
    static std::size_t CellKey(int cellRow, int column) { return cellRow * kCellColumns + column % kCellColumns; }

    // The keys of a batch first, then their buckets in a tight loop, so that the processor fetches several of them at
    // once.
    void Index(RowBuckets& index, auto keyOf) const {
        constexpr std::size_t kBatch = 64;
        std::array<std::size_t, kBatch> keys;
        for (std::size_t row = index.size(); row < m_records.size();) {
            const std::size_t count = std::min(kBatch, m_records.size() - row);
            for (std::size_t i = 0; i < count; ++i) keys[i] = keyOf(m_records[row + i]);
            for (std::size_t i = 0; i < count; ++i) index.AddNextRow(keys[i]);
            row += count;
        }
    }

    void Collect(const RowBuckets& index, std::size_t key, auto wanted, Matches& matches) const {
        index.ForEachRow(key, [&](int row) {
            if (wanted(m_records[row])) matches.push_back(&m_records[row]);
        });
    }

    Matches Search(const RowBuckets& index, std::size_t key, auto wanted) const {
        Matches matches;
        Collect(index, key, wanted, matches);
        std::reverse(matches.begin(), matches.end());
        return matches;
    }

    std::vector<Record> m_records;
    RowBuckets m_byIdent{capacity, capacity};
    RowBuckets m_byFrequency{capacity, capacity};
    RowBuckets m_byPlace{kCellRows * kCellColumns, capacity};
};
