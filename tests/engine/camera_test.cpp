// The camera: follow with borders and speed, clamped to the room; device and room coordinates.
#include <gtest/gtest.h>

#include "engine/camera.hpp"

namespace {

constexpr double kRoomW = 2000, kRoomH = 1000;  // the view is the default 480 x 320

TEST(camera, FollowKeepsTheBordersAtTheSpeedInsideTheRoom) {
  struct row {
    const char* what;
    double x, y;    // view before
    double tx, ty;  // target
    // A speed of -1 means no limit on that axis.
    double border_x, border_y, speed_x, speed_y;
    double want_x, want_y;
  };
  // To keep 100 pixels to the right of a target at 1000, a view 480 wide must reach 1100, so x
  // becomes 620. On the left the border is subtracted: 950 - 100 = 850. Centring gives 1000 - 240
  // = 760 and 500 - 160 = 340.
  constexpr row rows[] = {
      {"border beyond half: centred", 0, 0, 1000, 500, 1000, 1000, -1, -1, 760, 340},
      {"border kept on the right", 0, 0, 1000, 200, 100, 100, -1, -1, 620, 0},
      {"border kept on the left and top", 900, 200, 950, 220, 100, 50, -1, -1, 850, 170},
      {"inside the borders: still", 300, 100, 500, 250, 100, 50, -1, -1, 300, 100},
      {"speed limits each axis", 0, 0, 1000, 500, 1000, 1000, 10, 5, 10, 5},
      {"clamped at the far corner", 0, 0, 1990, 990, 1000, 1000, -1, -1, kRoomW - 480, kRoomH - 320},
      {"clamped at the near corner", 500, 500, 5, 5, 1000, 1000, -1, -1, 0, 0},
  };
  for (const row& r : rows) {
    eng::camera c;
    c.x = r.x, c.y = r.y;
    c.border_x = r.border_x, c.border_y = r.border_y;
    c.speed_x = r.speed_x, c.speed_y = r.speed_y;
    c.follow_point(r.tx, r.ty, kRoomW, kRoomH);
    EXPECT_EQ(c.x, r.want_x) << r.what;
    EXPECT_EQ(c.y, r.want_y) << r.what;
  }
  eng::camera small;
  // Room minus view is negative here, -280 and -220, and the position must settle at 0 instead.
  small.follow_point(300, 300, 200, 100);
  EXPECT_EQ(small.x, 0) << "a room smaller than the view";
  EXPECT_EQ(small.y, 0) << "a room smaller than the view";
}

TEST(camera, DeviceAndRoomCoordinatesRoundTrip) {
  eng::camera c;
  c.x = 37, c.y = 11;
  // The port is twice the view on both axes, so a room x maps to 100 + (x - 37) * 2.
  c.port_x = 100, c.port_y = 50, c.port_w = 960, c.port_h = 640;
  EXPECT_EQ(c.to_device_x(c.x), c.port_x);
  EXPECT_EQ(c.to_device_y(c.y + c.h), c.port_y + c.port_h);
  struct point {
    double x, y;
  };
  // (517, 331) is the far corner of the view. (-40, 400) lies outside it and must survive too, as
  // the conversion does not clamp: x goes to -54 and back.
  constexpr point points[] = {{0, 0}, {37, 11}, {200.5, 99.25}, {517, 331}, {-40, 400}};
  for (const point& p : points) {
    EXPECT_DOUBLE_EQ(c.to_room_x(c.to_device_x(p.x)), p.x);
    EXPECT_DOUBLE_EQ(c.to_room_y(c.to_device_y(p.y)), p.y);
  }
  EXPECT_DOUBLE_EQ(c.to_device_x(37 + 240), 100 + 480) << "twice the size: the middle lands mid-port";
}

}  // namespace
