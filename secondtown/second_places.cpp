/*
 * Builds the second town's two place rows, the gambling hall and the house of horror, for the
 * shared places logic. The hall's row gates entry on mood and sobriety and has five road events on
 * the way back to the station. The house's row sets ownEntry and has no road events, and
 * house_of_horror.cpp binds its item's click itself.
 */
#include "secondtown/second_places.h"

namespace fumac {

namespace {

using S = GameState;

std::vector<PlaceRow> build() {
  // The plain return, used for three of the hall's five road events; the other two cost 800 Kč or
  // 30 health.
  const RoadEvent back{N_("Vrátil jsi se na nádraží"), "", {}};
  return {
      {
          .item = "herna",
          .picture = "hernaobrázek",
          .menu = "herna2",
          .placeName = N_("Herna"),
          .ownEntry = false,
          .refusalMood = 20,
          .entryMood = 20,
          .moodText = N_("Vůbec nemáš náladu jít do herny"),
          .soberText = N_("Seš tak zhulenej, že tam netrefíš"),
          .entryText = N_("Právě si vstoupil do herny"),
          .boxText = N_("Vstoupil si do herny, je tu plno pařanů."),
          .boxFirst = false,
          .fee = 0,
          .seconds = 15,
          .mood = 3,
          .sound = "",
          .wayBack = "odejít",
          .backText = N_("Přišel si na nádraží"),
          .returnSeconds = 5,
          .returnMood = 2,
          .roadEvents = {back,
                         {N_("Při cestě na nádraží si zjistil, že ti někdo špatně rozměnil tisícovku. Tím si ztratil "
                          "800Kč"),
                          "",
                          {add(&S::penize, -800)}},
                         back,
                         back,
                         {N_("Když ses vracel na nádraží tak tě seřezala banda skejťáků"), "",
                          {add(&S::zivotnost, -30)}}},
      },
      {
          // The guard at the door decides who goes in (house_of_horror.cpp).
          .item = "důmhrůzy",
          .picture = "důmhrůzyobrázek",
          .menu = "důmhrůzy2",
          .placeName = N_("Dům Hrůzy"),
          .ownEntry = true,
          .refusalMood = 0,
          .entryMood = 0,
          .moodText = {},
          .soberText = {},
          .entryText = N_("Vstoupil jsi do zapáchajícího domu hrůzy"),
          .boxText = N_("Rozflákanou chodbičkou si vešel do domu hrůzy. Ve vzduchu se line zápach špíny a výkalů"),
          .boxFirst = false,
          .fee = 0,
          .seconds = 10,
          .mood = 3,
          .sound = "",
          .wayBack = "odejít2",
          .backText = N_("Vyšel jsi z domu hrůzy a vrátil ses na nádraží"),
          .returnSeconds = 5,
          .returnMood = 2,
          .roadEvents = {},
      },
  };
}

}  // namespace

const std::vector<PlaceRow>& secondPlaces() {
  // Built once on the first call and never changed, so references into it, such as HouseOfHorror's
  // row_, stay valid for the rest of the run.
  static const std::vector<PlaceRow> places = build();
  return places;
}

}  // namespace fumac
