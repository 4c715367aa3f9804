#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bl {

class Image;
class Text;

// The profile panel: shows the typed driver and company names behind their captions, keeps the
// shown lines in the saves, and shows the chosen avatar, flag and logo. Reached as `pp`.
class playerprofile : public Behaviour {
  public:
    static inline Ref<playerprofile> pp;
    static constexpr const char* kDriverCaption = "Driver Name : ";
    static constexpr const char* kCompanyCaption = "Company Name : ";

    // Scene settings
    Ref<Text> Name, age;            // what is typed into the driver and company entries
    Ref<Text> show_name, show_age;  // the captioned lines
    std::vector<Ref<Image>> avatar, country, logo;
    std::vector<Ref<GameObject>> item;        // the profile's pages
    std::vector<Ref<GameObject>> chngeimage;  // avatar, flag and logo on show

    void onFirstFrame() override;
    void everyFrame() override;

    void choose(int index);
    void selectavatar(int index);
    void selectflag(int index);
    void selectlogo(int index);
    void savename();

  private:
    void pictureChoice(const char* key, const std::vector<Ref<Image>>& list, int display,
                       int index);
    // Writes only what differs from the saved value.
    void store(const char* key, const std::string& value);
};

}  // namespace bl
