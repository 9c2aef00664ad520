#pragma once

#include <stdexcept>
#include <string>

// A failed transfer, with libcurl's code and a text; its message is "code: text".
class SftpError : public std::runtime_error {
 public:
  SftpError(int code, const std::string& text) : std::runtime_error(std::to_string(code) + ": " + text), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};
