/*
 * Builds the game's single type registry in passes: family names, then types in step order, then
 * the connections between them. The calls in build() must keep that sequence, because later passes
 * rely on the types registered earlier.
 */
#include "game/core/types.hpp"

#include "game/controls/pause_families.hpp"
#include "game/core/families.hpp"

namespace game {
namespace {
eng::type_registry build() {
  eng::type_registry r;
  for (const char* f : kFamilyNames) r.add_family(f);
  heroes::register_platform_types(r);
  heroes::register_hero_types(r);
  reactor::register_bar_type(r);
  controls::register_types(r);
  reactor::register_reactor_types(r);
  weapons::register_types(r);
  enemies::register_types(r);
  stage::register_types(r);
  menus::register_types(r);
  core::register_types(r);
  controls::join_pause_families(r);  // once every type of the play exists

  core::connect_types(r);
  heroes::connect_types(r);
  reactor::connect_types(r);
  controls::connect_types(r);
  weapons::connect_types(r);
  enemies::connect_types(r);
  stage::connect_types(r);
  return r;
}
}  // namespace

const eng::type_registry& types() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const eng::type_registry r = build();
  return r;
}

}  // namespace game
