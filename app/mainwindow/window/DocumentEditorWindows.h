#pragma once

// Installs the chapter editor's window (TFTextEditor) as the window the text documents open in.
void InstallDocumentEditorWindows();
