/*
 * Keeps the program's single text stack in a function-local owner and lends it to other code
 * through the raw pointer ZasobnikTextu. LoadTextStack sets both, and the two install functions
 * register callbacks that other parts call later. FreeTextStack withdraws those callbacks first,
 * then deletes the open editor, saves the stack and destroys it.
 */
#include "ProgramTextStack.h"

#include "program/userdata/TextStackImport.h"
#include "program/userdata/forms/ExpImpForm.h"
#include "core/system/KXFiles.h"
#include "framework/editor/KXRichText.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "report/forms/texts/ZasobnikEdit.h"
#include "report/texts/Spelling.h"
#include "report/texts/TextStackFile.h"
#include "program/startup/DataFolders.h"

#include <memory>

namespace {

std::unique_ptr<TTextStackFile>& Stack() {
  static std::unique_ptr<TTextStackFile> stack;
  return stack;
}

}  // namespace

void LoadTextStack() {
  auto stack = std::make_unique<TTextStackFile>(AnsiString(GetExeDir().c_str()), AnsiString(UserDataDir().c_str()));
  try {
    stack->Load();
  } catch (const Exception& failure) {
    ShowMessageBox(failure.Message(), "Chyba", MB_ICONERROR);
    // The object whose Load threw is replaced by a fresh one, so nothing read before the failure
    // remains and the rest of the program still gets a non-null stack.
    stack = std::make_unique<TTextStackFile>(AnsiString(GetExeDir().c_str()), AnsiString(UserDataDir().c_str()));
  }
  Stack() = std::move(stack);
  // A borrowed pointer: it is valid only while the owner keeps this object, so FreeTextStack nulls
  // it before the reset.
  ZasobnikTextu = Stack().get();
}

void InstallTextStackTransfer() {
  SetTextStackImporter([](const AnsiString& path) {
    if (!Stack()) return false;
    const bool whole = Stack()->ImportFromFile(path);
    // The imported items (of a damaged file those read before the damage) are written at
    // once: the import was the user's explicit step.
    Stack()->Save();
    if (WZasobnikEdit) WZasobnikEdit->FillTree(-1);
    return whole;
  });
  TFZasobnikEdit::TransferDialog = [](int mode, TFZasobnikEdit* editor) {
    RunExpImpDialog(std::uint8_t(mode), mode == TFZasobnikEdit::kImportMode ? editor : nullptr);
  };
}

void InstallSpellCheckWord() {
  TKXRichText::DefaultSpellCheckWord = [](TKXRichText*, const AnsiString& word, TSpellCheckResult& result) {
    CheckWordSpelling(word, result);
  };
}

void FreeTextStack() {
  TKXRichText::DefaultSpellCheckWord = nullptr;
  TFZasobnikEdit::TransferDialog = nullptr;
  SetTextStackImporter(nullptr);
  // The open stack editor saves the stack as it goes.
  delete WZasobnikEdit;
  if (Stack()) Stack()->Save();
  ZasobnikTextu = nullptr;
  Stack().reset();
}
