#pragma once
// An area layout read from a Tiled map (JSON): its size and the objects it places. Reading checks
// everything (unknown types or properties, values of the wrong kind) so that a broken map never
// starts; placing creates the instances as the screen's layout.
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/type_registry.hpp"
#include "engine/world.hpp"

namespace game {

// "FILE: object ID (NAME): REASON", or "FILE: REASON" for a map-level fault.
class level_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct level_object {
  int type = -1;            // type id in the registry
  int id = 0;               // Tiled object id
  std::string name;         // Tiled object name (may be empty)
  double x = 0, y = 0;      // a point: the origin; a rectangle: its top-left
  double w = 0, h = 0;      // 0 for points
  bool rect = false;
  nlohmann::json properties = nlohmann::json::object();  // name -> value, already checked
};

struct level_data {
  std::string file;
  double width = 0, height = 0;  // pixels: the screen's size
  std::vector<level_object> objects;
};

// Throws level_error.
level_data read_level(const std::string& path, const eng::type_registry& types);
level_data parse_level(const std::string& json_text, const std::string& file, const eng::type_registry& types);

// Sets the room size and creates every object (ground rectangles become the instance's box
// exactly; other objects get their origin at the point or the rectangle's top-left), then writes
// the custom properties as the instance's fields, after its create handler.
void place_level(eng::world& w, const level_data& level);

}  // namespace game
