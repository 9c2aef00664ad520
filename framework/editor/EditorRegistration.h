#pragma once

// Registers the text and picture document classes ("TKXTextDocument", "TKXFotoDocument");
// after the framework's classes. A further call does nothing.
void RegisterEditorClasses();
