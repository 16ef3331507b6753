// The two kinds of game-state variable: decimal text, converted on every
// read and write with the regional number format, and 16-bit integers.
#pragma once

#include <cstdint>
#include <string>

namespace fumac {

class Var {
 public:
  explicit Var(const char* separator) : sep_(separator) {}
  Var(const Var&) = delete;
  Var& operator=(const Var& other) {
    text_ = other.text_;
    return *this;
  }

  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }

  // A text that holds no number reads as 0, so the game always goes on.
  double num() const;
  operator double() const { return num(); }

  Var& operator=(double v);
  Var& operator+=(double d) { return *this = num() + d; }
  Var& operator-=(double d) { return *this = num() - d; }

 private:
  const char* sep_;
  std::string text_;
};

class Int16Var {
 public:
  operator int() const { return v_; }
  int value() const { return v_; }
  // Values beyond the 16-bit range stop at its ends instead of wrapping.
  Int16Var& operator=(double v);
  Int16Var& operator+=(double d) { return *this = v_ + d; }
  Int16Var& operator-=(double d) { return *this = v_ - d; }
  std::string text() const { return std::to_string(v_); }

 private:
  std::int16_t v_ = 0;
};

}  // namespace fumac
