#include "review/valuation/UserEditRecompute.h"

namespace {

// Everything that computes runs on the user-interface thread.
int openUserEditScopes = 0;

}  // namespace

UserEditRecompute::UserEditRecompute() { ++openUserEditScopes; }

UserEditRecompute::~UserEditRecompute() { --openUserEditScopes; }

bool UserEditRecompute::IsActive() { return openUserEditScopes > 0; }
