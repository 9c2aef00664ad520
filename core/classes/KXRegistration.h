#pragma once

// Registers the core library's classes in order (TKXBasic, TKXList, TKXDateTime, then the data-object
// classes) and creates the empty record's shared values. Called once from
// the program's start-up routine and from the test main; a further call does nothing.
void RegisterCoreClasses();
