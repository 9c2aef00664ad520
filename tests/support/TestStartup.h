#pragma once

// What a test executable sets up before its tests run: the registrations that the program's
// start-up routine makes for the library under test and those below it. Each test executable
// links exactly one definition.
void TestStartup();
