#pragma once

class TDataStack;

// Conditions on one field of the data stack, the field named by the template. A field that
// the stack does not hold answers false, except for "not" and "Odd", which answer true.

// The field is an expression holding a formula, not a plain number.
bool IsExpression(const char* field, TDataStack& stack, const char* argument);
// The field holds the empty value of its type: an integer's extreme, a real's or an
// expression's NaN. Any other type is never empty.
bool IsNAN(const char* field, TDataStack& stack, const char* argument);
// Registered as "not": the field is zero (below 0.00005 for reals), an empty text, an empty
// rich text or a list without elements; any other type counts as absent.
bool NotCondition(const char* field, TDataStack& stack, const char* argument);
// Registered as "Odd", and true for an even integer whatever its sign; false for other types.
bool Odd(const char* field, TDataStack& stack, const char* argument);
// Bit n (the argument, taken modulo 32) of an integer field read by its type; false for an
// argument that is no number and for a field that is no integer.
bool CheckBit(const char* field, TDataStack& stack, const char* argument);
// A paragraph of the rich-text field lies in a table.
bool IsRTFTable(const char* field, TDataStack& stack, const char* argument);
