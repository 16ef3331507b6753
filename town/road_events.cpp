/*
 * Builds, once, the table of ways home: each Way pairs a way-home item name with the events, one
 * of which is drawn when the player leaves by it. Effects are lists of add, set and halve on
 * GameState members, run by apply. An event listed several times is drawn that much more often, so
 * kHome's copies weight a way toward nothing happening.
 */
#include "town/road_events.h"

#include "state/goods.h"

namespace fumac {

namespace {

using S = GameState;

// Has no sound and no effects, only the message.
const RoadEvent kHome{"Vrátil jsi se domů", "", {}};

Effects holeInTheJacket() {
  // Halves penize and the stock of each good in kCarriedOrder, then takes 40 off nalada.
  Effects e{halve(&S::penize)};
  for (Good g : kCarriedOrder) e.push_back(halve(good(g).stock));
  e.push_back(add(&S::nalada, -40));
  return e;
}

Effects robbedOfEverything() {
  Effects e{add(&S::sekundy, 20), add(&S::zivotnost, -50)};
  // Every carried stock goes to zero; penize is not in the list, so it stays as it was.
  for (Good g : kCarriedOrder) e.push_back(set(good(g).stock, 0));
  e.push_back(add(&S::nalada, -70));
  return e;
}

std::vector<Way> build() {
  const RoadEvent gypsies{"Po cestě domů tě přepadli cikáni, nabančili ti a ukradli ti 100KČ",
                          "cikáni.wav",
                          {add(&S::penize, -100), add(&S::zivotnost, -30)}};
  const RoadEvent stairs{
      "Při vycházení z Penny jsi se zamyslel a zakopl, tvá hlava tvrdě dopadla na schody. Ztratil "
      "jsi polovinu svých životů",
      "",
      {halve(&S::zivotnost)}};
  const RoadEvent beggar{"Po cestě domů jsi potkal žebráka. Z lítosti jsi mu hodil 15korun", "",
                         {add(&S::penize, -15)}};
  const RoadEvent wallet{
      "Když jses vracel, našel jsi peněženku, ve které bylo 120Kč, 1Joint a pět cigaret",
      "",
      {add(&S::penize, 120), add(&S::cigarety, 5), add(&S::jointy, 1)}};
  // The five ways hold 5, 8, 5, 5 and 5 events, and kHome fills 4 of 5, 5 of 8, 1 of 5, 1 of 5 and
  // 3 of 5 slots. If rnd is uniform, the first way ends quietly four times in five.
  return {
      {"odejítdomů", {kHome, kHome, kHome, kHome, gypsies}},
      {"odejítdomů2", {kHome, stairs, kHome, kHome, beggar, kHome, wallet, kHome}},
      {"odejítdomů3",
       {{"Na cestě domů sis zvrtnul kotník", "", {add(&S::zivotnost, -20)}},
        kHome,
        {"Po cestě domů ti z kapsy vypadla padesáti koruna", "", {add(&S::penize, -50)}},
        {"Doma si zjistil, že máš díru v bundě, počet tvých věcí se dvojnásobně zmenšil", "",
         holeInTheJacket()},
        {"Při cestě domů jsi zabloudil, ale nakonec jsi trefil zpět", "",
         {add(&S::sekundy, 100)}}}},
      {"odejítdomů4",
       {{"Po cestě domů si našel 5 Kč", "", {add(&S::penize, 5)}},
        {"Při cestě zpět tě napadl nějakej ožrala, ale ty si ho v pohodě vyřídil. Okradl si ho a "
         "našel u něj krabičku cigaret a peněženku, ve které bylo 600Kč",
         "",
         {add(&S::nalada, 30), add(&S::penize, 600), add(&S::cigarety, 20)}},
        kHome,
        {"Na cestě k domovu sis nevšimnul otevřené žumpy a zapadl do ní až po krk. Přitom jses "
         "sithnul pořádně praštit do hlavy. Nové oblečení tě vyšlo na 450Kč",
         "",
         {add(&S::penize, -450), add(&S::zivotnost, -20)}},
        {"Neštěstí! Cikáni tě seřezali jako psa a ukradli ti všechno co si měl u sebe (kromě "
         "peněz) ",
         "cikáni.wav", robbedOfEverything()}}},
      {"odejít",
       {kHome,
        {"Při cestě zpět si našel zadělaný balík, ve kterém bylo 50 pilulek Extáze!", "",
         {add(&S::extaze, 50)}},
        kHome,
        kHome,
        {"Po cestě z nádraží ses připletl do demonstrace. Skinheadi si mysleli, že seš policajt a "
         "policajti zas, že si skenhead, a tak si dostal od obou skupin pěknej nářez. Na "
         "policejní stanici si tě nechali pět dní.",
         "",
         {set(&S::zivotnost, 5), add(&S::den, 5)}}}},
  };
}

}  // namespace

const std::vector<Way>& roadEvents() {
  // A function-local static, built on the first call, thread-safe under C++11 and alive until the
  // program ends, so callers may keep references to its ways.
  static const std::vector<Way> ways = build();
  return ways;
}

}  // namespace fumac
