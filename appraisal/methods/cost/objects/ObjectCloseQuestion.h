#pragma once

#include "core/text/KXString.h"

#include <optional>

class TKXConsistList;

// What the object window asks before it closes, from the object's consistency check: the
// findings with the question, the caption and the box's flags; none when nothing was found.
struct ObjectCloseQuestion {
  TKXString text;
  const char* caption;
  unsigned flags;
};

std::optional<ObjectCloseQuestion> ObjectCloseQuestionFor(const TKXConsistList& findings);
