/*
 * Builds a hidden cyan panel on a town's window that lists the player's condition, carried goods,
 * age and name in read-only boxes, each tied to a GameState value. The rows come from static
 * tables merged by fieldRows. The constructor keeps one Field per box, and refresh copies each
 * value's text into its box. The window's mirror timer drives refresh: open shows the panel and
 * starts the timer, and close hides the panel and stops it.
 */
#include "rules/mirror.h"

#include "context/context.h"
#include "state/goods.h"

namespace fumac {

namespace {

const Rgb kCyan{0, 255, 255};

// One caption label and one text box. x, y and w place the box, and the caption goes to the left
// or right column depending on whether x is below 4000.
struct FieldRow {
  Msg caption;
  const char* captionName;
  const char* name;
  int x, y, w;
  Var GameState::*var;
};

// The player's own lines on the left; the goods' column on the right comes
// from the goods table. Refreshed in this order: condition, goods, age, name.
const FieldRow kCondition[] = {
    {N_("Dnů :"), "popisdny", "dnya", 2160, 3600, 1695, &GameState::den},
    {N_("Nálada :"), "popisnalada", "náladaa", 2160, 1920, 1695, &GameState::nalada},
    {N_("Střízlivost :"), "popisstrizlivost", "střízlivosta", 2160, 2400, 1695, &GameState::strizlivost},
    {N_("Životnost :"), "popiszivotnost", "životnosta", 2160, 2880, 1695, &GameState::zivotnost},
};
const FieldRow kPerson[] = {
    {N_("Věk :"), "popisvek", "age", 2160, 720, 1695, &GameState::vek},
    {N_("Jméno :"), "popisjmeno", "named", 2160, 240, 1695, &GameState::jmeno},
};

// The goods' column: each good's caption, caption label, box and height.
struct GoodLine {
  Good good;
  Msg caption;
  const char* captionName;
  const char* box;
  int y;
};
// Listed by height, not in display order. fieldRows picks rows by good, so a good in kCarriedOrder
// that is missing here gets no line.
const GoodLine kGoodLines[] = {
    {Good::Joint, N_("Joint (mariánka) :"), "popisjoint", "jointa", 1560},
    {Good::Ecstasy, N_("Extáze :"), "popisextaze", "extázea", 1920},
    {Good::Lsd, N_("LSD :"), "popislsd", "lsda", 2280},
    {Good::Pervitin, N_("Pervitin :"), "popispervitin", "pervitina", 2640},
    {Good::Hashish, N_("Hašiš :"), "popishasis", "hašiša", 3000},
    {Good::Toluene, N_("Toluen :"), "popistoluen", "cracka", 3360},
    {Good::Cocaine, N_("Kokain :"), "popiskokain", "kokaina", 4080},
    {Good::Heroin, N_("Heroin :"), "popisheroin", "heroina", 3720},
    {Good::Seeds, N_("Mariánka :"), "popismarianka", "mariánkaa", 1200},
    {Good::Cigarettes, N_("Cigára :"), "popiscigara", "cigáraa", 840},
};

// Goods rows take the right column: x 7080, width 855, the height from this table and the stock
// member from the goods table. For example, Seeds lands at (7080, 1200).
std::vector<FieldRow> fieldRows() {
  std::vector<FieldRow> rows(std::begin(kCondition), std::end(kCondition));
  for (Good id : kCarriedOrder) {
    for (const GoodLine& l : kGoodLines)
      if (l.good == id) rows.push_back({l.caption, l.captionName, l.box, 7080, l.y, 855, good(id).stock});
  }
  rows.insert(rows.end(), std::begin(kPerson), std::end(kPerson));
  return rows;
}

}  // namespace

// Every control is added as a child of the panel, so hiding the panel hides them all. Each Field
// points into g.s.
Mirror::Mirror(Context& g, Window& w, bool homeTown) : g_(g), w_(w), homeTown_(homeTown) {
  const bool main = homeTown;
  panel_ = &w.add(Kind::Panel, "zrcadlo");
  // The home town's panel sits at (480, 480) and the other town's at (600, 360), with the same
  // size.
  panel_->geometry(main ? 480 : 600, main ? 480 : 360, 9255, 5895).setBackColor(kCyan).setVisible(false);

  for (const FieldRow& f : fieldRows()) {
    const bool left = f.x < 4000;
    Control& caption = w.add(Kind::Label, f.captionName, panel_)
                           .geometry(left ? 240 : 4440, f.y, left ? 1900 : 2600, 375)
                           .setCaption(f.caption)
                           .font(13.5, true)
                           .setBackColor(kCyan);
    Control& box = w.add(Kind::TextField, f.name, panel_);
    // Named by its caption beside it, for a screen reader.
    box.geometry(f.x, f.y, f.w, 375).font(12, true).setReadOnly(true).setBorder(true).setLabelledBy(&caption);
    // Both towns' mirrors show the name and the age too.
    fields_.push_back({&box, &(g.s.*f.var)});
  }
  // Headings: the goods' column, and the work block (empty for now).
  const struct {
    const char* name;
    Msg caption;
    int x, y;
    Rgb colour;
  } headings[] = {{"drogy", N_("Drogy"), 5880, 360, {0, 0, 128}}, {"prace", N_("Práce"), 1680, 4320, {0, 0, 255}}};
  for (const auto& h : headings) {
    w.add(Kind::Label, h.name, panel_)
        .geometry(h.x, h.y, 1500, 375)
        .setCaption(h.caption)
        .font(13.5, true)
        .setForeColor(h.colour)
        .setBackColor(kCyan);
  }
  // Thin lines between the blocks on the left, and round the right column.
  const int lines[][4] = {{120, 1260, 4200, 15},  {120, 3300, 4200, 15},  {4320, 240, 4700, 15},
                          {4320, 4560, 4700, 15}, {4320, 240, 15, 4335},  {9020, 240, 15, 4335}};
  int n = 1;
  for (const auto& l : lines) {
    w.add(Kind::Line, "čára" + std::to_string(n++), panel_)
        .geometry(l[0], l[1], l[2], l[3])
        .setBackColor(kBlack);
  }

  Control& x = w.add(Kind::Button, "x", panel_);
  x.geometry(8880, 120, 255, 255).setCaption(NC_("close button", "X")).setBackColor(kCyan);
  x.setAccessibleName(N_("Zavřít")).onClick = [this] { close(); };
  panel_->setCancelAction(&x);

  if (main) {
    // Only the home town has it. It shares the seeds row, just right of the seed box, which ends
    // at 7080 + 855 = 7935.
    plantButton_ = &w.add(Kind::Button, "zasaď", panel_);
    // Narrow enough to stay inside the goods column's frame line.
    plantButton_->geometry(8040, 1200, 915, 375)
        .setCaption(N_("zasaď"))
        .setBackColor(Rgb{128, 255, 255})
        .font(9.75, true)
        .setVisible(false);
  }

  // Looked up, not made: the window must already hold controls named zrcadlotimer and
  // pohleddozrcadla.
  timer_ = &w["zrcadlotimer"];
  timer_->onTick = [this] { refresh(); };
  w["pohleddozrcadla"].onClick = [this] { open(); };
}

void Mirror::open() {
  panel_->setVisible(true);
  // 1 in the home town and 10 elsewhere. The values refresh only while the panel is open.
  timer_->setInterval(homeTown_ ? 1 : 10);
}

void Mirror::close() {
  panel_->setVisible(false);
  timer_->setInterval(0);
  // Each closing costs one point of mood.
  g_.s.nalada -= 1;
}

void Mirror::refresh() {
  // Shown at the player's base and hidden away from it, in both cases only when there is more than
  // one seed.
  if (plantButton_) {
    double seeds = g_.s.marianka;
    const bool home = g_.home.atBase();
    if (home && seeds > 1) plantButton_->setVisible(true);
    if (!home && seeds > 1) plantButton_->setVisible(false);
  }
  // The text comes from the Var itself, so each box shows what it holds at this tick.
  for (const Field& f : fields_) f.box->setCaption(f.var->text());
}

}  // namespace fumac
