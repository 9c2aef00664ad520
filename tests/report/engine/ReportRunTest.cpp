#include "TemplateFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class ReportRun : public TemplateFixture {};

// A record made for the report lives while the report reads it and goes when the report ends,
// whether the engine or the caller ends it.
TKXDataObject* MadeForTheReport(TDataStack& stack);
TKXDataClass* madeClass = nullptr;
TKXDataObject* MadeForTheReport(TDataStack& stack) {
  auto record = std::make_unique<TKXDataClassObject>(madeClass);
  record->SetString("Nazev", TKXString("vyrobeno"));
  return stack.AdoptRunRecord(std::move(record));
}

TEST_F(ReportRun, RecordsAdoptedForAReportAreFreedWhenItEnds) {
  madeClass = &recordClass;
  engine.InsertFuncFce(MadeForTheReport, "Vyrob");
  Templates({{"Zprava", OneParagraph(Hidden("func(Vyrob)") + Hidden("func(Vyrob)") + Hidden("[Nazev]"))}});
  const std::uint32_t before = recordClass.GetObjectCount();
  EXPECT_EQ(Report("Zprava", nullptr), "vyrobeno");
  EXPECT_EQ(recordClass.GetObjectCount(), before);

  TDataStack& stack = engine.GetDataStack();
  ASSERT_NE(MadeForTheReport(stack), nullptr);
  EXPECT_EQ(stack.AdoptRunRecord(nullptr), nullptr);
  EXPECT_EQ(recordClass.GetObjectCount(), before + 1);
  stack.ClearDataStack();
  EXPECT_EQ(recordClass.GetObjectCount(), before);
}

// Each report is told that it begins before its template is walked, and a report refused
// because another one runs is not.
int starts = 0;
bool FirstPass(const char*, TDataStack&, const char*) { return starts == 1; }

TEST_F(ReportRun, EveryReportIsAnnouncedBeforeItsTemplateIsWalked) {
  starts = 0;
  engine.RunStartEvent = [] { ++starts; };
  engine.InsertIfFce(FirstPass, "Prvni");
  Templates({{"Zprava", OneParagraph(Hidden("if(Prvni(x))") + "ano" + Hidden("else") + "ne" + Hidden("endif"))}});
  EXPECT_EQ(Report("Zprava", nullptr), "ano");
  EXPECT_EQ(Report("Zprava", nullptr), "ne");
  EXPECT_EQ(starts, 2);
}

}  // namespace
