#pragma once

#include <functional>
#include <utility>

// Installs a program-wide hook, service or handler for one test through its setter, which
// returns what it replaces, and puts that back when the guard goes. A test program runs all
// its suites in one process, so a test that stops at a failed assertion must still leave the
// installation the suites after it expect. Made without a hook, the guard leaves the installed
// one in place and only keeps it, for a test that installs through the program's own routines.
template <class Hook>
class ScopedHook {
 public:
  using Setter = std::function<Hook(Hook)>;

  ScopedHook(Setter set, Hook hook) : set_(std::move(set)), found_(set_(std::move(hook))) {}
  explicit ScopedHook(Setter set) : set_(std::move(set)), found_(set_(Hook())) { set_(found_); }
  ~ScopedHook() { set_(std::move(found_)); }
  ScopedHook(const ScopedHook&) = delete;
  ScopedHook& operator=(const ScopedHook&) = delete;

 private:
  Setter set_;
  Hook found_;
};

template <class Hook, class... Value>
ScopedHook(Hook (*)(Hook), Value&&...) -> ScopedHook<Hook>;

// The setter of a hook that can be read but whose own setter returns nothing, in the shape the
// guard takes.
template <class Get, class Set>
auto ExchangingSetter(Get get, Set set) {
  using Hook = decltype(get());
  return std::function<Hook(Hook)>([get, set](Hook hook) {
    Hook found = get();
    set(std::move(hook));
    return found;
  });
}
