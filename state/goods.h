// The goods the player carries: one row each, with everything the rules need
// to know about it, and the order in which each rule takes the goods.
#pragma once

#include <cstddef>

#include "platform/random_source.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace fumac {

// Row numbers of the goods table.
enum class Good { Joint, Ecstasy, Lsd, Pervitin, Hashish, Toluene, Cocaine, Heroin, Seeds, Cigarettes };

struct GoodRow {
  Good good;
  Var GameState::*stock;
  Int16Var GameState::*price;  // the shared price; null for goods nobody trades
  int rollRange;               // the base roll gives 1..rollRange
  int limit;                   // the most the player may carry; 0: no limit
  Msg limitMessage;
};

inline constexpr GoodRow kGoods[] = {
    {Good::Joint, &GameState::jointy, &GameState::jointcena, 50, 120, N_("U sebe můžeš mít max. 120 jointů")},
    {Good::Ecstasy, &GameState::extaze, &GameState::extazecena, 200, 60, N_("U sebe můžeš mít max. 60 pilulek extáze")},
    {Good::Lsd, &GameState::lsd, &GameState::lsdcena, 200, 180, N_("U sebe můžeš mít max. 180 tripů")},
    {Good::Pervitin, &GameState::pervitin, &GameState::pervitincena, 300, 50, N_("U sebe můžeš mít max. 50 dávek pervitinu")},
    {Good::Hashish, &GameState::hasis, &GameState::hasiscena, 250, 200, N_("U sebe můžeš mít max. 200 dávek haše")},
    {Good::Toluene, &GameState::toluen, &GameState::toluencena, 200, 40, N_("U sebe můžeš mít max. 40 lahviček toluenu")},
    {Good::Cocaine, &GameState::kokain, &GameState::kokaincena, 500, 120, N_("U sebe můžeš mít max. 120 dávek koksu")},
    {Good::Heroin, &GameState::heroin, &GameState::heroincena, 900, 30, N_("U sebe můžeš mít max. 30 dávek heroinu")},
    {Good::Seeds, &GameState::marianka, nullptr, 0, 0, Msg{}},
    {Good::Cigarettes, &GameState::cigarety, nullptr, 0, 0, Msg{}},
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

// Everything carried, in the order the losses on the way home take it and the
// mirror lists it.
inline constexpr Good kCarriedOrder[] = {Good::Seeds,      Good::Joint, Good::Toluene, Good::Cocaine,
                                         Good::Heroin,     Good::Cigarettes, Good::Lsd, Good::Hashish,
                                         Good::Pervitin,   Good::Ecstasy};

}  // namespace fumac
