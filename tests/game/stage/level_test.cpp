// Reading and placing Tiled maps: the errors that keep a broken map from starting, the exact
// boxes of ground rectangles, origins of other objects, and properties written as fields.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fixture.hpp"
#include "game/core/not_built.hpp"
#include "game/reactor/engine.hpp"
#include "game/stage/fighter.hpp"

namespace game {
namespace {

using testing::stage_world;

// A 36 × 20 map of 16 px tiles whose one object layer holds the given objects (JSON text).
std::string map_with(const std::string& objects) {
  // The objects text goes in raw between the brackets, so a caller with several objects writes its
  // own commas. 36 × 16 by 20 × 16 gives 576 × 320 pixels, the size of the fixture's screen, so
  // placing such a map leaves the room's size as it was.
  return R"({"width": 36, "height": 20, "tilewidth": 16, "tileheight": 16, "layers": [
    {"type": "objectgroup", "name": "play", "objects": [)" +
         objects + "]}]}";
}

// One point object, id 7, named "probe", with the given type and properties.
std::string probe(const std::string& type, const std::string& properties = "[]") {
  // Id 7 and the name are repeated in kObject, the head of the expected errors, so they have to
  // change together. The properties text must be a whole JSON list, brackets included.
  return map_with(R"({"id": 7, "name": "probe", "type": ")" + type + R"(", "x": 100, "y": 50, "point": true,
                       "properties": )" + properties + "}");
}

// The value goes in as raw JSON, so a string brings its own quotes. The declared type is not tied
// to the value, which lets a case declare an int and hold the string "3".
std::string property(const std::string& name, const std::string& type, const std::string& value) {
  return R"([{"name": ")" + name + R"(", "type": ")" + type + R"(", "value": )" + value + "}]";
}

struct broken_map {
  const char* label;
  std::string json;
  std::string message;  // the whole text of the error
};

class BrokenMap : public ::testing::TestWithParam<broken_map> {};

// Nothing is placed here: parsing alone has to throw, so a broken map is refused before any of its
// objects is created. An exception of another type is not caught here and fails the test through
// gtest.
TEST_P(BrokenMap, IsRefusedNamingFileObjectAndReason) {
  stage_world s;
  try {
    s.parse(GetParam().json);
    // FAIL records the failure and returns without throwing, so the handler below does not take it
    // for the expected error.
    FAIL() << "the map was accepted";
  } catch (const level_error& e) {
    // Compares only as many characters as the expected text has. BadJson can therefore stop at
    // "not valid JSON" and leave out the detail that follows it, while an error shorter than the
    // expected text still fails.
    EXPECT_EQ(std::string(e.what()).substr(0, GetParam().message.size()), GetParam().message);
    EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
  }
}

// The file name is the one stage_world::parse passes on; id and name come from probe. Cases with
// another id or name spell out their own prefix.
const std::string kObject = "test.tmj: object 7 (probe): ";

// A 36 × 20 map whose size keys are given as JSON text.
std::string sized(const std::string& width, const std::string& tilewidth = "16") {
  // Raw text lets a case write numbers that no C++ integer could hold, such as 1e400. With an
  // empty layer list, the size is all that is left to refuse. 4294967296 is 2^32 and would turn
  // into 0 if cut to 32 bits.
  return R"({"width": )" + width + R"(, "height": 20, "tilewidth": )" + tilewidth + R"(, "tileheight": 16, "layers": []})";
}

// Labels become test names, so they must be unique and free of spaces. 100000 tiles of 16 px make
// 1600000 pixels, past the limit of 1000000. Id 4294967303 is 2^32 + 7 and would pass for object 7
// if cut to 32 bits. The 5001-character name must come back as its first 40 characters, the
// control character written as \x01 and then 39 n, followed by dots. Screen indexes are tried at
// -1 and 16, just outside both ends of 0..15.
INSTANTIATE_TEST_SUITE_P(
    Loader, BrokenMap,
    ::testing::Values(
        broken_map{"BadJson", R"({"width": 36, "height": )", "test.tmj: not valid JSON"},
        broken_map{"NotAMap", "[1, 2]", "test.tmj: not a Tiled map"},
        broken_map{"NoWidth", R"({"height": 20, "tilewidth": 16, "tileheight": 16, "layers": []})",
                   "test.tmj: missing or bad 'width'"},
        broken_map{"NoTileHeight", R"({"width": 36, "height": 20, "tilewidth": 16, "layers": []})",
                   "test.tmj: missing or bad 'tileheight'"},
        broken_map{"ZeroHeight", R"({"width": 36, "height": 0, "tilewidth": 16, "tileheight": 16})",
                   "test.tmj: missing or bad 'height'"},
        broken_map{"LayersNotAList", R"({"width": 36, "height": 20, "tilewidth": 16, "tileheight": 16, "layers": 5})",
                   "test.tmj: 'layers' is not a list"},
        broken_map{"UnknownType", probe("no_such_thing"), kObject + "unknown type 'no_such_thing'"},
        broken_map{"NoType", map_with(R"({"id": 7, "name": "probe", "x": 1, "y": 2, "point": true})"),
                   kObject + "no type"},
        broken_map{"UnknownProperty", probe("fighter", property("speed", "int", "3")),
                   kObject + "unknown property 'speed' of type 'fighter'"},
        broken_map{"StringIntoNumber", probe("fighter", property("hspeed", "string", R"("fast")")),
                   kObject + "property 'hspeed' is a string, field wants a number"},
        broken_map{"FractionIntoInt", probe("engine", property("reactor_tim", "float", "900.5")),
                   kObject + "property 'reactor_tim' is a float, field wants a whole number"},
        broken_map{"BoolIntoInt", probe("engine", property("hit", "bool", "true")),
                   kObject + "property 'hit' is a bool, field wants a whole number"},
        broken_map{"NumberIntoString", probe("not_built_notice", property("what", "int", "4")),
                   kObject + "property 'what' is an int, field wants a string"},
        broken_map{"ValueBelyingItsType", probe("engine", property("hit", "int", R"("3")")),
                   kObject + "property 'hit' is declared int but holds no int"},
        broken_map{"UnplainType", probe("engine", property("hit", "color", R"("#ff000000")")),
                   kObject + "property 'hit' has a type no field takes"},
        broken_map{"ReferenceField", probe("block_fake", property("child", "int", "3")),
                   kObject + "property 'child' is an int, field wants a reference"},
        broken_map{"GroundWithoutSize",
                   map_with(R"({"id": 7, "name": "probe", "type": "Block", "x": 0, "y": 0, "width": 0, "height": 16})"),
                   kObject + "a ground rectangle needs a size"},
        broken_map{"LongUnprintableNames",
                   map_with(R"({"id": 7, "name": "\u0001)" + std::string(5000, 'n') +
                            R"(", "type": "zz\u0007", "x": 0, "y": 0})"),
                   "test.tmj: object 7 (\\x01" + std::string(39, 'n') + "...): unknown type 'zz\\x07'"},
        // Numbers past the range of what they land in.
        broken_map{"NumberBeyondDouble", sized("1e400"), "test.tmj: not valid JSON: [json.exception.out_of_range.406]"},
        broken_map{"WidthBeyond32Bits", sized("4294967296"), "test.tmj: missing or bad 'width'"},
        broken_map{"TileWidthBeyond64Bits", sized("36", "18446744073709551615"), "test.tmj: missing or bad 'tilewidth'"},
        broken_map{"RoomOfMillionsOfPixels", sized("100000"),
                   "test.tmj: the map is 1600000 x 320 pixels, more than 1000000 a side"},
        broken_map{"ObjectIdBeyond32Bits",
                   map_with(R"({"id": 4294967303, "name": "probe", "type": "wheel", "x": 1, "y": 2, "point": true})"),
                   "test.tmj: object 4294967303 (probe): 'id' is 4294967303, not a whole number from 0 to 2147483647"},
        broken_map{"BlockFarOutsideTheRoom",
                   map_with(R"({"id": 7, "name": "probe", "type": "Block", "x": 1e7, "y": 1e7, "width": 16, "height": 16})"),
                   kObject + "'x' is 10000000.0, outside -1000000..1000000"},
        broken_map{"BatteryNearIntEnd", probe("engine", property("reactor_tim", "int", "2147483000")),
                   kObject + "property 'reactor_tim' is 2147483000, outside -1000000..1000000"},
        broken_map{"LifetimeAtIntStart", probe("energy_obj", property("durate", "int", "-2147483648")),
                   kObject + "property 'durate' is -2147483648, outside -1000000..1000000"},
        broken_map{"EnergyOfHugeFloat", probe("bar", property("energy_weapon", "float", "1e300")),
                   kObject + "property 'energy_weapon' is 1e+300, outside -1000000..1000000"},
        broken_map{"FadeToNoScreen", probe("fade_outroom_obj", property("nextroom", "int", "-1")),
                   kObject + "property 'nextroom' is -1, outside 0..15 (a screen index)"},
        broken_map{"FadeToScreenPastTheLast", probe("fade_outroom_obj", property("nextroom", "int", "16")),
                   kObject + "property 'nextroom' is 16, outside 0..15 (a screen index)"}),
    [](const auto& i) { return std::string(i.param.label); });

// Only a regular file of a map's size is read: a pipe would block the start, a device or a huge
// file would feed it without end.
TEST(Loader, ReadsOnlyARegularFileOfAMapsSize) {
  // The process id keeps test runs that overlap in time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kelvane_level_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string fifo = (dir / "pipe.tmj").string(), huge = (dir / "huge.tmj").string();
  // Nothing writes to this pipe, so a reader that simply opened it would hang the test instead of
  // failing it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The temporary stream closes at the end of this statement, so the byte is written before the
  // size is changed.
  std::ofstream(huge).put('{');
  // 17 << 20 is 17825792 bytes, one megabyte above 16 MB (16777216). Growing the file this way
  // saves writing out its content.
  std::filesystem::resize_file(huge, 17u << 20);
  const struct {
    std::string path, message;
  } cases[] = {{"/nonexistent/nowhere.tmj", "/nonexistent/nowhere.tmj: cannot be opened"},
               {dir.string(), dir.string() + ": is not a regular file"},
               {fifo, fifo + ": is not a regular file"},
               {"/dev/zero", "/dev/zero: is not a regular file"},
               {huge, huge + ": is larger than 16 MB"}};
  stage_world s;
  for (const auto& c : cases) {
    try {
      (void)read_level(c.path, s.w().types());
      // Not fatal, unlike FAIL, so the remaining cases and the removal of the directory still run.
      ADD_FAILURE() << "read: " << c.path;
    } catch (const level_error& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
    }
  }
  std::filesystem::remove_all(dir);
}

struct ground_case {
  const char* type;
  double x, y, w, h;
};

class GroundRectangle : public ::testing::TestWithParam<ground_case> {};

// The rectangle is the piece's box to the pixel, whatever the picture's own size.
TEST_P(GroundRectangle, BecomesTheInstanceBoxExactly) {
  const ground_case& c = GetParam();
  stage_world s;
  // std::to_string writes six decimals, so 17.5 goes in as 17.500000 and is read back exactly. A
  // case with more decimals would be rounded here and could miss the comparisons below.
  s.place(map_with(R"({"id": 1, "type": ")" + std::string(c.type) + R"(", "x": )" + std::to_string(c.x) +
                   R"(, "y": )" + std::to_string(c.y) + R"(, "width": )" + std::to_string(c.w) +
                   R"(, "height": )" + std::to_string(c.h) + "}"));
  const eng::instance* g = s.first(c.type);
  ASSERT_NE(g, nullptr);
  const eng::box b = g->bbox();
  // Right and bottom are corner plus size, with no pixel taken off: the Block at 32, 240 of 96 ×
  // 48 must span 32 to 128 and 240 to 288.
  EXPECT_DOUBLE_EQ(b.l, c.x);
  EXPECT_DOUBLE_EQ(b.t, c.y);
  EXPECT_DOUBLE_EQ(b.r, c.x + c.w);
  EXPECT_DOUBLE_EQ(b.b, c.y + c.h);
}

// The last case has a fractional corner, so rounding to whole pixels would show: its right edge is
// 17.5 + 33 = 50.5. The type also names the test, so each type can be listed once.
INSTANTIATE_TEST_SUITE_P(Loader, GroundRectangle,
                         ::testing::Values(ground_case{"Block", 32, 240, 96, 48},
                                           ground_case{"block_fake", 200, 136, 72, 8},
                                           ground_case{"follow_line_right", 64, 232, 40, 8},
                                           ground_case{"follow_line_left", 17.5, 100, 33, 5}),
                         [](const auto& i) { return std::string(i.param.type); });

// The wheel comes with a 64 × 32 rectangle, of which just the corner counts. A loader that put the
// origin at the rectangle's centre would give 72, 76 instead of 40, 60.
TEST(Loader, PointsAndOtherRectanglesPutTheOriginAtTheirCorner) {
  stage_world s;
  s.place(map_with(R"({"id": 1, "type": "engine", "x": 300, "y": 200, "point": true},
                      {"id": 2, "type": "wheel", "x": 40, "y": 60, "width": 64, "height": 32})"));
  const eng::instance* reactor = s.first("engine");
  const eng::instance* gear = s.first("wheel");
  ASSERT_TRUE(reactor && gear);
  EXPECT_EQ(reactor->x, 300);
  EXPECT_EQ(reactor->y, 200);
  EXPECT_EQ(gear->x, 40);
  EXPECT_EQ(gear->y, 60);
  EXPECT_EQ(gear->image_xscale, 1);  // only ground pieces are stretched to their rectangle
  EXPECT_EQ(gear->image_yscale, 1);
}

// 40 × 8 is 320 and 25 × 16 is 400. Tiles with unequal sides bring out swapped axes, and a size
// unlike the fixture's 576 × 320 brings out a room left unchanged.
TEST(Loader, TheMapsPixelSizeIsTheRoomSize) {
  stage_world s;
  s.place(R"({"width": 40, "height": 25, "tilewidth": 8, "tileheight": 16, "layers": []})");
  EXPECT_EQ(s.w().room_width(), 320);
  EXPECT_EQ(s.w().room_height(), 400);
}

// The fighter draws its speeds when it is created; the map's values must win, as a creator's do.
TEST(Loader, PropertiesAreWrittenAfterTheCreateHandler) {
  stage_world s;
  // One speed is declared int and the other float, so both kinds of number must reach these
  // fields. No frame is stepped after placing, so motion has had no chance to change the values.
  s.place(probe("fighter", R"([{"name": "hspeed", "type": "int", "value": 3},
                               {"name": "vspeed", "type": "float", "value": -2.5}])"));
  auto* f = dynamic_cast<fighter*>(s.first("fighter"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->hspeed, 3);
  EXPECT_EQ(f->vspeed, -2.5);
}

// The counterpart of FractionIntoInt: 900.5 is refused for the same field, while 900.0, also
// declared float, has no fraction to lose and is stored as 900.
TEST(Loader, WholeFloatsFitIntFieldsAndStringsFitStringFields) {
  stage_world s;
  s.place(map_with(R"({"id": 1, "type": "engine", "x": 10, "y": 10, "point": true,
                       "properties": [{"name": "reactor_tim", "type": "float", "value": 900.0}]},
                      {"id": 2, "type": "not_built_notice", "x": 0, "y": 0, "point": true,
                       "properties": [{"name": "what", "type": "string", "value": "DOCKS"}]})"));
  auto* reactor = dynamic_cast<engine*>(s.first("engine"));
  auto* notice = dynamic_cast<not_built_notice*>(s.first("not_built_notice"));
  ASSERT_TRUE(reactor && notice);
  EXPECT_EQ(reactor->reactor_tim, 900);
  EXPECT_EQ(notice->what, "DOCKS");
}

// Tiled 1.9 writes an object's class under "class", other versions under "type".
TEST(Loader, ReadsTheClassKeyAsWellAsTheTypeKey) {
  // The second object has both keys, with an empty class. That must count as no class, so that its
  // type, brush, is used.
  stage_world s;
  const level_data level = s.parse(map_with(R"({"id": 1, "class": "fighter", "x": 10, "y": 20, "point": true},
                                               {"id": 2, "type": "brush", "class": "", "x": 30, "y": 40, "point": true})"));
  ASSERT_EQ(level.objects.size(), 2u);
  // A parsed object holds the type's index in the world's table, not its name, so it is compared
  // with what the fixture looks up.
  EXPECT_EQ(level.objects[0].type, s.type("fighter"));
  EXPECT_EQ(level.objects[1].type, s.type("brush"));
}

// Tile and image layers only add looks; objects inside group layers still count.
TEST(Loader, SkipsLooksLayersAndReadsGroupedObjects) {
  stage_world s;
  // The object layer sits inside a group and has no name, and neither may keep it from being read.
  // A count of one shows that the tile and image layers yield no objects.
  const level_data level = s.parse(R"({"width": 4, "height": 2, "tilewidth": 16, "tileheight": 16, "layers": [
    {"type": "tilelayer", "name": "looks", "width": 4, "height": 2, "data": [1, 2, 3, 4, 5, 6, 7, 8]},
    {"type": "imagelayer", "name": "sky", "image": "sky.png"},
    {"type": "group", "name": "props", "layers": [
      {"type": "objectgroup", "objects": [{"id": 3, "type": "wheel", "x": 8, "y": 8, "point": true}]}]}]})");
  ASSERT_EQ(level.objects.size(), 1u);
  EXPECT_EQ(level.objects[0].id, 3);
}

// Groups nest without limit and without using the machine stack; each group's own layers are
// read where the group stands.
TEST(Loader, ReadsGroupsNestedAHundredThousandDeepInDrawingOrder) {
  constexpr int kDepth = 100000;
  std::string open, close;
  // Each turn adds an opening and its matching end, so the text stays balanced at any depth. Every
  // level is a list with one group, whose layers are the next level.
  for (int i = 0; i < kDepth; ++i) open += R"([{"type": "group", "layers": )", close += "}]";
  const std::string layers =
      open + R"([{"type": "objectgroup", "objects": [{"id": 2, "type": "wheel", "x": 8, "y": 8}]}])" + close;
  stage_world s;
  // The deep chain stands between two plain layers. A reader that put groups off until the layers
  // beside them were done would give the ids as 1, 3, 2.
  const level_data level = s.parse(R"({"width": 4, "height": 2, "tilewidth": 16, "tileheight": 16, "layers": [
    {"type": "objectgroup", "objects": [{"id": 1, "type": "wheel", "x": 0, "y": 0}]},
    {"type": "group", "layers": )" + layers + R"(},
    {"type": "objectgroup", "objects": [{"id": 3, "type": "wheel", "x": 0, "y": 0}]}]})");
  ASSERT_EQ(level.objects.size(), 3u);
  EXPECT_EQ(level.objects[0].id, 1);
  EXPECT_EQ(level.objects[1].id, 2);
  EXPECT_EQ(level.objects[2].id, 3);
}

}  // namespace
}  // namespace game
