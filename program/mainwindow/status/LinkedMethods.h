#pragma once

class TKXMethod;

// Where the object links its methods, every other method of the object takes over the values
// of this one that fit its own data, so that an edit in one method reaches the others.
void ShareValuesWithLinkedMethods(TKXMethod& method);
