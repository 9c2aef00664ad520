#pragma once

// The separators that number conversions write and read.
struct TFormatSettings {
  char DecimalSeparator;
  // 0 writes numbers without grouping.
  char ThousandSeparator;

  // Czech regional settings: decimal comma, digits grouped by the no-break space (0xA0 in
  // code page 1250), as the Czech locale of the platform had it, so that a grouped number
  // never breaks across lines in a label or a report.
  static constexpr TFormatSettings Czech() { return {',', '\xA0'}; }

  // For numbers exchanged as text (files, answers of web services): "." whatever the locale.
  static constexpr TFormatSettings Invariant() { return {'.', ','}; }
};

// The process-wide settings, used by every conversion that is not given settings of its own.
// Set on the user-interface thread at start-up; Czech until then.
extern TFormatSettings FormatSettings;
