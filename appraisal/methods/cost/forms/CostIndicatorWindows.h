#pragma once

class TFRTS;
class TFURS;

// The main window's catalogue commands: only one window of each catalogue exists. On the first
// call the window is made with the first object of the last catalogue file and set up; made
// tells the caller to place and register it. Null when the catalogue is not installed, or when
// a file of it was refused, whose message has then been shown once.
TFURS* ProvideUrsWindow(bool& made);
TFRTS* ProvideRtsWindow(bool& made);
