#include "town/places.h"

#include "context/context.h"
#include "town/place_table.h"

namespace fumac {

Places::Places(Context& g) : g_(g) {
  for (const PlaceRow& p : kPlaces) g.home[p.item].onClick = [this, &p] { enter(p); };
}

void Places::enter(const PlaceRow& place) {
  GameState& s = g_.s;
  // Tested once, at the click; exactly at a threshold the player gets in.
  const double mood = s.nalada, sober = s.strizlivost;
  if (mood < place.refusalMood) g_.home.setMessage(place.moodText);
  if (sober < kSoberEnough) g_.home.setMessage(place.soberText);
  if (mood < place.refusalMood || sober < kSoberEnough) return;

  g_.home.setMessage(place.entryText);
  if (place.boxFirst) g_.box(place.boxText);
  g_.home.showPlace(place.picture, place.menu);
  g_.home.hideWhereTo();
  s.penize -= place.fee;
  s.sekundy += place.seconds;
  s.nalada -= place.mood;
  g_.home.setPlace(place.placeName);
  if (*place.sound) g_.sound(place.sound);
  if (!place.boxFirst) g_.box(place.boxText);
}

}  // namespace fumac
