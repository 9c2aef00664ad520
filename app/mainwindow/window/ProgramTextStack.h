#pragma once

// The program's text stack: made and read from its files at start-up (a damaged maker's file
// is reported and leaves the stack empty), saved and freed at the end.
void LoadTextStack();
void FreeTextStack();
