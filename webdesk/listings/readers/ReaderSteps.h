#pragma once

#include "webdesk/listings/readers/ParameterTable.h"
#include "webdesk/listings/readers/ReaderForms.h"
#include "webdesk/listings/readers/ScriptText.h"

#include <QString>

#include <optional>

// The skeleton every portal reader follows: the panel emptied, the source set to the portal's
// host, then the steps in order, each running one script; a step whose script does not answer
// is skipped and the reader goes on. Readers answer 0 whatever the steps gave.

// Results longer than this are no page's data: the step counts as failed.
inline constexpr qsizetype kMaxScriptResult = 512 * 1024;

// The script's result, or nothing when it did not run, gave no result or one beyond the bound.
std::optional<QString> RunReaderScript(TListingReaderForm& form, const QString& script);

// The result with the escape replacement applied.
QString Unescaped(QString text, TScriptUnescape variant);

// The label actions the real-estate tables share, on the panel's fields.
TLabelAction AreaAction(const QString& label, QString& field, TAreaUnits units = TAreaUnits::Plain);
TLabelAction EnergyAction(const QString& label, std::int32_t& energyClass);
