#pragma once

namespace rigwright {

// Shows the main window until the user closes it. Returns the program's exit code.
int RunRigwright(int argc, char** argv);

} // namespace rigwright
