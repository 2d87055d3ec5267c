/*
 * Turns the world at the end of a frame into one JSON object and writes it to disk. dump_state
 * builds the tree from the top down, handing instances to instance_json and draw commands to
 * draw_json. Fields that belong to a particular instance type, and the globals, arrive through
 * json_fields, a visitor that adds each one to the object it was given. Floating-point values pass
 * through number, so they look the same everywhere. The ordered JSON type keeps keys in the order
 * they are inserted, so moving an assignment changes the text of the dump.
 */
#include "app/dump.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/printable.hpp"
#include "game/core/screens.hpp"
#include "platform/output_file.hpp"

namespace app {
namespace {
using json = nlohmann::ordered_json;

// Whole values become integers, so 3.0 is written as 3 while 2.5 stays a fraction. The limit of
// 9e15 lies just under 2 to the power 53, up to which a double holds each whole number exactly, so
// the cast loses nothing and cannot overflow.
json number(double v) {
  // JSON has no notation for infinity or NaN, so both become null.
  if (!std::isfinite(v)) return nullptr;
  if (std::floor(v) == v && std::fabs(v) < 9e15) return static_cast<long long>(v);
  return v;
}

json colour(eng::rgb c) { return json::array({c.r, c.g, c.b}); }

// Writes visited fields into a JSON object; names that clash with the built-in keys get a prefix.
class json_fields final : public eng::field_visitor {
 public:
  // Keeps pointers to the output object and the world, so both must outlive the visitor. The guard
  // is for an object that already holds the built-in keys.
  json_fields(json& out, const eng::world& w, bool guard) : out_(&out), w_(&w), guard_(guard) {}
  void field(const char* n, double& v) override { put(n, number(v)); }
  void field(const char* n, eng::real& v) override { put(n, number(v.v)); }
  void field(const char* n, int& v) override { put(n, v); }
  void field(const char* n, bool& v) override { put(n, v); }
  void field(const char* n, std::string& v) override { put(n, v); }
  // A handle is written as the id of the instance it leads to, or as null when the world finds
  // none for it.
  void field(const char* n, eng::handle& v) override {
    const eng::instance* i = w_->get(v);
    put(n, i ? json(i->id()) : json(nullptr));
  }
  void field(const char* n, std::span<int> v) override { put(n, json(std::vector<int>(v.begin(), v.end()))); }
  void field(const char* n, std::span<double> v) override {
    json a = json::array();
    for (double d : v) a.push_back(number(d));
    put(n, a);
  }
  // The table is one flat block stored row after row: with 3 columns, row 1 covers elements 3 to
  // 5. It comes out as an array of row arrays.
  void field(const char* n, int* v, int rows, int cols) override {
    json a = json::array();
    for (int r = 0; r < rows; ++r) a.push_back(std::vector<int>(v + r * cols, v + (r + 1) * cols));
    put(n, a);
  }
  void field(const char* n, double* v, int rows, int cols) override {
    json a = json::array();
    for (int r = 0; r < rows; ++r) {
      json row = json::array();
      for (int c = 0; c < cols; ++c) row.push_back(number(v[r * cols + c]));
      a.push_back(row);
    }
    put(n, a);
  }

