/*
 * Holds the credits as a compile-time table. A line carries either its own text or a function that
 * fetches a string from the credit_names it is handed, so the layout is constant while the names
 * can be loaded at run time. Whoever walks the table chooses between the two by checking name for
 * null.
 */
#pragma once
// The credits list: each line's offset below the scroller's top and its look; headings are
// fixed texts, names and addresses come from the settings.
#include <array>
#include <string>
#include <string_view>

#include "game/core/settings.hpp"

namespace game::menus {

// Each look is its own font, shaded from grey at the top of the letters down to its colour.
enum class credit_look { title, heading, name };

// Exactly one of text and name is set in each row of the table. name is null for a fixed text and
// must not be called then; text is empty for a line from the settings.
struct credit_line {
  double offset;
  credit_look look;
  std::string_view text{};                               // a fixed text, or
  const std::string& (*name)(const credit_names&) = nullptr;  // one from the settings
};

namespace credit_pick {
// These functions return references into the credit_names passed in, without a copy, so the result
// is good only as long as that object lives and its strings stay unchanged. Plain functions are
// used because their addresses are constants, which lets the table be constexpr.
inline const std::string& ceo0(const credit_names& c) { return c.ceo[0]; }
inline const std::string& ceo1(const credit_names& c) { return c.ceo[1]; }
inline const std::string& lead(const credit_names& c) { return c.lead_designer; }
inline const std::string& content(const credit_names& c) { return c.content_designer; }
inline const std::string& art(const credit_names& c) { return c.art_director; }
inline const std::string& character(const credit_names& c) { return c.character_design; }
inline const std::string& programmer(const credit_names& c) { return c.programmer; }
inline const std::string& theme(const credit_names& c) { return c.theme_musician; }
inline const std::string& sound(const credit_names& c) { return c.sound_support; }
// Both entries of additional_code stand under a single heading, 30 apart, like the two of ceo.
inline const std::string& code0(const credit_names& c) { return c.additional_code[0]; }
inline const std::string& code1(const credit_names& c) { return c.additional_code[1]; }
inline const std::string& site(const credit_names& c) { return c.game_website; }
inline const std::string& beta(const credit_names& c) { return c.beta_tester; }
inline const std::string& music(const credit_names& c) { return c.thanks_music; }
inline const std::string& music_site(const credit_names& c) { return c.thanks_music_site; }
inline const std::string& org(const credit_names& c) { return c.thanks_organisation; }
inline const std::string& org_site(const credit_names& c) { return c.thanks_organisation_site; }
}  // namespace credit_pick


// Offsets count from the top of the whole list, not from the line before, so inserting a line
// means raising every later offset. A name sits 30 below its heading, as 140 and 170 show, and the
// next heading usually follows 40 further down, at 210. Some gaps are wider, such as 380 to 450
// and 900 to 1030. The closing thanks have no headings: each name is followed by its site 30
// below, with 40 between the pairs.
inline constexpr std::array kCreditLines{
    credit_line{.offset = 0, .look = credit_look::title, .text = "Kelvane Core Warden Credits"},
    credit_line{.offset = 40, .look = credit_look::heading, .text = "PALLWICK CEO"},
    credit_line{.offset = 70, .look = credit_look::name, .name = credit_pick::ceo0},
    credit_line{.offset = 100, .look = credit_look::name, .name = credit_pick::ceo1},
    credit_line{.offset = 140, .look = credit_look::heading, .text = "LEAD DESIGNER"},
    credit_line{.offset = 170, .look = credit_look::name, .name = credit_pick::lead},
    credit_line{.offset = 210, .look = credit_look::heading, .text = "CONTENT DESIGNER"},
    credit_line{.offset = 240, .look = credit_look::name, .name = credit_pick::content},
    credit_line{.offset = 280, .look = credit_look::heading, .text = "ART DIRECTOR & DESIGNER"},
    credit_line{.offset = 310, .look = credit_look::name, .name = credit_pick::art},
    credit_line{.offset = 350, .look = credit_look::heading, .text = "CHARACTER DESIGN"},
    credit_line{.offset = 380, .look = credit_look::name, .name = credit_pick::character},
    credit_line{.offset = 450, .look = credit_look::heading, .text = "PROGRAMMER"},
    credit_line{.offset = 480, .look = credit_look::name, .name = credit_pick::programmer},
    credit_line{.offset = 530, .look = credit_look::heading, .text = "MAIN THEME MUSICIAN"},
    credit_line{.offset = 560, .look = credit_look::name, .name = credit_pick::theme},
    credit_line{.offset = 600, .look = credit_look::heading, .text = "SOUND SUPPORT"},
    credit_line{.offset = 630, .look = credit_look::name, .name = credit_pick::sound},
    credit_line{.offset = 700, .look = credit_look::heading, .text = "ADDITIONAL CODE"},
    credit_line{.offset = 730, .look = credit_look::name, .name = credit_pick::code0},
    credit_line{.offset = 760, .look = credit_look::name, .name = credit_pick::code1},
    credit_line{.offset = 800, .look = credit_look::heading, .text = "GAME WEBSITE"},
    credit_line{.offset = 830, .look = credit_look::name, .name = credit_pick::site},
    credit_line{.offset = 870, .look = credit_look::heading, .text = "BETA TESTER"},
    credit_line{.offset = 900, .look = credit_look::name, .name = credit_pick::beta},
    credit_line{.offset = 1030, .look = credit_look::title, .text = "SPECIAL THANKS"},
    credit_line{.offset = 1070, .look = credit_look::name, .name = credit_pick::music},
    credit_line{.offset = 1100, .look = credit_look::name, .name = credit_pick::music_site},
    credit_line{.offset = 1140, .look = credit_look::name, .name = credit_pick::org},
    credit_line{.offset = 1170, .look = credit_look::name, .name = credit_pick::org_site},
};

}  // namespace game::menus
