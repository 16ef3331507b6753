/*
 * Turns a town's place rows into menus and pictures, and moves the player between the base and a
 * place. The constructor builds and binds every row. enter applies the entry rule and calls goIn,
 * which switches the scene and charges the costs. goBack draws a road event, then restores the
 * base. Every handler keeps a reference into rows, so that vector must outlive this object and
 * never reallocate.
 */
#include "town/places.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "context/context.h"

namespace fumac {

Places::Places(Context& g, TownWindow& town, const std::vector<PlaceRow>& rows, const TownPlaces& style)
    : g_(g), town_(town), rows_(rows), style_(style) {
  for (const PlaceRow& p : rows) {
    if (!p.itemCaption.id) continue;
    // Only rows without a known flag start visible; showKnown reveals the rest.
    town.menu(p.item, p.itemCaption, &town.resolve("kampůjdeš")).setVisible(p.known == nullptr);
    Control& menu = town.menuBefore(p.menu, p.menuCaption, town.resolve("ty"));
    menu.setVisible(false);
    town.menu(p.wayBack, p.wayBackCaption, &menu);
    // Every picture starts hidden at the same y and size; only pictureX differs from row to row.
    town.add(Kind::Picture, p.picture)
        .geometry(p.pictureX, 120, 9400, 6430)
        .setPicture(p.asset)
        .setVisible(false);
  }
  for (const PlaceRow& p : rows) {
    // Rows with ownEntry get no click here, because their own entry calls goIn with its own cost.
    if (!p.ownEntry) town.resolve(p.item).onClick = [this, &p] { enter(p); };
    town.resolve(p.wayBack).onClick = [this, &p] { goBack(p); };
  }
}

const PlaceRow& Places::place(const char* item) const {
  for (const PlaceRow& p : rows_)
    if (std::string(p.item) == item) return p;
  throw std::logic_error(std::string("no place ") + item);
}

void Places::showKnown() {
  for (const PlaceRow& p : rows_) {
    if (!p.known) continue;
    const double known = g_.s.*p.known;
    // A value of 1 shows the item, and 0 hides it only for forgettable places; any other value,
    // such as 0.5, leaves it as it is.
    if (known == 1) town_.resolve(p.item).setVisible(true);
    if (known == 0 && p.forgettable) town_.resolve(p.item).setVisible(false);
  }
}

void Places::enter(const PlaceRow& place) {
  GameState& s = g_.s;
  const double mood = s.nalada, sober = s.strizlivost;
  const bool moodLow = mood < place.refusalMood, soberLow = sober < kSoberEnough;
  if (moodLow) town_.setMessage(place.moodText);
  if (soberLow) town_.setMessage(place.soberText);
  // The morgue refuses below 31 but lets in above 30: a mood between the two
  // (a saved game may hold one) is told off and then let in all the same.
  if ((moodLow && mood <= place.entryMood) || soberLow) return;
  goIn(place, place.seconds, place.mood);
}

void Places::goIn(const PlaceRow& place, int seconds, int mood) {
  GameState& s = g_.s;
  town_.setMessage(place.entryText);
  // With boxFirst the box shows before any cost is charged; otherwise it comes after the sound.
  if (place.boxFirst) g_.box(tr(place.boxText, place.fee));
  town_.showPlace(place.picture, place.menu);
  if (!style_.whereToAfterBox) town_.hideWhereTo();
  if (style_.fees) s.penize -= place.fee;
  s.sekundy += seconds;
  s.nalada -= mood;
  town_.setPlace(place.placeName);
  if (*place.sound) g_.sound(place.sound);
  if (!place.boxFirst) g_.box(tr(place.boxText, place.fee));
  if (style_.whereToAfterBox) town_.hideWhereTo();
}

void Places::takeWay(const PlaceRow& place) {
  const auto& events = place.roadEvents;
  if (events.empty()) return;
  const int k = static_cast<int>(events.size());
  // Picks n in 1..k, and the clamps keep it in range whatever rnd returns. For example, k = 5 with
  // rnd 1.0 gives 6, which is held to 5.
  int n = static_cast<int>(std::floor(k * g_.rnd())) + 1;
  if (n < 1) n = 1;
  if (n > k) n = k;
  const RoadEvent& ev = events[n - 1];
  if (!ev.sound.empty()) g_.sound(ev.sound);
  g_.box(ev.message);
  apply(g_, town_, ev.effects);
}

void Places::goBack(const PlaceRow& place) {
  GameState& s = g_.s;
  takeWay(place);
  town_.setMessage(place.backText);
  town_.showBase(place.picture, place.menu);
  town_.setPlace(style_.baseName);
  s.sekundy += place.returnSeconds;
  s.nalada -= place.returnMood;
}

void Places::backAtBase(const char* item) {
  const PlaceRow& p = place(item);
  town_.showBase(p.picture, p.menu);
  town_.setPlace(style_.baseName);
}

}  // namespace fumac
