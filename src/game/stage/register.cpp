#include "engine/type_rows.hpp"
#include "game/core/types.hpp"
#include "game/stage/backdrop.hpp"
#include "game/stage/bg_slide_menu.hpp"
#include "game/stage/decoration.hpp"
#include "game/stage/fighter.hpp"
#include "game/stage/wave_generator.hpp"

namespace game::stage {

// After the reactor types, so the wave directors step after the input sampler and the enemies.
void register_types(eng::type_registry& r) {
  eng::add_rows<backdrop_of>(r, kBackdrops);
  r.add<bg_slide_menu>("bg_slide_menu");
  eng::add_rows<decoration_of>(r, kDecorations);
  r.add<fighter>("fighter");
  eng::add_rows<wave_generator_of>(r, kAreas);
}

void connect_types(eng::type_registry&) {}

}  // namespace game::stage
