/*
 * Swaps in a recording message box handler and puts the earlier one back at the end.
 */
#include "MessageSink.h"

MessageSink::MessageSink() {
  previous_ = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
    shown_.push_back(request);
    if (answers_.empty()) return DefaultMessageBoxAnswer(request.flags);
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  });
}

// The installed handler holds this, so it must go before the members do; nested sinks must end in
// reverse order.
MessageSink::~MessageSink() { SetMessageBoxHandler(std::move(previous_)); }
