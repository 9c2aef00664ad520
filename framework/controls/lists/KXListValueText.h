#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;

// The text a list column shows for the value at the path below the element, by the value's
// type: whole numbers in decimal, doubles grouped with two decimals (nanText for an empty one
// when it is set), texts and expressions as they are, lists and bundles as their element
// count, files as their name; anything else and a path that names nothing as empty text.
AnsiString ListValueText(TKXDataObject& element, const char* path, const AnsiString& nanText);

// The value at the path as a whole number (an image index); -1 when the path names no
// number.
int ListValueIndex(TKXDataObject& element, const char* path);
