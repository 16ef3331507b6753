// One trading mechanism for every trader: builds the trader's panel and
// table from its TraderTable, binds the buy and sell buttons and the tick,
// and puts the markup on and takes it off. The trader's own dialogue adds
// its controls to panel() and calls these steps in its own order.
#pragma once

#include <vector>

#include "characters/trader_table.h"

namespace fumac {

class Context;

class Trader {
 public:
  Trader(Context& g, const TraderTable& table);
  Trader(const Trader&) = delete;
  Trader& operator=(const Trader&) = delete;

  const TraderTable& table() const { return t_; }
  Window& window() const { return w_; }
  Control& panel() const { return *panel_; }
  Control& closeButton() const { return *close_; }
  Control* cover() const { return cover_; }
  Control& tick() const { return *tick_; }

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

 private:
  struct Row {
    const GoodRow* good;
    Control *price, *buy, *sell, *count;
  };
  void build();
  Context& g_;
  const TraderTable& t_;
  Window& w_;
  Control* panel_ = nullptr;
  Control* close_ = nullptr;
  Control* cover_ = nullptr;
  Control* tick_ = nullptr;
  std::vector<Row> rows_;
};

}  // namespace fumac
