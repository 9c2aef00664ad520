#pragma once

#include <vector>

class TParagraph;
class TWPRichText;

// The paragraphs a format dialog acts on, in document order: those the selection touches, or
// the caret's paragraph when nothing is selected.
std::vector<TParagraph*> GetSelectedPars(const TWPRichText& text);
