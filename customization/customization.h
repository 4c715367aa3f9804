#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class AudioClip;
class AudioSource;
class Material;
class PrefStore;
class Texture;

// The bus shop of the garage: five kinds of items for each of the five buses, bought for coins
// and applied to the buses' shared materials (or, for the horn, to the horn a bus sounds).
class customization : public Behaviour {
  public:
    using Objects = std::vector<Ref<GameObject>>;
    using Materials = std::vector<std::shared_ptr<Material>>;
    using Colours = std::vector<glm::vec4>;
    using Textures = std::vector<std::shared_ptr<Texture>>;
    using Clips = std::vector<std::shared_ptr<AudioClip>>;

    static constexpr int kPrice = 100;
    static constexpr int kBusCount = 5;

    Ref<GameObject> SelectBTN, notenoughcoin;
    Objects spec;
    Ref<AudioSource> hornclip;
    Objects carobject, Flagobject, steeringobject, wheelobject;
    Materials Texture_Material, Flag_Material, steering_Material, wheel_Material;
    Colours bus1color, bus2color, bus3color, bus4color, bus5color;
    Textures bus1flag, bus2flag, bus3flag, bus4flag, bus5flag;
    Textures bus1steering, bus2steering, bus3steering, bus4steering, bus5steering;
    Textures bus1wheelcol, bus2wheelcol, bus3wheelcol, bus4wheelcol, bus5wheelcol;
    Clips bus1horn, bus2horn, bus3horn, bus4horn, bus5horn;
    Objects buytexture, buyflag, buyhorn, buysteering, buyrim;
    // Each carries a Text (on itself or a child) reading "Tap To Select" or "Selected".
    Objects selecttexture, selectflag, selecthorn, selectsterring, selectrim;
    Objects sidebutton;

    // The applied look of the four material kinds, kept per bus under keys of our own so that
    // it survives a restart: "texapplied", "flagapplied", "steeringapplied", "wheelapplied"
    // followed by the bus index, holding the item index (absent: nothing applied yet).
    static std::string appliedKey(int kind, int bus);

    void onLoad() override;
    void onFirstFrame() override;

    void textureclick(int textureno);
    void Flagclick(int flagno);
    void hornclick(int hornno);
    void steeringclick(int no);
    void wheelclick(int no);
    void texturebuy();
    void Flagbuy();
    void hornbuy();
    void steeringbuy();
    void wheelbuy();
    void hornsound();
    void specopen(int i);
    void specclose();

    // Puts the remembered applied looks of every bus back on the shared materials.
    void restoreApplied();

  private:
    enum Kind { Paint, Flag, Horn, Steering, Rims, KindCount };
    struct KindInfo {
        const char* word;     // ownership key prefix
        const char* lastKey;  // last-tapped key
        const char* setName;  // for error lines
    };
    static const std::array<KindInfo, KindCount> kKinds;

    void tap(Kind kind, int n);
    void buy(Kind kind);
    bool itemExists(Kind kind, int bus, int n);
    std::size_t itemCount(Kind kind, int bus) const;
    void showOwned(Kind kind, int n);
    void showNotOwned(Kind kind, int n);
    void preview(Kind kind, int bus, int n);
    void apply(Kind kind, int bus, int n);
    void setShared(Kind kind, int bus, int n);
    void playHorn(const std::shared_ptr<AudioClip>* clip);
    void logHornNo();
    void setLabels(Kind kind, const std::string& text);

    Objects& buttons(Kind kind);
    Objects& labels(Kind kind);
    Objects& previewObjects(Kind kind);
    Materials& sharedMaterials(Kind kind);
    const Colours* colours(int bus) const;
    const Textures* textures(Kind kind, int bus) const;
    const Clips* horns(int bus) const;
    int bus() const;
    std::string ownershipKey(Kind kind, int bus, int n) const;
    PrefStore& prefs() const;
    static bool busHasItems(int bus) { return bus >= 0 && bus < kBusCount; }
};

}  // namespace bl
