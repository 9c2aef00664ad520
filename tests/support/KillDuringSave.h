#pragma once

#include <functional>
#include <string>
#include <vector>

// Killing the program in the middle of a save, as a crash or the user's kill would.

// Saves once here, to time a save, then forks `kills` children one after the other (up to
// four times as many while no kill has yet left a temporary). Each child calls save(0),
// save(1), save(2) ... until it is killed (SIGKILL) at a random moment within its first few
// saves; after each kill `check` looks at what the child left. A child whose save fails adds
// a test failure. Returns how many kills left a new save temporary in the folder: more than
// none shows that kills landed inside saves.
int KillDuringSaves(int kills, const std::string& folder, const std::function<void(unsigned)>& save,
                    const std::function<void()>& check);

// Runs the program's start-up work in a fresh process, started after every save so far, and
// waits for it; a failed start adds a test failure.
void RunAsNextStart(const std::function<void()>& startUp);

// The names of the save temporaries in the folder (not below it).
std::vector<std::string> SaveTemporariesIn(const std::string& folder);
