/*
 * Turns the result of a consistency check into the question asked on closing; errors are tested
 * first, so when warnings are reported as well, the error's question, caption and icon are used.
 */
#include "appraisal/methods/cost/objects/ObjectCloseQuestion.h"

#include "core/data/KXConsistList.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

std::optional<ObjectCloseQuestion> ObjectCloseQuestionFor(const TKXConsistList& findings) {
  if (findings.IsError())
    return ObjectCloseQuestion{findings.AsText() + "\n" + "Chcete chybu hned napravit?", "Chyba",
                               MB_ICONWARNING | MB_YESNO};
  if (findings.IsWarning())
    return ObjectCloseQuestion{findings.AsText() + "\n" + "Chcete toto upravit?", "Upozornění"_cp,
                               MB_ICONINFORMATION | MB_YESNO};
  return std::nullopt;
}
