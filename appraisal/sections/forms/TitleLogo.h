#pragma once

#include <cstdint>

class QLabel;

// Shows the methodology's logo in the label, fitted to it: the shipped picture of its bank, or
// for the user methodology the picture stored in the options; a missing or unreadable picture
// shows none.
void ShowTitleLogo(QLabel* logo, std::int16_t methodology, std::uint32_t methodologyDetail);
