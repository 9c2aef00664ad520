/*
 * Drives the progress bar side of the control through its C interface, both by the direct
 * functions and by FileRelayInvoke with member numbers. Recorders stand in for the client's sinks:
 * they are advised on a control, the test changes the bar, and the recorded calls are compared
 * with the expected order. Other tests cover the range and stepping rules, the checks Invoke makes
 * on its arguments, the bound window's part in class names and disposal, and what still works
 * afterwards. Each test makes its own control, so no state carries over.
 */
#include "FileRelayTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// A property-notification sink that records what it hears and answers OnRequestEdit as told.
struct NotifySinkRecorder {
  // S_OK lets a change through and S_FALSE vetoes it; the first test also tries a value that is
  // neither.
  HRESULT answer = S_OK;
  std::vector<std::pair<char, DISPID>> heard;  // 'R' request, 'C' changed

  // The lambdas capture nothing, so they convert to plain function pointers, and the recorder
  // travels as the context. The sink therefore holds the recorder's address, and the recorder must
  // stay in place while it may be called.
  FileRelayPropertyNotifySink Sink() {
    return {this,
            [](void* context, DISPID dispid) {
              auto* self = static_cast<NotifySinkRecorder*>(context);
              self->heard.emplace_back('R', dispid);
              // Read at the time of the call, so a test can change the answer between two puts
              // without advising again.
              return self->answer;
            },
            [](void* context, DISPID dispid) {
              static_cast<NotifySinkRecorder*>(context)->heard.emplace_back('C', dispid);
              return S_OK;
            }};
  }
};

struct EventRecorder {
  std::vector<DISPID> events;
  FileRelayEventSink Sink() {
    return {this, [](void* context, DISPID event) { static_cast<EventRecorder*>(context)->events.push_back(event); }};
  }
};

int32_t PositionOf(FileRelay* control) {
  // Starts at a value the tests never expect, so a get that writes nothing cannot pass for a
  // position of 0.
  int32_t position = -1;
  EXPECT_EQ(FileRelayGetPosition(control, &position), S_OK);
  return position;
}

}  // namespace

TEST(FileRelayBarTest, InvokePutsAndReadsThePositionWithChangeNotices) {
  FileRelayHandle control = MakeFileRelay();
  NotifySinkRecorder first, second;
  uint32_t firstCookie = 0, secondCookie = 0;
  FileRelayPropertyNotifySink firstSink = first.Sink(), secondSink = second.Sink();
  ASSERT_EQ(FileRelayAdvisePropertyNotify(control.get(), &firstSink, &firstCookie), S_OK);
  ASSERT_EQ(FileRelayAdvisePropertyNotify(control.get(), &secondSink, &secondCookie), S_OK);

  const FileRelayVariant forty = LongArgument(40);
  ASSERT_EQ(FileRelayInvoke(control.get(), 0xD3, DISPATCH_PROPERTYPUT, &forty, 1, nullptr), S_OK);
  FileRelayVariant result{};
  ASSERT_EQ(FileRelayInvoke(control.get(), 0xD3, DISPATCH_PROPERTYGET, nullptr, 0, &result), S_OK);
  EXPECT_EQ(result.vt, FILERELAY_VT_I4);
  EXPECT_EQ(result.lVal, 40);
  // Both sinks are asked before the change and told after it, under the member number of the
  // position.
  const std::vector<std::pair<char, DISPID>> askedThenTold = {{'R', 0xD3}, {'C', 0xD3}};
  EXPECT_EQ(first.heard, askedThenTold);
  EXPECT_EQ(second.heard, askedThenTold);

  // The second sink vetoes: nothing changes and nobody hears of a change.
  second.answer = S_FALSE;
  first.heard.clear();
  second.heard.clear();
  const FileRelayVariant seventy = LongArgument(70);
  // The veto comes back as S_FALSE, which is a success code in COM terms, so a caller testing for
  // failure alone would miss that the position is still 40.
  EXPECT_EQ(FileRelayInvoke(control.get(), 0xD3, DISPATCH_PROPERTYPUT, &seventy, 1, nullptr), S_FALSE);
  EXPECT_EQ(PositionOf(control.get()), 40);
  // The first sink had agreed, but an agreement is not followed by a change notice when a later
  // sink refuses.
  EXPECT_EQ(first.heard, (std::vector<std::pair<char, DISPID>>{{'R', 0xD3}}));
  EXPECT_EQ(second.heard, (std::vector<std::pair<char, DISPID>>{{'R', 0xD3}}));

  // An answer that is neither yes nor no ends the asking, and the put goes through.
  second.answer = S_OK;
  first.answer = E_UNEXPECTED;
  second.heard.clear();
  EXPECT_EQ(FileRelayPutPosition(control.get(), 60), S_OK);
  EXPECT_EQ(PositionOf(control.get()), 60);
  // The first sink's odd answer stopped the round before the second was asked, hence no 'R' here,
  // yet the second is still told of the change.
  EXPECT_EQ(second.heard, (std::vector<std::pair<char, DISPID>>{{'C', 0xD3}}));

  // A sink that left hears nothing more.
  ASSERT_EQ(FileRelayUnadvisePropertyNotify(control.get(), secondCookie), S_OK);
  // The cookie is used up by the first call, so leaving twice is reported as an error.
  EXPECT_EQ(FileRelayUnadvisePropertyNotify(control.get(), secondCookie), CONNECT_E_NOCONNECTION);
  second.heard.clear();
  first.answer = S_OK;
  EXPECT_EQ(FileRelayPutPosition(control.get(), 10), S_OK);
  EXPECT_TRUE(second.heard.empty());
}

