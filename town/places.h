// Going from home to one of the five places.
#pragma once

namespace fumac {

class Context;
struct PlaceRow;

class Places {
 public:
  explicit Places(Context& g);
  void enter(const PlaceRow& place);

 private:
  Context& g_;
};

}  // namespace fumac
