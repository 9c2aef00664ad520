/*
 * Decides whether an appraisal's window may close and saves the document when the answer is Yes.
 * The first question depends on whether the document was restored, whether it has a file name and
 * whether auto save is on; an optional second one confirms the closing itself. The result reaches
 * the caller only through canClose.
 */
#include "ReviewWindowClosing.h"

#include "MMainWindow.h"

#include "core/data/KXDataObject.h"
#include "core/system/KXPath.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXDocument.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "program/startup/forms/ControlServices.h"

namespace {

TKXString FileNamePart(TKXDocument& document) { return GetName(document.GetFileName()); }

// The qualified call takes the base class's file name even where a derived class overrides the
// method, while FileNamePart uses the ordinary call.
bool HasOwnFileName(TKXDocument& document) { return !document.TKXDocument::GetFileName().IsEmpty(); }

int Ask(const TKXString& text, const char* caption, unsigned flags) {
  return ShowMessageBox(AnsiString(text), caption, flags);
}

// The first question, by how the document came to be; Yes when nothing needs asking.
int AskAboutUnsavedWork(TKXForm& window, TKXDocument& document) {
  const bool autoSave = OptionGroup(ogProgram)->GetBool("Auto save");
  const TKXString caption(QStringToAnsi(window.windowTitle()));
  // Tested before auto save, so a restored appraisal is asked about even when auto save is on.
  if (document.IsRestored())
    return Ask(TKXString("Obnovený odhad "_cp) + FileNamePart(document) +
                   " není zatím uložen do řádného souboru!\r\n\r\n"
                   "Chcete jej uložit nyní?\r\n\r\n"
                   "Pokud stisknete tlačítko ANO bude odhad uložen do aktuálního řádného odhadu.\r\n\r\n"
                   "Pokud stisknete tlačítko ZRUŠIT brátíte se do programu a můžete odhad funkcí Uložit jako uložit "
                   "do libovolného *.POS souboru.\r\n\r\n"
                   "POZOR, pokud stisknete tlačítko NE budou všechna data tohoto odhadu nenávratně ztracena! Aktuální "
                   "*.POS soubor s odhadem zůstane nedotčený.\r\n"_cp,
               "Varování"_cp, MB_ICONWARNING | MB_YESNOCANCEL);
  if (autoSave && !HasOwnFileName(document))
    return Ask(caption +
                   " není uložen, protože doposud nebyl pojmenován!\r\n\r\n"
                   "Chcete jej uložit nyní?\r\n\r\n"
                   "POZOR, pokud stisknete tlačítko Ne budou všechna data tohoto odhadu nenávratně ztracena!\r\n"_cp,
               "Varování"_cp, MB_ICONWARNING | MB_YESNOCANCEL);
  // An already named document under auto save counts as a Yes without a box.
  if (autoSave) return IDYES;
  const TKXString name = HasOwnFileName(document) ? TKXString("Odhad "_cp) + FileNamePart(document) : caption;
  return Ask(name + "\r\nnení uložen, chcete jej uložit.\r\n"_cp, "Upozornění"_cp, MB_ICONQUESTION | MB_YESNOCANCEL);
}

}  // namespace

void AskBeforeClosingReview(TKXForm& window, TKXDocument& document, bool& canClose) {
  canClose = true;
  if (document.IsReadOnly() || document.IsWritten()) return;
  int answer = AskAboutUnsavedWork(window, document);
  // No skips this block and leaves canClose true, so the window closes without saving.
  if (answer == IDYES) {
    // Refusing here keeps the window open and returns before anything is saved.
    if (OptionGroup(ogProgram)->GetBool("Check close odhad") &&
        Ask(TKXString("Chcete zavřít odhad - "_cp) + FileNamePart(document) + "?", "Upozornění"_cp,
            MB_ICONQUESTION | MB_YESNO) == IDNO) {
      canClose = false;
      return;
    }
    // Has to precede the save, so that an edit still open in the window is committed in time to be
    // written.
    CommitActiveEdit(&window);
    // A failed save, or no main window to save through, turns Yes into Cancel: the window stays
    // open rather than losing the work.
    if (!FMainWindow || !FMainWindow->Documents().SaveDocument(&document)) answer = IDCANCEL;
  }
  if (answer == IDCANCEL) canClose = false;
}