TEST(FileRelayBarTest, PositionStaysInsideTheRangeAndStepsWrapAround) {
  FileRelayHandle control = MakeFileRelay();
  FileRelay* bar = control.get();
  EXPECT_EQ(FileRelayPutPosition(bar, 150), S_OK);
  // A position beyond the range is not refused but cut to the maximum, which is 100 on a new
  // control.
  EXPECT_EQ(PositionOf(bar), 100);
  ASSERT_EQ(FileRelayPutMin(bar, 10), S_OK);
  ASSERT_EQ(FileRelayPutMax(bar, 50), S_OK);
  EXPECT_EQ(PositionOf(bar), 50) << "a narrower range takes the position along";
  // 5 lies below the minimum of 10 set above, so the range would be turned round.
  EXPECT_EQ(FileRelayPutMax(bar, 5), DISP_E_EXCEPTION);
  TakeFileRelayError();
  int32_t max = 0;
  FileRelayGetMax(bar, &max);
  EXPECT_EQ(max, 50) << "a refused range leaves the old one";

  ASSERT_EQ(FileRelayPutPosition(bar, 45), S_OK);
  ASSERT_EQ(FileRelayPutStep(bar, 10), S_OK);
  ASSERT_EQ(FileRelayStepIt(bar), S_OK);
  // 45 + 10 = 55 is 5 past the maximum of 50, and the bar goes on 5 above the minimum, at 15.
  EXPECT_EQ(PositionOf(bar), 15) << "past the maximum the bar starts over";
  ASSERT_EQ(FileRelayStepBy(bar, -100), S_OK);
  // Going down does not wrap: 15 - 100 stops at the minimum.
  EXPECT_EQ(PositionOf(bar), 10);
  ASSERT_EQ(FileRelayStepBy(bar, 30), S_OK);
  EXPECT_EQ(PositionOf(bar), 40);
}

TEST(FileRelayBarTest, BooleansReadAsAutomationTruthAndOtherMembersKeepTheirValues) {
  FileRelayHandle control = MakeFileRelay();
  FileRelay* bar = control.get();
  VARIANT_BOOL value = 0;
  ASSERT_EQ(FileRelayGetVisible(bar, &value), S_OK);
  // Automation's true is -1, with all bits set, so client code must not compare with 1.
  EXPECT_EQ(value, -1);
  ASSERT_EQ(FileRelayPutSmooth(bar, 2), S_OK);
  ASSERT_EQ(FileRelayGetSmooth(bar, &value), S_OK);
  EXPECT_EQ(value, -1) << "any non-zero value is true";
  ASSERT_EQ(FileRelayPutDockSite(bar, VARIANT_TRUE), S_OK);
  ASSERT_EQ(FileRelayGetDockSite(bar, &value), S_OK);
  EXPECT_EQ(value, -1);
  ASSERT_EQ(FileRelayIsRightToLeft(bar, &value), S_OK);
  EXPECT_EQ(value, 0);

  ASSERT_EQ(FileRelayPutBarColor(bar, 0x0000FF), S_OK);
  // This and the two variables below start with values other than those put, so a getter that
  // wrote nothing would be noticed.
  OLE_COLOR color = 0;
  ASSERT_EQ(FileRelayGetBarColor(bar, &color), S_OK);
  EXPECT_EQ(color, 0x0000FFu);
  ASSERT_EQ(FileRelayPutState(bar, pbsPaused), S_OK);
  TxProgressBarState state = pbsNormal;
  ASSERT_EQ(FileRelayGetState(bar, &state), S_OK);
  EXPECT_EQ(state, pbsPaused);
  ASSERT_EQ(FileRelayPutMarqueeInterval(bar, 33), S_OK);
  int32_t interval = 0;
  ASSERT_EQ(FileRelayGetMarqueeInterval(bar, &interval), S_OK);
  EXPECT_EQ(interval, 33);
}

