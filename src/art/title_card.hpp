#pragma once
// The title card `Title_Main`: the logo over a reactor city at night.
namespace art {

class canvas;

inline constexpr int title_card_w = 480, title_card_h = 320;
void paint_title_card(canvas& c, int frame);

}  // namespace art
