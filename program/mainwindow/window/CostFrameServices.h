#pragma once

// Makes the cost-method frame for the object windows and gives its cost-indicator menu the
// service block, WebDesk's indicator pick and the desktop's browser.
void InstallCostFrameServices();
