#pragma once

#include <memory>
#include <string>
#include <vector>

namespace bl {

class Texture;

// The profile's choices, drawn once: driver avatars, country flags and company logos, each
// with the name its choice button shows.
class ProfilePictures {
  public:
    struct Picture {
        std::string name;
        std::shared_ptr<Texture> texture;
    };
    static std::vector<Picture> avatars();
    static std::vector<Picture> flags();
    static std::vector<Picture> logos();
    // A rounded frame, open in the middle, to slice around the chosen picture.
    static std::shared_ptr<Texture> ring();
};

}  // namespace bl
