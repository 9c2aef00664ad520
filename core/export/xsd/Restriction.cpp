/*
 * Runs a value through a linked chain of restrictions and builds such chains from configured
 * copies. Calling a facet object makes a copy that the shared garbage list holds, the | operator
 * links restrictions through next, and Evaluate walks the links. Passed and Violated turn the
 * outcome of a check into its answer, which an optional evaluator can override.
 */
#include "core/export/xsd/Restriction.h"

#include "core/export/xsd/BasicType.h"
#include "core/export/xsd/Log.h"

namespace XSD {

constinit RestrictionGarbage Restriction::garbage;

RestrictionGarbage::~RestrictionGarbage() {
  for (Restriction* restriction : *this) delete restriction;
}

// The new object is a plain head in front of copies of all the source's links, the source itself
// included: copying a chain of two gives three objects.
Restriction::Restriction(const Restriction& source) : ownsNext(true) {
  Restriction* last = this;
  for (const Restriction* link = &source; link; link = link->next) {
    Restriction* copy = link->GetCopy();
    copy->ownsNext = true;
    last->next = copy;
    last = copy;
  }
}

Restriction::~Restriction() {
  // Owned chains are deleted link by link, so that a long chain does not nest destructors.
  Restriction* link = ownsNext ? next : nullptr;
  while (link) {
    Restriction* following = link->ownsNext ? link->next : nullptr;
    // Cut off first, so that the link's own destructor finds nothing to follow and this loop alone
    // frees the rest.
    link->next = nullptr;
    delete link;
    link = following;
  }
}

Restriction* Restriction::GetCopy() const { return new Restriction(altEvaluator, message ? message->c_str() : nullptr); }

bool Restriction::EvaluateChild(BasicType&) const { return true; }

bool Restriction::IsAltReturnResult() const { return altEvaluator && (altEvaluator->flags & AltRestrEvaluator::AltReturnResult); }

bool Restriction::IsAltNotChangeData() const { return altEvaluator && (altEvaluator->flags & AltRestrEvaluator::AltDataFlag); }

bool Restriction::IsAltBlockLog() const { return altEvaluator && (altEvaluator->flags & AltRestrEvaluator::AltLogFlag); }

bool Restriction::IsAltCallOnValid() const { return altEvaluator && (altEvaluator->flags & AltRestrEvaluator::AltCallOnValid); }

bool Restriction::Evaluate(BasicType& value) const {
  bool all = true;
  // The walk goes on after a failure, so later links still check the value and can log their own
  // messages.
  for (const Restriction* link = this; link; link = link->next) {
    const bool replaced = link->altEvaluator && (link->altEvaluator->flags & AltRestrEvaluator::AltReplace);
    const bool own = replaced ? link->altEvaluator->Evaluate(value) : link->EvaluateChild(value);
    all = own && all;
  }
  return all;
}

// Links the other restriction itself, not a copy, so joining to a shared chain changes it for
// everyone who holds it.
Restriction& Restriction::operator|(const Restriction& other) {
  pushBack(const_cast<Restriction*>(&other));
  return *this;
}

bool Restriction::Reaches(const Restriction* restriction) const {
  for (const Restriction* link = this; link; link = link->next)
    if (link == restriction) return true;
  return false;
}

void Restriction::pushBack(Restriction* restriction) {
  // A restriction already in this chain, or one whose chain leads here, is ignored, since linking
  // it would close a loop: in a | b | b the second b would become its own successor.
  if (restriction && (Reaches(restriction) || restriction->Reaches(this))) return;
  Restriction* last = this;
  while (last->next) last = last->next;
  last->next = restriction;
}

void Restriction::PutIntoGarbage(Restriction* restriction) { garbage.push_back(restriction); }

// Configured copies end here, those behind pPosInt and pPosLong included, so no chain containing
// them may be used afterwards.
void Restriction::EmptyGarbage() {
  for (Restriction* restriction : garbage) delete restriction;
  garbage.clear();
}

bool Restriction::Passed(BasicType& value) const {
  if (!IsAltCallOnValid()) return true;
  // The evaluator's answer counts only with AltReturnResult; otherwise it runs for its effect and
  // the value still passes.
  if (IsAltReturnResult()) return altEvaluator->Evaluate(value);
  altEvaluator->Evaluate(value);
  return true;
}

bool Restriction::Violated(BasicType& value, const std::string& composed, bool terminate) const {
  if (!IsAltBlockLog()) {
    Log::AppendMessage(message ? message->c_str() : composed.c_str());
    if (terminate) Log::SetTerminate(true);
  }
  // The evaluator runs even when logging is blocked, but without AltReturnResult the violation
  // stands.
  const bool answer = altEvaluator ? altEvaluator->Evaluate(value) : false;
  return IsAltReturnResult() ? answer : false;
}

void Restriction::Configure(AltRestrEvaluator* evaluator, const char* message_) {
  altEvaluator = evaluator;
  // An empty message counts as none, so that Violated falls back to the composed text.
  message = message_ && *message_ ? std::optional<std::string>(message_) : std::nullopt;
}

// GetCopy is virtual, so maxLen(5) gives a TEMPMaxLen with the value 5 and leaves the prototype
// unchanged. The garbage list owns the copy; callers must not delete it.
ValuedRestriction& ValuedRestriction::operator()(int value_, AltRestrEvaluator* evaluator, const char* message_) const {
  auto* copy = static_cast<ValuedRestriction*>(GetCopy());
  PutIntoGarbage(copy);
  copy->value = value_;
  copy->Configure(evaluator, message_);
  return *copy;
}

Restriction* ValuedRestriction::GetCopy() const { return CopyAs<ValuedRestriction>(); }

ValuedRestrictionDouble& ValuedRestrictionDouble::operator()(double value_, AltRestrEvaluator* evaluator,
                                                             const char* message_) const {
  auto* copy = static_cast<ValuedRestrictionDouble*>(GetCopy());
  PutIntoGarbage(copy);
  copy->value = value_;
  copy->Configure(evaluator, message_);
  return *copy;
}

Restriction* ValuedRestrictionDouble::GetCopy() const { return CopyAs<ValuedRestrictionDouble>(); }

SymbolicRestriction& SymbolicRestriction::operator()(const char* text_, AltRestrEvaluator* evaluator,
                                                     const char* message_) const {
  auto* copy = static_cast<SymbolicRestriction*>(GetCopy());
  PutIntoGarbage(copy);
  // Cleared first, so that a null argument means no text, whatever the copy brought along.
  copy->text.reset();
  if (text_) copy->text = text_;
  copy->Configure(evaluator, message_);
  return *copy;
}

Restriction* SymbolicRestriction::GetCopy() const { return CopyAs<SymbolicRestriction>(); }

}  // namespace XSD
