#pragma once

#include "core/text/KXString.h"
#include "report/format/ReportSymbols.h"
#include "report/stack/DataStack.h"
#include "report/stack/FunctionRegistry.h"
#include "report/stack/ReportFunctionTypes.h"

class TKXDataObject;

// The report engine: the data stack that a report reads, the functions the application lends
// to the template language, and the numbering of index commands.
class TKXReporter {
 public:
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

 private:
  TDataStack dataStack_;
  TFunctionRegistry<TIfFce> ifFces_;
  TFunctionRegistry<TForFce> forFces_;
  TFunctionRegistry<TFuncFce> funcFces_;
  TKXString indexMask_;
  TReportSymbols symbols_;
};
