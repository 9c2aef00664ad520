#pragma once

#include <functional>

// The program's entry: a batch mode of the command line, the hand-over of the command line to
// an instance that already runs, or the interactive start-up (splash window, profile, options,
// update check) followed by runProgram. Returns the process's exit code.
int RunProgram(int argc, char** argv, const std::function<void()>& runProgram);
