#pragma once

// Counts the records being read, written, copied or skipped inside one another, so that a
// damaged or hostile stream, or a record that holds itself, cannot exhaust the stack.
class DataNesting {
 public:
  static constexpr int kMaxDepth = 64;

  // Beyond kMaxDepth: raises EKXException when asked to, otherwise Exceeded() tells.
  explicit DataNesting(bool raise = true);
  ~DataNesting();
  DataNesting(const DataNesting&) = delete;
  DataNesting& operator=(const DataNesting&) = delete;

  bool Exceeded() const { return exceeded_; }

 private:
  bool exceeded_ = false;
};
