// The rules both towns' ticks apply: the player's condition, the calendar, the
// money shown and the smoking item of the town's window.
#pragma once

namespace fumac {

class Context;
class TownWindow;


void checkDebt(Context& g);                     // money below zero ends the game
void moneyShown(Context& g, TownWindow& town);  // the status bar shows the money
void quietDayTurn(Context& g);                  // the day turns without a word
void announcedDayTurn(Context& g);              // the day turns with a message
void checkYearTurn(Context& g);                 // once for each 365 days
void cigarettes(Context& g, TownWindow& town);  // "Dej si cigáro" while there are any
void clampMood(Context& g);                     // 0..100
void checkDeath(Context& g);                    // health below zero ends the game
void capHealth(Context& g);                     // at most 100
void clampSobriety(Context& g);                 // 0..100

}  // namespace fumac
