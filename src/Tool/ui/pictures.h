#pragma once

#include <QPixmap>
#include <optional>

#include "Tool/app/variants.h"

// Every picture of the program is drawn in code.
namespace rigwright {

QPixmap ProgramIcon();
QPixmap LogoPicture(QSize size);

QPixmap EyebrowWindowsPicture(bool fitted);
QPixmap WingletsPicture(bool fitted);
QPixmap McpPicture(bool alternative);

// The cabin from above and the holds from the side, with the variant's planned load.
QPixmap CabinPicture(std::optional<Variant> variant);
QPixmap CargoPicture(std::optional<Variant> variant);

} // namespace rigwright
