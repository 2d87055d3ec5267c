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
inline constexpr build slim{4, 2.6, 1.6, 1.9, 1.2, 1.7, 2.5, 3.5, 3.2, 2.2};
inline constexpr build sleek{4, 2.3, 1.5, 1.8, 1.1, 1.6, 2.5, 4, 3, 2};
inline constexpr build heavy{6, 4.2, 2.4, 2.8, 1.6, 2.4, 3, 4.5, 3.8, 2.8};
inline constexpr build samurai{4.5, 2.8, 1.7, 2, 1.3, 1.8, 2.5, 3.5, 3.2, 2.2};
inline constexpr build stocky{6, 4.2, 2.3, 2.6, 1.7, 2.4, 3, 4.5, 3.8, 2.8};

extern const hero_style elita_look, zeta_look, neva_look, oni_look, nic_look;

inline constexpr std::array<const hero_style*, 5> looks{&elita_look, &zeta_look, &neva_look, &oni_look, &nic_look};
inline const hero_style& style_of(hero h) { return *looks[static_cast<std::size_t>(h)]; }

// Nick's green energy: his shield lights up with it while he guards, and his shield wall is
// made of it.
inline constexpr rgba energy_core = hex(0xf6ffc4), energy = hex(0xa6f04a), energy_edge = hex(0x4cc43a);

}  // namespace art::hero_paint
