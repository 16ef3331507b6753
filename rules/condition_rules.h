// The rules both towns' ticks apply: the player's condition, the calendar, the
// money shown and the smoking item of the town's window.
#pragma once

namespace fumac {

class Game;
class TownWindow;

extern const char* const kDebtDeath;
extern const char* const kDeath;
extern const char* const kNewDay;

void checkDebt(Game& g);                     // money below zero ends the game
void moneyShown(Game& g, TownWindow& town);  // the status bar shows the money
void quietDayTurn(Game& g);                  // the day turns without a word
void announcedDayTurn(Game& g);              // the day turns with a message
void checkYearTurn(Game& g);                 // once for each 365 days
void cigarettes(Game& g, TownWindow& town);  // "Dej si cigáro" while there are any
void clampMood(Game& g);                     // 0..100
void checkDeath(Game& g);                    // health below zero ends the game
void capHealth(Game& g);                     // at most 100
void clampSobriety(Game& g);                 // 0..100

}  // namespace fumac
