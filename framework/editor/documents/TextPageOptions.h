#pragma once

class TKXDataObject;

// Where a new text document takes its page margins from: the user's page options ("Stranka LO",
// "Stranka PO", "Stranka HO", "Stranka DO", in centimetres). The program installs the options'
// group at start-up; without it, or while it answers null, a new document keeps the editor's
// own margins.
using TextPageOptionsSource = TKXDataObject* (*)();

TKXDataObject* TextPageOptions();
// Installs the source (null: none) and returns the one it replaces.
TextPageOptionsSource InstallTextPageOptions(TextPageOptionsSource source);
