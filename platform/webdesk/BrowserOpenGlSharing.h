#pragma once

// WebDesk's browser (Qt WebEngine, brought in with the library) draws with OpenGL contexts
// shared with the application's. Qt makes the shared context with the application object
// when asked before the application exists, which on a display without a GPU driver of its own
// was the greater part of every start; the library's first load makes it instead, before the
// browser engine is loaded. Nothing happens without a GUI application, where the browser
// engine makes the context itself once the application is made, or when Qt already has one.
void ShareOpenGlContextsBeforeTheBrowserLoads();
