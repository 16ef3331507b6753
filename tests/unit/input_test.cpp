// The player's input as both backends hand it to the game.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/headless/headless_platform.h"
#include "platform/input.h"
#include "platform/utf8.h"

namespace fumac {
namespace {

namespace fs = std::filesystem;

class InputTest : public ::testing::Test {
 protected:
  InputTest() : pf(fs::temp_directory_path(), fs::temp_directory_path()), w("W", pf.observerSlot()) {
    w.geometry(0, 0, 5000, 5000);
    w.setVisible(true);
    field.geometry(0, 0, 2000, 300);
  }
  HeadlessPlatform pf;
  Window w;
  Control& field = w.add(Kind::TextField, "field");
};

TEST_F(InputTest, TypingAtTheCaretThroughTheFilterAndTheLengthLimit) {
  field.setMaxLength(3);
  field.keyFilter = [](char32_t c) { return c >= U'0' && c <= U'9'; };
  struct Step {
    const char* before;
    std::size_t start, end;
    char32_t ch;
    const char* after;
    std::size_t caret;  // after the step; unchanged when refused
  };
  const Step steps[] = {
      {"12", 1, 1, U'5', "152", 2},   // in the middle
      {"152", 3, 3, U'7', "152", 3},  // full
      {"152", 0, 3, U'9', "9", 1},    // over a selection, even at the limit
      {"12", 2, 2, U'a', "12", 2},    // the filter refuses it
      {"12", 2, 2, U'\b', "12", 2},   // and Backspace too: only Delete deletes here
      {"12", 2, 2, U'\r', "12", 2},
  };
  for (const Step& s : steps) {
    field.setCaption(s.before);
    input::Caret caret{s.start, s.end};
    input::typeChar(field, s.ch, caret);
    EXPECT_EQ(field.caption(), s.after) << s.before << " + " << static_cast<int>(s.ch);
    if (field.caption() != s.before) {
      EXPECT_EQ(caret.start, s.caret) << s.before;
    }
  }

  field.keyFilter = nullptr;
  field.setMaxLength(0);
  field.setCaption("Petř");
  input::typeChar(field, U'\b');
  EXPECT_EQ(field.caption(), "Pet");
  input::Caret sel{1, 3};
  input::typeChar(field, U'\b', sel);
  EXPECT_EQ(field.caption(), "P");
  input::typeText(field, "ář\b!");
  EXPECT_EQ(field.caption(), "Pá!");
}

TEST_F(InputTest, EditedTextKeepsWhatTheFieldMayHold) {
  field.setMaxLength(4);
  field.keyFilter = [](char32_t c) { return c >= U'0' && c <= U'9'; };
  field.setCaption("12");
  EXPECT_EQ(input::replaceText(field, "1x2"), "12");
  EXPECT_EQ(input::replaceText(field, "123456"), "1234");
  EXPECT_EQ(input::replaceText(field, "2"), "2");  // Delete
  EXPECT_EQ(field.caption(), "2");
}

TEST_F(InputTest, ControlCharactersAreRefusedTypedAndPastedAlike) {
  // C0, DEL and the C1 block, which the code page partly keeps as bytes no
  // letter uses: none may reach a name.
  for (char32_t ch : {U'\x01', U'\x1b', U'\x7f', U'\x80', U'\x81', U'\x8d', U'\x9f'}) {
    field.setCaption("ab");
    EXPECT_FALSE(input::typeChar(field, ch)) << static_cast<int>(ch);
    EXPECT_EQ(field.caption(), "ab") << static_cast<int>(ch);
    input::paste(field, utf8::encode(std::u32string{U'c', ch, U'd'}));
    EXPECT_EQ(field.caption(), "abcd") << static_cast<int>(ch);
  }
  field.setCaption("");
  input::paste(field, "\xc2\xa0\xc5\xa1");  // a no-break space and a letter still go in
  EXPECT_EQ(field.caption(), "\xc2\xa0\xc5\xa1");
}

TEST_F(InputTest, OnlyAFieldOnScreenEnabledAndWritableTakesKeys) {
  field.setReadOnly(true);
  EXPECT_FALSE(input::typeChar(field, U'a'));
  field.setReadOnly(false);
  field.setEnabled(false);
  EXPECT_FALSE(input::typeChar(field, U'a'));
  field.setEnabled(true);
  w.setVisible(false);
  EXPECT_FALSE(input::typeChar(field, U'a'));
  w.setVisible(true);
  EXPECT_TRUE(input::typeChar(field, U'a'));
}

TEST_F(InputTest, AHandlerMayReplaceItselfWhileItRunsAndHiddenOrDisabledControlsDoNothing) {
  Control& label = w.add(Kind::Label, "label").geometry(0, 400, 1000, 300);
  std::string log;
  label.onClick = [&] {
    std::string mine = "first";  // lives in the handler being replaced
    label.onClick = [&] { log += "second "; };
    log += mine + " ";
  };
  EXPECT_TRUE(input::click(label));
  EXPECT_TRUE(input::click(label));
  EXPECT_EQ(log, "first second ");
  label.setEnabled(false);
  EXPECT_FALSE(input::click(label));
  label.setEnabled(true);
  label.setVisible(false);
  EXPECT_FALSE(input::click(label));
  EXPECT_FALSE(input::hover(label));
  EXPECT_EQ(log, "first second ");
}

}  // namespace
}  // namespace fumac
