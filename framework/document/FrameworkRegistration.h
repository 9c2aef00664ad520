#pragma once

// Registers the document framework's classes (TKXDocument). Called after RegisterCoreClasses
// from the program's start-up routine and from the test main; a further call does nothing.
void RegisterFrameworkClasses();
