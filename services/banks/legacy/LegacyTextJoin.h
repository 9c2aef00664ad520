#pragma once

#include <initializer_list>

class TKXDataObject;

// Joins the rich texts of the source's items, in the order given, each followed by a paragraph
// break, into one text that replaces the rich text of the target's item.
void JoinLegacyTexts(TKXDataObject& target, const char* targetItem, TKXDataObject& source,
                     std::initializer_list<const char*> sourceItems);
