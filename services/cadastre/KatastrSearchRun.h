#pragma once

#include "services/cadastre/KatastrSearchFrame.h"

#include <functional>
#include <vector>

namespace wsdpsearch {

enum class TSearchOutcome { found, checkFailed, nothingFound, callFailed, unreadable };

// How the errors of a search are told apart: as one block (any error of the program's kind,
// also while reading the reply, is a failed call) or as two (an error while checking or reading
// the reply makes it unreadable).
enum class TSearchGuard { oneBlock, twoBlocks };

// What a search brought besides its records: the reply check's message and the failed call's
// text.
struct TSearchTexts {
  AnsiString check;
  AnsiString callFailed;
};

// Sends the request, checks the reply at response/vysledek, counts list's children into count
// and reads each with read; records stay empty unless the outcome is found.
template <class Record>
TSearchOutcome RunSearch(TFKatastr& module, const TWsdpRequest& request, const char* response, const char* list,
                         TSearchGuard guard, const std::function<Record(const TWsdpReply&, const std::string&)>& read,
                         std::vector<Record>& records, int& count, TSearchTexts& texts) {
  records.clear();
  const std::string listPath = ListPath(response, list);
  const std::string resultPath = std::string("/Envelope/Body/") + response + "/vysledek";
  const auto readReply = [&](const TWsdpReply& reply) {
    if (!module.CheckResult(reply, resultPath, texts.check)) return TSearchOutcome::checkFailed;
    count = reply.ChildCount(listPath);
    if (count == 0) return TSearchOutcome::nothingFound;
    std::vector<Record> found;
    found.reserve(std::size_t(count));
    for (int i = 1; i <= count; ++i) found.push_back(read(reply, ItemPrefix(listPath, i)));
    records = std::move(found);
    return TSearchOutcome::found;
  };
  if (guard == TSearchGuard::oneBlock) {
    try {
      return readReply(*module.PostWsdpSearchRequest(request));
    } catch (const Exception& error) {
      texts.callFailed = CallFailedText(error);
      return TSearchOutcome::callFailed;
    } catch (const std::exception&) {
      return TSearchOutcome::unreadable;
    }
  }
  std::unique_ptr<TWsdpReply> reply;
  try {
    reply = module.PostWsdpSearchRequest(request);
  } catch (const Exception& error) {
    texts.callFailed = CallFailedText(error);
    return TSearchOutcome::callFailed;
  }
  try {
    return readReply(*reply);
  } catch (const std::exception&) {
    records.clear();
    return TSearchOutcome::unreadable;
  }
}

}  // namespace wsdpsearch
