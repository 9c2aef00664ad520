#pragma once

// The program's equipment catalogue: read at start-up from the maker's file in the program
// folder and the user's file in the user's data folder, written back at the end (the maker's
// file only in the maker's editing mode) and emptied.
void LoadEditorVybaveni();
void SaveEditorVybaveni();
