// A control's properties as the page draws them: one JSON object, so that
// the page script sees the model as it is, whatever changed.
#pragma once

#include <string>

#include "platform/control.h"

namespace fumac::web {

// A JSON string literal of UTF-8 text, quotes included.
std::string jsonText(const std::string& utf8);

// {"id":..,"parent":..,"kind":"Label","path":"Form2.Label1",...}; ids are
// the controls' addresses as the page knows them, the window's own parent 0.
std::string controlJson(const Control& c);

}  // namespace fumac::web
