#pragma once

// The prepared texts of the text edits' context menus: read from the user's "kontexty.ini" at
// start-up and handed to the text edits, which follow every later reload; freed at the end.
void LoadProgramContextTexts();
void FreeProgramContextTexts();
