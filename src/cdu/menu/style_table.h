#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "cdu/line_select.h"
#include "cdu/page_writer.h"
#include "state/pages/menu_pages.h"

// The options that PANEL STYLE offers. One row writes an option's page and answers its keys.

struct StyleChoice {
    const char* prompt = nullptr; // none: the line offers no choice
    int value = 0;
};

struct StyleOptionPage {
    const char* title;
    int titleColumn;
    std::string_view optionKey;         // in the option table
    std::array<StyleChoice, 4> choices; // beside 1L to 4L
    int markColumn = PageWriter::kLastColumn;

    // For the pages that do more. An option whose value no choice names is marked as its last choice.
    void (*drawMore)(const PageWriter& page) = nullptr;
    std::optional<CduKey> (*markedChoice)() = nullptr;
    void (*choose)(const LineSelect& select) = nullptr; // in place of setting the choice's value
    const char* (*listedName)() = nullptr;              // in place of the title
    bool (*available)() = nullptr;
};

struct StyleList {
    const char* indexName;
    const char* title;
    int titleColumn;
    std::span<const StyleOptionPage> options;
};

const EnumArray<StyleCategory, StyleList>& StyleLists();
