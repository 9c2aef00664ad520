#pragma once

#include <stdexcept>
#include <string>

// A failed transfer, with libcurl's code and a text; its message is "code: text".
class SftpError : public std::runtime_error {
 public:
  SftpError(int code, const std::string& text)
      : std::runtime_error(std::to_string(code) + ": " + text), code_(code), text_(text) {}
  int Code() const { return code_; }
  const std::string& Text() const { return text_; }

 private:
  int code_;
  std::string text_;
};
