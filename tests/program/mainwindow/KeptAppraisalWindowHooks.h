#pragma once

#include "program/AppraisalWindowHooks.h"
#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "appraisal/sections/forms/PosudekWindowBuilder.h"
#include "appraisal/sections/recap/RecapitulationCodeBooks.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/ChapterEditor.h"
#include "framework/editor/StackDefaultText.h"
#include "services/protocols/forms/Protokoly.h"
#include "report/forms/texts/TextEditorFrame.h"
#include "tests/support/ScopedHook.h"

#include <QScopedValueRollback>

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>

// The setter of the frame of one kind of page, in the shape ScopedHook takes.
inline std::function<TKXPageFrameRoutine(TKXPageFrameRoutine)> AppraisalPageFrameSetter(AppraisalPageFrame kind) {
  return [kind](TKXPageFrameRoutine frame) { return SetAppraisalPageFrame(kind, frame); };
}

// Whatever the program's installation of the appraisal window (InstallAppraisalWindow) sets,
// kept as it was found and put back when this goes: the window's services, look and builder,
// the frame of every kind of page, the protocol editor, the chapter editor, the text stack's
// default texts, the bank's technicians and the editor commands' detaching.
class KeptAppraisalWindowHooks {
 public:
  KeptAppraisalWindowHooks() {
    // The protocols are the last kind of page.
    for (int kind = 0; kind <= int(AppraisalPageFrame::Protocols); ++kind)
      pageFrames_.emplace_back(AppraisalPageFrameSetter(AppraisalPageFrame(kind)));
  }

 private:
  ScopedHook<TAppraisalWindowServices*> services_{InstallAppraisalWindowServices};
  ScopedHook<std::uint8_t> look_{ExchangingSetter(PosudekWindowLook, SetPosudekWindowLook)};
  ScopedHook<TKXReviewWindowBuilder> builder_{SetAppraisalWindowBuilder};
  std::deque<ScopedHook<TKXPageFrameRoutine>> pageFrames_;
  ScopedHook<TProtocolEditorOpener> protocolEditor_{SetProtocolEditorOpener};
  ScopedHook<TChapterEditorMaker> chapterEditor_{InstallChapterEditorMaker};
  ScopedHook<TStackDefaultTextSource> stackDefaults_{SetStackDefaultTexts};
  ScopedHook<TRecapitulationCodeBook> technicians_{SetRecapBankTechnicians};
  QScopedValueRollback<std::function<void(TKXRichText*)>> detachCommands_{TFTextEditorFrame::DetachEditorCommands};
};

// A test of an appraisal in the window the program installs: it installs the window itself
// after setting the options it wants; the installation goes back to what the test found and
// the options are freed, however the test ends.
class ProgramAppraisalWindowTest : public testing::Test {
 protected:
  void TearDown() override { FreeOptions(); }

 private:
  KeptAppraisalWindowHooks kept_;
};
