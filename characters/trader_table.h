// A trader as data: the panel and its trading table, the trader's markups and
// the tick that keeps the table fresh, the item that opens the panel and the
// menus it locks. One Trader (trader.h) serves them all.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context.h"
#include "context/effect.h"
#include "platform/control.h"
#include "platform/hit_test.h"
#include "state/goods.h"

namespace fumac {

// One row of the trading table: the good and the names of its controls.
struct TradeRow {
  Good good;
  Msg item;                // the item label's caption
  const char* priceLabel;  // shows the trader's price
  const char* buy;
  const char* sell;
  const char* count;  // shows the stock carried
  Msg name = {};      // the good in the buttons' tips and names, where the caption says more; none: the caption
};

// The trader's own price for a good, rolled as the trader wishes:
// floor(range × r) + offset, r the next random draw.
struct PriceRoll {
  Good good;
  int range, offset;
};

// What the trader says on the panel: a label (or a text box to read, for
// long speeches), where it lies, its lettering and the words at first.
struct TraderWords {
  const char* name = nullptr;  // null: the trader's own code says everything
  Rect box{};
  double size = 9.75;
  Msg greeting = {};
  bool textBox = false;          // a read-only text box of several lines
  std::optional<Rgb> ink = {};   // none: the system's
  bool onPanelColour = true;     // the panel's colour behind the words (else the system's)
};

// A markup: Kč added to a good's shared price while the trader's panel is
// open, and taken off again as it closes.
inline Effect markup(Good g, int amount) { return add(good(g).price, amount); }

struct TraderTable {
  TownWindow Context::*town;  // the window the panel lies in
  const char* openItem;       // the menu item that opens the panel
  // A trader the window's menus do not list yet: the menu the item goes in,
  // and its caption (null: the menu bar has the item already).
  const char* openMenu = nullptr;
  Msg openCaption = {};
  std::vector<const char*> lockedMenus;  // disabled while the panel is open
  bool closingCostsMood;      // closing the panel costs a point of mood
  const char* panel;
  Rect place;                // the panel in its window; every box here is in twips in its parent
  std::optional<Rgb> colour;  // none: the system's colours
  // The trader's face and name.
  const char* picture;
  const char* pictureAsset;
  Rect pictureBox;
  const char* title;
  Msg titleCaption;
  Rect titleBox;
  double titleSize;
  const char* closeButton;  // the "X" in the top right corner
  // The trading table lies in this box; a cover, where there is one, lies over all of it.
  Rect table;
  const char* cover;  // null: never covered
  Msg headers[3];  // price, buy/sell, count
  std::vector<TradeRow> rows;
  int buttonW, buttonH;
  double priceSize;  // price labels' font, bold
  const char* initialPrice;
  const char* initialCount;
  bool countReadOnly;
  bool buttonsShownAtStart;
  Effects markups;  // markup() rows only: each is taken back as the panel closes
  const char* tick;  // made with the panel
  int tickMs;
  bool tickWritesPrices;  // the tick writes the price labels (otherwise opening does)
  TraderWords words = {};
  const char* greetingSound = nullptr;  // played as the panel opens; null: none
  std::vector<PriceRoll> rolls = {};    // the trader's own prices, rolled as the panel opens
  // The panel lies just under this one of the window's stacking table (null:
  // where the table puts it, or above the pictures when it is not there).
  const char* stackUnder = nullptr;
};

// A trader of the game beyond the five with parts of their own in the
// assembly: its table, and the class with its own logic (null: a Trader
// does everything, the greeting and the price rolls from the table).
class Trader;
struct CastRow {
  const TraderTable* table;
  std::unique_ptr<Trader> (*make)(Context& g) = nullptr;
};
// Read by the assembly, which builds each once the windows' frames are built.
const std::vector<CastRow>& moreTraders();
// A window's stacking table, bottom first, with the panels of these traders
// in the town's window put in: each just under the panel its row names, or
// at the bottom, right above the pictures.
std::vector<std::string> withTraderPanels(std::vector<std::string> order, TownWindow Context::*town);

// The five traders of the game.
extern const TraderTable kDealerTable;
extern const TraderTable kBoysTable;
extern const TraderTable kBigDaddyTable;
extern const TraderTable kHomelessTable;
extern const TraderTable kKarelTable;

}  // namespace fumac
