// A trader as data: the panel and its trading table, the trader's markups and
// the tick that keeps the table fresh, the item that opens the panel and the
// menus it locks. One Trader (trader.h) serves them all.
#pragma once

#include <optional>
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

// A markup: Kč added to a good's shared price while the trader's panel is
// open, and taken off again as it closes.
inline Effect markup(Good g, int amount) { return add(good(g).price, amount); }

struct TraderTable {
  TownWindow Context::*town;  // the window the panel lies in
  const char* openItem;       // the menu item that opens the panel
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
  const char* tick;
  int tickMs;
  bool tickWritesPrices;  // the tick writes the price labels (otherwise opening does)
};

// The five traders of the game.
extern const TraderTable kDealerTable;
extern const TraderTable kBoysTable;
extern const TraderTable kBigDaddyTable;
extern const TraderTable kHomelessTable;
extern const TraderTable kKarelTable;

}  // namespace fumac
