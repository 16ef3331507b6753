/*
 * Holds the fight as data: where the seven body labels sit and what they read, a table of blows
 * keyed by phase and label, and blowFor, which Fight calls on every hover and click. The phases
 * form a small graph: 0 leads to 1 through "pravaruka" with 6 seconds or to 2 through "rozkrok"
 * with 11; 1 leads to 11 through "trup" with 15; 2 leads to 22 through "trup" with 21 or
 * "pravanoha" with 16. Every other row either kills the player or wins the fight.
 */
#include "secondtown/fight_blows.h"

#include <cstring>

namespace fumac {

namespace {

using O = Outcome;

constexpr Msg kLegs = N_("Cikán pohotově zareagoval a bodnul tě do břicha, po chvíli trápení jsi zemřel");

}  // namespace

// Each name is both the control's name in the window and the key that the kBlows rows must spell
// exactly the same way.
const BodyLabel kBodyLabels[7] = {
    {"hlava", N_("Hlava"), 3960, 480},         {"pravaruka", N_("Pravá ruka"), 4440, 1560},
    {"trup", N_("Trup"), 3120, 2520},          {"levaruka", N_("Levá ruka"), 720, 2760},
    {"rozkrok", N_("Rozkrok"), 3960, 3360},    {"pravanoha", N_("Pravá noha"), 4200, 4440},
    {"levanoha", N_("Levá noha"), 1800, 4560},
};

// Each phase and label pair appears at most once, so row order does not change what blowFor finds.
// Only the two rows leaving phase 0 set knifeGone, and that is what shows the guard's hand for the
// rest of the fight.
const std::vector<Blow> kBlows = {
    // The guard stands with his knife.
    {0, "hlava", N_("Udeřit ho rukou do hlavy"), O::Death,
     N_("Bohužel cikán spatřil tvojí blížící se ruku, skrčil se a nůž ti bodnul přím do podpaží. V křečím "
     "si se svalil na zem a potom už pro něj nebylo problémem ukončit tvůj život")},
    {0, "trup", N_("Vší silou ho praštit do břicha"), O::Death, N_("Cikán tě spatřil a nastavil nůž na který ses nabodnul")},
    {0, "levaruka", N_("Zkroutit mu levou ruku za záda"), O::Death,
     N_("Cikán vycítil tvůj útok a uhnul, potom už pro něj nebylo problém zapíchnout ti nůž do krku")},
    {0, "pravaruka", N_("Vytrhnout mu z ruky nůž"), O::Next,
     N_("V mžiku jsi mu vyrval z ruky nůž, teď musíš rychle jednat protože se cikána zmocňuje zlost"), 1, 6, true},
    {0, "levanoha", N_("Nakopnout ho do holeně levé nohy"), O::Death, kLegs},
    {0, "pravanoha", N_("Podkopnout mu pravou nohu"), O::Death, kLegs},
    {0, "rozkrok", N_("Nakopnout ho do rozkroku"), O::Next,
     N_("Nakopnul jsi ho přesně tak, jak si ho nakopnout chtěl. Cikán zakřičel, upustil nůž, chytil se za rozkrok a "
     "předklonil si"),
     2, 11, true},
    // The knife is in the player's hand.
    {1, "hlava", N_("Bodnout ho do obličeje"), O::Win,
     N_("Zarazil si mu nůž přímo mezi oči. Cikán spadnul na zem a ty můžeš vejít dovnitř")},
    {1, "trup", N_("Zabodnout mu nůž do břicha"), O::Next, N_("Zabodnul jsi mu nůž do břicha, cikán stojí a má v břiše nůž"),
     11, 15},
    {1, "levaruka", N_("Znehybnit mu nožem levou ruku"), O::Death,
     N_("Cikán zjistil tvůj úmysl a uhnul tak, že sis sám zarazil nůž do břicha a umřel si")},
    // The knife is in his belly.
    {11, "hlava", N_("Zasadit mu poslední ránu přímo do hlavy"), O::Win,
     N_("Dobře mířenou ranou si ho poslal k zemi, kde vykrvácel a zemřel. Cesta do domu hrůzy je niní volná")},
    {11, "trup", N_("Zasadit mu poslední ránu přímo do břicha"), O::Win,
     N_("Pěstí si mu zarazil nůž ještě hlouběji do těla a to už nevydržel a ve smrtelných křečích se zkácel k zemi")},
    // He has dropped the knife and doubled up.
    {2, "hlava", N_("Kolenem mu udělat z obličeje prejt"), O::Win,
     N_("Chytil jsi cikána za hlavu a kolenem mu zarazil nos do hlavy. Rána zřejmě zasáhla i mozek, a tak cikán "
     "upadnul mrtví k zemi")},
    {2, "trup", N_("Pěstmi do praštit do zad"), O::Next,
     N_("Udělil jsi mu pořádnou herdu do zad, kterou jsi mu nejen vyrazil dech, ale také jsi ho dokonale uzemnil"), 22,
     21},
    {2, "pravanoha", N_("Podkopnout mu pravou nohu"), O::Next, N_("Rychlím kopem přímo do kolene jsi ho srazil na zem."), 22,
     16},
    {2, "rozkrok", N_("Ještě jednou ho nakopnout do rozkroku"), O::Death,
     N_("Cikán se stále držel, ale bolest už ho opustila - zachytil tvojí letící nohu a strhnul tě na zem, potom "
     "sebral nůž a jednoduše ti podříznul hrdlo")},
    // He is on the ground.
    {22, "hlava", N_("Brutálně mu dupnout do úsměvu"), O::Win,
     N_("Zvednul jsi nohu co nejvíc to šlo a pak jsi rychle a surově dupnul na cikánův obličej, to co zněj zbylo si "
     "radši ani nezkoumal. Teď máš volnou cestu")},
};

// A linear scan comparing text with strcmp, so the caller's pointer need not be the one in this
// table. Example: blowFor(1, "rozkrok") finds no row and returns null, so that label is hidden in
// phase 1 and a click on it would be ignored.
const Blow* blowFor(int phase, const char* label) {
  for (const Blow& b : kBlows)
    if (b.phase == phase && std::strcmp(b.label, label) == 0) return &b;
  return nullptr;
}

}  // namespace fumac
