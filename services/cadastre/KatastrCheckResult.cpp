/*
 * Reads the messages of a service reply under a given path and decides whether the call succeeded.
 * Codes not met before are gathered into one information box, while code 392 hands its own text
 * back through message instead.
 */
#include "services/cadastre/Katastr.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

namespace {

enum class TWsdpResultState { undecided, success, failure };

}  // namespace

bool TFKatastr::CheckResult(const TWsdpReply& reply, const std::string& path, AnsiString& message) {
  TWsdpResultState state = TWsdpResultState::undecided;
  AnsiString dialog;
  const int count = reply.ChildCount(path);
  for (int i = 1; i <= count; ++i) {
    const std::string item = path + "/[" + std::to_string(i) + "]";
    if (reply.LocalName(item).find("zprava") == std::string::npos) continue;
    bool newCode = false;
    AnsiString code;
    AnsiString level;
    for (const TWsdpReply::Attribute& attribute : reply.Attributes(item)) {
      if (attribute.name == "kod") {
        code = attribute.value;
        if (code == "0") {
          // A zero code counts only while nothing is decided, so a 392 before or after it still
          // gives failure. Other codes leave state alone: by themselves they give false with
          // message untouched, beside a 0 they give true.
          if (state == TWsdpResultState::undecided) state = TWsdpResultState::success;
          break;
        }
        if (code == "392") {
          state = TWsdpResultState::failure;
          message = "Dle zadaných kriterií nebyla nalezena žádná data"_cp;
          break;
        }
        // ShownServiceCodes outlasts the call, so a code already listed stays out of later boxes.
        if (std::find(ShownServiceCodes.begin(), ShownServiceCodes.end(), code) == ShownServiceCodes.end()) {
          ShownServiceCodes.push_back(code);
          newCode = true;
        }
      } else if (attribute.name == "uroven") {
        level = attribute.value;
      }
    }
    const AnsiString text = reply.Text(item);
    if (newCode) dialog += level + " [" + code + "]: " + text + "\r\n\r\n";
  }
  if (!dialog.empty())
    ShowMessageBox(dialog, "Informace služby dálkového přístupu do KN"_cp, MB_OK | MB_ICONINFORMATION);
  return state == TWsdpResultState::success;
}
