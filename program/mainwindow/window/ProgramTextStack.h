#pragma once

// The program's text stack: made and read from its files at start-up (a damaged maker's file
// is reported and leaves the stack empty), saved and freed at the end.
void LoadTextStack();
void FreeTextStack();

// The user-data transfer's part: the stack written before an export, read again after an
// import (the open editor shows the new items), and the items of a stack file added. Removed
// again when the stack is freed.
void InstallTextStackTransfer();

// Makes the shared word check every rich-text editor's spell-check handler from now on; the
// program does so when the main dictionary is there. Undone when the stack is freed.
void InstallSpellCheckWord();
