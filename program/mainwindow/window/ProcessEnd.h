#pragma once

#include <functional>

// How the program ends at once after the recovery copies were written: the running program
// lets go of the controls' configuration and leaves with the code, its output flushed, running
// no other shut-down step. Tests install an action that records the code instead.
using ProcessEndAction = std::function<void(int exitCode)>;

// Installs an action (an empty one restores the real end) and returns the one it replaces.
ProcessEndAction SetProcessEndAction(ProcessEndAction action);
void EndProcess(int exitCode);
