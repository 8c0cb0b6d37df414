#pragma once
#include <vector>

class QWidget;

namespace quillon {

class CChildFrame;
class CSettingsStore;

// The Options command of a design window: the dialog shows the window's view settings,
// the current side's background colour and the stored "ShowTip". On OK the view and the
// side take the values, the settings are saved, and every open design's rulers and view
// follow the measurement unit. False on Cancel.
bool RunOptions(CChildFrame& design, CSettingsStore& store, const std::vector<CChildFrame*>& designs,
                QWidget* parent);

}  // namespace quillon
