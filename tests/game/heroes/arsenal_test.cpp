// The heroes' weapons: falling back to the basic weapon without energy (or without a slot), the
// interval of the slot actually used, the switch through the loadout, what each attempt costs,
// the weapons that hold the hero still, where the shots appear and which way they fly, and a
// standing hero's shots reaching a drone on the floor.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "art/canvas.hpp"
#include "art/registry.hpp"
#include "engine/field_lookup.hpp"
#include "fixture.hpp"
#include "game/heroes/slot_table.hpp"
#include "game/reactor/bar.hpp"

namespace game {
namespace {

using heroes::hero;
using testing::kFloorTop;
using testing::standing_y;

constexpr double kHeroX = 100;
constexpr int kCannon = 2, kFlame = 6;

// A floor, the energy bar and one hero standing on the floor with the given loadout.
struct armed_stage : testing::hero_stage {
  bar& energy;
  heroes::hero* h = nullptr;

  explicit armed_stage(std::array<int, kLoadoutSize> loadout, double start_energy = 100)
      : energy(spawn<bar>(0, 0)) {
    floor();
    energy.energy_weapon = start_energy;
    gs().global_available_weapons = loadout;
  }
  heroes::hero& arm(std::string_view type, double x = kHeroX) {
    h = static_cast<heroes::hero*>(w().create(w().types().find(type), x, standing_y(kFloorTop)));
    gs().Hero = h->self();
    run();  // settles on the floor
    return *h;
  }
  // One frame with attack held (or pressed, for one frame).
  void attack(int frames = 1) {
    gs().KEY_ATK = 1;
    run(frames);
  }
  void release() { gs().KEY_ATK = 0; }
  void switch_weapon() {
    gs().KEY_SWT = 1;
    run();
    gs().KEY_SWT = 0;
  }
};

struct hero_case {
  const char* type;
  int tipo2;
  const char* basic_shot;  // what the basic weapon leaves flying (Zeta's generator is gone at once)
};
constexpr std::array<hero_case, kHeroCount> kHeroes{{{"Hero_elita", 0, "bullet_standard"},
                                                    {"Hero_zeta", 1, "bullet_z"},
                                                    {"Hero_Neva", 2, "bullet_n"},
                                                    {"Hero_Oni", 3, "bullet_shuri"},
                                                    {"Hero_Nick", 4, "bullet_ni"}}};

const heroes::hero_arms& arms_of(int tipo2) { return *heroes::kArms[static_cast<std::size_t>(tipo2)]; }

class EveryHero : public ::testing::TestWithParam<hero_case> {};

// With 5 energy the cannon (need 6) does not fire: slot 0 becomes current and its interval
// starts, the loadout entry stays, so the next switch moves on to the second entry.
TEST_P(EveryHero, WithoutEnergyFallsBackToTheBasicWeaponAndTheSwitchMovesOn) {
  armed_stage s({kCannon, 1, -1}, 5);
  hero& h = s.arm(GetParam().type);
  const heroes::slot_row& basic = arms_of(GetParam().tipo2).slot[0];
  s.attack();
  EXPECT_EQ(s.gs().weapon, 0);
  EXPECT_EQ(h.wep, 0);
  EXPECT_EQ(h.nospark, basic.ground_interval);
  EXPECT_EQ(s.count("bullet_shell"), 0);
  EXPECT_DOUBLE_EQ(s.energy.energy_weapon, 5);
  s.release();
  s.switch_weapon();
  EXPECT_EQ(h.wep, 1);
  EXPECT_EQ(s.gs().weapon, 1);
}

// An empty first entry leaves `weapon` at -1: the first attempt falls back without reading any
// table with it, and the basic weapon fires from the next attempt on.
TEST_P(EveryHero, AnEmptyFirstEntryFallsBackToTheBasicWeaponAsWithoutEnergy) {
  armed_stage s({-1, 1, -1});
  hero& h = s.arm(GetParam().type);
  const heroes::slot_row& basic = arms_of(GetParam().tipo2).slot[0];
  ASSERT_EQ(s.gs().weapon, -1);
  s.attack();
  EXPECT_EQ(s.gs().weapon, 0);
  EXPECT_EQ(h.nospark, basic.ground_interval);
  EXPECT_EQ(s.count(GetParam().basic_shot), 0);
  s.run(basic.ground_interval);
  EXPECT_GT(s.count(GetParam().basic_shot), 0);
  EXPECT_DOUBLE_EQ(s.energy.energy_weapon, 100);  // the basic weapon is free
}

// Every weapon that creates a straight shot hits a drone standing on the floor in front of a
// standing hero: the fire points sit over the floor at the drone's height.
TEST_P(EveryHero, EveryStraightShotOfAStandingHeroHitsADroneOnTheFloor) {
  const heroes::hero_arms& a = arms_of(GetParam().tipo2);
  for (int slot = 0; slot < kWeaponSlotCount; ++slot) {
    if (a.slot[static_cast<std::size_t>(slot)].guided) continue;
    armed_stage s({slot, -1, -1});
    s.gs().tipo2 = GetParam().tipo2;
    s.arm(GetParam().type);
    eng::instance* drone = s.w().create(s.w().types().find("foe_drone"), kHeroX + 62, kFloorTop - 11);
    const eng::handle d = drone->self();
    s.run();  // the drone settles on the floor
    const double hp = *eng::number_field(*drone, "hp");
    s.attack();
    s.release();
    s.run(20);
    eng::instance* after = s.w().get(d);
    EXPECT_TRUE(after == nullptr || *eng::number_field(*after, "hp") < hp)
        << GetParam().type << " slot " << slot << " (" << a.slot[static_cast<std::size_t>(slot)].shot << ")";
  }
}

// Death leaves the basic weapon current.
TEST_P(EveryHero, DeathLeavesTheBasicWeaponCurrent) {
  armed_stage s({5, -1, -1});
  hero& h = s.arm(GetParam().type);
  ASSERT_EQ(s.gs().weapon, 5);
  h.destroy();
  EXPECT_EQ(s.gs().weapon, 0);
}

INSTANTIATE_TEST_SUITE_P(Arsenal, EveryHero, ::testing::ValuesIn(kHeroes),
                         [](const auto& info) { return std::string(info.param.type); });

// The switch goes through the filled entries in order and returns to the first at an empty one;
// an entry after an empty one is never reached.
TEST(Switch, CyclesTheFilledEntriesAndReturnsToTheFirstAtAnEmptyOne) {
  struct loadout_case {
    std::array<int, kLoadoutSize> loadout;
    std::vector<int> weapons;  // after each press
  };
  const std::vector<loadout_case> cases{
      {{0, 1, 2}, {1, 2, 0, 1}},
      {{0, 5, -1}, {5, 0, 5}},
      {{0, -1, 5}, {0, 0, 0}},
      {{-1, 6, 7}, {6, 7, -1}},
  };
  for (const loadout_case& c : cases) {
    armed_stage s(c.loadout);
    s.arm("Hero_zeta");
    for (std::size_t i = 0; i < c.weapons.size(); ++i) {
      s.switch_weapon();
      EXPECT_EQ(s.gs().weapon, c.weapons[i]) << "loadout " << c.loadout[0] << "," << c.loadout[1] << ","
                                              << c.loadout[2] << " press " << i;
    }
  }
}

// 100 energy pay for 16 shells; the 17th press falls back with 4 left.
TEST(Cost, ElitasCannonFiresSixteenShellsFromAFullBar) {
  armed_stage s({kCannon, 1, -1});
  hero& h = s.arm("Hero_elita");
  int shells = 0;
  for (int press = 0; press < 16; ++press) {
    s.attack();
    s.release();
    shells += s.count("bullet_shell") > 0 ? 1 : 0;
    EXPECT_EQ(h.after_shoot, 9);
    EXPECT_EQ(h.nospark, 18);
    s.run(18);  // the interval runs out; the shell explodes at the far wall meanwhile
  }
  EXPECT_EQ(shells, 16);
  EXPECT_DOUBLE_EQ(s.energy.energy_weapon, 4);
  s.attack();
  EXPECT_EQ(s.gs().weapon, 0);
  EXPECT_EQ(h.nospark, 10);
  EXPECT_DOUBLE_EQ(s.energy.energy_weapon, 4);
}

// What an attempt needs and spends, and the interval and post-shot pose it starts, on the
// ground and in the air, including the slots whose shots are not built yet.
TEST(Cost, EachAttemptSpendsNeedsAndTimesByItsSlot) {
  struct cost_case {
    const char* hero;
    int slot;
    bool airborne;
    double energy_before, energy_after;
    int weapon_after, nospark, after_shoot;
  };
  const cost_case cases[] = {
      {"Hero_Oni", 7, false, 7, 0, 7, 20, 9},       // fires on 5, spends 10; the bar floors it at 0
      {"Hero_Oni", 7, false, 4.5, 4.5, 0, 8, 0},    // short of 5: the shuriken's interval
      {"Hero_Nick", 7, false, 50, 48, 7, 2, 0},     // iron storm: 2 on the ground
      {"Hero_Nick", 7, true, 50, 49, 7, 2, 0},      // 1 in the air
      {"Hero_Nick", 7, true, 1, 0, 7, 2, 0},        // 1 is enough in the air
      {"Hero_Nick", 7, false, 1, 1, 0, 8, 0},       // but not on the ground
      {"Hero_zeta", 5, false, 50, 44, 5, 18, 9},    // the flank gun: 18 frames on the ground
      {"Hero_zeta", 5, true, 50, 44, 5, 15, 9},     // 15 in the air
      {"Hero_Oni", 4, false, 50, 42, 4, 20, 9},     // kusarigama: a post-shot pose standing
      {"Hero_Oni", 3, false, 0, 0, 3, 10, 8},       // the heat saber is free
      {"Hero_Neva", 3, true, 50, 45, 3, 10, 0},     // ripper: 11 on the ground, 10 in the air
      {"Hero_Neva", 6, false, 0.5, 0, 6, 0, 0},     // the flame thrower's last half
  };
  for (const cost_case& c : cases) {
    armed_stage s({c.slot, -1, -1}, c.energy_before);
    hero& h = s.arm(c.hero);
    if (c.airborne) {
      s.gs().KEY_JUMP = 1;
      s.run(3);
      s.gs().KEY_JUMP = 0;
      ASSERT_EQ(h.grounded, 0);
    }
    s.attack();
    const std::string what =
        std::string(c.hero) + " slot " + std::to_string(c.slot) + (c.airborne ? " in the air" : "");
    EXPECT_DOUBLE_EQ(s.energy.energy_weapon, c.energy_after) << what;
    EXPECT_EQ(s.gs().weapon, c.weapon_after) << what;
    EXPECT_EQ(h.nospark, c.nospark) << what;
    EXPECT_EQ(h.after_shoot, c.after_shoot) << what;
  }
}

// The kusarigama's post-shot pose follows a standing shot only.
TEST(Cost, OnisKusarigamaHasNoPostShotPoseWhenFiredRunning) {
  armed_stage s({4, -1, -1});
  hero& h = s.arm("Hero_Oni");
  s.gs().KEY_RIGHT = 1;
  s.attack();
  EXPECT_DOUBLE_EQ(s.energy.energy_weapon, 92);
  EXPECT_EQ(h.after_shoot, 0);
}

// The flame thrower fires every frame while attack is held, half an energy a frame; on the
// ground it holds her in place, in a jump she moves on.
TEST(Stops, TheFlameThrowerHoldsElitaOnTheGroundButNotInAJump) {
  armed_stage s({kFlame, -1, -1});
  hero& h = s.arm("Hero_elita");
  const double x = h.x;
  s.gs().KEY_RIGHT = 1;
  s.attack();
  for (int f = 1; f <= 10; ++f) {
    s.run();
    EXPECT_DOUBLE_EQ(s.energy.energy_weapon, 100 - 0.5 * (f + 1));
  }
  EXPECT_EQ(h.x, x);
  EXPECT_EQ(h.hsp, 0);
  EXPECT_GE(s.count("flame_spray"), 1);
  s.gs().KEY_JUMP = 1;
  s.run();
  s.gs().KEY_JUMP = 0;
  s.run(3);
  ASSERT_EQ(h.grounded, 0);
  const double airborne_x = h.x;
  s.run(3);
  EXPECT_DOUBLE_EQ(h.x - airborne_x, 12);  // walking speed again
  EXPECT_DOUBLE_EQ(s.energy.energy_weapon, 100 - 0.5 * 18);  // a flame every frame, in the air too
}

// Which weapons hold which hero still on the ground, and how.
TEST(Stops, EachHeroStandsStillForItsOwnWeapons) {
  struct stop_case {
    const char* hero;
    int slot;
    bool held;  // attack held all along, else pressed once
    bool stops;
  };
  const stop_case cases[] = {
      {"Hero_elita", 3, true, true},  {"Hero_elita", 1, true, false}, {"Hero_zeta", 4, true, true},
      {"Hero_zeta", 6, true, true},   {"Hero_Neva", 7, true, true},   {"Hero_Neva", 1, true, false},
      {"Hero_Oni", 6, true, true},    {"Hero_Oni", 1, true, false},   {"Hero_Nick", 7, true, true},
      {"Hero_Nick", 3, false, true},  // the post-shot pose of the drill missile
      {"Hero_Nick", 2, false, false},  // the cannon's does not
  };
  for (const stop_case& c : cases) {
    armed_stage s({c.slot, -1, -1});
    hero& h = s.arm(c.hero);
    s.gs().KEY_RIGHT = 1;
    s.attack();
    if (!c.held) s.release();
    const double x = h.x;
    s.run(3);
    EXPECT_EQ(h.x == x, c.stops) << c.hero << " slot " << c.slot;
  }
}

// A frame that begins with Oni's heat-saber or missile pose does not move him sideways.
TEST(Stops, OnisSaberAndMissilePosesRootHimForTheFrame) {
  for (const auto& [slot, picture] : {std::pair{3, "sp_oni_slash"}, std::pair{7, "sp_oni_fire14"}}) {
    armed_stage s({slot, -1, -1});
    heroes::hero& h = s.arm("Hero_Oni");
    s.attack();  // a single-shot slot: the pose follows from the next frame
    s.release();
    s.run();
    ASSERT_EQ(h.sprite_index, art::pic(picture));
    const double x = h.x;
    s.gs().KEY_RIGHT = 1;
    s.run();
    EXPECT_EQ(h.x, x) << picture;
    EXPECT_EQ(h.hsp, 4) << picture;  // he would walk: only the move is held
  }
}

// A shot appears at the slot's fire point for the stance, mirrored by the facing, and flies
// the hero's way at the speed its row gives for a standing or moving hero.
TEST(Shots, AppearAtTheFirePointAndFlyTheHerosWay) {
  struct shot_case {
    const char* hero;
    int tipo2, slot;
    int facing;
    bool running, airborne;
    double speed;  // |vel| at creation, the hero's hsp included where the shot adds it
  };
  const shot_case cases[] = {
      {"Hero_elita", 0, 0, +1, false, false, 10}, {"Hero_elita", 0, 0, -1, true, false, 13},
      {"Hero_elita", 0, 1, -1, false, true, 16},  {"Hero_Neva", 2, 0, -1, false, false, 12},
      {"Hero_Neva", 2, 1, +1, true, false, 19},   {"Hero_Nick", 4, 7, -1, false, true, 0},
      {"Hero_zeta", 1, 2, +1, true, false, 11},   {"Hero_Neva", 2, 7, -1, false, false, 16},
      {"Hero_elita", 0, 7, -1, true, false, 29},
  };
  for (const shot_case& c : cases) {
    armed_stage s({c.slot, -1, -1});
    hero& h = s.arm(c.hero);
    const heroes::slot_row& row = arms_of(c.tipo2).slot[static_cast<std::size_t>(c.slot)];
    if (c.airborne) {
      s.gs().KEY_JUMP = 1;
      s.run(3);
      s.gs().KEY_JUMP = 0;
    }
    if (c.facing < 0) {
      s.gs().KEY_LEFT = 1;
    } else if (c.running) {
      s.gs().KEY_RIGHT = 1;
    }
    if (!c.running && c.facing < 0) {  // turn, then stand
      s.run();
      s.gs().KEY_LEFT = 0;
    }
    s.attack();
    const heroes::fire_point p = c.airborne ? row.at.airborne : c.running ? row.at.running : row.at.standing;
    const std::string what = std::string(c.hero) + " slot " + std::to_string(c.slot);
    eng::instance* shot = s.w().first(eng::type_kind(s.w().types().find(row.shot)));
    ASSERT_NE(shot, nullptr) << what;
    EXPECT_DOUBLE_EQ(shot->x, h.x + p.dx * c.facing) << what;
    EXPECT_DOUBLE_EQ(shot->y, h.y + p.dy) << what;
    const double vel = *eng::number_field(*shot, "vel");
    if (c.speed > 0) {
      EXPECT_DOUBLE_EQ(vel, c.speed * c.facing) << what;
    } else {
      EXPECT_EQ(vel > 0, c.facing > 0) << what;  // a drawn speed: its sign only
    }
  }
}

// Both shuriken fly their own way whatever Oni's facing, each with a flash facing its way.
TEST(Shots, OnisShurikenFlyBothWaysWithAFlashEach) {
  armed_stage s({0, -1, -1});
  hero& h = s.arm("Hero_Oni");
  s.gs().KEY_LEFT = 1;
  s.run();
  s.gs().KEY_LEFT = 0;
  s.attack();
  std::vector<std::array<double, 2>> shots, flashes;  // dx, vel or xscale
  s.w().each(eng::type_kind(s.w().types().find("bullet_shuri")), [&](eng::instance& i) {
    EXPECT_DOUBLE_EQ(i.y, h.y + heroes::kShuriken.dy);
    shots.push_back({i.x - h.x, *eng::number_field(i, "vel")});
  });
  s.w().each(eng::type_kind(s.w().types().find("flash_oni")), [&](eng::instance& i) {
    flashes.push_back({i.x - h.x, i.image_xscale});
  });
  EXPECT_EQ(shots, (std::vector<std::array<double, 2>>{{25, 13}, {-25, -13}}));
  EXPECT_EQ(flashes, (std::vector<std::array<double, 2>>{{24, 1}, {-24, -1}}));
}

// The gatling fires two shots a time from its two barrels.
TEST(Shots, ElitasGatlingFiresFromBothBarrels) {
  armed_stage s({3, -1, -1});
  hero& h = s.arm("Hero_elita");
  s.attack();
  std::vector<double> dy;
  s.w().each(eng::type_kind(s.w().types().find("bullet_gaitling")), [&](eng::instance& i) {
    EXPECT_DOUBLE_EQ(i.x, h.x + 33);
    dy.push_back(i.y - h.y);
  });
  EXPECT_EQ(dy, (std::vector<double>{12, 8}));
  EXPECT_DOUBLE_EQ(s.energy.energy_weapon, 98);
}

// The slot tables name a registered shot for every slot, and a picture for every firing pose.
TEST(Tables, EveryBuiltShotAndEveryFiringPictureExists) {
  armed_stage s({0, -1, -1});
  for (const heroes::hero_arms* a : heroes::kArms) {
    for (const heroes::slot_row& r : a->slot) {
      EXPECT_GE(s.w().types().find(r.shot), 0) << a->hero << " " << r.name;
      for (std::string_view pic : {r.pictures.standing, r.pictures.running, r.pictures.airborne})
        EXPECT_NE(heroes::optional_picture(pic), eng::no_sprite) << pic;
    }
  }
}

// Each firing picture holds its weapon's muzzle at the fire point of the slot and stance that
// painted it: there the picture is opaque, and a few pixels further out (past the mouth's rim,
// its outline and the pale edge round that) it is clear, so the shot leaves the gun's mouth.
// Oni's thrown stars and swung saber, and Elita's rocket fist (drawn with her launcher poses),
// have no muzzle.
TEST(Tables, EveryFiringPictureHoldsItsMuzzleAtTheFirePoint) {
  std::set<std::string_view> painted{"sp_elita_stand2", "sp_elita_run2",      "sp_elita_jump2",    "sp_oni_fire12b",
                                     "sp_oni_runfire12", "sp_oni_jumpfire12b", "sp_oni_slash", "sp_oni_jump_slash"};
  const art::registry& cat = art::catalog();
  for (const heroes::hero_arms* a : heroes::kArms) {
    for (const heroes::slot_row& r : a->slot) {
      using stance = std::pair<std::string_view, heroes::fire_point>;
      const std::array<stance, 3> stances{{{r.pictures.standing, r.at.standing},
                                           {r.pictures.running, r.at.running},
                                           {r.pictures.airborne, r.at.airborne}}};
      for (const auto& [name, p] : stances) {
        if (!painted.insert(name).second) continue;  // no muzzle, or painted by an earlier slot
        const eng::sprite_id id = art::pic(name);
        const eng::sprite_meta& m = cat.picture_at(id).meta;
        art::canvas c(m.w, m.h);
        cat.paint(id, 0, c);
        const int mx = static_cast<int>(m.ox + p.dx), my = static_cast<int>(m.oy + p.dy);
        EXPECT_TRUE(c.opaque_at(mx, my)) << name << " at " << mx << "," << my;
        bool ends = false;
        for (int k = 1; k <= 6; ++k) ends = ends || !c.opaque_at(mx + k, my);
        EXPECT_TRUE(ends) << name << ": the gun goes on past the point";
      }
    }
  }
}

}  // namespace
}  // namespace game
