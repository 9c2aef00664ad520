#pragma once

#include "core/text/KXString.h"
#include "program/mainwindow/files/OptionsSaveNotices.h"

class TKXStyleCollection;

// The steps around the main window's life: the shared paragraph styles before the windows
// exist, the initialisation before the message loop (placement, stores, recently used files,
// recovery of an earlier run's documents, auto-save timer, the document of the command line)
// and the shut-down after it.

void InitGlobalStyles();
// The paragraph styles every rich-text editor shares; null outside the program's run.
TKXStyleCollection* GlobalStyleCollection();

void InitializeProgram(const TKXString& commandLine);
void ShutdownProgram();

// Writes the options to their file through the durable save; a failure is shown as the occasion
// asks (logged at the session's end, when nobody answers a box), and the options stay in force
// for the next write.
void SaveProgramOptions(TOptionsSaveOccasion occasion = TOptionsSaveOccasion::Confirmed);

// The command line asked for the maker's editing of the built-in equipment catalogue.
bool EditOwnEquipmentCatalogue();

// The whole interactive run: the main window made, initialised, shown until it closes, and
// the shut-down. Returns when the program has ended.
void RunMainWindow(const TKXString& commandLine);
