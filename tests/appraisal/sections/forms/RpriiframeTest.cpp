/*
 * Checks how a section frame finds its record. A frame takes the data that its form holds pending,
 * else the form's own, and under an owner frame its Hint narrows the owner's record by a path.
 * Binding happens once, in Loaded, so the form must have its data before a frame is made.
 */
#include "appraisal/sections/forms/Rpriiframe.h"

#include "SectionWindowTesting.h"

#include "framework/controls/KXForm.h"
#include "tests/support/UnresolvedRecordPaths.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace windowtest;

// A section frame as a section's factory makes it: with an owner and a path in its Hint,
// loaded at the end of its constructor.
class THintFrame : public TKXRiiFrame {
 public:
  // The Hint has to be set before Loaded, which reads it to bind the frame.
  THintFrame(QWidget* owner, const char* hint) : TKXRiiFrame(owner) {
    Hint = hint;
    Loaded();
  }
};

// Declared before the form in each test, so the records outlive the frames bound to them.
struct Records {
  Records() : root(&rootClass) {
    root.SetDataObject("Nalez", new TKXDataClassObject(&findingsClass));
    root.SetDataObject("Rekapitulace", new TKXDataClassObject(&recapClass));
  }
  TKXDataClassObject root;
};

// Pending data serves one frame only: the first takes it and leaves null behind, so the second
// falls back to the form's root record.
TEST(RpriiframeTest, AFrameOfAFormTakesThePendingFrameDataElseTheFormsOwn) {
  Records records;
  SetNextFormData(&records.root, nullptr);
  TKXForm form;
  ASSERT_EQ(form.GetDataObject(), &records.root);

  TKXDataObject* findings = records.root.GetDataObject("Nalez");
  form.SetFrameData(&form, findings, &records.root);
  auto* pending = new THintFrame(&form, "");
  EXPECT_EQ(pending->GetDataObject(), findings);
  EXPECT_EQ(pending->GetExtraDataObject(), &records.root);
  EXPECT_EQ(form.TakeFrameData(), nullptr) << "taken by the frame";
  EXPECT_EQ(form.TakeFrameExtraData(), nullptr);
  EXPECT_EQ(pending->Tag, tagFrame);
  EXPECT_EQ(pending->parentWidget(), &form);
  EXPECT_FALSE(pending->isVisible()) << "the navigation shows it";

  auto* own = new THintFrame(&form, "");
  EXPECT_EQ(own->GetDataObject(), &records.root) << "no pending data: the form's own";
}

TEST(RpriiframeTest, AHintUnderAnOwnerFrameNamesTheRecordAndIsEmptied) {
  Records records;
  SetNextFormData(&records.root, nullptr);
  TKXForm form;
  auto* owner = new THintFrame(&form, "");
  struct HintCase {
    const char* hint;
    TKXDataObject* bound;
    const char* path;
  };
  const HintCase cases[] = {
      {"Rekapitulace", records.root.GetDataObject("Rekapitulace"), "Rekapitulace"},
      {"Neni.Takova", &records.root, "Neni.Takova"},
      {"", &records.root, ""},
  };
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.hint);
    std::optional<ExpectUnresolvedRecordPaths> unresolved;
    // Only a path that is not empty and leads nowhere is expected to be reported. The expectation
    // lasts for one round of the loop, and the frame then keeps the owner's record.
    if (c.bound == &records.root && *c.hint) unresolved.emplace();
    auto* frame = new THintFrame(owner, c.hint);
    EXPECT_EQ(frame->GetDataObject(), c.bound);
    EXPECT_TRUE(frame->Hint.empty());
    EXPECT_EQ(frame->GetDataPath(), c.path);
    EXPECT_EQ(frame->parentWidget(), owner);
  }
}

TEST(RpriiframeTest, LoadingABoundFrameAgainAndTheBaseContextChangeNothing) {
  Records records;
  SetNextFormData(&records.root, nullptr);
  TKXForm form;
  auto* frame = new THintFrame(&form, "Nalez");
  TKXDataObject* findings = records.root.GetDataObject("Nalez");
  ASSERT_EQ(frame->GetDataObject(), findings);
  // New data and a new Hint are both on offer, so a second binding would be noticed. The frame
  // must leave the pending data for another frame.
  form.SetFrameData(&form, records.root.GetDataObject("Rekapitulace"), nullptr);
  frame->Hint = "Rekapitulace";
  frame->Loaded();
  EXPECT_EQ(frame->GetDataObject(), findings);
  EXPECT_EQ(frame->Hint, "Rekapitulace") << "a bound frame returns at once";
  EXPECT_NE(form.TakeFrameData(), nullptr) << "left for the next frame";
  frame->UpdateFromData(12, 2, 1, 101);
  EXPECT_EQ(frame->GetDataObject(), findings);
  EXPECT_FALSE(frame->SyncObjectsWhenLeft());
}

// No form data was given, so the path has nothing to start from.
TEST(RpriiframeTest, AFrameWithoutOwnerRecordStaysUnbound) {
  TKXForm form;
  auto* frame = new THintFrame(&form, "Nalez");
  EXPECT_EQ(frame->GetDataObject(), nullptr);
  EXPECT_EQ(frame->Hint, "Nalez") << "kept until there is a record to narrow";
}

}  // namespace
