// A family house and a flat typed by hand on a fresh appraisal, through the title deed's sheets as
// a new user types them: what the deed holds is listed at once on the pages that show it (the
// valued parcels, the building or unit the cost method values), the report printed then is the
// report printed after the appraisal was saved and opened again, and a row nobody filled (an
// other structure the deed brought) is printed neither as a row of zeros nor inside a sentence.
#include "TypedDeedFixture.h"

#include "platform/rtl/text/Cp1250.h"

#include <QMdiSubWindow>

#include <string>
#include <vector>

namespace {

std::vector<std::string> OfferedTexts(TKXSelection& choice) {
  choice.UpdateParams();
  std::vector<std::string> texts;
  for (const SelItem* row = choice.GetParams(); row && row->text; ++row) texts.push_back(row->text);
  return texts;
}

struct TypedPropertyCase {
  const char* label;
  std::int32_t methodology;
  std::int32_t propertyType;
  bool flat;
  // What the title page prints of the typed land.
  const char* titleLand;
};

class ReopenedDeedPrintTest : public TypedDeedFixture {};

TEST_F(ReopenedDeedPrintTest, AHouseAndAFlatTypedOnTheirDeedPrintTheSameOnceOpenedAgainAndNothingEmpty) {
  const TypedPropertyCase cases[] = {
      {"house", 71, 11, false, "rozestavěnost 100,00 %, pozemek 650,00 m2"},
      {"flat", 1041, 21, true, "Předmět ocenění: Bytová jednotka - byt, včetně pozemku p.č. 312 v k.ú. Veveří."},
  };
  for (const TypedPropertyCase& c : cases) {
    SCOPED_TRACE(c.label);
    NewAppraisal(c.methodology, c.propertyType);
    TypeDeed(c.flat);
    EXPECT_EQ(ListedParcels(), std::vector<std::string>{"312"}) << "the typed parcel is valued at once";

    Show("Věcná hodnota"_cp);
    auto* appraised = OnPage<TKXSelection>(c.flat ? "KXSelection10" : "KXSelection2");
    ASSERT_NE(appraised, nullptr);
    const std::vector<std::string> offered = OfferedTexts(*appraised);
    ASSERT_EQ(offered.size(), 2u) << (offered.empty() ? "" : offered.front());
    EXPECT_NE(offered.front().find(c.flat ? "250/3" : "250"), std::string::npos) << cp1250::ToUtf8(offered.front());
    EXPECT_EQ(offered.back(), "Není"_cp) << "the choice can be taken back";
    // Left unchosen, the deed's house is still the building the appraisal values: the land
    // valuation does not list it as an other structure.
    if (!c.flat) {
      Show("Pozemky");
      auto* structures = OnPage<TKXSheet>("KXSheet2");
      ASSERT_NE(structures, nullptr);
      EXPECT_EQ(structures->GetLineCnt(), 1) << "only the line that adds one";
      structures->AddLine();
      mainwindowtest::Settle();
      // The new line stands above the one that adds lines.
      const int added = structures->GetLineCnt() - 2;
      TypeIntoCell(*structures, 0, added, "Ploty");
      TypeIntoCell(*structures, 3, added, "40");
      TypeIntoCell(*structures, 5, added, "500");
    }

    TKXReview* review = ActiveReview();
    ASSERT_NE(review, nullptr);
    const QString typed = PrintedReport(*review, c.label);
    ASSERT_FALSE(typed.isEmpty());
    SaveCloseAndReopen(*review, c.label);
    review = ActiveReview();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->IsWritten()) << "opening it and showing its first page changed nothing";
    const QString reopened = PrintedReport(*review, std::string(c.label) + "-reopened");
    EXPECT_EQ(typed.toStdString(), reopened.toStdString()) << "printed, then saved and opened again";
    for (const QString* printed : {&typed, &reopened}) {
      EXPECT_FALSE(printed->contains("0,00 0,00 0,- 0,00 0,-")) << printed->toStdString();
      EXPECT_FALSE(printed->contains(":–\n")) << printed->toStdString();
      for (const char* structures : {"ostatní stavba", "ostatních staveb"})
        EXPECT_FALSE(printed->contains(QString::fromUtf8(structures))) << printed->toStdString();
    }
    EXPECT_TRUE(typed.contains(QString::fromUtf8(c.titleLand))) << typed.toStdString();
    if (!c.flat) EXPECT_TRUE(typed.contains("Ploty")) << typed.toStdString();
    EXPECT_EQ(ListedParcels(), std::vector<std::string>{"312"}) << "opened again";

    auto* frameWindow = qobject_cast<QMdiSubWindow*>(DocumentBar()->parentWidget());
    ASSERT_NE(frameWindow, nullptr);
    frameWindow->close();
    mainwindowtest::Settle();
  }
}

}  // namespace
