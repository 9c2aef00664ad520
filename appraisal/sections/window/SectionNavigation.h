#pragma once

#include "core/text/KXString.h"

#include <memory>
#include <vector>

class TKXDataObject;
class TKXReviewInterfaceItem;

// What the appraisal window's navigation decides about an appraisal's pages, without a window.

// The pages the navigation lists, in the appraisal's order: those that are both in use for
// this appraisal (shown) and allowed in the navigation (available).
std::vector<TKXReviewInterfaceItem*> ListedSections(const std::vector<std::unique_ptr<TKXReviewInterfaceItem>>& pages);

// The record a page's frame is bound to: the root record for an empty data path, otherwise
// the record at the path below it, null when the path names none (the frame then falls back
// to the window's root record).
TKXDataObject* SectionDataObject(TKXDataObject* root, const TKXReviewInterfaceItem& page);

// The caption as the section header shows it, on one line: every line feed and carriage
// return becomes a space.
TKXString SectionHeaderTitle(const TKXString& caption);

// The caption as a navigation entry shows it: the pair of a line feed and a carriage return
// that the pages use between two lines becomes one line break.
TKXString SectionEntryText(const TKXString& caption);
