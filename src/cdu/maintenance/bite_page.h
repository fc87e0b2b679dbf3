#pragma once

#include <optional>
#include <vector>

#include "cdu/line_select.h"
#include "cdu/page_writer.h"

// The maintenance (BITE) pages are mostly fixed texts and prompts that lead to one another, so they are data, with a
// file for each unit. One row both writes a prompt and answers its key.

struct PlacedText {
    int row;
    int column; // of the first cell
    CduText text;
};

PlacedText EndingAt(int row, int lastColumn, const CduText& text);
void Write(const PageWriter& page, const std::vector<PlacedText>& texts);

using CduCondition = bool (*)(Side cdu);
using KeyAction = void (*)(const LineSelect& select);

inline constexpr auto kStay = std::nullopt;

// With neither a next page nor an action, the prompt is only shown.
struct BiteMove {
    CduKey key;
    CduText prompt; // empty where there is none, or where the page's live part writes it
    std::optional<InitRefPage> next = kStay;
    KeyAction action = nullptr;
    CduCondition shownWhile = nullptr;
    bool actsUnseen = false;
};

inline BiteMove BackTo(InitRefPage index) { return {CduKey::L6, "<INDEX", index}; }
// Prompt and key are there only while the condition holds.
BiteMove While(CduCondition condition, BiteMove move);
// The prompt comes and goes, but the key always acts.
BiteMove LabelledWhile(CduCondition condition, BiteMove move);

// An action that notes the CDU's choice: Choose<g_BiteEngine, Side::Left>.
template <auto& choices, auto choice>
void Choose(const LineSelect& select) {
    choices[select.cdu] = choice;
}

// A condition on a page that PREV PAGE and NEXT PAGE turn: OnSheet<g_FqisIndexPage, 2>.
template <auto& numbers, int number>
bool OnSheet(Side cdu) {
    return numbers[cdu] == number;
}

// "1/2", for the pages that have it elsewhere than in the title row.
std::string SheetText(int number, int count);
// A page counter out of its range leaves its page without a body.
constexpr bool IsSheet(int number, int count) { return number >= 1 && number <= count; }

// Written in the order of the members.
struct BitePage {
    InitRefPage id;
    void (*heading)(const PageWriter& page) = nullptr; // what it shares with its neighbours
    std::vector<PlacedText> texts = {};
    std::vector<BiteMove> moves = {};
    void (*live)(const PageWriter& page) = nullptr; // what depends on the state
};

std::vector<BitePage> AdirsBitePages();
std::vector<BitePage> AdirsTestPages();
std::vector<BitePage> FmcsBitePages();
std::vector<BitePage> FmcsStatusPages();
std::vector<BitePage> FmcsConfigPages();
std::vector<BitePage> CduBitePages();
std::vector<BitePage> CduTestPages();
std::vector<BitePage> DfcsBitePages();
std::vector<BitePage> AutothrottleBitePages();
std::vector<BitePage> FqisBitePages();
std::vector<BitePage> CdsBitePages();
std::vector<BitePage> EngineBitePages();
std::vector<BitePage> EngineTestPages();

// All of those, and the index above them.
const std::vector<BitePage>& BitePages();
