#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <functional>

class TCOMILexikonT;
class TKXDataObject;
struct TWPMMInsertTextContents;

// What the merge fields of a chapter text read.
struct TChapterMergeSources {
  TKXDataObject* data = nullptr;       // the frame's data object; null for none
  TKXDataObject* appraiser = nullptr;  // the appraiser's own data (option group 5)
  TCOMILexikonT* lexikon = nullptr;    // the appraisal's municipality lexicon; null outside one
  // The report (RTF) of the named template for the active appraisal; empty when none was made.
  std::function<AnsiString(const char* name)> processTemplate;
};

// Fills the content of the merge field by its exact name: the region and municipality, the
// town and date of the report, the owner, the client and the appraiser, the table of contents
// and the property's information (the report of the template of that name, as its text), or
// else the item at the data path of that name: whole numbers as their decimal text (unsigned
// types as unsigned), an item holding its no-value marker as an empty text, a string as it
// is, anything else (another type, no such item) as the field's name. Without a data object
// such a field keeps its content. A template field reached again while its template runs is
// left empty: a report must not run inside itself.
void ChapterMergeFieldText(const TChapterMergeSources& sources, const AnsiString& fieldName,
                           TWPMMInsertTextContents& contents);
