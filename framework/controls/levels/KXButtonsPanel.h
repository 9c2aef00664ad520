#pragma once

#include "framework/controls/panels/KXPanel.h"

#include <array>
#include <cstdint>
#include <functional>

class TKXButton;

// A row of five round buttons for a risk level from very low to very high, bound to a
// double-word item. The value's units digit holds a level of 1 to 5 set elsewhere, its tens
// digit the level chosen with the buttons (0: none); -1 means that no level applies and
// disables the buttons.
class TKXButtonsPanel : public TKXPanel {
  Q_OBJECT

 public:
  static constexpr int kLevels = 5;

  using ChangeDataEvent = std::function<void(TKXButtonsPanel* sender, std::int32_t value, bool fromLoaded)>;

  explicit TKXButtonsPanel(QWidget* parent = nullptr);

  // The button's click: chooses its level, or drops the choice that equals the units level.
  void ButtonClick(TKXButton* sender);
  // Gives the buttons their looks for the value.
  void ResolveButtons();
  std::int32_t GetValue() const { return value_; }
  TKXButton* Button(int level) const { return buttons_[std::size_t(level - 1)]; }

  void GetData() override;
  bool SetData(const void* value, eSetOperation operation) override;
  void ChangeData(bool fromLoaded) override;

  bool B1Enabled = true;
  bool B2Enabled = true;
  bool B3Enabled = true;
  bool B4Enabled = true;
  bool B5Enabled = true;
  ChangeDataEvent OnChangeData;

 private:
  bool LevelEnabled(int level) const;

  std::int32_t value_ = -1;
  std::array<TKXButton*, kLevels> buttons_{};
};
