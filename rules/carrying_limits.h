// How much of each good the player can carry, in the order they are checked.
#pragma once

#include "state/game_state.h"

namespace fumac {

struct CarryingLimit {
  Var GameState::*stock;
  int limit;
  const char* message;
};

inline constexpr CarryingLimit kCarryingLimits[] = {
    {&GameState::jointy, 120, "U sebe můžeš mít max. 120 jointů"},
    {&GameState::extaze, 60, "U sebe můžeš mít max. 60 pilulek extáze"},
    {&GameState::hasis, 200, "U sebe můžeš mít max. 200 dávek haše"},
    {&GameState::toluen, 40, "U sebe můžeš mít max. 40 lahviček toluenu"},
    {&GameState::lsd, 180, "U sebe můžeš mít max. 180 tripů"},
    {&GameState::heroin, 30, "U sebe můžeš mít max. 30 dávek heroinu"},
    {&GameState::pervitin, 50, "U sebe můžeš mít max. 50 dávek pervitinu"},
    {&GameState::kokain, 120, "U sebe můžeš mít max. 120 dávek koksu"},
};

}  // namespace fumac
