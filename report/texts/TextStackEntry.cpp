/*
 * Tests a proposed name and shortcut in a fixed order and answers with the first refusal, so one
 * message is shown at a time. The tests of the input alone come before the scans of the stack.
 */
#include "TextStackEntry.h"

#include "TextStack.h"

#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// The field is passed as a pointer to member, so one scan serves both names and shortcuts.
bool Taken(const TZasobnikTextu& stack, std::uint16_t context, bool anyContext,
           AnsiString TPolozkaZasobniku::*field, const AnsiString& value) {
  for (int i = 0; i < stack.Count(); ++i) {
    const TPolozkaZasobniku& item = stack.GetItem(i);
    if ((anyContext || item.Context == context) && item.*field == value) return true;
  }
  return false;
}

}  // namespace

const char* RefuseStackEntry(const TZasobnikTextu& stack, const AnsiString& name, const AnsiString& shortcut,
                             std::uint16_t context) {
  if (name.empty()) return "Nelze zadat prázdný název"_cp;
  if (shortcut.size() == 1) return "Zkratka musí mít alespoň dva znaky"_cp;
  if (Taken(stack, context, false, &TPolozkaZasobniku::Name, name)) return "Nelze zadat již použitý název"_cp;
  // A global shortcut expands in every field, so it must not stand for another text anywhere.
  const bool global = context == 0;
  // Items without a shortcut all hold the empty one, so an empty value must skip the scan or it
  // would count as taken.
  if (!shortcut.empty() && Taken(stack, context, global, &TPolozkaZasobniku::Shortcut, shortcut))
    return "Nelze zadat již použitou zkratku"_cp;
  return nullptr;
}
