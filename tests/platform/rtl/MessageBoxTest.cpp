// While nobody is there to answer, no box waits: each gets its default button, and the program's
// own way of showing boxes is back afterwards.
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(UnattendedMessageBoxesTest, NoBoxWaitsWhileTheyLastAndTheShownBoxesComeBack) {
  std::vector<AnsiString> shown;
  const MessageBoxHandler before = SetMessageBoxHandler([&shown](const MessageBoxRequest& request) {
    shown.push_back(request.text);
    return IDCANCEL;
  });
  const struct {
    unsigned flags;
    int answer;
  } boxes[] = {{MB_OK | MB_ICONWARNING, IDOK},
               {MB_YESNO | MB_ICONQUESTION, IDYES},
               {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
               {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL}};
  {
    const TUnattendedMessageBoxes unattended;
    for (const auto& box : boxes) {
      SCOPED_TRACE(box.flags);
      EXPECT_EQ(ShowMessageBox("Zapsaný údaj není platné číslo"_cp, "Upozornění"_cp, box.flags), box.answer);
    }
  }
  EXPECT_TRUE(shown.empty()) << "no box was shown while nobody could answer";
  EXPECT_EQ(ShowMessageBox("Chcete zavřít program Taxaro?"_cp, "Upozornění"_cp, MB_YESNO), IDCANCEL);
  EXPECT_EQ(shown.size(), 1u) << "the boxes are shown again afterwards";
  SetMessageBoxHandler(before);
}

}  // namespace
