#pragma once

#include "core/TaxaroVersion.h"
#include "platform/rtl/text/AnsiString.h"

#include <array>
#include <optional>

// The three parts of the template set's version as the manager's edits hold them.
struct TVersionParts {
  std::array<AnsiString, 3> Parts;

  static TVersionParts Of(const TTaxaroVersion& version);
  // The user typed a part: the parts after it start again from 0.
  void Typed(std::size_t index, const AnsiString& text);
  // The version a save stores: first.second.(third + 1) without a suffix; none when a part is
  // not a whole number from 0 up or the raised third part would not fit.
  std::optional<TTaxaroVersion> Raised() const;
};
