#pragma once

// Registers every class the program reads from files, in the order the lower layers need,
// and installs the cost method's price catalogue and the computations of the appraisal
// window's sections. Called once at start-up; a further call does nothing.
void RegisterClasses();

// Frees the methodologies that the start-up built, with their sections, method slots and
// method entries. Called once at program end, when no document is left to use them.
void FreeClasses();
