// The five places of the home town: how they are entered and left.
#pragma once

namespace fumac {

struct PlaceRow {
  const char* item;         // the place's item in "Kam půjdeš?"
  int refusalMood;          // mood below this: refused
  const char* moodText;     // shown when the mood is too low
  const char* soberText;    // shown when sobriety is below 20
  const char* entryText;    // the status line on entry
  const char* boxText;      // the message box of the entry
  bool boxFirst;            // shown before the scene switch (else after the sound)
  const char* picture;      // the place's picture
  const char* menu;         // the place's own menu
  int fee;                  // Kč
  int seconds;              // time the visit costs
  int mood;                 // mood the visit costs
  const char* placeName;    // the status bar's place label
  const char* sound;        // "" for none
  // The way home.
  const char* wayHome;      // the place menu's "Odejít domů" item
  int returnSeconds;
  int returnMood;
};

inline constexpr int kSoberEnough = 20;

inline constexpr PlaceRow kPlaces[] = {
    {"Rockclub", 20, "Vůbec nemáš náladu jít do rokáče", "Seš tak zhulenej, že tam netrefíš",
     "Vstoupil si do rokáče", "Za vstup do rokáče si zaplatil 20 Kč", false, "rokáč", "Rockclub2",
     20, 5, 1, "Rock Club", "rokáč.wav", "odejítdomů", 5, 5},
    {"pennymarket", 20, "Nemáš náladu na to, abys šel do Penny Marketu",
     "Seš tak zhulenej, že do Penny netrefíš netrefíš", "Vstoupil si do Penny Market",
     "Jsi ve velké budově nazývané Penny Market", true, "pennyobrázek", "pennymarket2", 0, 20, 3,
     "Penny Market", "", "odejítdomů2", 20, 5},
    {"márnice", 31, "Nemáš náladu na to, aby si se šel podívat k márnici",
     "Seš moc sjetej, momentálně tam netrefíš", "Stojíš u márnice",
     "Přišel si k márnici, vidíš že nějaký tam nějaký kluci čuchaj toluen", true,
     "márniceobrázek", "márnice2", 0, 7, 5, "U márnice", "", "odejítdomů3", 10, 10},
    {"bigdaddyhopodnik", 20, "Nemáš náladu na to, abys šel do Big Daddyho podniku",
     "Seš tak zhulenej, že tam netrefíš", "Přišel jsi do klubu",
     "Za vstup do big daddyho podniku si zaplatil 100 Kč", false, "klubobrázek",
     "bigdaddyhopodnik2", 100, 15, 10, "Klub", "bigdaddyhopodnik.wav", "odejítdomů4", 15, 5},
    {"nádraží", 20, "Vůbec nemáš náladu jít na nádraží", "Seš tak zhulenej, že tam netrefíš",
     "Stojíš na nádraží!",
     "Vstoupil jsi na nádraží, je to tu docela hnusný, na lavičce se válí nějakej houmles", false,
     "nádražíobrázek", "nádraží2", 0, 5, 1, "Nádraží", "", "odejít", 15, 6},
};

}  // namespace fumac
