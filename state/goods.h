// The goods the player carries: one row each, with everything the rules need
// to know about it, and the order in which each rule takes the goods.
#pragma once

#include <cstddef>

#include "platform/random_source.h"
#include "state/game_state.h"

namespace fumac {

// Row numbers of the goods table.
enum class Good { Joint, Ecstasy, Lsd, Pervitin, Hashish, Toluene, Cocaine, Heroin, Seeds, Cigarettes };

// The good's line in the mirror's right-hand column.
struct MirrorRow {
  const char* caption;
  const char* captionName;  // the caption label
  const char* box;          // the read-only box showing the stock
  int y;
};

struct GoodRow {
  Good good;
  Var GameState::*stock;
  Int16Var GameState::*price;  // the shared price; null for goods nobody trades
  int rollRange;               // the base roll gives 1..rollRange
  int limit;                   // the most the player may carry; 0: no limit
  const char* limitMessage;
  MirrorRow mirror;
};

inline constexpr GoodRow kGoods[] = {
    {Good::Joint, &GameState::jointy, &GameState::jointcena, 50, 120, "U sebe můžeš mít max. 120 jointů",
     {"Joint (mariánka) :", "popisjoint", "jointa", 1560}},
    {Good::Ecstasy, &GameState::extaze, &GameState::extazecena, 200, 60, "U sebe můžeš mít max. 60 pilulek extáze",
     {"Extáze :", "popisextaze", "extázea", 1920}},
    {Good::Lsd, &GameState::lsd, &GameState::lsdcena, 200, 180, "U sebe můžeš mít max. 180 tripů",
     {"LSD :", "popislsd", "lsda", 2280}},
    {Good::Pervitin, &GameState::pervitin, &GameState::pervitincena, 300, 50, "U sebe můžeš mít max. 50 dávek pervitinu",
     {"Pervitin :", "popispervitin", "pervitina", 2640}},
    {Good::Hashish, &GameState::hasis, &GameState::hasiscena, 250, 200, "U sebe můžeš mít max. 200 dávek haše",
     {"Hašiš :", "popishasis", "hašiša", 3000}},
    {Good::Toluene, &GameState::toluen, &GameState::toluencena, 200, 40, "U sebe můžeš mít max. 40 lahviček toluenu",
     {"Toluen :", "popistoluen", "cracka", 3360}},
    {Good::Cocaine, &GameState::kokain, &GameState::kokaincena, 500, 120, "U sebe můžeš mít max. 120 dávek koksu",
     {"Kokain :", "popiskokain", "kokaina", 4080}},
    {Good::Heroin, &GameState::heroin, &GameState::heroincena, 900, 30, "U sebe můžeš mít max. 30 dávek heroinu",
     {"Heroin :", "popisheroin", "heroina", 3720}},
    {Good::Seeds, &GameState::marianka, nullptr, 0, 0, nullptr, {"Mariánka :", "popismarianka", "mariánkaa", 1200}},
    {Good::Cigarettes, &GameState::cigarety, nullptr, 0, 0, nullptr, {"Cigára :", "popiscigara", "cigáraa", 840}},
};

constexpr const GoodRow& good(Good g) { return kGoods[static_cast<std::size_t>(g)]; }

constexpr bool rowsInOrder() {
  for (std::size_t i = 0; i < std::size(kGoods); ++i)
    if (static_cast<std::size_t>(kGoods[i].good) != i) return false;
  return true;
}
static_assert(rowsInOrder(), "each good's row sits at its own number");

// The base price roll draws the eight prices in this order.
inline constexpr Good kRollOrder[] = {Good::Joint,   Good::Lsd,      Good::Ecstasy, Good::Pervitin,
                                      Good::Hashish, Good::Toluene, Good::Cocaine, Good::Heroin};

// Sets all eight shared prices anew (after sleeping and after loading a game).
void baseRoll(GameState& s, RandomSource& random);

// The rule tick cuts stocks to their limits in this order, one message each.
inline constexpr Good kCarryingOrder[] = {Good::Joint, Good::Ecstasy, Good::Hashish,  Good::Toluene,
                                          Good::Lsd,   Good::Heroin,  Good::Pervitin, Good::Cocaine};

// Losses on the way home take everything carried, in this order.
inline constexpr Good kRoadLossOrder[] = {Good::Seeds,      Good::Joint, Good::Toluene, Good::Cocaine,
                                          Good::Heroin,     Good::Cigarettes, Good::Lsd, Good::Hashish,
                                          Good::Pervitin,   Good::Ecstasy};

// The mirror refreshes its goods column in this order.
inline constexpr Good kMirrorOrder[] = {Good::Seeds,  Good::Joint,      Good::Toluene, Good::Cocaine,
                                        Good::Heroin, Good::Cigarettes, Good::Lsd,     Good::Hashish,
                                        Good::Pervitin, Good::Ecstasy};

}  // namespace fumac
