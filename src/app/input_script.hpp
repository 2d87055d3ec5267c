#pragma once
// Scripted input: one event a line, delivered in the input phase of its frame.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/input.hpp"

namespace app {

class input_script {
 public:
  // Throws std::runtime_error "FILE:LINE: reason" on a line it cannot read.
  static input_script parse(const std::string& text, const std::string& file);
  static input_script load(const std::string& path);
  std::span<const eng::input_event> events_for(long frame) const;
  bool empty() const { return by_frame_.empty(); }

 private:
  std::map<long, std::vector<eng::input_event>> by_frame_;
};

// Key names of the script, in eng::key order.
const char* key_name(eng::key k);

}  // namespace app
