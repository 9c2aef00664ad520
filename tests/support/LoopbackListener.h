#pragma once

// A listening socket on a free loopback port, for the tests' servers; -1 when none can be opened.
int OpenLoopbackListener(int& port);
