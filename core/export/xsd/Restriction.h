#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Restriction chains: singly linked facets in the manner of XML Schema's, evaluated on one
// value holder link after link. Each facet may correct the value and writes its complaint to
// the validation log (XSD::Log).
namespace XSD {

class BasicType;
struct Restriction;

// The list of the prototypes' copies. Restrictions hold no owning links to these copies, so
// the list deletes them when the process ends, which keeps leak checks meaningful.
class RestrictionGarbage : public std::vector<Restriction*> {
 public:
  constexpr RestrictionGarbage() = default;
  RestrictionGarbage(const RestrictionGarbage&) = delete;
  RestrictionGarbage& operator=(const RestrictionGarbage&) = delete;
  ~RestrictionGarbage();
};

// An evaluator that a restriction may carry in place of, or beside, its own test. The program
// has none of its own.
class AltRestrEvaluator {
 public:
  enum Flags : std::uint16_t {
    // The facet answers the evaluator's result instead of its own.
    AltReturnResult = 1,
    // The facet leaves the value uncorrected.
    AltDataFlag = 2,
    // The facet writes nothing to the log and sets no terminate flag.
    AltLogFlag = 4,
    // The evaluator is called also when the value passes.
    AltCallOnValid = 8,
    // The evaluator's result replaces the facet's own test.
    AltReplace = 16,
  };

  explicit AltRestrEvaluator(std::uint16_t flags_ = 0) : flags(flags_) {}
  virtual ~AltRestrEvaluator() {}
  virtual bool Evaluate(BasicType& value) = 0;

  std::uint16_t flags;
};

struct Restriction {
 public:
  constexpr explicit Restriction(AltRestrEvaluator* evaluator = nullptr, const char* message_ = "")
      : message(message_ && *message_ ? std::optional<std::string>(message_) : std::nullopt), altEvaluator(evaluator) {}
  // A plain restriction heading its own copy of the source's chain, which it owns.
  Restriction(const Restriction& source);
  Restriction& operator=(const Restriction&) = delete;
  virtual ~Restriction();

  // One link: the same class, message, evaluator and facet value, no successor.
  virtual Restriction* GetCopy() const;
  // The facet's own test; a plain restriction passes everything.
  virtual bool EvaluateChild(BasicType& value) const;

  bool IsAltReturnResult() const;
  bool IsAltNotChangeData() const;
  bool IsAltBlockLog() const;
  bool IsAltCallOnValid() const;

  // Every link of the chain, in order, whatever the earlier ones answered; true when all pass.
  bool Evaluate(BasicType& value) const;
  // Joins the other restriction itself (with whatever follows it) to the end of this chain.
  Restriction& operator|(const Restriction& other);
  // Sets the successor of the chain's last link; a restriction that would close a cycle (one
  // already in this chain, or one whose chain reaches this one) is refused, since the walks
  // along the chain would never end.
  void pushBack(Restriction* restriction);

  static void PutIntoGarbage(Restriction* restriction);
  static void EmptyGarbage();
  // The copies made by the prototypes; they live until the process ends.
  static RestrictionGarbage garbage;

  const Restriction* Next() const { return next; }
  std::string Message() const { return message.value_or(std::string()); }
  AltRestrEvaluator* AltEvaluator() const { return altEvaluator; }

 protected:
  // What a facet answers for a value that passed.
  bool Passed(BasicType& value) const;
  // What a facet answers for a value that violated it, after storing its correction: logs the
  // restriction's own message or the composed one, and marks the fault terminating.
  bool Violated(BasicType& value, const std::string& composed, bool terminate) const;
  void Configure(AltRestrEvaluator* evaluator, const char* message_);

 private:
  bool Reaches(const Restriction* restriction) const;

  // None rather than an empty text: the prototypes are constant-initialised, and the standard
  // library's string is no constant with every compiler.
  std::optional<std::string> message;
  AltRestrEvaluator* altEvaluator = nullptr;
  Restriction* next = nullptr;
  bool ownsNext = false;
};

// Facets with an integer value (lengths, digits).
struct ValuedRestriction : Restriction {
 public:
  constexpr explicit ValuedRestriction(int value_ = 0, AltRestrEvaluator* evaluator = nullptr,
                                       const char* message_ = "")
      : Restriction(evaluator, message_), value(value_) {}
  ValuedRestriction(const ValuedRestriction&) = delete;

  // A configured copy, kept in the garbage list.
  ValuedRestriction& operator()(int value_, AltRestrEvaluator* evaluator = nullptr, const char* message_ = "") const;
  Restriction* GetCopy() const override;

  int value;

 protected:
  template <class Facet>
  Restriction* CopyAs() const {
    return new Facet(value, AltEvaluator(), Message().c_str());
  }
};

// Facets with a number value (bounds).
struct ValuedRestrictionDouble : Restriction {
 public:
  constexpr explicit ValuedRestrictionDouble(double value_ = 0.0, AltRestrEvaluator* evaluator = nullptr,
                                             const char* message_ = "")
      : Restriction(evaluator, message_), value(value_) {}
  ValuedRestrictionDouble(const ValuedRestrictionDouble&) = delete;

  ValuedRestrictionDouble& operator()(double value_, AltRestrEvaluator* evaluator = nullptr,
                                      const char* message_ = "") const;
  Restriction* GetCopy() const override;

  double value;

 protected:
  template <class Facet>
  Restriction* CopyAs() const {
    return new Facet(value, AltEvaluator(), Message().c_str());
  }
};

// Facets with a text value (enumerations, patterns); the text may be missing.
struct SymbolicRestriction : Restriction {
 public:
  constexpr explicit SymbolicRestriction(const char* text_ = nullptr, AltRestrEvaluator* evaluator = nullptr,
                                         const char* message_ = "")
      : Restriction(evaluator, message_) {
    if (text_) text = text_;
  }
  SymbolicRestriction(const SymbolicRestriction&) = delete;

  SymbolicRestriction& operator()(const char* text_, AltRestrEvaluator* evaluator = nullptr,
                                  const char* message_ = "") const;
  Restriction* GetCopy() const override;

  // Null when the restriction has no text.
  const char* Text() const { return text ? text->c_str() : nullptr; }

  std::optional<std::string> text;

 protected:
  template <class Facet>
  Restriction* CopyAs() const {
    return new Facet(Text(), AltEvaluator(), Message().c_str());
  }
};

}  // namespace XSD
