#pragma once

// The messages that the library's windows send each other. Each becomes a QEvent type with the
// same number; the numbers lie inside Qt's range of user event types.
constexpr int WM_USER = 0x0400;

constexpr int WM_GRID_COMMAND = WM_USER + 100;
constexpr int WM_GRID_INC = WM_USER + 101;
constexpr int WM_COMBOEDITED = WM_USER + 103;
constexpr int WM_EDITCHAR = WM_USER + 104;
constexpr int WM_EDITKEYDOWN = WM_USER + 105;
constexpr int WM_SelectChange = WM_USER + 106;
constexpr int WM_MAKEUNDO = WM_USER + 108;
constexpr int WM_SHEET_COMMAND = WM_USER + 109;
constexpr int WM_GET_SHEET_PTR = WM_USER + 110;
