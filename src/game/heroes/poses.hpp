#pragma once
// A hero's pictures for the poses of its common frame, named in constexpr tables by each hero
// type and looked up once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/sprite.hpp"

namespace game::heroes {

enum class pose : std::uint8_t { stand, run, jump, duck, hit };
inline constexpr std::size_t kPoseCount = 5;

using pose_names = std::array<std::string_view, kPoseCount>;

struct pose_set {
  std::array<eng::sprite_id, kPoseCount> pic{};
  eng::sprite_id operator[](pose p) const { return pic[static_cast<std::size_t>(p)]; }
};

// Throws when a picture is not in the catalogue (a build fault of the art).
pose_set resolve(const pose_names& names);

// The picture's id, or no_sprite when the catalogue has no picture of that name (pictures that
// come with a later subsystem).
eng::sprite_id optional_picture(std::string_view name);

}  // namespace game::heroes
