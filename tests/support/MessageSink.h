#pragma once

#include "platform/rtl/system/MessageBox.h"

#include <deque>
#include <vector>

// Records every message box shown while it lives and answers from a queue of prepared
// answers (the box's default button once the queue is empty).
class MessageSink {
 public:
  MessageSink();
  ~MessageSink();
  MessageSink(const MessageSink&) = delete;
  MessageSink& operator=(const MessageSink&) = delete;

  void Answer(int answer) { answers_.push_back(answer); }
  const std::vector<MessageBoxRequest>& Shown() const { return shown_; }

 private:
  std::vector<MessageBoxRequest> shown_;
  std::deque<int> answers_;
  MessageBoxHandler previous_;
};
