#pragma once

// A small appraisal for the tests of the appraisal window: a methodology of its own whose pages
// build test frames and controls, and the fakes of the window's services.

#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "appraisal/sections/forms/PosudekWindowBuilder.h"
#include "appraisal/sections/forms/Rpriiframe.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/KXWinControl.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "framework/document/KXConfig.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace windowtest {

inline DataItem Row(const char* name, std::uint8_t type, DataSub sub = {}) {
  return DataItem{name, type, sub, 0, 0, 1, nullptr};
}

inline DataItem findingsRows[] = {Row("Popis", dtString), {}};
inline TKXDataClass findingsClass{"DC_T_OKNO_NALEZ", 1, findingsRows, 0, nullptr, nullptr, false};
inline DataItem recapRows[] = {Row("Poznamka", dtString), {}};
inline TKXDataClass recapClass{"DC_T_OKNO_REKAPITULACE", 1, recapRows, 0, nullptr, nullptr, false};
inline DataItem rentRollRows[] = {Row("IsUsed", dtBool), {}};
inline TKXDataClass rentRollClass{"DC_T_OKNO_RENT_ROLL", 1, rentRollRows, 0, nullptr, nullptr, false};
inline DataItem rootRows[] = {Row("Nalez", dtDataObject, &findingsClass), Row("Rekapitulace", dtDataObject, &recapClass),
                              Row("Rent Roll", dtDataObject, &rentRollClass), {}};
inline TKXDataClass rootClass{"DC_T_OKNO_ROOT", 1, rootRows, 0, nullptr, nullptr, false};

// A bound control that takes the focus and accepts or refuses its pending input.
class TEditControl : public TKXWinControl {
 public:
  explicit TEditControl(QWidget* parent) : TKXWinControl(parent) {
    NavigationMarks = nmControl;
    setFocusPolicy(Qt::StrongFocus);
  }
  bool SetData(const void*, eSetOperation) override { return accepts; }
  void GetData() override { ++loads; }
  bool accepts = true;
  // How often the control loaded its value.
  int loads = 0;
};

struct Context {
  std::uint16_t propertyType;
  std::uint8_t buildingType;
  std::uint8_t flag;
  std::uint16_t methodology;
  bool operator==(const Context&) const = default;
};

// A section frame that records the context it is given and holds an edit box.
class TTestSectionFrame : public TKXRiiFrame {
 public:
  explicit TTestSectionFrame(QWidget* owner) : TKXRiiFrame(owner) {
    resize(200, 100);
    edit = new TEditControl(this);
    edit->setGeometry(10, 10, 120, 22);
    Loaded();
  }
  void UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t flag,
                      std::uint16_t methodology) override {
    contexts.push_back({propertyType, buildingType, flag, methodology});
  }
  TEditControl* edit;
  std::vector<Context> contexts;
};

// What the factories did, in order, and the hooks a test sets on them.
struct FactoryLog {
  std::vector<std::string> built;
  QPointer<TTestSectionFrame> lastFrame;
  QPointer<QWidget> lastControl;
  // Runs inside the next factory call (then is emptied), as a factory that lets events through.
  std::function<void()> whileBuilding;
};
inline FactoryLog factoryLog;

inline void Built(const char* name) {
  factoryLog.built.push_back(name);
  if (auto hook = std::exchange(factoryLog.whileBuilding, nullptr)) hook();
}

inline TWinControl* MakeFrame(const char* name, TForm* window, TWinControl* parent) {
  auto* frame = new TTestSectionFrame(FormOf(window));
  frame->setParent(WidgetOf(parent));
  factoryLog.lastFrame = frame;
  Built(name);
  return WinControlHandle(frame);
}

inline TWinControl* MakeControl(const char* name, TForm*, TWinControl* parent) {
  auto* control = new QWidget(WidgetOf(parent));
  control->resize(300, 80);
  factoryLog.lastControl = control;
  Built(name);
  return WinControlHandle(control);
}

inline TWinControl* TitleFrame(TForm* w, TWinControl* p) { return MakeFrame("title", w, p); }
inline TWinControl* FindingsFrame(TForm* w, TWinControl* p) { return MakeFrame("findings", w, p); }
inline TWinControl* RecapFrame(TForm* w, TWinControl* p) { return MakeFrame("recap", w, p); }
inline TWinControl* RentRollControl(TForm* w, TWinControl* p) { return MakeControl("rent roll", w, p); }
inline TWinControl* MethodControl(TForm* w, TWinControl* p) { return MakeControl("method", w, p); }
inline TWinControl* AnalysisControl(TForm* w, TWinControl* p) { return MakeControl("analysis", w, p); }
inline TWinControl* SupervisionFrame(TForm* w, TWinControl* p) { return MakeFrame("supervision", w, p); }
inline TWinControl* NoFrame(TForm*, TWinControl*) {
  Built("none");
  return nullptr;
}
inline TWinControl* FailingFrame(TForm*, TWinControl*) {
  Built("failing");
  throw std::runtime_error("rámec nelze sestavit"_cp);
}

