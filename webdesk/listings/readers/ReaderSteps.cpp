/*
 * Runs page scripts through the reader form and builds the label actions that write parameter
 * values into the panel.
 */
#include "webdesk/listings/readers/ReaderSteps.h"

std::optional<QString> RunReaderScript(TListingReaderForm& form, const QString& script) {
  QString result;
  if (form.ExecuteScriptWait(script, result) != 0 || result.size() > kMaxScriptResult) return std::nullopt;
  return result;
}

QString Unescaped(QString text, TScriptUnescape variant) {
  UnescapeScriptText(text, variant);
  return text;
}

// The action keeps a reference to the field, so the panel must outlive it; a value without a
// number writes "0".
TLabelAction AreaAction(const QString& label, QString& field, TAreaUnits units) {
  return {label, [&field, units](const QString& value) { field = QString::number(AreaFromText(value, units)); }};
}

TLabelAction EnergyAction(const QString& label, std::int32_t& energyClass) {
  return {label, [&energyClass](const QString& value) {
            if (const std::int32_t found = EnergyClassOfValue(value); found > 0) energyClass = found;
          }};
}