 private:
  void put(const char* n, json v) {
    // Has to list the keys instance_json sets before it visits the fields. A key missing here
    // would let a field of the same name overwrite the built-in value.
    static constexpr std::array<std::string_view, 16> kBuiltIn{
        "id",          "type",        "x",           "y",           "active",      "visible",     "depth",
        "sprite",      "image_index", "image_speed", "image_xscale", "image_yscale", "image_angle", "image_alpha",
        "image_blend", "bbox"};
    std::string key = n;
    // A field named depth is stored as field_depth. The prefixed name matches no entry in the
    // list, so a key is renamed at most once.
    if (guard_)
      for (auto b : kBuiltIn)
        if (b == key) key = "field_" + key;
    (*out_)[key] = std::move(v);
  }
  json* out_;
  const eng::world* w_;
  bool guard_;
};

json instance_json(eng::world& w, eng::instance& i) {
  json o;
  o["id"] = i.id();
  o["type"] = std::string(i.type_name());
  o["x"] = number(i.x);
  o["y"] = number(i.y);
  o["active"] = i.active();
  o["visible"] = i.visible;
  o["depth"] = i.depth;
  // A negative index means no sprite. It must be tested before the cast, which would turn -1 into
  // a huge index.
  o["sprite"] = i.sprite_index >= 0 ? json(w.sprites()[static_cast<std::size_t>(i.sprite_index)].name) : json(nullptr);
  o["image_index"] = number(i.image_index);
  o["image_speed"] = number(i.image_speed);
  o["image_xscale"] = number(i.image_xscale);
  o["image_yscale"] = number(i.image_yscale);
  o["image_angle"] = number(i.image_angle);
  o["image_alpha"] = number(i.image_alpha);
  o["image_blend"] = colour(i.image_blend);
  // The box is asked for only when there is one; otherwise the key is still written, as null, so
  // readers find it on each instance.
  if (i.has_box()) {
    const eng::box b = i.bbox();
    o["bbox"] = json::array({number(b.l), number(b.t), number(b.r), number(b.b)});
  } else {
    o["bbox"] = nullptr;
  }
  // Runs last, since the guard protects keys by renaming the newcomer and relies on the built-in
  // ones being in place.
  json_fields f(o, w, true);
  i.fields(f);
  return o;
}

// The keys between layer and alpha depend on the kind of command, so a reader can tell the kinds
// apart by which of sprite, text, rect or line is present.
json draw_json(const eng::world& w, const eng::draw_cmd& c) {
  json o;
  o["layer"] = c.lay == eng::layer::room ? "room" : "screen";
  switch (c.kind) {
    case eng::draw_kind::sprite:
    case eng::draw_kind::tiled:
      o["sprite"] = w.sprites()[static_cast<std::size_t>(c.sprite)].name;
      o["frame"] = c.frame;
      o["x"] = number(c.x);
      o["y"] = number(c.y);
      o["xscale"] = number(c.xscale);
      o["yscale"] = number(c.yscale);
      o["angle"] = number(c.angle);
      if (c.kind == eng::draw_kind::tiled)
        o["tiled"] = json::array({number(c.clip_l), number(c.clip_t), number(c.clip_r), number(c.clip_b)});
      break;
    case eng::draw_kind::text: {
      // Indexed by the numeric value of the alignment, so the order must follow that enum.
      static constexpr const char* kAlign[] = {"left", "center", "right"};
      o["text"] = std::string(w.draws().text_of(c));
      o["font"] = c.font;
      o["align"] = kAlign[static_cast<int>(c.ha)];
      o["x"] = number(c.x);
      o["y"] = number(c.y);
      o["scale"] = number(c.xscale);
      break;
    }
    case eng::draw_kind::rect:
      o["rect"] = json::array({number(c.x), number(c.y), number(c.x2), number(c.y2)});
      // Written only when set; a rect without the key is a filled one.
      if (c.outline) o["outline"] = true;
      break;
    case eng::draw_kind::line:
      o["line"] = json::array({number(c.x), number(c.y), number(c.x2), number(c.y2)});
      break;
  }
  o["alpha"] = number(c.alpha);
  o["tint"] = colour(c.tint);
  return o;
}
}  // namespace

json dump_state(game::game_world& w) {
  json d;
  d["frame"] = w.frame();
  d["room"] = {{"index", w.room()}, {"name", game::screen_name(w.room())}, {"entered", w.room_entered()}};
  const auto& v = w.view();
  d["view"] = {{"x", number(v.x)},
               {"y", number(v.y)},
               {"w", number(v.w)},
               {"h", number(v.h)},
               {"port", json::array({number(v.port_x), number(v.port_y), number(v.port_w), number(v.port_h)})}};
  json globals;
  // No guard here: the globals go into an empty object of their own, so a global called x keeps
  // its name.
  json_fields gf(globals, w, false);
  game::visit(w.gs, gf);
  d["globals"] = std::move(globals);
  json inst = json::array();
  w.each_alive([&](eng::instance& i) { inst.push_back(instance_json(w, i)); });
  d["instances"] = std::move(inst);
  json sounds = json::array();
  // A voice holds an index into the sound table; the dump gives the name found there.
  for (const auto& s : w.sound().voices())
    sounds.push_back({{"name", w.sound().table()[static_cast<std::size_t>(s.sound)].name},
                      {"loop", s.loop},
                      {"paused", s.paused},
                      {"started", s.started}});
  d["sounds"] = std::move(sounds);
  // A negative id means no music is playing and is written as null.
  const eng::sound_id m = w.sound().music();
  d["music"] = m >= 0 ? json(w.sound().table()[static_cast<std::size_t>(m)].name) : json(nullptr);
  json draws = json::array();
  // Commands keep the order of the draw list.
  for (const auto& c : w.draws().cmds()) draws.push_back(draw_json(w, c));
  d["draws"] = std::move(draws);
  return d;
}

void write_dump(game::game_world& w, const std::string& path) {
  // The writer returns the reason for a failure, or an empty string on success. The 1 asks for
  // line breaks and one space of indent per level, which keeps two dumps easy to compare line by
  // line.
  const std::string why = plat::write_whole_file(path, dump_state(w).dump(1) + "\n");
  if (!why.empty())
    throw std::runtime_error("--dump: cannot write " + eng::printable(path, eng::kQuotedPath) + " (" + why + ")");
}

}  // namespace app
