/*
 * Builds and runs the styles form on the caller's collection, and holds one program-wide hook that
 * lists the open texts. While no hook is set, the list is empty, so callers need no test of their
 * own.
 */
#include "framework/editor/dialogs/KXStylesDlg.h"

#include "framework/editor/dialogs/MStylesDlg.h"

namespace {

TKXStylesDlg::ExistingRichTextsHook& ExistingTexts() {
  static TKXStylesDlg::ExistingRichTextsHook hook;
  return hook;
}

}  // namespace

void TKXStylesDlg::SetExistingRichTexts(ExistingRichTextsHook hook) { ExistingTexts() = std::move(hook); }

std::vector<TWPRichText*> TKXStylesDlg::ExistingRichTexts() { return ExistingTexts() ? ExistingTexts()() : std::vector<TWPRichText*>{}; }

TFStylesDlg* TKXStylesDlg::CreateForm(QWidget* parent) {
  if (!StyleCollection) return nullptr;
  auto* form = new TFStylesDlg(parent);
  form->Fill(*StyleCollection, RichText, SystemStyles);
  return form;
}

bool TKXStylesDlg::Execute() { return ShowModal(CreateForm()); }
