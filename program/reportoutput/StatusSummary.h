#pragma once

#include <cstdint>

// The key results of the active appraisal for the status bar: which members the status
// handlers want shown, which fitted into the bar, and their values. Members are numbered 0 to
// 63; 48, 49 and 50 (page layout switch, field view switch, page panel) belong to the
// attached rich-text editor. An empty value is NaN.
struct TStatusSummary {
  std::uint8_t count = 0;
  std::uint64_t requested = 0;
  std::uint64_t shown = 0;
  double JC;
  double ZC;
  double ZCU;
  // Shown by "JM" and "OP".
  double JM;
  double ZP;
  // Shown by "OL", "OA" and "AM".
  double OL;
  double Rozest;
  double CC;
  // The appraisal is valued in two states: the second ("BS") panels and the double widths.
  std::uint8_t twoStates = 0;
  double VH[2];
  double VHpoz;
  double VHcelk[2];
  double PH[2];
  double Vynos[2];
  double OCS[2];
  double UP;
  double Prij;
  double Nakl;
  double Zisk;
  double Kap;
  double HodnotaPoz[2];
  double Plocha;
  double Repro[2];
  double Roz;
  double ZapP;
  double ZapUP;

  // Every value empty.
  TStatusSummary();

  bool IsRequested(int member) const { return (requested >> member) & 1u; }
  bool IsShown(int member) const { return (shown >> member) & 1u; }
  void Request(int member) { requested |= std::uint64_t(1) << member; }
  void Withdraw(int member) { requested &= ~(std::uint64_t(1) << member); }
};

// The summary of the whole program.
extern TStatusSummary StatusSummary;

// The editor's members.
inline constexpr int kPageLayoutMember = 48;
inline constexpr int kFieldViewMember = 49;
inline constexpr int kPageMember = 50;

// Decides which requested members fit into the width, in the bar's fixed order of members,
// each with its width (the pair members twice as wide in two states). The walk ends at the
// first requested member that does not fit. Writes count and the shown set; returns the
// width used.
int FitStatusPanels(TStatusSummary& summary, int availableWidth);
