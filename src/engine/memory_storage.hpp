#pragma once
// Storage that lives only as long as the program: for tests, and for running without a save folder.
#include <map>
#include <string>
#include <string_view>

#include "engine/services.hpp"

namespace eng {

class memory_storage : public storage_service {
 public:
  stored_file read(const std::string& name) override {
    const auto it = files_.find(name);
    if (it == files_.end()) return {};
    return {stored_file::state::found, it->second};
  }
  bool write(const std::string& name, std::string_view data) override {
    files_[name] = std::string(data);
    return true;
  }

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace eng
