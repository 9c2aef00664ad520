#pragma once

#include "TempDir.h"

#include <string>

// RTF texts of this program and of other word processors (tests/fixtures/richtext/), with
// every kind of content that must come back unchanged from the editor.
inline const char* const kRichTextFixtures[] = {"tables.rtf", "tablesonly.rtf", "borders.rtf", "tabs.rtf",
                                                "hidden.rtf", "fields.rtf",     "pictures.rtf", "headers.rtf",
                                                "styles.rtf", "pandoc.rtf",     "word-processor.rtf", "lists.rtf",
                                                "pn-lists.rtf"};

// The bytes of one of them; empty when it is missing.
inline std::string ReadRichTextFixture(const char* name) {
  return ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/richtext/" + name);
}
