#include "town/places.h"

#include "shell/game.h"
#include "shell/town_window.h"
#include "town/place_table.h"
#include "town/scene.h"

namespace fumac {

Places::Places(Game& g) : g_(g) {
  for (const PlaceRow& p : kPlaces) g.form2[p.item].onClick = [this, &p] { enter(p); };
}

void Places::enter(const PlaceRow& place) {
  GameState& s = g_.s;
  // Tested once, at the click; exactly at a threshold the player gets in.
  const double mood = s.nalada, sober = s.strizlivost;
  if (mood < place.refusalMood) g_.setMessage(place.moodText);
  if (sober < kSoberEnough) g_.setMessage(place.soberText);
  if (mood < place.refusalMood || sober < kSoberEnough) return;

  g_.setMessage(place.entryText);
  if (place.boxFirst) g_.box(place.boxText);
  showPlace(g_, place);
  s.penize -= place.fee;
  s.sekundy += place.seconds;
  s.nalada -= place.mood;
  g_.homeTown->setPlace(place.placeName);
  if (*place.sound) g_.sound(place.sound);
  if (!place.boxFirst) g_.box(place.boxText);
}

}  // namespace fumac
