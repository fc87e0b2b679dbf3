#include "panels/frequency_steps.h"

#include <algorithm>
#include <array>

#include "common/enum_array.h"

namespace {

// Neighbouring digits of a word, counted from the right, as a number.
struct DigitRun {
    int lowest;
    int count;

    int In(int bcd) const {
        int number = 0;
        for (int place = lowest + count - 1; place >= lowest; --place) number = number * 10 + (bcd >> 4 * place & 0xF);
        return number;
    }

    int With(int bcd, int number) const {
        for (int place = lowest; place < lowest + count; ++place, number /= 10)
            bcd = (bcd & ~(0xF << 4 * place)) | number % 10 << 4 * place;
        return bcd;
    }

    // From one end of the range to the other. A number outside it is only stepped.
    int Stepped(int bcd, Step step, int first, int last) const {
        const int number = In(bcd);
        if (step == Step::Forward) return With(bcd, number == last ? first : number + 1);
        return With(bcd, number == first || number == 0 ? last : number - 1);
    }
};

constexpr DigitRun kHundredths{0, 1};
constexpr DigitRun kTenths{1, 1};
constexpr DigitRun kMhzAbove100{2, 2};
constexpr DigitRun kWholeKhz{1, 4};
constexpr DigitRun kHundredsOfKhz{3, 2};
constexpr DigitRun kThousandsOfKhz{4, 1};
constexpr DigitRun kBelowThousandsOfKhz{1, 3};

} // namespace

int StepFraction(int bcd, Step step) {
    constexpr std::array kChannels{0, 2, 5, 7};
    constexpr int kCount = kChannels.size();
    const auto channel = std::ranges::find(kChannels, kHundredths.In(bcd));
    if (channel == kChannels.end()) return bcd;

    const int next = static_cast<int>(channel - kChannels.begin()) + Index(step);
    if (next < 0 || next == kCount) bcd = kTenths.Stepped(bcd, step, 0, 9);
    return kHundredths.With(bcd, kChannels[(next + kCount) % kCount]);
}

int StepNavMhz(int bcd, Step step) { return kMhzAbove100.Stepped(bcd, step, 8, 17); }

int StepComMhz(int bcd, Step step) { return kMhzAbove100.Stepped(bcd, step, 18, 36); }

int StepAdfDigit(int bcd, AdfDigit digit, Step step) {
    if (digit == AdfDigit::Hundreds) return kHundredsOfKhz.Stepped(bcd, step, 0, 17);
    return DigitRun{Index(digit), 1}.Stepped(bcd, step, 0, 9);
}

// Digit by digit: a carry out of the hundreds makes the thousands 1 and no more, and a borrow takes one away from
// them unless they are 0. So 1999 steps up to 1000, and 000 down to 999; only values below 100 go round to 1699.
int StepAdfKhz(int bcd, Step step) {
    constexpr int kLowestKhz = 100;
    constexpr int kHighestKhz = 1699;
    constexpr int kKhzPerThousand = 1000;
    int thousands = kThousandsOfKhz.In(bcd);
    int belowThousands = kBelowThousandsOfKhz.In(bcd);
    if (step == Step::Forward) {
        if (++belowThousands == kKhzPerThousand) {
            belowThousands = 0;
            thousands = std::max(thousands, 1);
        }
    } else if (--belowThousands < 0) {
        belowThousands = kKhzPerThousand - 1;
        thousands = std::max(thousands - 1, 0);
    }
    int khz = thousands * kKhzPerThousand + belowThousands;
    if (step == Step::Forward && khz == kHighestKhz + 1) khz = kLowestKhz;
    if (step == Step::Back && khz < kLowestKhz) khz = kHighestKhz;
    return kWholeKhz.With(bcd, khz);
}

int MakeAdfSetValue(int bcd) { return static_cast<int>(static_cast<unsigned>(bcd) << 12); }
