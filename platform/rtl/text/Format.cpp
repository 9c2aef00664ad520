/*
 * Expands a format text against a list of typed arguments. Run copies plain characters, turns a
 * doubled percent sign into one, and hands other specifiers to Specifier, which parses them, has
 * Convert write the value and pads the result. Parsing moves two shared cursors, one in the format
 * and one in the arguments, so the order of the calls matters. A mismatch throws, and no partial
 * text is returned.
 */
#include "platform/rtl/text/Format.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// Serves a single Run, as the cursors are not reset. It refers to the settings, format and
// arguments without owning them, so it must not outlive the call that supplied them.
class Formatter {
 public:
  Formatter(const TFormatSettings& settings, std::string_view format,
            std::initializer_list<FormatArg> args)
      : settings_(settings), format_(format), args_(args.begin()), count_(args.size()) {}

  AnsiString Run() {
    AnsiString out;
    while (pos_ < format_.size()) {
      const char c = format_[pos_++];
      if (c != '%') {
        out += c;
      } else if (pos_ < format_.size() && format_[pos_] == '%') {
        out += '%';
        ++pos_;
      } else {
        out += Specifier();
      }
    }
    return out;
  }

 private:
  [[noreturn]] void Fail() const {
    throw EConvertError("Formát '"_cp + AnsiString(format_) +
                        "' je neplatný nebo neodpovídá argumentům"_cp);
  }

  const FormatArg& Next() {
    // An explicit index may have set next_ past the end; this is where that is caught. Arguments
    // left over at the end are no error.
    if (next_ >= count_) Fail();
    return args_[next_++];
  }

  // Digits, or "*" taking the next argument; nothing when neither is there.
  std::optional<int> Number() {
    if (pos_ < format_.size() && format_[pos_] == '*') {
      ++pos_;
      const FormatArg& arg = Next();
      if (arg.kind() != FormatArg::Kind::Integer) Fail();
      return arg.IsNegative() ? -int(arg.Magnitude()) : int(arg.Magnitude());
    }
    if (pos_ >= format_.size() || format_[pos_] < '0' || format_[pos_] > '9') return std::nullopt;
    const char* begin = format_.data() + pos_;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, format_.data() + format_.size(), value);
    // A number too large for int ends here.
    if (ec != std::errc()) Fail();
    pos_ += ptr - begin;
    return value;
  }

  bool Take(char c) {
    if (pos_ < format_.size() && format_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  AnsiString Specifier() {
    bool left = Take('-');
    std::optional<int> width = Number();
    // The first number is a width unless a colon follows, which makes it a zero-based argument
    // index. In "%1:-8d" the 1 moves next_ to the second argument, then the minus and width 8 are
    // read. Later specifiers continue from there.
    if (!left && width && Take(':')) {
      if (*width < 0) Fail();
      next_ = std::size_t(*width);
      left = Take('-');
      width = Number();
    }
    std::optional<int> precision;
    // A point without a number means precision 0, not the default.
    if (Take('.')) precision = Number().value_or(0);
    if (pos_ >= format_.size()) Fail();
    // Setting this bit lower-cases a letter, so "%D" works as "%d".
    const char type = char(format_[pos_++] | 0x20);
    // The value is taken last, after any arguments used up by "*" for width and precision.
    AnsiString text = Convert(type, Next(), precision);
    const int pad = width.value_or(0) - int(text.size());
    // Longer text is never cut to the width. With 42, "%5d" puts three spaces before it and "%-5d"
    // three after.
    if (pad > 0) text.insert(left ? text.size() : 0, pad, ' ');
    return text;
  }

  AnsiString Convert(char type, const FormatArg& arg, std::optional<int> precision) const {
    switch (type) {
      case 'd':
        return Integer(arg, precision, true);
      case 'u':
        return Integer(arg, precision, false);
      case 'x':
        if (arg.kind() != FormatArg::Kind::Integer) Fail();
        return IntToHex((unsigned long long)(arg.Bits()), precision.value_or(0));
      case 'f':
        // For f and n the precision counts decimals; for e and g it is passed on as the
        // significant digits.
        return Float(arg, ffFixed, 18, precision.value_or(2));
      case 'n':
        return Float(arg, ffNumber, 18, precision.value_or(2));
      case 'e':
        return Float(arg, ffExponent, precision.value_or(15), 3);
      case 'g':
        return Float(arg, ffGeneral, precision.value_or(15), 0);
      case 's': {
        if (arg.kind() != FormatArg::Kind::Text) Fail();
        const std::string_view text = arg.Text();
        // A "*" can supply a negative precision; without the clamp it would turn into a huge
        // length and keep the whole text.
        return AnsiString(precision ? text.substr(0, std::size_t(std::max(*precision, 0))) : text);
      }
      default:
        Fail();
    }
  }

  // Signed writes a negative value with its minus; unsigned writes its bits.
  AnsiString Integer(const FormatArg& arg, std::optional<int> precision, bool asSigned) const {
    if (arg.kind() != FormatArg::Kind::Integer) Fail();
    const bool minus = asSigned && arg.IsNegative();
    AnsiString digits = IntToStr((unsigned long long)(minus ? arg.Magnitude() : arg.Bits()));
    const int least = precision.value_or(0);
    // Zeros are added before the minus, so precision counts digits only: "%.5d" with -42 gives
    // -00042.
    if (int(digits.size()) < least) digits.insert(0, least - digits.size(), '0');
    return minus ? "-" + digits : digits;
  }

  AnsiString Float(const FormatArg& arg, TFloatFormat format, int precision, int digits) const {
    if (arg.kind() != FormatArg::Kind::Float) Fail();
    return FloatToStrF(arg.Real(), format, precision, digits, settings_);
  }

  const TFormatSettings& settings_;
  std::string_view format_;
  const FormatArg* args_;
  std::size_t count_;
  std::size_t pos_ = 0;
  std::size_t next_ = 0;
};

}  // namespace

AnsiString FormatArgs(const TFormatSettings& settings, std::string_view format,
                      std::initializer_list<FormatArg> args) {
  return Formatter(settings, format, args).Run();
}
