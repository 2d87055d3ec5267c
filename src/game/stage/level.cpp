#include "game/stage/level.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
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
  throw level_error(file + ": object " + std::to_string(o.id) + " (" + o.name + "): " + reason);
}

std::string text_of(const json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

double number_of(const json& o, const char* key, double fallback) {
  const auto it = o.find(key);
  return it != o.end() && it->is_number() ? it->get<double>() : fallback;
}

int positive_int(const json& doc, const char* key, const std::string& file) {
  const auto it = doc.find(key);
  if (it == doc.end() || !it->is_number_integer() || it->get<long long>() <= 0)
    map_fault(file, std::string("missing or bad '") + key + "'");
  return it->get<int>();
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
  if (!pw.found()) object_fault(file, o, "unknown property '" + name + "' of type '" + type_name + "'");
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
    if (v == p.end()) object_fault(file, o, "property '" + name + "' has no value");
    const std::string declared = p.contains("type") ? text_of(p, "type") : std::string("string");
    if (const char* fault = declared_kind_fault(declared, *v)) object_fault(file, o, "property '" + name + "' " + fault);
    check_property(file, o, *probe, desc.name, name, *v);
    o.properties[name] = *v;
  }
}

level_object read_object(const json& src, const std::string& file, const eng::type_registry& types) {
  level_object o;
  if (!src.is_object()) map_fault(file, "an object entry is not a JSON object");
  o.id = static_cast<int>(number_of(src, "id", 0));
  o.name = text_of(src, "name");
  const std::string type_name = type_of(src);
  if (type_name.empty()) object_fault(file, o, "no type");
  o.type = types.find(type_name);
  if (o.type < 0) object_fault(file, o, "unknown type '" + type_name + "'");
  if (!src.contains("x") || !src.contains("y") || !src["x"].is_number() || !src["y"].is_number())
    object_fault(file, o, "no position");
  o.x = src["x"].get<double>();
  o.y = src["y"].get<double>();
  const auto point = src.find("point");
  o.rect = !(point != src.end() && point->is_boolean() && point->get<bool>());
  if (o.rect) {
    o.w = number_of(src, "width", 0);
    o.h = number_of(src, "height", 0);
    if (is_ground(type_name) && (o.w <= 0 || o.h <= 0)) object_fault(file, o, "a ground rectangle needs a size");
  }
  read_properties(src, file, types, o);
  return o;
}

void read_layers(const json& layers, const std::string& file, const eng::type_registry& types, level_data& out) {
  if (!layers.is_array()) map_fault(file, "'layers' is not a list");
  for (const json& layer : layers) {
    if (!layer.is_object()) map_fault(file, "a layer is not a JSON object");
    const std::string kind = text_of(layer, "type");
    if (kind == "group" && layer.contains("layers")) read_layers(layer["layers"], file, types, out);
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
    if (!pw.found() || !pw.fault().empty()) object_fault(file, o, "property '" + name + "' could not be written");
  }
}

}  // namespace

level_data parse_level(const std::string& json_text, const std::string& file, const eng::type_registry& types) {
  json doc;
  try {
    doc = json::parse(json_text);
  } catch (const json::parse_error& e) {
    map_fault(file, std::string("not valid JSON: ") + e.what());
  }
  if (!doc.is_object()) map_fault(file, "not a Tiled map (the top level is not an object)");
  level_data out;
  out.file = file;
  const int cols = positive_int(doc, "width", file), rows = positive_int(doc, "height", file);
  const int tile_w = positive_int(doc, "tilewidth", file), tile_h = positive_int(doc, "tileheight", file);
  out.width = static_cast<double>(cols) * tile_w;
  out.height = static_cast<double>(rows) * tile_h;
  try {
    if (doc.contains("layers")) read_layers(doc["layers"], file, types, out);
  } catch (const json::exception& e) {  // a value of an unexpected shape somewhere in the layers
    map_fault(file, std::string("malformed map: ") + e.what());
  }
  return out;
}

level_data read_level(const std::string& path, const eng::type_registry& types) {
  std::ifstream in(path, std::ios::binary);
  if (!in) map_fault(path, "cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) map_fault(path, "cannot be read");
  return parse_level(text.str(), path, types);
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
