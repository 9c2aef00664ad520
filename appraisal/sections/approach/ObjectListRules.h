#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXBasic;
class TKXList;
class TKXMethod;
class TKXMSection;
class TKXObject;
class TKXReview;

// The list of valued objects that replaces an approach page when the property is valued part by
// part: which objects a list shows, their values, new and copied objects, the order of the
// bundle and the take-over of the other state's objects.

// The method the object values by: "Methods" at "Method index", the first one when the index
// is out of range; null without methods.
TKXMethod* SelectedMethod(TKXObject& object);

// The value of the selected method as a filled list shows it: the currency format without
// decimals; "0,00 Kč" when the method's check finds an error or there is no method.
AnsiString ObjectListValue(TKXObject& object);
// The same value as a refreshed line shows it, with its decimals.
AnsiString ObjectListRefreshedValue(TKXObject& object);

// A new object of the section (a copy of the source when given) bound to the document, with
// its methods for the section, the next "Object UID" and its values computed once. The caller
// places it.
TKXObject* CreateListObject(TKXReview& document, TKXMSection* section, TKXObject* source);

// Exchanges the places of two objects in the bundle; objects of other sections keep theirs.
// False, changing nothing, when either is not in the bundle.
bool SwapBundleObjects(TKXList& bundle, TKXBasic* first, TKXBasic* second);

// The question before an object is deleted.
AnsiString DeleteObjectQuestion(TKXObject& object);

// Whether the bundle of the state holds objects of the section.
bool StateHoldsSection(TKXReview& document, bool future, const char* sectionCode);
// Copies every object of the section from the other state into this one, after removing this
// state's objects of the section when asked; each copy takes the next "Object UID".
void TakeOverOtherState(TKXReview& document, bool future, const char* sectionCode, bool clearFirst);
