// A place of a town as one row: the item that leads there, its picture and
// menu, who is let in and what the visit costs, and the way back to the
// town's base with whatever may happen on it. Places (places.h) reads them.
#pragma once

#include <string>
#include <vector>

#include "context/effect.h"

namespace fumac {

// What may happen on the way back: its message, its sound, its effects.
struct RoadEvent {
  Msg message;
  std::string sound;  // started before the message; "" for none
  Effects effects;
};

inline constexpr int kSoberEnough = 20;  // sobriety below this keeps the player out

struct PlaceRow {
  const char* item;       // the place's item in "Kam půjdeš?"
  // A place the player has to hear of first: its item shows once this
  // variable is 1 (none: always there), and hides again at 0 where the
  // place may be forgotten (a game loaded from before it was known).
  Var GameState::*known = nullptr;
  bool forgettable = false;
  const char* picture;    // the place's picture
  const char* menu;       // the place's own menu
  Msg placeName;          // the status bar's place label
  // Going in. Tested once, at the click; exactly at a threshold the player gets in.
  bool ownEntry;          // the place's own code lets the player in (a guard at the door)
  int refusalMood;        // mood below this: refused (its text is shown)
  int entryMood;          // mood above this lets the player in, even below the refusal mood
  Msg moodText;           // shown when the mood is too low
  Msg soberText;          // shown when sobriety is too low
  Msg entryText;          // the status line on entry
  Msg boxText;            // the message box of the entry; "{1}" is the fee paid
  bool boxFirst;          // shown before the scene switch (else after the sound)
  int fee;                // Kč
  int seconds;            // time the visit costs
  int mood;               // mood the visit costs
  const char* sound;      // "" for none
  // The way back.
  const char* wayBack;    // the place menu's item that leads back
  Msg backText;           // the status line back at the base
  int returnSeconds;
  int returnMood;
  std::vector<RoadEvent> roadEvents;  // one drawn at random: event n = 1..k is roadEvents[n-1]
  // A place the window's frame does not list builds its own: its item at the
  // end of "Kam půjdeš?", its menu on the bar before "Ty" holding only the way
  // back, and its picture over the scene (hidden until the player is there).
  Msg itemCaption = {};  // none: the frame has the item, menu and picture
  Msg menuCaption = {};
  Msg wayBackCaption = {};
  const char* asset = nullptr;
  int pictureX = 120;
};

// What a town's places share: the base's name in the status bar, and the town's
// own ways of going in.
struct TownPlaces {
  Msg baseName;           // the place label back at the base
  bool fees;              // entering charges the row's fee (the second town's places are free)
  bool whereToAfterBox;   // "Kam půjdeš?" goes only once the entry's box is closed
};

// The five places of the home town.
const std::vector<PlaceRow>& homePlaces();
inline constexpr TownPlaces kHomeTown{N_("Doma"), true, false};

}  // namespace fumac
