#pragma once

// Registers the program's data classes and installs the windows, frames and services that the
// lower layers reach through their hooks: what the program's start does before its main window
// opens, and what a benchmark of the real windows must do the same way.
void InstallProgramModules();
