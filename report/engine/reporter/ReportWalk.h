#pragma once

#include "platform/wp/assembly/WPTextAssembly.h"
#include "platform/wp/model/WPAttr.h"
#include "platform/wp/text/WPRichText.h"
#include "report/engine/format/ReportOutput.h"

#include <cstdint>
#include <memory>

class TDataStack;
class TKXReporter;
class TMemoryStream;
class TTemplateStore;
struct TBookMarkItem;
struct TDataStackItem;
struct TTemplateItem;

// Where the pictures of a template's placeholders come from: the file items of the data
// stack.
class TStackPictures : public TWPPlaceholderData {
 public:
  explicit TStackPictures(TDataStack& stack) : stack_(stack) {}
  bool FindFile(const AnsiString& itemName, AnsiString& fileName, AnsiString& content) override;

 private:
  TDataStack& stack_;
};

// One report: walks a loaded template from marker to marker, copies the template text
// between them into the output and carries out each command against the data stack. While it
// lives the engine is busy; when it ends, however it ends, the engine is idle again and its
// data stack empty.
class TReportWalk {
 public:
  explicit TReportWalk(TKXReporter& engine);
  ~TReportWalk();
  TReportWalk(const TReportWalk&) = delete;
  TReportWalk& operator=(const TReportWalk&) = delete;

  std::unique_ptr<TMemoryStream> Run(const char* name);

 private:
  void Execute(std::int32_t marker, const TBookMarkItem& command);
  void CopyText(std::int32_t upTo, std::int32_t from);

  void Field(std::int32_t marker, const TBookMarkItem& command);
  void Suffix(std::int32_t marker, const TBookMarkItem& command);
  void Check(std::int32_t marker, const TBookMarkItem& command);
  void If(std::int32_t marker, const TBookMarkItem& command);
  void Else(std::int32_t marker, const TBookMarkItem& command);
  void EndCondition();
  void For(std::int32_t marker, const TBookMarkItem& command);
  void EndFor(std::int32_t marker, const TBookMarkItem& command);
  void Func(const TBookMarkItem& command);
  void Include(std::int32_t marker, const TBookMarkItem& command);
  void EndTemplate();

  bool Condition(const TBookMarkItem& command);
  // The loop that the "endfor" at the marker closes, or null when the newest loop is not its.
  TDataStackItem* LoopClosedAt(std::int32_t marker);
  // Whether the template is being processed already, here or in an including template.
  bool IsOpen(const TTemplateItem& item, std::int32_t marker) const;
  // Goes on at the "endtemplate" of the template the marker lies in: for commands whose
  // closing command is missing.
  void JumpToEnd(std::int32_t marker);
  void PushScope(std::uint8_t type);
  void PurgeThrough(const TDataStackItem* include);
  void FinishPart();

  // The formatting of the marker's "X", in the output's fonts and colours.
  TAttr MarkerAttr(std::int32_t marker);
  void EnterTable(std::int32_t marker);
  void WriteText(std::int32_t marker, const AnsiString& text);

  TKXReporter& engine_;
  TTemplateStore& templates_;
  TDataStack& stack_;
  TWPRichText& template_;
  TStackPictures pictures_;
  TWPRichText output_;
  TWPRichText scratch_;
  TWPRichText report_;
  TWPTextAssembly outputAssembly_{output_};
  TWPTextAssembly reportAssembly_{report_};
  TReportOutput writer_{output_, outputAssembly_, scratch_};

  std::int32_t copy_ = 0;
  std::int32_t search_ = 0;
  bool ended_ = false;
  bool skipFirstBreak_ = false;
  bool keepWithNext_ = false;
  bool inTable_ = false;
  std::int32_t column_ = 0;
  std::int32_t row_ = 0;
};
