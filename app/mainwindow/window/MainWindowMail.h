#pragma once

class TFMainWindow;

// The main window's e-mail: the menu item "Elektronická pošta" and the button "Poslat e-mail"
// write to the program's support, offering the open document as attachment; the program's
// own composer is installed as the e-mail route.
void ConnectMailCommands(TFMainWindow& window);

// The command itself: the active document's file, when it has one, may go along.
void Mail1Click(TFMainWindow& window);
