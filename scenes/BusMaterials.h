#pragma once

#include <array>
#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/render/Material.h"

namespace bl {

class Engine;

// The shared material assets of the five buses, one set per engine. They live as long as the
// engine, so a colour, flag, steering wheel or rim that the customization shop applies to an
// asset shows on every later copy of that bus (garage, levels, race) until the app quits.
class BusMaterials : public EngineSystem {
  public:
    static constexpr int kBuses = 5;

    // Parts that every bus shares.
    enum class Part { Glass, Chrome, Trim, Rubber, Cabin, HeadLight, TailLight, Amber, Count };

    // The engine's set, installed on first use.
    static BusMaterials& of(Engine& engine);

    BusMaterials();

    // Per bus, checked index. `paint` is the body colour ("_Color"); `flag`, `steering` and
    // `rims` carry their look in "_MainTex".
    const std::shared_ptr<Material>& paint(int bus) const { return look(bus).paint; }
    const std::shared_ptr<Material>& accent(int bus) const { return look(bus).accent; }
    const std::shared_ptr<Material>& seats(int bus) const { return look(bus).seats; }
    const std::shared_ptr<Material>& flag(int bus) const { return look(bus).flag; }
    const std::shared_ptr<Material>& steering(int bus) const { return look(bus).steering; }
    const std::shared_ptr<Material>& rims(int bus) const { return look(bus).rims; }
    const std::shared_ptr<Material>& part(Part p) const;

  private:
    struct Look {
        std::shared_ptr<Material> paint, accent, seats, flag, steering, rims;
    };
    const Look& look(int bus) const { return looks_.at(static_cast<std::size_t>(bus)); }

    std::array<Look, kBuses> looks_;
    std::array<std::shared_ptr<Material>, static_cast<std::size_t>(Part::Count)> parts_;
};

}  // namespace bl
