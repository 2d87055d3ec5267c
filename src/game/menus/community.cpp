/*
 * Gives each link its row's look and opens the page its row picks, if there is one.
 */
#include "game/menus/community.hpp"

#include "art/registry.hpp"

namespace game::menus {

void link_button::on_create() {
  sprite_index = art::pic(row_.picture);
  image_speed = row_.speed;
}

void link_button::tapped() {
  if (const std::string* page = row_.page(g().cfg.pages, w().svc().kind)) open_page(w(), *page);
}

}  // namespace game::menus