TEST(FileRelayBarTest, InvokeChecksMemberKindCountAndTypes) {
  FileRelayHandle control = MakeFileRelay();
  FileRelay* bar = control.get();
  const FileRelayVariant one = LongArgument(1);
  FileRelayVariant result{};
  // An unknown number and a known member asked for in a way it does not offer give the same error
  // code. The count of arguments and their type have codes of their own.
  EXPECT_EQ(FileRelayInvoke(bar, 0x1234, DISPATCH_METHOD, nullptr, 0, &result), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(FileRelayInvoke(bar, 0xF3, DISPATCH_PROPERTYPUT, &one, 1, nullptr), DISP_E_MEMBERNOTFOUND)
      << "SFTPStatus has no put";
  EXPECT_EQ(FileRelayInvoke(bar, 0xCE, DISPATCH_PROPERTYGET, nullptr, 0, &result), DISP_E_MEMBERNOTFOUND)
      << "SFTPHost has no get";
  EXPECT_EQ(FileRelayInvoke(bar, 0xD3, DISPATCH_PROPERTYPUT, nullptr, 0, nullptr), DISP_E_BADPARAMCOUNT);
  FileRelayVariant text{};
  text.vt = FILERELAY_VT_STR;
  text.str = const_cast<char*>("40");
  // The text "40" is not converted to a number, and the position stays at 0.
  EXPECT_EQ(FileRelayInvoke(bar, 0xD3, DISPATCH_PROPERTYPUT, &text, 1, nullptr), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(PositionOf(bar), 0);

  // A method with an argument, a method with an [out] value, a get asked as a method, a text put.
  const FileRelayVariant delta = LongArgument(25);
  // As a member, 0xCA steps the bar by its argument; the same number in an event sink is the mouse
  // leaving. The two sets of numbers are separate.
  ASSERT_EQ(FileRelayInvoke(bar, 0xCA, DISPATCH_METHOD, &delta, 1, nullptr), S_OK);
  EXPECT_EQ(PositionOf(bar), 25);
  ASSERT_EQ(FileRelayInvoke(bar, 0xE5, DISPATCH_METHOD, nullptr, 0, &result), S_OK);
  EXPECT_EQ(result.vt, FILERELAY_VT_BOOL);
  EXPECT_EQ(result.boolVal, 0);
  // Automation clients combine both flags when their syntax does not tell a call from a property
  // read, so a get must accept the pair.
  ASSERT_EQ(FileRelayInvoke(bar, -514, DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, 0, &result), S_OK);
  EXPECT_EQ(result.boolVal, -1);
  // The cast is needed because the variant's text pointer is not const.
  text.str = const_cast<char*>("example.org");
  EXPECT_EQ(FileRelayInvoke(bar, 0xCE, DISPATCH_PROPERTYPUT, &text, 1, nullptr), S_OK);
  ASSERT_EQ(FileRelayInvoke(bar, 0xF3, DISPATCH_PROPERTYGET, nullptr, 0, &result), S_OK);
  ASSERT_EQ(result.vt, FILERELAY_VT_STR);
  EXPECT_EQ(TakeFileRelayText(result.str), "");
  ASSERT_EQ(FileRelayInvoke(bar, 0xF0, DISPATCH_METHOD, nullptr, 0, &result), S_OK);
  EXPECT_EQ(TakeFileRelayText(result.str), "filerelay.ProgressBarState");
}

TEST(FileRelayBarTest, OneEventSinkHearsTheMouseEnterAndLeave) {
  FileRelayHandle control = MakeFileRelay();
  FileRelay* bar = control.get();
  FileRelayBarMouseEnter(bar);  // nobody listens: nothing happens
  EventRecorder first, second;
  FileRelayEventSink firstSink = first.Sink(), secondSink = second.Sink();
  uint32_t firstCookie = 0, secondCookie = 0;
  ASSERT_EQ(FileRelayAdviseEvents(bar, &firstSink, &firstCookie), S_OK);
  // The place is taken while the first sink is advised; unlike the property notices, events have a
  // single listener.
  EXPECT_EQ(FileRelayAdviseEvents(bar, &secondSink, &secondCookie), CONNECT_E_CANNOTCONNECT);
  FileRelayBarMouseEnter(bar);
  VARIANT_BOOL inside = 0;
  ASSERT_EQ(FileRelayGetMouseInClient(bar, &inside), S_OK);
  EXPECT_EQ(inside, -1);
  FileRelayBarMouseLeave(bar);
  // Two events and no more: the enter before anybody listened was not kept for later.
  EXPECT_EQ(first.events, (std::vector<DISPID>{0xC9, 0xCA}));
  ASSERT_EQ(FileRelayUnadviseEvents(bar, firstCookie), S_OK);
  ASSERT_EQ(FileRelayAdviseEvents(bar, &secondSink, &secondCookie), S_OK) << "free again once the first left";
  FileRelayBarMouseEnter(bar);
  EXPECT_EQ(first.events.size(), 2u);
  EXPECT_EQ(second.events, (std::vector<DISPID>{0xC9}));
  FileRelayEventSink mute{nullptr, nullptr};
  // The place has to be free first, or the refusal below would be due to the second sink and not
  // to the missing function.
  ASSERT_EQ(FileRelayUnadviseEvents(bar, secondCookie), S_OK);
  EXPECT_EQ(FileRelayAdviseEvents(bar, &mute, &secondCookie), CONNECT_E_CANNOTCONNECT)
      << "a sink that cannot take the events is refused";
}

TEST(FileRelayBarTest, ClassNamesComeFromTheBoundWindow) {
  FileRelayHandle control = MakeFileRelay();
  int disposed = 0;
  // The context is the counter's address, which the dispose function raises by one. The two null
  // members are Changed and Waiting, which this test does not need.
  FileRelayBarHost host{&disposed, "filerelay.forms.TFileRelayBar", nullptr,
                        [](void* context) { ++*static_cast<int*>(context); }, nullptr};
  ASSERT_EQ(FileRelayAttachBar(control.get(), &host), S_OK);
  char* text = nullptr;
  ASSERT_EQ(FileRelayQualifiedClassName(control.get(), &text), S_OK);
  EXPECT_EQ(TakeFileRelayText(text), "filerelay.forms.TFileRelayBar");
  ASSERT_EQ(FileRelayUnitScope(control.get(), &text), S_OK);
  // The unit scope is the qualified name without its last part.
  EXPECT_EQ(TakeFileRelayText(text), "filerelay.forms");
  ASSERT_EQ(FileRelayDisposeOf(control.get()), S_OK);
  EXPECT_EQ(disposed, 1);
}

TEST(FileRelayBarTest, AfterDisposeOfTheBarsMembersFailAndTheRestStillWork) {
  FileRelayHandle control = MakeFileRelay();
  FileRelay* bar = control.get();
  // Works without a bound window as well; a second call is among the refused ones below.
  ASSERT_EQ(FileRelayDisposeOf(bar), S_OK);
  int32_t value = 0;
  char* text = nullptr;
  // The calls are wrapped in lambdas so that they run in the loop, where the error is fetched
  // straight after its own call.
  const std::vector<std::pair<const char*, std::function<HRESULT()>>> refused = {
      {"get Position", [&] { return FileRelayGetPosition(bar, &value); }},
      {"put Position", [&] { return FileRelayPutPosition(bar, 3); }},
      {"StepIt", [&] { return FileRelayStepIt(bar); }},
      {"QualifiedClassName", [&] { return FileRelayQualifiedClassName(bar, &text); }},
      {"DisposeOf", [&] { return FileRelayDisposeOf(bar); }},
      {"SFTPUpload", [&] { return FileRelaySFTPUpload(bar, "/nonexistent", "x"); }},
  };
  for (const auto& [member, call] : refused) {
    EXPECT_EQ(call(), DISP_E_EXCEPTION) << member;
    const FileRelayErrorSeen error = TakeFileRelayError();
    EXPECT_EQ(error.source, "SFTPLibrary.FileRelay") << member;
    EXPECT_EQ(error.description, "The progress bar was disposed of") << member;
  }
  // The refused call left the caller's pointer as it was.
  EXPECT_EQ(text, nullptr);
  // The connection settings and the last error code do not depend on the bar and stay usable.
  EXPECT_EQ(FileRelayPutSFTPHost(bar, "example.org"), S_OK);
  EXPECT_EQ(FileRelayGetSFTPErrorCode(bar, &value), S_OK);
  FileRelayBarMouseEnter(bar);  // a gone bar fires nothing
}
