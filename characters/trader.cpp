/*
 * Builds one trader's panel from its TraderTable and runs the panel's session. The constructor
 * works out the markdown, builds the controls, and binds the opening item, the close box, the
 * buttons and the tick. open shows the panel, starts the tick, lets greet roll prices and speak,
 * then adds the markup. close takes the markup off first, then hides the panel and stops the tick.
 * Prices and stock live in the shared state and are reached through each good's GoodRow, so the
 * labels only mirror them, and refresh rewrites them on every tick.
 */
#include "characters/trader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "context/context.h"

namespace fumac {

namespace {

// The table's layout: a header line, then one line per good, each from left to
// right the item, the price, buy and sell side by side, the count box.
constexpr int kMargin = 120;
// Vertically, the header sits kGap below the table box's top, and the first row starts after the
// header and a second gap, 435 twips down.
constexpr int kGap = 60;
constexpr int kHeaderH = 315;
// A label one line high in a bold font of this size.
int lineHeight(double size) { return static_cast<int>(size * 20 * 1.4); }
// No row is taller than this, however much room the box has.
constexpr int kMaxPitch = 600;
constexpr int kCountW = 855;
constexpr int kCountH = 315;
constexpr double kTextSize = 9.75;

// The effects that take a markup back: the same additions, negative. Only an
// addition can be taken back, so a trader's table holds nothing else.
Effects takenBack(const Effects& markups) {
  // For example, markup(good, 20) is Add +20 on the price, and its copy here is Add −20. A Set,
  // Halve or SetText has no such inverse and throws while the trader is built.
  Effects back = markups;
  for (Effect& e : back) {
    if (e.op != Effect::Add || e.control) throw std::logic_error("a markup that cannot be taken back");
    e.amount = -e.amount;
  }
  return back;
}

}  // namespace

Trader::Trader(Context& g, const TraderTable& table)
    : g_(g), t_(table), w_(g.*table.town), markDown_(takenBack(table.markups)) {
  // The item is made before build(). Below, resolve(openItem) finds it either in this new menu or
  // in the menu bar that already has it.
  if (t_.openMenu) w_.menu(t_.openItem, t_.openCaption, &w_.resolve(t_.openMenu));
  build();
  // These are bound after build(), because build() is what sets close_.
  w_.resolve(t_.openItem).onClick = [this] { open(); };
  close_->onClick = [this] { close(); };
}

void Trader::open() {
  // greet rolls the prices before markUp adds to them, so the markup lands on the fresh roll and
  // the labels show the sum.
  session_->show();
  startTick();
  greet();
  markUp();
}

void Trader::close() {
  // Each open adds the markups once and each close subtracts them once. Prices return to their
  // rolled values only while opens and closes alternate.
  markDown();
  session_->hide();
  stopTick();
}

void Trader::build() {
  const auto& c = t_.colour;
  panel_ = &w_.add(Kind::Panel, t_.panel);
  panel_->setAccessibleName(t_.titleCaption);  // named after the trader
  panel_->geometry(t_.place.x, t_.place.y, t_.place.w, t_.place.h).setBackColor(c).setVisible(false);
  // A panel in the system's colours gets an edge, so it stands out from the picture beneath.
  panel_->setBorder(!c.has_value());
  // The last argument is the mood a close costs: 1 or 0.
  session_ = std::make_unique<Panel>(g_, *panel_, t_.lockedMenus, t_.closingCostsMood ? 1 : 0);

  w_.add(Kind::Picture, t_.picture, panel_)
      .geometry(t_.pictureBox.x, t_.pictureBox.y, t_.pictureBox.w, t_.pictureBox.h)
      .setPicture(t_.pictureAsset);
  w_.add(Kind::Label, t_.title, panel_)
      .geometry(t_.titleBox.x, t_.titleBox.y, t_.titleBox.w, t_.titleBox.h)
      .setCaption(t_.titleCaption)
      .font(t_.titleSize, true)
      .setBackColor(c);

  // Columns, from the right edge of the table's box.
  const Rect& a = t_.table;
  // Worked example with x 0, w 6000, buttonW 500 and priceSize 9.75: right 5880, countX 5025,
  // sellX 4405, buyX 3905, priceW 855, priceX 2930, itemX 120, itemW 2750.
  const int right = a.x + a.w - kMargin;
  const int countX = right - kCountW;
  const int sellX = countX - kMargin - t_.buttonW;
  const int buyX = sellX - t_.buttonW;
  const int priceW = t_.priceSize >= 12 ? 1095 : 855;
  const int priceX = buyX - kMargin - priceW;
  const int itemX = a.x + kMargin;
  const int itemW = priceX - kGap - itemX;
  const int n = static_cast<int>(t_.rows.size());
  const int top = a.y + kGap + kHeaderH + kGap;
  // With a box height of 3000 and 5 rows, (3000 − 435) / 5 = 513. max(n, 1) keeps an empty table
  // from dividing by zero.
  const int pitch = std::min(kMaxPitch, (a.y + a.h - top) / std::max(n, 1));

  const std::string p = t_.panel;
  auto header = [&](int i, int x, int w) {
    w_.add(Kind::Label, p + "_záhlaví" + std::to_string(i + 1), panel_)
        .geometry(x, a.y + kGap, w, kHeaderH)
        .setCaption(t_.headers[i])
        .font(kTextSize, true)
        .setAlign(i == 0 ? Align::Left : Align::Center)
        .setBackColor(c);
  };
  header(0, priceX, priceW);
  // The middle header spans both buttons plus a gap on each side.
  header(1, buyX - kGap, 2 * t_.buttonW + 2 * kGap);
  header(2, countX, kCountW);

  for (int i = 0; i < n; ++i) {
    const TradeRow& r = t_.rows[i];
    const int y = top + i * pitch;
    // Centres a control of height h in its row: pitch 513 and h 273 give y + 120.
    auto middle = [&](int h) { return y + (pitch - h) / 2; };
    // A 9.75-point label is 9.75 × 20 × 1.4 = 273 twips high.
    const int itemH = lineHeight(kTextSize), priceH = lineHeight(t_.priceSize);
    // A row with no name of its own uses its item caption in tips and screen-reader names.
    const Text name(r.name.id ? r.name : r.item);
    w_.add(Kind::Label, p + "_položka" + std::to_string(i + 1), panel_)
        .geometry(itemX, middle(itemH), itemW, itemH)
        .setCaption(r.item)
        .font(kTextSize, true)
        .setBackColor(c);
    // The row keeps the good's GoodRow, through which showPrices and the tick reach the shared
    // price and stock.
    Row row{&good(r.good), nullptr, nullptr, nullptr, nullptr};
    // This caption stays until showPrices or the tick writes the real price.
    row.price = &w_.add(Kind::Label, r.priceLabel, panel_)
                     .geometry(priceX, middle(priceH), priceW, priceH)
                     .setCaption(std::string(t_.initialPrice))
                     .font(t_.priceSize, true)
                     .setBackColor(c);
    row.buy = &w_.add(Kind::Button, r.buy, panel_)
                   .geometry(buyX, middle(t_.buttonH), t_.buttonW, t_.buttonH)
                   .setBackColor(c)
                   .setTooltip(tr(N_("Kup: {1}"), name))
                   .setVisible(t_.buttonsShownAtStart);
    row.sell = &w_.add(Kind::Button, r.sell, panel_)
                    .geometry(sellX, middle(t_.buttonH), t_.buttonW, t_.buttonH)
                    .setBackColor(c)
                    .setTooltip(tr(N_("Prodej: {1}"), name))
                    .setVisible(t_.buttonsShownAtStart);
    row.count = &w_.add(Kind::TextField, r.count, panel_)
                     .geometry(countX, middle(kCountH), kCountW, kCountH)
                     .setCaption(std::string(t_.initialCount))
                     .font(kTextSize, true)
                     .setReadOnly(t_.countReadOnly)
                     .setBorder(true)
                     .setPointerOnly(true);  // it shows a number the tick rewrites: no Tab stop
    // A screen reader names each button and count by its good.
    row.buy->setAccessibleName(tr(N_("Koupit {1}"), name));
    row.sell->setAccessibleName(tr(N_("Prodat {1}"), name));
    row.count->setAccessibleName(tr(N_("Počet {1}"), name));
    // A price is read with its good: "Cena Joint: 106 Kč" ("{}" stands for the caption).
    row.price->setAccessibleName(tr(N_("Cena {1}: {2} Kč"), name, "{}"));
    const Good id = r.good;
    row.buy->onClick = [this, id] { buy(id); };
    row.sell->onClick = [this, id] { sell(id); };
    rows_.push_back(row);
  }

  // When the table names no cover, cover() stays null.
  if (t_.cover) {
    cover_ = &w_.add(Kind::Panel, t_.cover, panel_);
    cover_->geometry(a.x, a.y, a.w, a.h).setBackColor(c);
  }
  close_ = &session_->closeBox(t_.closeButton);
  // A 255-twip square, kMargin in from the panel's right edge and 120 down from its top.
  close_->geometry(t_.place.w - kMargin - 255, 120, 255, 255).setBackColor(c);

  // A null name builds no words control; words() stays null and greet skips the caption.
  if (const TraderWords& s = t_.words; s.name) {
    words_ = &w_.add(s.textBox ? Kind::TextField : Kind::Label, s.name, panel_);
    words_->geometry(s.box.x, s.box.y, s.box.w, s.box.h).setCaption(s.greeting).font(s.size, true);
    if (s.textBox) words_->setMultiline(true).setReadOnly(true);
    if (s.ink) words_->setForeColor(s.ink);
    if (s.onPanelColour) words_->setBackColor(c);
  }

  // The timer is made idle: startTick gives it tickMs, and stopTick sets the interval to 0.
  tick_ = &w_.timer(t_.tick);
  tick_->onTick = [this] { refresh(); };
}

std::vector<std::string> withTraderPanels(std::vector<std::string> order, TownWindow Context::*town) {
  for (const CastRow& row : moreTraders()) {
    const TraderTable& t = *row.table;
    if (t.town != town) continue;
    // With no stackUnder the panel goes first, at the bottom. Otherwise it goes just before the
    // named panel, which is one step below it in the bottom-first order.
    auto at = t.stackUnder ? std::find(order.begin(), order.end(), t.stackUnder) : order.begin();
    // Each bottom insert goes in front of the earlier ones, so a later trader of the same town
    // ends up under an earlier one.
    order.insert(at, t.panel);
  }
  return order;
}

void Trader::greet() {
  rollPrices();
  if (t_.greetingSound) g_.sound(t_.greetingSound);
  if (words_) words_->setCaption(t_.words.greeting);
}

// Worked example with range 50, offset 80 and a draw of 0.3: floor(15) + 80 = 95.
void Trader::rollPrice(const PriceRoll& r) { g_.s.*good(r.good).price = std::floor(r.range * g_.rnd()) + r.offset; }

void Trader::rollPrices() {
  for (const PriceRoll& r : t_.rolls) rollPrice(r);
}

void Trader::markUp() {
  apply(g_, w_, t_.markups);
  // Where the tick writes the prices, the labels catch up on its next run instead.
  if (!t_.tickWritesPrices) showPrices();
}

void Trader::markDown() { apply(g_, w_, markDown_); }

void Trader::showPrices() {
  for (const Row& r : rows_) r.price->setCaption((g_.s.*r.good->price).text());
}

void Trader::showCounts() {
  for (const Row& r : rows_) r.count->setCaption((g_.s.*r.good->stock).text());
}

void Trader::startTick() const { tick_->setInterval(t_.tickMs); }

void Trader::stopTick() const { tick_->setInterval(0); }

void Trader::refresh() {
  // Money is read once per tick, so a buy or sell shows in the buttons only on the next tick.
  const double money = g_.s.penize;
  for (const Row& r : rows_) {
    const Var& stock = g_.s.*r.good->stock;
    const double price = g_.s.*r.good->price;
    r.count->setCaption(stock.text());
    // At exactly equal money neither rule holds: the button stays as it was.
    if (price > money) r.buy->setVisible(false);
    if (money > price) r.buy->setVisible(true);
    const double units = stock;
    // A fractional stock such as 0.5 passes both tests: hidden, then shown, so the sell button
    // ends visible.
    if (units < 1) r.sell->setVisible(false);
    if (units > 0) r.sell->setVisible(true);
    if (t_.tickWritesPrices) r.price->setCaption((g_.s.*r.good->price).text());
  }
}

void Trader::buy(Good id) {
  const GoodRow& row = good(id);
  // Money and stock change at once; counts and buttons follow on the next tick.
  g_.s.penize -= g_.s.*row.price;
  g_.s.*row.stock += 1;
}

void Trader::sell(Good id) {
  const GoodRow& row = good(id);
  g_.s.penize += g_.s.*row.price;
  g_.s.*row.stock -= 1;
}

}  // namespace fumac
