#include "game/stage/level.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>

#include "game/stage/property_writer.hpp"

namespace game {
namespace {

using nlohmann::json;

// Rectangles of these types are the ground piece's box itself; their pictures have origin (0, 0).
constexpr std::array<std::string_view, 4> kGroundTypes{"Block", "block_fake", "follow_line_right",
                                                       "follow_line_left"};

bool is_ground(std::string_view type_name) {
  return std::find(kGroundTypes.begin(), kGroundTypes.end(), type_name) != kGroundTypes.end();
}

[[noreturn]] void map_fault(const std::string& file, const std::string& reason) {
  throw level_error(file + ": " + reason);
}

[[noreturn]] void object_fault(const std::string& file, const level_object& o, const std::string& reason) {
  throw level_error(file + ": object " + std::to_string(o.id) + " (" + shown(o.name) + "): " + reason);
}

std::string text_of(const json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// "'KEY' is VALUE, ..." for a number outside its field's range; JSON's own text of the number
// is short whatever it is.
std::string out_of_range(const char* key, const json& value, const std::string& range) {
  return std::string("'") + key + "' is " + value.dump() + ", " + range;
}

const std::string kLimit = std::to_string(static_cast<long>(kMapNumberLimit));

int positive_int(const json& doc, const char* key, const std::string& file) {
  const auto it = doc.find(key);
  if (it == doc.end() || !it->is_number_integer() || it->get<double>() < 1 || it->get<double>() > kMapNumberLimit)
    map_fault(file, std::string("missing or bad '") + key + "' (a whole number from 1 to " + kLimit + ")");
  return static_cast<int>(it->get<double>());
}

// A position or size of an object: any number, but within the range every map number keeps to.
double coordinate(const json& src, const char* key, const std::string& file, const level_object& o) {
  const json& v = src[key];
  if (std::abs(v.get<double>()) > kMapNumberLimit)
    object_fault(file, o, out_of_range(key, v, "outside -" + kLimit + ".." + kLimit));
  return v.get<double>();
}

// Tiled's object id lands in an int; a map object without one is object 0.
int object_id(const json& src, const std::string& file, const std::string& name) {
  const auto it = src.find("id");
  if (it == src.end() || !it->is_number()) return 0;
  constexpr int kMax = std::numeric_limits<int>::max();
  const double d = it->get<double>();
  if (!it->is_number_integer() || d < 0 || d > kMax)
    map_fault(file, "object " + it->dump() + " (" + shown(name) + "): " +
                        out_of_range("id", *it, "not a whole number from 0 to " + std::to_string(kMax)));
  return static_cast<int>(d);
}

// Tiled writes the object's class under "type" (1.10 and later, and before 1.9) or "class" (1.9).
std::string type_of(const json& o) {
  std::string t = text_of(o, "type");
  return t.empty() ? text_of(o, "class") : t;
}

// The declared Tiled type must agree with the value it holds; only plain kinds reach a field.
const char* declared_kind_fault(const std::string& declared, const json& value) {
  if (declared == "int") return value.is_number_integer() ? nullptr : "is declared int but holds no int";
  if (declared == "float") return value.is_number() ? nullptr : "is declared float but holds no number";
  if (declared == "bool") return value.is_boolean() ? nullptr : "is declared bool but holds no bool";
  if (declared == "string") return value.is_string() ? nullptr : "is declared string but holds no string";
  return "has a type no field takes (only int, float, bool and string)";
}

// Checks one property against the type's fields, on an instance that never joins a world.
void check_property(const std::string& file, const level_object& o, eng::instance& probe, const std::string& type_name,
                    const std::string& name, const json& value) {
  property_writer pw(name, value, property_writer::mode::check);
  probe.fields(pw);
  if (!pw.found()) object_fault(file, o, "unknown property '" + shown(name) + "' of type '" + type_name + "'");
  if (!pw.fault().empty()) object_fault(file, o, pw.fault());
}

void read_properties(const json& src, const std::string& file, const eng::type_registry& types, level_object& o) {
  const auto it = src.find("properties");
  if (it == src.end()) return;
  if (!it->is_array()) object_fault(file, o, "'properties' is not a list");
  const eng::type_desc& desc = types.at(o.type);
  const auto probe = desc.make();
  for (const json& p : *it) {
    const std::string name = p.is_object() ? text_of(p, "name") : std::string{};
    if (name.empty()) object_fault(file, o, "a property has no name");
    const auto v = p.find("value");
    if (v == p.end()) object_fault(file, o, "property '" + shown(name) + "' has no value");
    const std::string declared = p.contains("type") ? text_of(p, "type") : std::string("string");
    if (const char* fault = declared_kind_fault(declared, *v))
      object_fault(file, o, "property '" + shown(name) + "' " + fault);
    check_property(file, o, *probe, desc.name, name, *v);
    o.properties[name] = *v;
  }
}

level_object read_object(const json& src, const std::string& file, const eng::type_registry& types) {
  level_object o;
  if (!src.is_object()) map_fault(file, "an object entry is not a JSON object");
  o.name = text_of(src, "name");
  o.id = object_id(src, file, o.name);
  const std::string type_name = type_of(src);
  if (type_name.empty()) object_fault(file, o, "no type");
  o.type = types.find(type_name);
  if (o.type < 0) object_fault(file, o, "unknown type '" + shown(type_name) + "'");
  if (!src.contains("x") || !src.contains("y") || !src["x"].is_number() || !src["y"].is_number())
    object_fault(file, o, "no position");
  o.x = coordinate(src, "x", file, o);
  o.y = coordinate(src, "y", file, o);
  const auto point = src.find("point");
  o.rect = !(point != src.end() && point->is_boolean() && point->get<bool>());
  if (o.rect) {
    o.w = src.contains("width") && src["width"].is_number() ? coordinate(src, "width", file, o) : 0;
    o.h = src.contains("height") && src["height"].is_number() ? coordinate(src, "height", file, o) : 0;
    if (is_ground(type_name) && (o.w <= 0 || o.h <= 0)) object_fault(file, o, "a ground rectangle needs a size");
  }
  read_properties(src, file, types, o);
  return o;
}

// Layers in the order Tiled draws them, a group's own layers where the group stands. The groups
// being entered are kept on a list of our own, not the machine stack, so that no depth of nesting
// can overflow it.
void read_layers(const json& top, const std::string& file, const eng::type_registry& types, level_data& out) {
  struct open_group {
    const json* layers;
    std::size_t next;
  };
  std::vector<open_group> open{{&top, 0}};
  while (!open.empty()) {
    open_group& g = open.back();
    if (!g.layers->is_array()) map_fault(file, "'layers' is not a list");
    if (g.next == g.layers->size()) {
      open.pop_back();
      continue;
    }
    const json& layer = (*g.layers)[g.next++];
    if (!layer.is_object()) map_fault(file, "a layer is not a JSON object");
    const std::string kind = text_of(layer, "type");
    if (kind == "group" && layer.contains("layers")) {
      open.push_back({&layer["layers"], 0});  // g is not used past this point: the push may move it
      continue;
    }
    if (kind != "objectgroup" || !layer.contains("objects")) continue;  // tile and image layers are looks only
    const json& objects = layer["objects"];
    if (!objects.is_array()) map_fault(file, "'objects' of a layer is not a list");
    for (const json& o : objects) out.objects.push_back(read_object(o, file, types));
  }
}

// Scales a ground piece so that its box is the rectangle: its picture's size becomes the rectangle's.
void fit_box(eng::instance& i, const level_object& o, const std::string& file) {
  const eng::sprite_id m = i.mask_index >= 0 ? i.mask_index : i.sprite_index;
  if (m < 0 || m >= static_cast<int>(i.w().sprites().size())) object_fault(file, o, "ground piece has no picture");
  const eng::sprite_meta& s = i.w().sprites()[static_cast<std::size_t>(m)];
  i.image_xscale = o.w / s.w;
  i.image_yscale = o.h / s.h;
}

void write_properties(eng::instance& i, const level_object& o, const std::string& file) {
  for (const auto& [name, value] : o.properties.items()) {
    property_writer pw(name, value, property_writer::mode::assign);
    i.fields(pw);
    if (!pw.found() || !pw.fault().empty())
      object_fault(file, o, "property '" + shown(name) + "' could not be written");
  }
}

}  // namespace

level_data parse_level(const std::string& json_text, const std::string& file, const eng::type_registry& types) {
  json doc;
  try {
    doc = json::parse(json_text);
  } catch (const json::exception& e) {  // a syntax fault, or a number beyond double's range
    map_fault(file, std::string("not valid JSON: ") + shown(e.what(), 160));
  }
  if (!doc.is_object()) map_fault(file, "not a Tiled map (the top level is not an object)");
  level_data out;
  out.file = file;
  const int cols = positive_int(doc, "width", file), rows = positive_int(doc, "height", file);
  const int tile_w = positive_int(doc, "tilewidth", file), tile_h = positive_int(doc, "tileheight", file);
  out.width = static_cast<double>(cols) * tile_w;
  out.height = static_cast<double>(rows) * tile_h;
  if (out.width > kMapNumberLimit || out.height > kMapNumberLimit)
    map_fault(file, "the map is " + std::to_string(static_cast<long long>(out.width)) + " x " +
                        std::to_string(static_cast<long long>(out.height)) + " pixels, more than " +
                        std::to_string(static_cast<long>(kMapNumberLimit)) + " a side");
  try {
    if (doc.contains("layers")) read_layers(doc["layers"], file, types, out);
  } catch (const json::exception& e) {  // a value of an unexpected shape somewhere in the layers
    map_fault(file, std::string("malformed map: ") + e.what());
  }
  return out;
}

level_data read_level(const std::string& path, const eng::type_registry& types) {
  // A pipe or a device would block the start or feed it without end: only a file of a map's size
  // is read (the game's own maps are a few kilobytes).
  constexpr std::uintmax_t kMaxBytes = 16u << 20;
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(st)) map_fault(path, "cannot be opened");
  if (!std::filesystem::is_regular_file(st)) map_fault(path, "is not a regular file");
  if (std::filesystem::file_size(path, ec) > kMaxBytes)
    map_fault(path, "is larger than " + std::to_string(kMaxBytes >> 20) + " MB, more than any map");
  std::ifstream in(path, std::ios::binary);
  if (!in) map_fault(path, "cannot be opened");
  std::string text;
  std::array<char, 1 << 16> chunk;
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxBytes) map_fault(path, "grew past " + std::to_string(kMaxBytes >> 20) + " MB while read");
  }
  if (in.bad()) map_fault(path, "cannot be read");
  return parse_level(text, path, types);
}

void place_level(eng::world& w, const level_data& level) {
  w.set_room_size(level.width, level.height);
  for (const level_object& o : level.objects) {
    eng::instance* i = w.create(o.type, o.x, o.y);
    if (o.rect && is_ground(w.types().at(o.type).name)) fit_box(*i, o, level.file);
    write_properties(*i, o, level.file);
  }
}

}  // namespace game
