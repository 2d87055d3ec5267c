#include "game/core/fade.hpp"
#include "game/core/interface_generator.hpp"
#include "game/core/not_built.hpp"
#include "game/core/title_maker.hpp"
#include "game/core/types.hpp"

namespace game::core {

void register_types(eng::type_registry& r) {
  r.add<interface_generator>("interface_generator");
  r.add<Title_maker>("Title_maker");
  r.add<not_built_notice>("not_built_notice");
  // Fades last: they cover what the frame's other objects did.
  r.add<fade_in_obj>("fade_in_obj");
  r.add<fade_out_obj>("fade_out_obj");
  r.add<fade_outroom_obj>("fade_outroom_obj");
}

void connect_types(eng::type_registry&) {}

}  // namespace game::core
