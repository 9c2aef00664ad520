#pragma once

#include "core/text/KXString.h"
#include "report/engine/format/ReportSymbols.h"
#include "report/engine/profiles/ReporterProfiles.h"
#include "report/engine/stack/DataStack.h"
#include "report/engine/stack/FunctionRegistry.h"
#include "report/engine/stack/ReportFunctionTypes.h"
#include "report/engine/template/TemplateStore.h"

#include <functional>
#include <memory>

class TKXDataObject;
struct SelItem;
class TMemoryStream;
class TWPRichText;
struct TWPMMInsertTextContents;

// The report engine: it fills a named RTF template of the current profile from the data
// objects the caller pushes, through the functions the application lends to the template
// language, and gives the report as RTF.
class TKXReporter {
 public:
  TKXReporter();
  ~TKXReporter();
  TKXReporter(const TKXReporter&) = delete;
  TKXReporter& operator=(const TKXReporter&) = delete;

  // The report of the template as RTF, the stream's position at its end; null when the
  // template cannot be loaded or a report is being made already. The data stack is empty
  // afterwards, whatever the outcome. A damaged template raises EKXException naming it.
  std::unique_ptr<TMemoryStream> ProcessTemplates(const char* name);
  bool IsBusy() const { return busy_; }
  // Forgets the loaded templates, so that the next report reads them again.
  void Clear();

  // Pushes the object for the next report; it stays the caller's.
  void InsertDataObj(TKXDataObject* object);

  void InsertIfFce(TIfFce function, const char* name) { ifFces_.Insert(function, name); }
  void InsertForFce(TForFce function, const char* name) { forFces_.Insert(function, name); }
  void InsertFuncFce(TFuncFce function, const char* name) { funcFces_.Insert(function, name); }
  TIfFce FindIfFce(const char* name) const { return ifFces_.Find(name); }
  TForFce FindForFce(const char* name) const { return forFces_.Find(name); }
  TFuncFce FindFuncFce(const char* name) const { return funcFces_.Find(name); }

  // Four characters per level of an index: the form ("1" digits, "A" or "a" letters, anything
  // else nothing), "n" to leave the level out unless it is the last, the separator after a
  // level that is not the last, and the one after the last.
  void SetIndexMask(const char* mask) { indexMask_ = mask ? mask : ""; }
  const TKXString& GetIndexMask() const { return indexMask_; }
  // Appends the numbering of the comma-separated names, each level by its mask group.
  void GetIndexResult(TKXString& result, const char* names);

  TDataStack& GetDataStack() { return dataStack_; }

  // The signs of numbers and expressions; the application sets them before each report.
  TReportSymbols& GetSymbols() { return symbols_; }
  void _NormalizeNumber(TKXString& text, bool noGrouping) const { symbols_.NormalizeNumber(text, noGrouping); }
  void _NormalizeExpression(TKXString& text) const { symbols_.NormalizeExpression(text); }

  // The template profiles: the four file names, the profile file, the version.
  TKXReporterProfiles& Profiles() { return profiles_; }
  void InitProfiles(bool systemOnly, bool lazyTexts) { profiles_.InitProfiles(systemOnly, lazyTexts); }
  void SaveProfiles(bool system) { profiles_.SaveProfiles(system); }
  // Afterwards no template can be loaded until the profiles are loaded again.
  void DeleteProfiles() { profiles_.DeleteProfiles(); }
  std::unique_ptr<TMemoryStream> dejRtfVarianty(const char* name) const;
  // Makes the profile current when the loaded profile file has it; otherwise warns the user
  // and no profile is current.
  void SetIdProfilu(std::int32_t id);
  std::int32_t GetIdProfilu() const { return profiles_.IdAktualnihoProfilu; }
  // The version of the template set.
  TTaxaroVersion GetVerze() const { return profiles_.GetVerze(); }
  void SetVerze(const TTaxaroVersion& verze) { profiles_.SetVerze(verze); }
  // A choice table of every profile of the loaded file, in its order: the id, the name after
  // one blank, and 1 for a user profile as the row's image index; the end row follows.
  // DestroyProfilesSelItem frees it.
  SelItem* CreateProfilesSelItem() const;
  static void DestroyProfilesSelItem(SelItem* table);

  // The loaded templates and their commands.
  TTemplateItem* InsertTemplate(const char* name) { return templates_.InsertTemplate(name); }
  TTemplateItem* GetTemplateDesc(const char* name) const { return templates_.GetTemplateDesc(name); }
  TBookMarkItem* FindBMItem(std::uint32_t id) const { return templates_.FindBMItem(id); }
  TTemplateStore& Templates() { return templates_; }

  // Fills the merge fields of rich-text values from the data stack; none leaves them as
  // they are.
  std::function<void(const AnsiString& fieldName, TWPMMInsertTextContents& contents, TDataStack& stack)>
      MailMergeEvent;
  // Called as each report begins, before its template is walked.
  std::function<void()> RunStartEvent;
  // Offered every font of the finished report, which it may rename.
  std::function<void(const AnsiString& fontName, AnsiString& newFontName)> ConvertFontEvent;

 private:
  friend class TReportWalk;

  TDataStack dataStack_;
  TFunctionRegistry<TIfFce> ifFces_;
  TFunctionRegistry<TForFce> forFces_;
  TFunctionRegistry<TFuncFce> funcFces_;
  TKXString indexMask_;
  TReportSymbols symbols_;
  TKXReporterProfiles profiles_;
  TTemplateStore templates_;
  bool busy_ = false;
};
