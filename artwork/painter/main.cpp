// Paints the bitmaps of every gauge in the module's table. The build runs it.

#include <cstdio>
#include <string>
#include <vector>

#include "artwork/painter/contact_sheet.h"
#include "artwork/painter/paint.h"
#include "canvas/rasterizer.h"
#include "core/gauge_table.h"
#include "variants/profiles.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "vyrn-paint: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 3 || (arguments[0] != "artwork" && arguments[0] != "sheet")) {
        return Fail("usage: vyrn-paint artwork|sheet FONT OUTPUT");
    }
    const SharedTypeface typeface = ReadTypeface(arguments[1]);
    if (!typeface) return Fail("cannot read the font " + arguments[1]);

    // Any variant will do: they all have the same resources.
    g_Variant = &kVariant800;
    const std::string& output = arguments[2];
    const bool written = arguments[0] == "sheet" ? WritePng(PaintContactSheet(typeface), output)
                                                 : PaintArtwork(GaugeSet(DescribeGauges()), typeface, output);
    return written ? 0 : Fail("cannot write " + output);
}
