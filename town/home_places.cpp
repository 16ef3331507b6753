/*
 * Builds the home town's five place rows: Rock Club, Penny Market, the márnice, the club and the
 * nádraží. Each row comes with the events that can meet the player on the way back. homePlaces()
 * builds the table on its first call and hands out the same vector from then on. The rows are
 * plain data read by the meaning place.h gives their fields; nothing here acts on them.
 */
#include "town/place.h"

#include "state/goods.h"

namespace fumac {

namespace {

using S = GameState;

// The plain homecoming: a message with no sound and no effects. Each time a row lists it is one
// more entry the road event draw can land on; the Rock Club's list is four of these and one
// robbery.
const RoadEvent kHome{N_("Vrátil jsi se domů"), "", {}};

// Halves penize, then the stock of each good in kCarriedOrder, and lowers nalada by 40. A function
// builds it because the goods come from kCarriedOrder rather than being written out.
Effects holeInTheJacket() {
  Effects e{halve(&S::penize)};
  for (Good g : kCarriedOrder) e.push_back(halve(good(g).stock));
  e.push_back(add(&S::nalada, -40));
  return e;
}

// Unlike the jacket, this sets every carried good to 0 and leaves penize alone, as its message
// says. It also adds 20 to sekundy and takes 50 from zivotnost and 70 from nalada.
Effects robbedOfEverything() {
  Effects e{add(&S::sekundy, 20), add(&S::zivotnost, -50)};
  for (Good g : kCarriedOrder) e.push_back(set(good(g).stock, 0));
  e.push_back(add(&S::nalada, -70));
  return e;
}

// Events used by one row only are built here as locals, and each row's list copies them.
std::vector<PlaceRow> build() {
  // Only the Rock Club's last event: takes 100 from penize and 30 from zivotnost, with cikáni.wav
  // started before the message.
  const RoadEvent gypsies{N_("Po cestě domů tě přepadli cikáni, nabančili ti a ukradli ti 100KČ"),
                          "cikáni.wav",
                          {add(&S::penize, -100), add(&S::zivotnost, -30)}};
  // Halves zivotnost rather than taking a fixed amount.
  const RoadEvent stairs{
      N_("Při vycházení z Penny jsi se zamyslel a zakopl, tvá hlava tvrdě dopadla na schody. Ztratil "
      "jsi polovinu svých životů"),
      "",
      {halve(&S::zivotnost)}};
  const RoadEvent beggar{N_("Po cestě domů jsi potkal žebráka. Z lítosti jsi mu hodil 15korun"), "",
                         {add(&S::penize, -15)}};
  // The Penny Market's one event that gives: 120 to penize, 5 to cigarety and 1 to jointy.
  const RoadEvent wallet{
      N_("Když jses vracel, našel jsi peněženku, ve které bylo 120Kč, 1Joint a pět cigaret"),
      "",
      {add(&S::penize, 120), add(&S::cigarety, 5), add(&S::jointy, 1)}};
  // Fields left out keep PlaceRow's defaults. With no known variable, the Rock Club and Penny
  // Market items always show. Only the club is forgettable: its item hides again when podnikznamy
  // is 0. With no own captions, the frame holds every item, menu and picture. In boxText "{1}" is
  // the fee, so the Rock Club's box says 20 Kč and the club's 100 Kč. The márnice is the one row
  // whose two mood thresholds differ, 31 and 30.
  return {
      {
          .item = "Rockclub",
          .picture = "rokáč",
          .menu = "Rockclub2",
          .placeName = N_("Rock Club"),
          .ownEntry = false,
          .refusalMood = 20,
          .entryMood = 20,
          .moodText = N_("Vůbec nemáš náladu jít do rokáče"),
          .soberText = N_("Seš tak zhulenej, že tam netrefíš"),
          .entryText = N_("Vstoupil si do rokáče"),
          .boxText = N_("Za vstup do rokáče si zaplatil {1} Kč"),
          .boxFirst = false,
          .fee = 20,
          .seconds = 5,
          .mood = 1,
          .sound = "rokáč.wav",
          .wayBack = "odejítdomů",
          .backText = N_("Jsi doma"),
          .returnSeconds = 5,
          .returnMood = 5,
          .roadEvents = {kHome, kHome, kHome, kHome, gypsies},
      },
      {
          .item = "pennymarket",
          .picture = "pennyobrázek",
          .menu = "pennymarket2",
          .placeName = N_("Penny Market"),
          .ownEntry = false,
          .refusalMood = 20,
          .entryMood = 20,
          .moodText = N_("Nemáš náladu na to, abys šel do Penny Marketu"),
          .soberText = N_("Seš tak zhulenej, že do Penny netrefíš netrefíš"),
          .entryText = N_("Vstoupil si do Penny Market"),
          .boxText = N_("Jsi ve velké budově nazývané Penny Market"),
          .boxFirst = true,
          .fee = 0,
          .seconds = 20,
          .mood = 3,
          .sound = "",
          .wayBack = "odejítdomů2",
          .backText = N_("Jsi doma"),
          .returnSeconds = 20,
          .returnMood = 5,
          .roadEvents = {kHome, stairs, kHome, kHome, beggar, kHome, wallet, kHome},
      },
      {
          .item = "márnice",
          .known = &S::marniceznama,
          .picture = "márniceobrázek",
          .menu = "márnice2",
          .placeName = N_("U márnice"),
          .ownEntry = false,
          .refusalMood = 31,
          .entryMood = 30,
          .moodText = N_("Nemáš náladu na to, aby si se šel podívat k márnici"),
          .soberText = N_("Seš moc sjetej, momentálně tam netrefíš"),
          .entryText = N_("Stojíš u márnice"),
          .boxText = N_("Přišel si k márnici, vidíš že nějaký tam nějaký kluci čuchaj toluen"),
          .boxFirst = true,
          .fee = 0,
          .seconds = 7,
          .mood = 5,
          .sound = "",
          .wayBack = "odejítdomů3",
          .backText = N_("Jsi doma"),
          .returnSeconds = 10,
          .returnMood = 10,
          .roadEvents = {{N_("Na cestě domů sis zvrtnul kotník"), "", {add(&S::zivotnost, -20)}},
        kHome,
        {N_("Po cestě domů ti z kapsy vypadla padesáti koruna"), "", {add(&S::penize, -50)}},
        {N_("Doma si zjistil, že máš díru v bundě, počet tvých věcí se dvojnásobně zmenšil"), "",
         holeInTheJacket()},
        {N_("Při cestě domů jsi zabloudil, ale nakonec jsi trefil zpět"), "",
         {add(&S::sekundy, 100)}}},
      },
      {
          .item = "bigdaddyhopodnik",
          .known = &S::podnikznamy,
          .forgettable = true,
          .picture = "klubobrázek",
          .menu = "bigdaddyhopodnik2",
          .placeName = N_("Klub"),
          .ownEntry = false,
          .refusalMood = 20,
          .entryMood = 20,
          .moodText = N_("Nemáš náladu na to, abys šel do Big Daddyho podniku"),
          .soberText = N_("Seš tak zhulenej, že tam netrefíš"),
          .entryText = N_("Přišel jsi do klubu"),
          .boxText = N_("Za vstup do big daddyho podniku si zaplatil {1} Kč"),
          .boxFirst = false,
          .fee = 100,
          .seconds = 15,
          .mood = 10,
          .sound = "bigdaddyhopodnik.wav",
          .wayBack = "odejítdomů4",
          .backText = N_("Jsi doma"),
          .returnSeconds = 15,
          .returnMood = 5,
          .roadEvents = {{N_("Po cestě domů si našel 5 Kč"), "", {add(&S::penize, 5)}},
        {N_("Při cestě zpět tě napadl nějakej ožrala, ale ty si ho v pohodě vyřídil. Okradl si ho a "
         "našel u něj krabičku cigaret a peněženku, ve které bylo 600Kč"),
         "",
         {add(&S::nalada, 30), add(&S::penize, 600), add(&S::cigarety, 20)}},
        kHome,
        {N_("Na cestě k domovu sis nevšimnul otevřené žumpy a zapadl do ní až po krk. Přitom jses "
         "sithnul pořádně praštit do hlavy. Nové oblečení tě vyšlo na 450Kč"),
         "",
         {add(&S::penize, -450), add(&S::zivotnost, -20)}},
        {N_("Neštěstí! Cikáni tě seřezali jako psa a ukradli ti všechno co si měl u sebe (kromě "
         "peněz) "),
         "cikáni.wav", robbedOfEverything()}},
      },
      {
          .item = "nádraží",
          .known = &S::nadraziznamo,
          .picture = "nádražíobrázek",
          .menu = "nádraží2",
          .placeName = N_("Nádraží"),
          .ownEntry = false,
          .refusalMood = 20,
          .entryMood = 20,
          .moodText = N_("Vůbec nemáš náladu jít na nádraží"),
          .soberText = N_("Seš tak zhulenej, že tam netrefíš"),
          .entryText = N_("Stojíš na nádraží!"),
          .boxText = N_("Vstoupil jsi na nádraží, je to tu docela hnusný, na lavičce se válí nějakej houmles"),
          .boxFirst = false,
          .fee = 0,
          .seconds = 5,
          .mood = 1,
          .sound = "",
          .wayBack = "odejít",
          .backText = N_("Jsi doma"),
          .returnSeconds = 15,
          .returnMood = 6,
          .roadEvents = {kHome,
        {N_("Při cestě zpět si našel zadělaný balík, ve kterém bylo 50 pilulek Extáze!"), "",
         {add(&S::extaze, 50)}},
        kHome,
        kHome,
        {N_("Po cestě z nádraží ses připletl do demonstrace. Skinheadi si mysleli, že seš policajt a "
         "policajti zas, že si skenhead, a tak si dostal od obou skupin pěknej nářez. Na "
         "policejní stanici si tě nechali pět dní."),
         "",
         {set(&S::zivotnost, 5), add(&S::den, 5)}}},
      },
  };
}

}  // namespace

const std::vector<PlaceRow>& homePlaces() {
  // A function-local static, built on the first call and kept until the program ends, so every
  // caller gets a reference to the same rows.
  static const std::vector<PlaceRow> places = build();
  return places;
}

}  // namespace fumac
