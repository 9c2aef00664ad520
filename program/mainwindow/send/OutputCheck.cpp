/*
 * Runs the consistency check once and turns its list into a yes-or-no answer, with a message box
 * when there is something to tell.
 */
#include "program/mainwindow/send/OutputCheck.h"

#include "core/data/KXConsistList.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

bool CheckAppraisalBeforeOutput(TKXReview& appraisal) {
  TKXConsistList list;
  appraisal.IsConsistent(list);
  const char* caption = "Upozornění programu Taxaro"_cp;
  // Errors are tested first, so a list with both errors and warnings stops here without the
  // question.
  if (list.IsError()) {
    ShowMessageBox(AnsiString("Posudek není úplný. Chybí vyplněny položky:"_cp) + "\n\r" + list.AsText().c_str(), caption,
                   MB_OK | MB_ICONQUESTION);
    return false;
  }
  if (list.IsWarning()) {
    const AnsiString question = AnsiString("Během kontroly odhadu byly zjištěny některé varování.\r\n"_cp) +
                                list.AsText().c_str() + "\r\nChcete přesto odeslat odhad?"_cp;
    return ShowMessageBox(question, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
  }
  return true;
}
