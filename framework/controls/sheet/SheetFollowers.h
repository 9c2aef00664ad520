#pragma once

#include <functional>

class QWidget;
class TKXSheet;

// The controls of a panel below its sheet keep their distance to the sheet's bottom, and the
// panel grows with them. A sheet grows with its lines: one taller than it was laid out for
// would otherwise lie under the controls below it and past the panel's end, its last lines out
// of reach whatever scrolls the panel. A sheet shorter than it was laid out for leaves the
// panel as it was. A panel of a fixed height (in a layout) takes its new height as fixed; any
// other is resized, and then told (panelResized) so that its owner can stack its panels again.
// Called once the panel holds all its controls; the sheet's OnResize is taken for it.
void FollowSheetHeight(QWidget* panel, TKXSheet* sheet, std::function<void()> panelResized = {});
