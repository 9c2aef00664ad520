/*
 * Owns the program's text stack in a function-local static and publishes a raw, non-owning pointer
 * to it as ZasobnikTextu.
 */
#include "ProgramTextStack.h"

#include "app/textstack/TextStackFile.h"
#include "app/textstack/forms/ZasobnikEdit.h"
#include "core/system/KXFiles.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "shell/DataFolders.h"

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
    // A failed load may leave the first object half filled, so a fresh one takes its place.
    stack = std::make_unique<TTextStackFile>(AnsiString(GetExeDir().c_str()), AnsiString(UserDataDir().c_str()));
  }
  Stack() = std::move(stack);
  ZasobnikTextu = Stack().get();
}

void FreeTextStack() {
  // The open stack editor saves the stack as it goes.
  delete WZasobnikEdit;
  if (Stack()) Stack()->Save();
  // The public pointer is cleared before the stack it refers to is destroyed, so it does not
  // dangle.
  ZasobnikTextu = nullptr;
  Stack().reset();
}
