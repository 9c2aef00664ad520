#pragma once

#include <QString>

// A page script's value comes back as the exact text of JSON.stringify: the script runs
// through an indirect eval, so its `var`s and a `result` it assigns stay global as on the
// page, and its last statement's value is the result; undefined, a value JSON cannot write and
// a script that throws all give "null".
QString ScriptWithJsonResult(const QString& script);
