#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class PrefStore;

// The customization selector: its buttons record the open kind, the chosen item and the bought
// item under keys of its own. It changes no look, sound or balance.
class customizationnew : public Behaviour {
  public:
    using Objects = std::vector<Ref<GameObject>>;

    Objects vehicle;  // per bus, the object of the item last chosen
    Objects vehicleTexture, vehicleSteering, vehicleRim, vehicleHorn, vehicleFlag;
    // Set in the scene; the selector does not use them.
    Ref<GameObject> custombutton;
    Ref<GameObject> vehicle1texture, vehicle2texture, vehicle3texture;
    Ref<GameObject> vehicle1Steering, vehicle2Steering, vehicle3Steering;
    Ref<GameObject> vehicle1Rim, vehicle2Rim, vehicle3Rim;
    Ref<GameObject> vehicle1Horn, vehicle2Horn, vehicle3Horn;
    Ref<GameObject> vehicle1Flag, vehicle2Flag, vehicle3Flag;

    void typecustom(const std::string& type);
    void select(int index);
    void Select(int index);
    void Selecttex(int index);
    void buytex(int index);
    void buyhorn(int index);
    void buysteering(int index);
    void buyrim(int index);
    void buyflag(int index);

  private:
    const Objects* items(const std::string& type) const;
    void bought(const char* word, int index);
    int garageBus() const;
    PrefStore& prefs() const;
};

}  // namespace bl
