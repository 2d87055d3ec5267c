#include "engine/type_rows.hpp"
#include "game/core/families.hpp"
#include "game/core/types.hpp"
#include "game/reactor/bar.hpp"
#include "game/reactor/energy_generator.hpp"
#include "game/reactor/energy_obj.hpp"
#include "game/reactor/engine.hpp"
#include "game/reactor/explosion_reactor.hpp"
#include "game/reactor/item_generator.hpp"
#include "game/reactor/pickup_drops.hpp"
#include "game/reactor/visual_explosion.hpp"

namespace game::reactor {

// Right after the heroes: the bar clamps the health the hero's frame may have driven below 0.
void register_bar_type(eng::type_registry& r) { r.add<bar>("bar"); }

// The pause freezes the reactor with its battery; the cells and their generators, the drops and
// the drop generators wait out a pause too.
void register_reactor_types(eng::type_registry& r) {
  // Not a target: aiming enemies look for the hero and the turret; the reactor is hit only when
  // it stands in their line of fire.
  r.add<engine>("engine");
  r.add<explosion_reactor>("explosion_reactor");
  r.add<energy_obj>("energy_obj", {fid(fam::item_gen)});
  eng::add_rows<energy_generator_of>(r, kCellGenerators, {fid(fam::generator_type)});
  r.add<explosion1>("explosion1");
  r.add<explosion2>("explosion2");
  eng::add_rows<pickup_of>(r, kPickups, {fid(fam::item_gen)});
  r.add<item_generator>("item_generator", {fid(fam::item_gen)});
  r.add<big_item_generator>("big_item_generator", {fid(fam::item_gen)});
}

// Pickups react to the hero touching them; the hero does nothing to them.
void connect_types(eng::type_registry& r) {
  r.collides(eng::type_tag<energy_obj>::id, family(fam::player));
  for (std::size_t i = 0; i < kPickups.size(); ++i) r.collides(pickup_type(static_cast<drop>(i)), family(fam::player));
}

}  // namespace game::reactor
