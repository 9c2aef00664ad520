/*
 * Parses, compares and prints versions such as "2.2.44 beta.7", and supplies the version of the
 * running program. FromString moves a RangeReader over the text; each number ends on a stop
 * character, which then decides what part follows. RunningVersion parses the text from
 * RunningProgramVersion, which is the one set by SetRunningProgramVersion or else the built-in
 * one.
 */
#include "core/TaxaroVersion.h"

#include "platform/rtl/text/AsciiDigit.h"
#include "platform/rtl/text/NumberFormat.h"

#include <utility>

namespace {

// Walks a 1-based range of a text. Every access is checked against the range, which the
// caller has checked against the text.
class RangeReader {
 public:
  RangeReader(const AnsiString& text, int first, int last) : text_(text), position_(first), last_(last) {}

  bool AtEnd() const { return position_ > last_; }
  bool IsLast() const { return position_ == last_; }
  // Valid only while AtEnd is false.
  char Current() const { return text_[std::size_t(position_ - 1)]; }
  void Next() { ++position_; }

  // Digits up to one of the stop characters or the end of the range; false (with 0) at any
  // other character. Stops on the stop character.
  bool ReadNumber(std::uint32_t& number, const char* stops) {
    number = 0;
    for (; !AtEnd(); Next()) {
      const char c = Current();
      if (IsStop(c, stops)) return true;
      if (!IsDigit(c)) {
        number = 0;
        return false;
      }
      number = number * 10 + std::uint32_t(c - '0');
    }
    return true;
  }

 private:
  static bool IsStop(char c, const char* stops) {
    for (const char* s = stops; *s; ++s)
      if (c == *s) return true;
    return false;
  }

  const AnsiString& text_;
  int position_;
  int last_;
};

}  // namespace

TTaxaroVersion::TTaxaroVersion() : Major(0), Minor(0), Release(0), Build(0) {}

TTaxaroVersion::TTaxaroVersion(std::uint32_t major, std::uint32_t minor, std::uint32_t release, const char* suffix,
                               std::uint32_t build)
    : Major(major), Minor(minor), Release(release), Build(build), Suffix(suffix ? suffix : "") {}

// The suffix takes no part here or in the ordering, so "2.2.44 a" equals "2.2.44 b".
bool TTaxaroVersion::operator==(const TTaxaroVersion& other) const {
  return Major == other.Major && Minor == other.Minor && Release == other.Release && Build == other.Build;
}

// The first number that differs decides: 2.2.44 comes before 2.3.0.
bool TTaxaroVersion::operator<(const TTaxaroVersion& other) const {
  if (Major != other.Major) return Major < other.Major;
  if (Minor != other.Minor) return Minor < other.Minor;
  if (Release != other.Release) return Release < other.Release;
  return Build < other.Build;
}

void TTaxaroVersion::FromString(const AnsiString& text) { FromString(text, 1, int(text.size())); }

// Both bounds are 1-based and inclusive. Parts not reached keep the zeros set here, so "2.x1"
// gives 2.0.0.
void TTaxaroVersion::FromString(const AnsiString& text, int first, int last) {
  Major = Minor = Release = Build = 0;
  Suffix.Clear();
  // The shortest version has three characters, as "1.2". The difference is taken in 64 bits so
  // that extreme bounds cannot overflow.
  if (first < 1 || std::int64_t(last) - first < 2 || std::size_t(last) > text.size()) return;

  RangeReader r(text, first, last);
  // The major number must be closed by a "." that something follows.
  if (!r.ReadNumber(Major, ".") || r.AtEnd() || r.IsLast()) {
    // For "123" the number was read before the missing "." showed, so it is taken back.
    Major = 0;
    return;
  }
  r.Next();
  if (!r.ReadNumber(Minor, ". ")) return;

  if (!r.AtEnd() && r.Current() == '.') {
    // A dot that ends the text is accepted, and the release stays 0.
    if (r.IsLast()) return;
    r.Next();
    if (!r.ReadNumber(Release, " .")) return;
  }

  if (r.AtEnd()) return;
  if (r.Current() == ' ') r.Next();
  for (; !r.AtEnd() && r.Current() != '.'; r.Next()) Suffix += r.Current();

  if (r.AtEnd()) return;
  if (r.IsLast()) {
    // A final dot with no build after it drops the suffix too: "2.2.44 b." gives 2.2.44.
    Suffix.Clear();
    return;
  }
  r.Next();
  // No stop characters, so anything but digits up to the end makes the build 0; the other parts
  // stay.
  r.ReadNumber(Build, "");
}

AnsiString TTaxaroVersion::ToString() const {
  AnsiString text = IntToStr(Major) + "." + IntToStr(Minor) + "." + IntToStr(Release);
  if (!Suffix.IsEmpty()) text += " " + AnsiString(Suffix);
  // A build of 0 is left out, and FromString reads its absence as 0 again.
  if (Build != 0) text += "." + IntToStr(Build);
  return text;
}

namespace {

constexpr char kProgramVersion[] = "2.2.44";
const char* runningVersion = nullptr;

}  // namespace

const char* RunningProgramVersion() { return runningVersion ? runningVersion : kProgramVersion; }

// Keeps the pointer, not a copy, so the text must live as long as it is set. The previous pointer
// is returned for restoring later; null brings back the built-in version.
const char* SetRunningProgramVersion(const char* version) { return std::exchange(runningVersion, version); }

TTaxaroVersion RunningVersion() {
  TTaxaroVersion version;
  version.FromString(RunningProgramVersion());
  return version;
}
