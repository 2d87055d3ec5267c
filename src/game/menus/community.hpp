#pragma once
// The community screen's links: each opens a page of the settings in the device's browser. The
// two banners for the maker's other games open the store of the phone they run on, and nothing
// elsewhere.
#include <array>
#include <string>
#include <string_view>

#include "engine/services.hpp"
#include "engine/type_rows.hpp"
#include "game/core/settings.hpp"
#include "game/menus/menu_button.hpp"

namespace game::menus {

struct link_row {
  std::string_view type, picture;
  double speed;  // animation
  // The page for this platform; none: the button does nothing here.
  const std::string* (*page)(const web_pages&, eng::platform_kind);
};

namespace link_pick {
inline const std::string* maker(const web_pages& p, eng::platform_kind) { return &p.maker_social; }
inline const std::string* game(const web_pages& p, eng::platform_kind) { return &p.game_social; }
inline const std::string* forum(const web_pages& p, eng::platform_kind) { return &p.forum; }
inline const std::string* promo_a(const web_pages& p, eng::platform_kind k) {
  if (k == eng::platform_kind::android) return &p.promo_a_android;
  if (k == eng::platform_kind::ios) return &p.promo_a_ios;
  return nullptr;
}
inline const std::string* promo_b(const web_pages& p, eng::platform_kind k) {
  return k == eng::platform_kind::android ? &p.promo_b_android : nullptr;
}
}  // namespace link_pick

inline constexpr std::array kLinks{
    link_row{.type = "comm", .picture = "sp_comm", .speed = 0.25, .page = link_pick::maker},
    link_row{.type = "menu_FB", .picture = "sp_menu_fb", .speed = 0.25, .page = link_pick::game},
    link_row{.type = "forum", .picture = "sp_forum", .speed = 0, .page = link_pick::forum},
    link_row{.type = "banner_promo_a", .picture = "sp_banner_a", .speed = 0, .page = link_pick::promo_a},
    link_row{.type = "banner_promo_b", .picture = "sp_banner_b", .speed = 0, .page = link_pick::promo_b},
};

class link_button : public menu_button {
 public:
  explicit link_button(const link_row& r) : row_(r) {}
  void on_create() override;

 private:
  void tapped() override;
  const link_row& row_;
};

template <std::size_t I>
using link_of = eng::row_of<link_button, kLinks, I>;

}  // namespace game::menus
