#pragma once

// Registers the core library's classes in order (TKXBasic, then TKXList). Called once from
// the program's start-up routine and from the test main; a further call does nothing.
void RegisterCoreClasses();
