// A scenario file's text as lines of words, and a word quoted back.
#include <sstream>

#include "app/scenario_steps.h"

namespace fumac {

// Quotes and backslashes get a backslash, and newline, carriage return and backspace become \n, \r
// and \b, which parseLines reads back. So a"b prints as "a\"b".
std::string scenarioQuote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\b') out += "\\b";
    else out += c;
  }
  return out + "\"";
}

// Every physical line is numbered from 1, blank and comment lines included, so failures point at
// the file's own lines. Lines without words are dropped. A # starts a comment only where a word
// would begin, so a#b stays one word.
std::vector<ScenarioRunner::Line> ScenarioRunner::parseLines(const std::string& text) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    // Stripping the trailing CR lets files with CRLF endings read the same as LF files.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Line l{number, {}, {}, {}, 0};
    std::size_t i = 0;
    while (i < raw.size()) {
      char c = raw[i];
      if (c == ' ' || c == '\t') {
        ++i;
        continue;
      }
      if (c == '#') break;
      if (c == '"') {
        std::string word;
        ++i;
        bool closed = false;
        while (i < raw.size()) {
          char d = raw[i++];
          // Any escaped character other than b, n or r is taken as written, such as \" or \\. A
          // backslash as the last character is kept literally, and the string is then
          // unterminated.
          if (d == '\\' && i < raw.size()) {
            char e = raw[i++];
            if (e == 'b') word += '\b';
            else if (e == 'n') word += '\n';
            else if (e == 'r') word += '\r';
            else word += e;
          } else if (d == '"') {
            closed = true;
            break;
          } else {
            word += d;
          }
        }
        if (!closed) throw Failure{number, "unterminated string"};
        l.words.push_back(word);
        l.quoted.push_back(true);
      } else {
        std::size_t j = i;
        while (j < raw.size() && raw[j] != ' ' && raw[j] != '\t') ++j;
        l.words.push_back(raw.substr(i, j - i));
        l.quoted.push_back(false);
        i = j;
      }
    }
    if (!l.words.empty()) lines.push_back(std::move(l));
  }
  return lines;
}

}  // namespace fumac
