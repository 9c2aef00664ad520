#pragma once

// Registers every bank the program knows, in the order the program lists them (Bank.h). The
// program calls it once at start-up; a second call changes nothing. Adding a bank: a folder
// with its TBank and one line here.
void RegisterBanks();
