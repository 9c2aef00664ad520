/*
 * Filters an appraisal's pages for navigation, finds the record behind a page and adapts its
 * caption to one line or to a list entry. The functions keep no state and leave the given captions
 * unchanged.
 */
#include "appraisal/sections/window/SectionNavigation.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"

#include <string>

std::vector<TKXReviewInterfaceItem*> ListedSections(const std::vector<std::unique_ptr<TKXReviewInterfaceItem>>& pages) {
  std::vector<TKXReviewInterfaceItem*> listed;
  // The result borrows the pages, so its pointers are valid only while the owning vector keeps
  // them.
  for (const auto& page : pages)
    if (page && page->shown && page->available) listed.push_back(page.get());
  return listed;
}

TKXDataObject* SectionDataObject(TKXDataObject* root, const TKXReviewInterfaceItem& page) {
  if (!root || page.dataPath.IsEmpty()) return root;
  return root->GetDataObject(page.dataPath.c_str());
}

TKXString SectionHeaderTitle(const TKXString& caption) {
  std::string title(caption.c_str(), caption.Length());
  for (char& c : title)
    if (c == '\n' || c == '\r') c = ' ';
  return TKXString(title.c_str());
}

TKXString SectionEntryText(const TKXString& caption) {
  std::string text(caption.c_str(), caption.Length());
  // Only the carriage return is erased: "A", line feed, carriage return, "B" becomes "A", line
  // feed, "B".
  for (std::size_t at = text.find("\n\r"); at != std::string::npos; at = text.find("\n\r", at + 1)) text.erase(at + 1, 1);
  return TKXString(text.c_str());
}
