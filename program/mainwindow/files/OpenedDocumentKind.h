#pragma once

#include "core/text/KXString.h"

#include <cstdint>

// What the open dialog's answer makes of a file.

// The kind of document (eDocumentKind) for the file chosen under the filter entry (counting
// from 1) of the dialog's filter ("description|patterns|...", patterns separated by ";"): the
// entry decides (1 appraisal, 2 text, 3 picture, 4 backup copy, read as an appraisal), except
// for a name typed under an appraisal's entry that its patterns do not list while the text or
// the picture entry does: an appraisal would refuse such a file, and it opens as the entry
// that lists it makes it.
std::uint32_t OpenedDocumentKind(const AnsiString& filter, int filterIndex, const TKXString& path);

// Whether the answer is a backup copy, opened read-only: the fourth entry made an appraisal.
bool OpensBackupCopy(int filterIndex, std::uint32_t kind);
