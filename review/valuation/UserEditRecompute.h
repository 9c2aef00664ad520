#pragma once

// A computation may put a question to the user (an offer to add what the methodology asks
// for) only while it recomputes after the user's own edit. Report preparation, checks, exports
// and batch runs compute without asking, and what the question would offer stays pending for
// the next edit. Whatever recomputes after an edit (a method's frame, the application's
// data-change hook) holds a scope for the time of that recomputation; scopes may nest.
class UserEditRecompute {
 public:
  UserEditRecompute();
  ~UserEditRecompute();
  UserEditRecompute(const UserEditRecompute&) = delete;
  UserEditRecompute& operator=(const UserEditRecompute&) = delete;

  // Whether a scope is open now.
  static bool IsActive();
};
