#pragma once

// Copies both CDU screens into the block that outside programs read.
void ExportCduScreens();
