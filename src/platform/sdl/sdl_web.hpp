#pragma once
// Web pages in the desktop's own browser.
#include "engine/services.hpp"

namespace plat {

class sdl_web : public eng::web_service {
 public:
  // Only http and https addresses are handed to the system: this opens web pages, not programs
  // or local files.
  void open(const std::string& url) override;
  static bool is_web_address(const std::string& url);
};

}  // namespace plat
