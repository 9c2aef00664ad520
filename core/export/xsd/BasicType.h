#pragma once

#include <string>

// The value holders through which the schema writer's facets see the one value under
// validation: they read it, correct it, and learn the step and the number of decimals that
// numeric corrections use. Texts are code page 1250 bytes of any value and length.
namespace XSD {

class BasicType {
 public:
  virtual ~BasicType() {}
  virtual int GetPrecision() const = 0;
  virtual std::string GetString() const = 0;
  // Verbatim stores a truncated text as it is; otherwise the text is read as a value of the
  // holder's type, as a stream extracts one. A null text counts as empty.
  virtual void SetString(const char* text, bool verbatim) = 0;
  virtual double GetDouble() const = 0;
  // A holder that cannot compare answers true.
  virtual bool operator<(double) { return true; }
  virtual bool operator>(double) { return true; }
  virtual bool operator==(double) { return true; }
  virtual void SetStep(const char* text) = 0;
  virtual void SetPrecision(int precision) = 0;
  virtual std::string GetStep() = 0;
};

template <class T>
class BasicTypeEx;

// A text value. Its step is the text's first word; it compares as a BasicType does.
template <>
class BasicTypeEx<std::string> final : public BasicType {
 public:
  explicit BasicTypeEx(std::string value);

  int GetPrecision() const override { return precision; }
  std::string GetString() const override { return value; }
  // Not verbatim: the text up to its first blank; a text that starts with a blank gives an
  // empty value.
  void SetString(const char* text, bool verbatim) override;
  // The number the text denotes ("." as the decimal point, blanks around it allowed), NaN
  // when it denotes none.
  double GetDouble() const override;
  void SetStep(const char* text) override;
  void SetPrecision(int precision_) override { precision = precision_; }
  std::string GetStep() override { return step; }

 private:
  std::string value;
  std::string step;
  int precision = 0;
};

// A number value, written with exactly `precision` decimals.
template <>
class BasicTypeEx<double> final : public BasicType {
 public:
  explicit BasicTypeEx(double value);

  int GetPrecision() const override { return precision; }
  std::string GetString() const override;
  // Both forms read a number from the start of the text; a text that does not start with
  // one (a leading blank, an empty text) leaves the value as it was.
  void SetString(const char* text, bool verbatim) override;
  double GetDouble() const override { return value; }
  bool operator<(double other) override { return value < other; }
  bool operator>(double other) override { return value > other; }
  bool operator==(double other) override { return value == other; }
  void SetStep(const char* text) override;
  void SetPrecision(int precision_) override { precision = precision_; }
  std::string GetStep() override;

 private:
  double value;
  double step = 1.0;
  int precision = 0;
};

}  // namespace XSD
