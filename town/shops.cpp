/*
 * Sets the price captions of the shop items in the home window and binds each item to a purchase.
 * Drinks and priced items come from constant tables, so a caption's {1} and the amount charged
 * share one number. The kit and phone handlers also show their use items once bought. The kit's
 * buy item is re-enabled on opening pennymarket2 only when no kit is held.
 */
#include "town/shops.h"

#include <string>

#include "context/context.h"
#include "context/effect.h"

namespace fumac {

// One bar drink: a purchase adds -price to penize, alcohol to alkohol, -sobriety to strizlivost
// and mood to nalada.
struct Drink {
  const char* item;
  Msg caption;  // the item's caption, "{1}" its price
  int price;
  double alcohol;
  int sobriety;  // lost
  int mood;      // gained
  Msg text;     // what the status line says; "{1}" is the price
};

namespace {

// For example, pivo gives penize -20, alkohol +1, strizlivost -4 and nalada +2.
constexpr Drink kDrinks[] = {
    {"pivo", N_("Pivo ({1}Kč)"), 20, 1, 4, 2, N_("Dal sis pivčo za {1}Kč")},
    {"vodka", N_("Vodka ({1}Kč)"), 30, 2, 5, 6, N_("Objednal sis jednu vodku za {1}Kč")},
    {"fernet", N_("Fernet ({1}Kč)"), 30, 1, 4, 4, N_("Dal sis jeden Fernet Stock za {1}Kč")},
    {"rum", N_("Rum ({1}Kč)"), 30, 2, 6, 6, N_("Objednal sis rum za {1}Kč")},
    {"myslivec", N_("Myslivec ({1}Kč)"), 25, 2, 7, 4, N_("Dal sis panáka myslivce {1}Kč")},
    {"jimbeam", N_("Jim Beam ({1}Kč)"), 45, 2.5, 8, 8, N_("Objednal sis jednoho Jima Beama za {1}Kč")},
};

constexpr int kPack = 20;  // cigarettes in a pack
constexpr int kRockClubPack = 40;
constexpr int kPennyPack = 35;
constexpr int kKitPrice = 550;
constexpr int kPhonePrice = 6500;
constexpr int kJointPrice = 85;

// The items with a price: their captions say the price they charge.
struct PricedItem {
  const char* item;
  Msg caption;  // "{1}" is the price
  int price;
};
constexpr PricedItem kPricedItems[] = {
    {"koupitsicigára", N_("Koupit si cigára ({1}Kč)"), kRockClubPack}, {"koupitcigára", N_("Koupit cigára ({1}Kč)"), kPennyPack},
    {"koupitlékárničku", N_("Koupit Lékárničku ({1}Kč)"), kKitPrice},  {"kupmobil", N_("Koupit mobilní telefon ({1}Kč)"), kPhonePrice},
    {"koupitjoint", N_("Koupit Joint ({1}Kč)"), kJointPrice},
};

}  // namespace

Shops::Shops(Context& g)
    : g_(g),
      buyKitItem_(g.home.resolve("koupitlékárničku")),
      useKitItem_(g.home.resolve("použijlékárničku")),
      buyPhoneItem_(g.home.resolve("kupmobil")),
      usePhoneItem_(g.home.resolve("použijtelefon")) {
  Window& w = g.home;
  for (const Drink& d : kDrinks) {
    Control& item = w.resolve(d.item);
    item.setCaption(tr(d.caption, d.price));
    // &d points into kDrinks, which has static storage, so the handler's reference never dangles.
    item.onClick = [this, &d] { drink(d); };
  }
  // These calls set captions only; the items' clicks are bound one by one below.
  for (const PricedItem& p : kPricedItems) w.resolve(p.item).setCaption(tr(p.caption, p.price));
  w.resolve("koupitsicigára").onClick = [this] { rockClubCigarettes(); };
  w.resolve("koupitcigára").onClick = [this] { pennyCigarettes(); };
  buyKitItem_.onClick = [this] { firstAidKit(); };
  buyPhoneItem_.onClick = [this] { phone(); };
  w.resolve("koupitjoint").onClick = [this] { joint(); };
  // A second kit is only for sale once the first one has been used.
  w.resolve("pennymarket2").onOpen = [this] { buyKitItem_.setEnabled(g_.s.lekarnicka.num() == 0); };
}

void Shops::drink(const Drink& d) {
  g_.home.setMessage(tr(d.text, d.price));
  apply(g_, g_.home,
        {add(&GameState::penize, -d.price), add(&GameState::alkohol, d.alcohol),
         add(&GameState::strizlivost, -d.sobriety), add(&GameState::nalada, d.mood)});
}

void Shops::rockClubCigarettes() {
  GameState& s = g_.s;
  const double money = s.penize;
  if (money >= kRockClubPack) {  // exactly 40 Kč buys them
    g_.home.setMessage(tr(N_("Koupil sis jedny cíga ze {1}Kč"), kRockClubPack));
    g_.box(tr(N_("Koupil sis cigárka za {1}Kč"), kRockClubPack));
    // A pack adds kPack (20) cigarettes, whatever price was paid for it.
    s.cigarety += kPack;
    s.penize -= kRockClubPack;
  } else {
    g_.home.setMessage(N_("Nemáš prachy na cíga"));
    g_.box(N_("Na cigára nemáš momentálně peníze"));
  }
}

void Shops::pennyCigarettes() {
  g_.s.cigarety += kPack;
  g_.s.penize -= kPennyPack;
  g_.box(tr(N_("Koupil sis jedny cigárka za {1}Kč"), kPennyPack));
}

void Shops::firstAidKit() {
  GameState& s = g_.s;
  if (s.penize >= kKitPrice) {  // exactly 550 Kč buys it
    s.penize -= kKitPrice;
    // The buy item stays disabled until the kit is used up and pennymarket2 is opened again.
    buyKitItem_.setEnabled(false);
    useKitItem_.setVisible(true);
    g_.home.setMessage(N_("Koupil sis lékárnu"));
    g_.box(tr(N_("Koupil sis lékárničku za {1}Kč"), kKitPrice));
    // lekarnicka is set after the messages; its num() falling back to 0 is what re-enables buying.
    s.lekarnicka = 1;
  } else {
    g_.box(N_("Nemáš na ní prachy"));
  }
}

void Shops::phone() {
  GameState& s = g_.s;
  // Three separate tests on penize: under 6501 costs 5 nalada, over 6500 buys, and over 6501 after
  // paying adds 5. For example, 6500 loses 5 nalada and buys nothing, while 13002 buys and, left
  // with 6502, gains 5.
  if (s.penize < kPhonePrice + 1) {
    g_.home.setMessage(N_("nemáš dostatek peněz"));
    s.nalada -= 5;
  }
  if (s.penize > kPhonePrice) {
    g_.box(N_("Koupil jsis ultramoderní mobilní telefon"));
    g_.home.setMessage(N_("Máš mobil, teď si můžeš ukládat čísla a volat"));
    buyPhoneItem_.setVisible(false);
    s.telefon = 1;
    usePhoneItem_.setVisible(true);
    s.penize -= kPhonePrice;
  }
  if (s.penize > kPhonePrice + 1) s.nalada += 5;
}

void Shops::joint() {
  g_.home.setMessage(N_("Koupil sis jeden kvalitní joint"));
  // One joint per click, at kJointPrice (85).
  g_.s.jointy += 1;
  g_.s.penize -= kJointPrice;
}

}  // namespace fumac
