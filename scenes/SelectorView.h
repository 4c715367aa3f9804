#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bl {

class customizationnew;

// What the design board shows of the selector's own record: the row of the open kind, a frame
// on the item last chosen for the bus, and "Picked" / "Kept" on the items its keys name. It
// only reads; the selector's buttons do the writing.
class SelectorView : public Behaviour {
  public:
    static constexpr int kKinds = 5;
    // The selector's kind words, its buy words and the tabs' names, in tab order.
    static constexpr std::array<const char*, kKinds> kTypes = {"texture", "steering", "rim", "horn",
                                                               "flag"};
    static constexpr std::array<const char*, kKinds> kBuyWords = {"buytex", "buysteering", "buyrim",
                                                                  "buyhorn", "buyflag"};

    struct Row {
        Ref<GameObject> row;
        std::vector<Ref<GameObject>> frames;  // by item index
        std::vector<Ref<Text>> picks, keeps;  // the labels of each item's two buttons
    };

    Ref<customizationnew> selector;
    std::array<Row, kKinds> rows;
    std::array<Ref<Image>, kKinds> tabs;  // the open kind's tab shows in `openTab`, others `tab`
    glm::vec4 openTab{1.0f}, tab{1.0f};
    Ref<GameObject> hint;  // shown while no kind is open
    Ref<Text> busName;

    void onActivate() override { refresh(); }
    void refresh();

  private:
    void showRow(int kind, const std::string& type);
    const GameObject* chosen() const;
};

}  // namespace bl
