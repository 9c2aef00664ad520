#pragma once

// Installs the chapter editor's window (TFTextEditor) as the window the text documents open in,
// and the page options as where a new one takes its margins from.
void InstallDocumentEditorWindows();