struct PageRow {
  std::int32_t id;
  const char* caption;
  const char* path;
  const char* sectionCode;
  TKXPageFrameRoutine frame;
  TKXPageFrameRoutine control;
};

// The pages in their order; "Supervize" is not shown, the rent roll has its use check box,
// the rent analysis does not scroll.
inline const PageRow kPages[] = {
    {1, "Titulní strana"_cp, "", "", TitleFrame, nullptr},
    {3, "Nález a místopis"_cp, "Nalez", "", FindingsFrame, nullptr},
    {19, "Přehled jednotek - \n\rbudoucí stav"_cp, "", "", nullptr, NoFrame},
    {15, "Věcná hodnota"_cp, "", "SG_OBJEKTY", nullptr, MethodControl},
    {129, "Analýza tržního nájemného"_cp, "", "", nullptr, AnalysisControl},
    {33, "Rent Roll", "Rent Roll", "", nullptr, RentRollControl},
    {9, "Rekapitulace", "Rekapitulace", "", RecapFrame, nullptr},
    {30, "Supervize", "SupervizeBH", "", SupervisionFrame, nullptr},
    {40, "Chybná stránka"_cp, "", "", FailingFrame, nullptr},
};
inline constexpr int kListedPages = 8;

inline TKXMReview* TestMethodology() {
  static TKXMReview* methodology = [] {
    // The registry owns it.
    auto* made = new TKXMReview(9101, "REV_T_OKNO", "Okno", "Zkušební metodika"_cp, nullptr);
    made->SetDataClasses(&rootClass, nullptr);
    for (const PageRow& row : kPages) {
      auto page = std::make_unique<TKXReviewInterfaceItem>();
      page->id = row.id;
      page->caption = row.caption;
      page->dataPath = row.path;
      page->sectionCode = row.sectionCode;
      page->dataFrame = row.frame;
      page->pageFrame = row.control;
      page->scrolling = row.id != 129;
      page->shown = row.id != 30;
      if (row.id == 33) {
        page->hasCheckBox = true;
        page->checkBoxPath = "Rent Roll.IsUsed";
      }
      made->interfaceItems.push_back(std::move(page));
    }
    return made;
  }();
  return methodology;
}

// An appraisal of the test methodology with its records.
inline std::unique_ptr<TKXReview> MakeAppraisal() {
  auto review = std::make_unique<TKXReview>(TestMethodology());
  TKXDataClassObject& root = review->GetRootData();
  root.SetDataObject("Nalez", new TKXDataClassObject(&findingsClass));
  root.SetDataObject("Rekapitulace", new TKXDataClassObject(&recapClass));
  root.SetDataObject("Rent Roll", new TKXDataClassObject(&rentRollClass));
  return review;
}

// The services, counting what the window asks of them.
class TFakeWindowServices : public TAppraisalWindowServices {
 public:
  TFakeWindowServices() : previous_(InstallAppraisalWindowServices(this)) {}
  ~TFakeWindowServices() override { InstallAppraisalWindowServices(previous_); }
  void DisableEditorCommands() override { ++detached; }
  bool SaveDocument(TKXDocument&) override { return ++saved, true; }
  void AskBeforeClosing(TKXForm& window, TKXDocument& document, bool& canClose) override {
    asked.push_back({&window, &document});
    canClose = allowClose;
  }

  int detached = 0;
  int saved = 0;
  bool allowClose = true;
  std::vector<std::pair<TKXForm*, TKXDocument*>> asked;

 private:
  TAppraisalWindowServices* previous_;
};

// The test appraisal opened in a window of the given look through the window builder, shown
// and active, with the fake services installed.
template <class Window>
class OpenedWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    factoryLog = FactoryLog();
    review = MakeAppraisal();
    window.reset(static_cast<Window*>(BuildPosudekWindow(*review, []() -> TFPosudek* { return new Window(); })));
    window->setWindowState(Qt::WindowNoState);
    window->resize(900, 640);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  void TearDown() override {
    window.reset();
    Globals->ZoomPercentage = 100;
  }

  TFakeWindowServices services;
  std::unique_ptr<TKXReview> review;
  std::unique_ptr<Window> window;
};

}  // namespace windowtest
