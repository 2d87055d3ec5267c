// The specials' shots. The beam, the sparks and the stars are attacks of the slasher class; the
// bomb hurts by itself. All four freeze with the pause.
#include "game/core/families.hpp"
#include "game/core/types.hpp"
#include "game/weapons/special_beam.hpp"
#include "game/weapons/special_megabomb.hpp"
#include "game/weapons/special_spark.hpp"
#include "game/weapons/special_star.hpp"

namespace game::weapons {

void register_special_types(eng::type_registry& r) {
  r.add<neva_beam>("neva_beam", {fid(fam::slasher), fid(fam::generator_type)});
  r.add<mega_spark>("mega_spark", {fid(fam::slasher), fid(fam::generator_type)});
  r.add<big_star>("big_star", {fid(fam::slasher), fid(fam::generator_type)});
  r.add<nic_megabomb>("nic_megabomb", {fid(fam::generator_type)});
}

// The sparks and stars count their contacts for their throttle; the bomb bursts on an enemy.
void connect_special_types(eng::type_registry& r) {
  for (int t : {eng::type_tag<mega_spark>::id, eng::type_tag<big_star>::id, eng::type_tag<nic_megabomb>::id})
    r.collides(t, family(fam::foe));
}

}  // namespace game::weapons
