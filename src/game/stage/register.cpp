#include "game/core/types.hpp"
#include "game/stage/backdrop.hpp"
#include "game/stage/bg_slide_menu.hpp"
#include "game/stage/decoration.hpp"
#include "game/stage/fighter.hpp"
#include "game/stage/wave_generator.hpp"

namespace game::stage {

// After the reactor types, so the wave directors step after the input sampler and the enemies.
void register_types(eng::type_registry& r) {
  r.add<bg_set1>("bg_set1");
  r.add<bg_set2>("bg_set2");
  r.add<bg_set3>("bg_set3");
  r.add<bg_set4>("bg_set4");
  r.add<bg_set6>("bg_set6");
  r.add<bg_slide_menu>("bg_slide_menu");
  r.add<brush>("brush");
  r.add<eng_anim>("eng_anim");
  r.add<lv2_light>("lv2_light");
  r.add<rain>("rain");
  r.add<wheel>("wheel");
  r.add<fighter>("fighter");
  r.add<wave_generator_st1>("wave_generator_st1");
  r.add<wave_generator_st2>("wave_generator_st2");
  r.add<wave_generator_st3>("wave_generator_st3");
  r.add<wave_generator_st4>("wave_generator_st4");
  r.add<wave_generator_st5>("wave_generator_st5");
}

void connect_types(eng::type_registry&) {}

}  // namespace game::stage
