// The places of the second town: the gambling hall and the house of horror,
// each one row read by the same places logic as the home town's.
#pragma once

#include <vector>

#include "town/place.h"

namespace fumac {

const std::vector<PlaceRow>& secondPlaces();
inline constexpr TownPlaces kSecondTown{N_("Nádraží"), false, true};

}  // namespace fumac
