// The gambling hall of the second town: going in, the snack, and the way back
// to the station with whatever happens on it. Karel, who runs the hall, has a
// file of his own.
#pragma once

namespace fumac {

class Context;

class GamblingHall {
 public:
  explicit GamblingHall(Context& g);
  void enter();         // "Kam půjdeš?" → "Herna"
  void snack();         // "Koupit tatranku (9Kč)"
  void backToStation(); // "Odejít na nádraží"

 private:
  Context& g_;
};

}  // namespace fumac
