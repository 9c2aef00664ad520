#pragma once

// The two views of the calculator: the builder's view with the catalogue of figures and the
// list of computations, and the standard view with the keypad alone.
enum class CalcView { Builders, Standard };

// Keeps the view chosen in the "Program" options ("Calc special": the builder's view).
void StoreCalcView(CalcView view);
