#pragma once

#include <cstdint>

class QTimer;

// The services that the option pages, the shell and the stores ask of the main window while it
// runs: the auto-save timer that the options re-time, the report engine's profiles and its
// clearing, the transfer of the text stack. Installed by the initialisation, removed by the
// shut-down, so that nothing calls a window that has gone.
void InstallMainWindowServices();
void RemoveMainWindowServices();

// Sets the auto-save interval, kept between a second and a day; a running timer starts anew.
void SetAutoSaveTimerInterval(QTimer& timer, std::int64_t milliseconds);
