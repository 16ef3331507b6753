// One trading mechanism for every trader: builds the trader's panel and
// table from its TraderTable, binds the buy and sell buttons and the tick,
// and owns the panel session: opening and closing it, the locked menus, the
// markup and the tick. A character derives from it, adds its own controls to
// panel() and says only what is its own as the panel opens (greet).
#pragma once

#include <vector>

#include "characters/trader_table.h"
#include "context/panel.h"

namespace fumac {

class Context;

class Trader {
 public:
  Trader(Context& g, const TraderTable& table);
  virtual ~Trader() = default;
  Trader(const Trader&) = delete;
  Trader& operator=(const Trader&) = delete;

  const TraderTable& table() const { return t_; }
  Window& window() const { return w_; }
  Control& panel() const { return *panel_; }
  Control& closeButton() const { return *close_; }
  Control* cover() const { return cover_; }
  Control& tick() const { return *tick_; }
  Control* words() const { return words_; }  // null: the trader has none

  // The panel opens: shown, the menus locked, the tick started, the
  // character's own words (greet), the markup on.
  void open();
  // The panel closes: the markup off, hidden, the menus back, the tick
  // stopped, and a point of mood where closing costs one.
  void close();

  // Adds the trader's markups to the shared prices and, unless the tick
  // writes them, shows the new prices in the price labels.
  void markUp();
  // Takes the same amounts off again.
  void markDown();
  void showPrices();  // the price labels, as whole numbers
  void showCounts();  // the count boxes, the stock text as stored
  void startTick() const;
  void stopTick() const;
  // The tick: counts, the buttons of possible trades, and the prices where the tick writes them.
  void refresh();

  // One unit at the price shown; nothing is checked.
  void buy(Good good);
  void sell(Good good);

  // Rolls every price of the table's rolls; rollPrice rolls one of them.
  void rollPrices();
  void rollPrice(const PriceRoll& roll);

 protected:
  // What the character says and does as the panel opens, before the markup:
  // without a class of its own, the price rolls, the greeting sound and the
  // greeting from the table.
  virtual void greet();
  Context& g_;

 private:
  struct Row {
    const GoodRow* good;
    Control *price, *buy, *sell, *count;
  };
  void build();
  const TraderTable& t_;
  Window& w_;
  Control* panel_ = nullptr;
  Control* close_ = nullptr;
  Control* cover_ = nullptr;
  Control* tick_ = nullptr;
  Control* words_ = nullptr;
  Effects markDown_;  // the markups taken back
  std::vector<Row> rows_;
  std::unique_ptr<Panel> session_;  // shown with its menus locked
};

}  // namespace fumac
