/*
 * Passes the command line to RunRigwright, whose result is the exit code.
 */
#include "Tool/ui/application.h"

int main(int argc, char** argv) { return rigwright::RunRigwright(argc, argv); }
