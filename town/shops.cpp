#include "town/shops.h"

#include <string>

#include "context/context.h"
#include "context/effect.h"

namespace fumac {

struct Drink {
  const char* item;
  const char* name;  // the item's caption, before its price
  int price;
  double alcohol;
  int sobriety;  // lost
  int mood;      // gained
  const char* text;  // what the status line says; "{}" is the price
};

namespace {

constexpr Drink kDrinks[] = {
    {"pivo", "Pivo", 20, 1, 4, 2, "Dal sis pivčo za {}Kč"},
    {"vodka", "Vodka", 30, 2, 5, 6, "Objednal sis jednu vodku za {}Kč"},
    {"fernet", "Fernet", 30, 1, 4, 4, "Dal sis jeden Fernet Stock za {}Kč"},
    {"rum", "Rum", 30, 2, 6, 6, "Objednal sis rum za {}Kč"},
    {"myslivec", "Myslivec", 25, 2, 7, 4, "Dal sis panáka myslivce {}Kč"},
    {"jimbeam", "Jim Beam", 45, 2.5, 8, 8, "Objednal sis jednoho Jima Beama za {}Kč"},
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
  const char* name;
  int price;
};
constexpr PricedItem kPricedItems[] = {
    {"koupitsicigára", "Koupit si cigára", kRockClubPack}, {"koupitcigára", "Koupit cigára", kPennyPack},
    {"koupitlékárničku", "Koupit Lékárničku", kKitPrice},  {"kupmobil", "Koupit mobilní telefon", kPhonePrice},
    {"koupitjoint", "Koupit Joint", kJointPrice},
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
    item.setCaption(withPrice(d.name, d.price));
    item.onClick = [this, &d] { drink(d); };
  }
  for (const PricedItem& p : kPricedItems) w.resolve(p.item).setCaption(withPrice(p.name, p.price));
  w.resolve("koupitsicigára").onClick = [this] { rockClubCigarettes(); };
  w.resolve("koupitcigára").onClick = [this] { pennyCigarettes(); };
  buyKitItem_.onClick = [this] { firstAidKit(); };
  buyPhoneItem_.onClick = [this] { phone(); };
  w.resolve("koupitjoint").onClick = [this] { joint(); };
  // A second kit is only for sale once the first one has been used.
  w.resolve("pennymarket2").onOpen = [this] { buyKitItem_.setEnabled(g_.s.lekarnicka.num() == 0); };
}

void Shops::drink(const Drink& d) {
  g_.home.setMessage(priced(d.text, d.price));
  apply(g_, g_.home,
        {add(&GameState::penize, -d.price), add(&GameState::alkohol, d.alcohol),
         add(&GameState::strizlivost, -d.sobriety), add(&GameState::nalada, d.mood)});
}

void Shops::rockClubCigarettes() {
  GameState& s = g_.s;
  const double money = s.penize;
  if (money >= kRockClubPack) {  // exactly 40 Kč buys them
    g_.home.setMessage(priced("Koupil sis jedny cíga ze {}Kč", kRockClubPack));
    g_.box(priced("Koupil sis cigárka za {}Kč", kRockClubPack));
    s.cigarety += kPack;
    s.penize -= kRockClubPack;
  } else {
    g_.home.setMessage("Nemáš prachy na cíga");
    g_.box("Na cigára nemáš momentálně peníze");
  }
}

void Shops::pennyCigarettes() {
  g_.s.cigarety += kPack;
  g_.s.penize -= kPennyPack;
  g_.box(priced("Koupil sis jedny cigárka za {}Kč", kPennyPack));
}

void Shops::firstAidKit() {
  GameState& s = g_.s;
  if (s.penize >= kKitPrice) {  // exactly 550 Kč buys it
    s.penize -= kKitPrice;
    buyKitItem_.setEnabled(false);
    useKitItem_.setVisible(true);
    g_.home.setMessage("Koupil sis lékárnu");
    g_.box(priced("Koupil sis lékárničku za {}Kč", kKitPrice));
    s.lekarnicka = 1;
  } else {
    g_.box("Nemáš na ní prachy");
  }
}

void Shops::phone() {
  GameState& s = g_.s;
  if (s.penize < kPhonePrice + 1) {
    g_.home.setMessage("nemáš dostatek peněz");
    s.nalada -= 5;
  }
  if (s.penize > kPhonePrice) {
    g_.box("Koupil jsis ultramoderní mobilní telefon");
    g_.home.setMessage("Máš mobil, teď si můžeš ukládat čísla a volat");
    buyPhoneItem_.setVisible(false);
    s.telefon = 1;
    usePhoneItem_.setVisible(true);
    s.penize -= kPhonePrice;
  }
  if (s.penize > kPhonePrice + 1) s.nalada += 5;
}

void Shops::joint() {
  g_.home.setMessage("Koupil sis jeden kvalitní joint");
  g_.s.jointy += 1;
  g_.s.penize -= kJointPrice;
}

}  // namespace fumac
