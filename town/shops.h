// What the places sell at fixed prices: drinks, cigarettes, the first-aid
// kit, the mobile phone and a joint.
#pragma once

namespace fumac {

class Context;
class Control;
struct Drink;

class Shops {
 public:
  explicit Shops(Context& g);

 private:
  void drink(const Drink& d);
  void rockClubCigarettes();
  void pennyCigarettes();
  void firstAidKit();
  void phone();
  void joint();
  Context& g_;
  // Resolved when the shops are built.
  Control &buyKitItem_, &useKitItem_, &buyPhoneItem_, &usePhoneItem_;
};

}  // namespace fumac
