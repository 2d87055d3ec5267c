#pragma once
// The game's logo, "KELVANE" in chrome letters with "CORE WARDEN" under it in neon, painted
// over whatever the title card has drawn already.
namespace art {

class canvas;

struct logo_box {
  int x = 0, y = 0, w = 0, h = 0;
};

// The name centred on cx with its top at `top`; returns where the letters went.
logo_box paint_logo_name(canvas& c, int cx, int top);
// The subtitle centred on cx, its top at `top`, with rules reaching out to the name's width.
void paint_logo_subtitle(canvas& c, int cx, int top, int name_w);

}  // namespace art
