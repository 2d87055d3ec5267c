#pragma once
// Named fields of an object or of the game state, visited by name: the dump writes them, a level's
// custom properties set them.
#include <span>
#include <string>

#include "engine/handle.hpp"
#include "engine/real.hpp"

namespace eng {

class field_visitor {
 public:
  virtual ~field_visitor() = default;
  virtual void field(const char* name, double& v) = 0;
  virtual void field(const char* name, real& v) = 0;
  virtual void field(const char* name, int& v) = 0;
  virtual void field(const char* name, bool& v) = 0;
  virtual void field(const char* name, std::string& v) = 0;
  virtual void field(const char* name, handle& v) = 0;
  virtual void field(const char* name, std::span<int> v) = 0;
  virtual void field(const char* name, std::span<double> v) = 0;
  // Two-index arrays, row-major.
  virtual void field(const char* name, int* v, int rows, int cols) = 0;
  virtual void field(const char* name, double* v, int rows, int cols) = 0;
};

}  // namespace eng
