#pragma once

#include "appraisal/identification/texts/ChoiceTable.h"

#include <functional>

// The report engine's table of template profiles (value: the profile's number, text: its
// name). The engine belongs to the main window, which registers the source at start-up; the
// owner lines of the reports ask it which language the chosen profile speaks.
using ReportProfilesSource = std::function<ChoiceTable()>;

// An empty source unregisters.
void SetReportProfilesSource(ReportProfilesSource source);

// The print options' chosen profile ("Profil" of option group 4) is named "StandardENG" once
// its blanks are removed. False without a registered source or when the table lacks the
// chosen profile.
bool IsEnglishReportProfile();
