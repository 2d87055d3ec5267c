#pragma once
// The per-frame CSV trace: the world at the end of each frame, one row.
#include <cstdio>
#include <string>

#include "game/core/game_world.hpp"

namespace app {

inline constexpr const char* kTraceHeader =
    "frame,room,hero_x,hero_y,hsp,vsp,grounded,hit,invincible,health,energy,battery,score,money,weapon,stato,"
    "enemies,instances,sounds,special,rolling";

class trace_writer {
 public:
  // Every write throws std::runtime_error, naming the file, when it does not reach the file.
  explicit trace_writer(const std::string& path);
  ~trace_writer();
  trace_writer(const trace_writer&) = delete;
  trace_writer& operator=(const trace_writer&) = delete;
  void row(game::game_world& w);
  void close();
  // One row as text, without the line end.
  static std::string format_row(game::game_world& w);

 private:
  void put(const std::string& line);
  [[noreturn]] void fail(int err) const;

  std::string path_;
  std::FILE* f_ = nullptr;
};

// A number as the trace and the dump write it: whole numbers without decimals, others with up to
// ten significant digits.
std::string num(double v);

}  // namespace app
