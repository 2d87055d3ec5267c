#pragma once
// The five heroes' looks: each dresses the shared skeleton in its own colours, head and gear,
// which is what tells them apart at a glance. One file per hero (hero_look_<name>.cpp).
#include <array>
#include <cstddef>
#include <cstdint>

#include "art/hero_skeleton.hpp"

namespace art::hero_paint {

// In hero index order.
enum class hero : std::uint8_t { elita, zeta, neva, oni, nic };

// The five builds; the death burst's wreck is heavy too.
inline constexpr build slim{.chest = 4, .waist = 2.6, .thigh = 1.6, .shin = 1.9, .upper_arm = 1.2, .forearm = 1.7,
                            .heel = 2.5, .toe = 3.5, .boot_h = 3.2, .shoulder = 2.2};
inline constexpr build sleek{.chest = 4, .waist = 2.3, .thigh = 1.5, .shin = 1.8, .upper_arm = 1.1, .forearm = 1.6,
                             .heel = 2.5, .toe = 4, .boot_h = 3, .shoulder = 2};
inline constexpr build heavy{.chest = 6, .waist = 4.2, .thigh = 2.4, .shin = 2.8, .upper_arm = 1.6, .forearm = 2.4,
                             .heel = 3, .toe = 4.5, .boot_h = 3.8, .shoulder = 2.8};
inline constexpr build samurai{.chest = 4.5, .waist = 2.8, .thigh = 1.7, .shin = 2, .upper_arm = 1.3, .forearm = 1.8,
                               .heel = 2.5, .toe = 3.5, .boot_h = 3.2, .shoulder = 2.2};
inline constexpr build stocky{.chest = 6, .waist = 4.2, .thigh = 2.3, .shin = 2.6, .upper_arm = 1.7, .forearm = 2.4,
                              .heel = 3, .toe = 4.5, .boot_h = 3.8, .shoulder = 2.8};

extern const hero_style elita_look, zeta_look, neva_look, oni_look, nic_look;

inline constexpr std::array<const hero_style*, 5> looks{&elita_look, &zeta_look, &neva_look, &oni_look, &nic_look};
inline const hero_style& style_of(hero h) { return *looks[static_cast<std::size_t>(h)]; }

// Nick's green energy: his shield lights up with it while he guards, and his shield wall is
// made of it.
inline constexpr rgba energy_core = hex(0xf6ffc4), energy = hex(0xa6f04a), energy_edge = hex(0x4cc43a);

}  // namespace art::hero_paint
