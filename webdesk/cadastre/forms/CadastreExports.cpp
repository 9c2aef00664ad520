#include "platform/rtl/text/Cp1250Qt.h"
#include "webdesk/ExportGuard.h"
#include "webdesk/WebDeskState.h"
#include "webdesk/cadastre/ParcelReaders.h"
#include "webdesk/cadastre/forms/CadastreForms.h"
#include "webdesk/cadastre/forms/FWebDeskKN.h"

#include <algorithm>
#include <cstring>
#include <memory>

extern "C" {
webdesk_abi::SetBrowserVisible SetBrowserVisible;
webdesk_abi::DestroyBrowser DestroyBrowser;
webdesk_abi::WebDeskNavigate WebDeskNavigate;
webdesk_abi::WebDeskScript WebDeskScript;
}

namespace {

// The text WebDeskScript hands out: one block of the library, made once, so that every call
// answers the same pointer; a longer result is cut at its end.
constexpr std::size_t kScriptAnswerLimit = 1024 * 1024;
char* ScriptAnswerBlock() {
  static const std::unique_ptr<char[]> block(new char[kScriptAnswerLimit + 1]());
  return block.get();
}

char kEmptyScriptAnswer[] = "";

}  // namespace

void InstallCadastreForms() {
  InstallKnPageReaders();
  SetCadastreBrowserAccess([](bool make) -> TCadastreBrowser* {
    if (!FWebDeskKN && make) {
      RequireBrowserEngine();
      FWebDeskKN = new TFWebDeskKN();
    }
    return FWebDeskKN;
  });
}

void SetBrowserVisible(std::int32_t visible) { DebugMode = visible != 0; }

std::int32_t DestroyBrowser() {
  return GuardExport(-1, [] {
    if (!FWebDeskKN) return 1;
    // The form may be in the middle of its own event (a wait of a run, a button): it stops and
    // goes once the event loop is back where it was.
    TFWebDeskKN* form = FWebDeskKN;
    FWebDeskKN = nullptr;
    form->Retire();
    form->deleteLater();
    return 0;
  });
}

std::int32_t WebDeskNavigate(const char* url, const char* text) {
  return GuardExport(-1, [&] {
    if (!FWebDeskKN) return -1;
    return FWebDeskKN->NavigateWait(AnsiToQString(url ? url : ""), AnsiToQString(text ? text : ""));
  });
}

char* WebDeskScript(const char* script, std::int32_t) {
  char* answer = nullptr;
  GuardExport(0, [&] {
    if (!FWebDeskKN) return 0;
    answer = kEmptyScriptAnswer;
    char* block = ScriptAnswerBlock();
    block[0] = '\0';
    QString result;
    if (FWebDeskKN->ExecuteScriptWait(AnsiToQString(script ? script : ""), result) != 0 || result.isEmpty()) return 0;
    const AnsiString text = QStringToAnsi(result);
    const std::size_t size = std::min(text.size(), kScriptAnswerLimit);
    std::memcpy(block, text.data(), size);
    block[size] = '\0';
    answer = block;
    return 0;
  });
  return answer;
}
