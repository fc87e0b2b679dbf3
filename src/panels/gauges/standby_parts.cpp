#include "panels/gauges/standby_parts.h"

Widget CoverPlate(Size size) {
    return StaticImage({{}, size}, [](const Easel& easel) {
        PaintPanelFace(easel);
        const Rect placard = Rect::Around(easel.box.Center(), easel.box.width * 0.7, easel.box.height * 0.3);
        easel.canvas.FillAndStroke(RoundedRect(placard, 2), easel.colors.glass, {easel.colors.edge, 1});
        easel.Write("ISFD HEADING FROM\nLEFT IRS ONLY", placard.Inset(4), easel.colors.legend, placard.height / 4);
    });
}

Widget WarningFlag(Rect box, std::string legend) {
    return StaticImage(box, [legend](const Easel& easel) {
        easel.canvas.Fill(easel.box, easel.colors.Lit(Rgb(0xF0641E)));
        easel.Write(legend, easel.box.Inset(1.5), easel.colors.edge, 12);
    });
}
