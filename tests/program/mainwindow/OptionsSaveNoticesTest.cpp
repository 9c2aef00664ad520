// Which failures to write the options a run tells: a cause once while it lasts, nothing for the
// recently used files that the program keeps on the disk of its own accord, and at the end
// whatever still keeps the options from the disk.
#include "program/mainwindow/files/OptionsSaveNotices.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Occasion = TOptionsSaveOccasion;

// One write of the options: its occasion and the box its failure gives, or none when it worked.
struct Write {
  Occasion occasion;
  const char* failure;
  bool told;
};

TEST(OptionsSaveNoticesTest, ACauseIsToldOnceWhileItLastsAndAgainAtTheEnd) {
  const char* const readOnly = "nelze zapisovat";
  const char* const inTheWay = "je složka";
  const struct {
    const char* name;
    std::vector<Write> writes;
  } cases[] = {
      {"the same cause at each confirmed change",
       {{Occasion::Confirmed, readOnly, true}, {Occasion::Confirmed, readOnly, false},
        {Occasion::Confirmed, readOnly, false}}},
      {"another cause, then the first again",
       {{Occasion::Confirmed, readOnly, true}, {Occasion::Confirmed, inTheWay, true},
        {Occasion::Confirmed, readOnly, true}}},
      {"the cause gone and back",
       {{Occasion::Confirmed, readOnly, true}, {Occasion::Confirmed, nullptr, false},
        {Occasion::Confirmed, readOnly, true}}},
      {"recent files never, the end once",
       {{Occasion::RecentFilesChanged, readOnly, false}, {Occasion::RecentFilesChanged, readOnly, false},
        {Occasion::RecentFilesChanged, inTheWay, false}, {Occasion::ProgramEnd, inTheWay, true}}},
      {"the end tells a cause told before",
       {{Occasion::Confirmed, readOnly, true}, {Occasion::RecentFilesChanged, readOnly, false},
        {Occasion::ProgramEnd, readOnly, true}}},
      {"recent files leave a cause news for a confirmed change",
       {{Occasion::RecentFilesChanged, readOnly, false}, {Occasion::Confirmed, readOnly, true}}},
      {"nothing when the end saves", {{Occasion::RecentFilesChanged, readOnly, false}, {Occasion::ProgramEnd, nullptr, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TOptionsSaveNotices notices;
    int step = 0;
    for (const Write& write : c.writes) {
      SCOPED_TRACE(++step);
      if (!write.failure) {
        notices.Saved();
        continue;
      }
      EXPECT_EQ(notices.Tell(write.failure, write.occasion), write.told);
    }
  }
}

}  // namespace
