// Rules both towns' ticks apply to the player's condition and the calendar.
#pragma once

namespace fumac {

class Game;

extern const char* const kDebtDeath;
extern const char* const kDeath;

void checkDebt(Game& g);          // money below zero ends the game
void checkYearTurn(Game& g);      // once for each 365 days
void clampMood(Game& g);          // 0..100
void checkDeath(Game& g);         // health below zero ends the game
void capHealth(Game& g);          // at most 100
void clampSobriety(Game& g);      // 0..100

}  // namespace fumac
