#include "platform/ui/UiComponentKinds.h"

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace bl {

const UiComponentKinds::Kind& UiComponentKinds::kindOf(Behaviour& c) {
    const std::type_info* type = &typeid(c);
    if (auto it = kinds_.find(type); it != kinds_.end()) return it->second;
    Kind k;
    k.rect = dynamic_cast<RectTransform*>(&c) != nullptr;
    k.graphic = dynamic_cast<Graphic*>(&c) != nullptr;
    k.button = dynamic_cast<Button*>(&c) != nullptr;
    k.slider = dynamic_cast<Slider*>(&c) != nullptr;
    return kinds_.emplace(type, k).first->second;
}

UiComponentKinds::Parts UiComponentKinds::of(Behaviour& c) {
    const Kind& k = kindOf(c);
    // A component holds one Behaviour base (it is added through it), and that base lies inside
    // any UI base its type has: the downcast the kind allows is the one `dynamic_cast` finds.
    Parts p;
    if (k.rect) p.rect = static_cast<RectTransform*>(&c);
    if (k.graphic) p.graphic = static_cast<Graphic*>(&c);
    if (k.button) p.button = static_cast<Button*>(&c);
    if (k.slider) p.slider = static_cast<Slider*>(&c);
    return p;
}

}  // namespace bl
