/*
 * A constant table indexed by the panel's page number, so the order of its rows is the order in
 * which the arrows turn them. The page count is taken from its size, so a row added or removed
 * changes the wrapping by itself, but the icon's frames have to be kept in the same order.
 */
#pragma once
// The tutorial's eleven pages: heading, text ("#" breaks a line, "[cr]" is the credits sign), the
// width its text wraps at (font units before scaling) and the picture it shows, if any.
#include <array>
#include <string_view>

namespace game::menus {

struct tutorial_page {
  // Views of string literals, which last as long as the program.
  std::string_view heading, text;
  // The panel draws the text at 0.65, so 620 comes to 403 pixels on screen (620 × 0.65), and the
  // last page's 1000 to 650.
  double wrap = 620;
  std::string_view picture{};  // empty: none
};

// Adjacent literals are joined without a space, so a piece that continues has to end with its own.
// wrap_text treats each # as a break and measures [cr] as four separate characters.
inline constexpr std::array kTutorialPages{
    tutorial_page{.heading = "MOVE",
                  .text = "Hold the left and right arrows to move your hero across the area."},
    tutorial_page{.heading = "ATTACK",
                  .text = "The attack button on the right fires your weapon. Most weapons let you keep moving "
                          "while you attack."},
    tutorial_page{.heading = "JUMP",
                  .text = "The jump button on the right makes your hero jump. You can jump and shoot at the same "
                          "time."},
    tutorial_page{.heading = "DUCK",
                  .text = "The down button ducks under most enemy bullets. Jump while ducking to drop to the "
                          "platform below."},
    tutorial_page{.heading = "SPECIAL",
                  .text = "Every hero has a special attack of its own. Fire it with the S button, then wait while it "
                          "recharges."},
    tutorial_page{.heading = "TURRET",
                  .text = "The turret icon places your support turret for a few [cr]. Touch it again to remove the "
                          "turret and place it somewhere else."},
    tutorial_page{.heading = "SWITCH",
                  .text = "The weapon icon switches among the weapons you chose before the stage. Extra weapons "
                          "use energy."},
    tutorial_page{.heading = "BATTERY",
                  .text = "Never let the reactor's battery run empty! Collect the energy cells: they refill it and "
                          "raise your score."},
    tutorial_page{.heading = "ITEMS",
                  .text = "Destroyed foes drop helpful items: health, weapon energy, speed, battery and [cr].",
                  .picture = "sp_tut_items"},
    tutorial_page{.heading = "REACTOR",
                  .text = "The reactor shares your hero's energy. If the reactor is destroyed, your hero dies with "
                          "it."},
    tutorial_page{.heading = "GOAL",
                  .text = "- Survive five waves#- Stop the foes before they reach the reactor#- Collect [cr] to buy "
                          "weapons#- Collect battery cells",
                  .wrap = 1000,
                  .picture = "sp_tut_goal"},
};

}  // namespace game::menus
