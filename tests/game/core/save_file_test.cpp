/*
 * Checks that a game's state survives being written to an INI file and loaded again, and that
 * damaged or unusable files still leave values the game can run on. The usual path starts from the
 * startup defaults, lets save_init load or create the file, changes the state, calls one or more
 * of the later saves and loads into a second state to compare. save_init goes first because it
 * puts the full set of keys in place, while each later save rewrites its own group. One fixture
 * keeps the file in memory; the other makes a temporary folder, where links, pipes and permissions
 * can be tried. Stderr is captured around many calls, since the number of lines reported is part
 * of the contract.
 */
#include "game/core/save_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base64.hpp"
#include "engine/ini.hpp"
#include "engine/memory_storage.hpp"
#include "platform/file_storage.hpp"

namespace game {
namespace {

constexpr const char* kFile = "kelvanecw.ini";
constexpr const char* kWeaponFamilies[] = {"wepa", "wepb", "wepc", "wepd", "wepe"};

// Encodes the decimal text of the number, not its binary bytes: 1000 becomes "1000" and then
// "MTAwMA==".
std::string b64(long long n) { return eng::base64_encode(std::to_string(n)); }
std::string b64(const std::string& s) { return eng::base64_encode(s); }

// Counts newline characters, so a last line without one is not counted and empty text gives 0.
int lines_of(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// The later saves take no file name as an argument, so the state carries it in SAVE_NAME.
GameState fresh_state() {
  GameState gs;
  set_startup_defaults(gs);
  gs.SAVE_NAME = kFile;
  return gs;
}

// The values a game can use, whatever the file held.
void expect_sane(const GameState& gs) {
  const auto flag = [](int v) { return v == 0 || v == 1; };
  // NaN fails here because its comparisons are false, and the floor test rejects fractions such as
  // 12.6.
  const auto amount = [](double v) { return v >= 0 && v <= kMaxSavedAmount && v == std::floor(v); };
  EXPECT_TRUE(flag(gs.music_on) && flag(gs.sfx_on) && flag(gs.global_buttons) && flag(gs.right));
  EXPECT_TRUE(amount(gs.money)) << gs.money;
  EXPECT_TRUE(std::all_of(gs.global_available_level.begin(), gs.global_available_level.end(), flag));
  EXPECT_TRUE(std::all_of(gs.global_turret.begin(), gs.global_turret.end(), flag));
  EXPECT_TRUE(std::all_of(gs.global_characters.begin(), gs.global_characters.end(), flag));
  for (const auto& hero : gs.global_unlocked_weapons) EXPECT_TRUE(std::all_of(hero.begin(), hero.end(), flag));
  for (const auto& area : gs.best_score) EXPECT_TRUE(std::all_of(area.begin(), area.end(), amount));
  for (const auto& area : gs.score_char)
    EXPECT_TRUE(std::all_of(area.begin(), area.end(), [](int h) { return h >= 0 && h < kHeroCount; }));
}

// A player's progress unlike the defaults in every saved value.
void play_a_while(GameState& gs) {
  gs.music_on = 0;
  gs.sfx_on = 1;
  gs.global_buttons = 0;
  gs.right = 0;
  gs.money = 4321;
  gs.global_available_level = {1, 1, 0, 1, 0, 1};
  // Neighbouring slots and neighbouring heroes get opposite flags, so an index that is off by one
  // in either direction shows up in the comparison.
  for (int h = 0; h < kHeroCount; ++h)
    for (int s = 0; s < kWeaponSlotCount; ++s) gs.global_unlocked_weapons[h][s] = (h + s) % 2;
  gs.global_turret = {1, 1, 0, 0, 1, 0, 1, 1};
  gs.global_characters = {1, 0, 1, 1, 1};
  for (int a = 0; a < kAreaCount; ++a)
    for (int r = 0; r < kRankCount; ++r) {
      // Each area and rank gets its own number, such as 85600 for area 4, rank 4, so a score
      // stored under another cell's key cannot pass unnoticed.
      gs.best_score[a][r] = 90000 - 1000 * a - 100 * r;
      // The remainder keeps the index a valid hero: area 4, rank 4 gives 12 % 5 = 2.
      gs.score_char[a][r] = (a * 2 + r) % kHeroCount;
    }
}

// This and the next two helpers split the state into the groups that are saved together. Money is
// in none of them, so tests compare it separately.
bool same_options(const GameState& a, const GameState& b) {
  return a.music_on == b.music_on && a.sfx_on == b.sfx_on && a.global_buttons == b.global_buttons &&
         a.right == b.right;
}
bool same_unlocks(const GameState& a, const GameState& b) {
  return a.global_available_level == b.global_available_level &&
         a.global_unlocked_weapons == b.global_unlocked_weapons && a.global_turret == b.global_turret &&
         a.global_characters == b.global_characters;
}
bool same_scores(const GameState& a, const GameState& b) {
  return a.best_score == b.best_score && a.score_char == b.score_char;
}

// googletest builds a new fixture object for each test, so every test here starts with empty
// storage.
class SaveFile : public ::testing::Test {
 protected:
  // Parses the stored text again on each call, so a document obtained before a save does not show
  // what that save wrote.
  eng::ini_document file() { return eng::ini_document::parse(storage.read(kFile).text); }
  // Launches the game again: the defaults, then the file over them. Returns what went to stderr.
  std::string relaunch(GameState& gs) {
    // Whatever the caller's state held is replaced, which is why tests can pass a GameState they
    // have not set up.
    gs = fresh_state();
    ::testing::internal::CaptureStderr();
    // EXPECT rather than ASSERT: an ASSERT returns without a value, which does not compile in a
    // function returning a string, and leaving early would also skip the call that ends the
    // capture.
    EXPECT_TRUE(save_init(gs, storage, kFile));
    return ::testing::internal::GetCapturedStderr();
  }
  eng::memory_storage storage;
};

TEST_F(SaveFile, FirstLaunchWritesEveryKeyFromTheDefaults) {
  GameState gs = fresh_state();
  ASSERT_TRUE(save_init(gs, storage, kFile));
  const eng::ini_document doc = file();
  const GameState defaults = fresh_state();
  EXPECT_TRUE(same_options(gs, defaults) && same_unlocks(gs, defaults) && same_scores(gs, defaults));
  EXPECT_EQ(gs.money, 1000);

  struct key {
    std::string section, name, value;
  };
  // Options and the marker are stored as plain text, while money is Base64 of its decimal digits.
  std::vector<key> want = {{"check", "init", "1"},   {"options", "music", "1"}, {"options", "sfx", "1"},
                           {"options", "joy1", "1"}, {"options", "joy2", "1"},  {"score", "money", "MTAwMA=="}};
  const std::vector<std::string> start_scores = {"1000", "500", "300", "250", "100"};
  for (int a = 0; a < kAreaCount; ++a)
    for (int r = 0; r < kRankCount; ++r) {
      // The file holds the score minus an offset that grows with area times rank, and loading adds
      // it back. Area 0 and rank 0 have offset 0, so level0n1 is simply the encoded 500. The cast
      // makes the multiplication run in long long.
      const long long offset = static_cast<long long>(kSaveEncoding.score) * a * r;
      want.push_back({"score", "level" + std::to_string(a) + "n" + std::to_string(r),
                      b64(std::stoll(start_scores[r]) - offset)});
      // These key names count from 1 while the score keys count from 0: the score at [1][2] is
      // level1n2, and its hero is char23. The hero index is stored unencoded.
      want.push_back({"score", "char" + std::to_string(a + 1) + std::to_string(r + 1),
                      std::to_string(defaults.score_char[a][r])});
    }
  // Only the first flag starts at 1. Its offset is 0, so level0 stores an encoded 1, and level3
  // stores 0 minus three times the offset.
  for (int k = 0; k < kLevelFlagCount; ++k)
    want.push_back({"unlock", "level" + std::to_string(k), b64((k == 0) - static_cast<long long>(kSaveEncoding.unlock_level) * k)});
  // Each hero has an offset of its own, multiplied by the slot; slot 0 starts unlocked for every
  // hero.
  for (int h = 0; h < kHeroCount; ++h)
    for (int s = 0; s < kWeaponSlotCount; ++s)
      want.push_back({"unlock", kWeaponFamilies[h] + std::to_string(s),
                      b64((s == 0) - static_cast<long long>(kSaveEncoding.weapons[h]) * s)});
  for (int k = 0; k < kTurretKindCount; ++k)
    want.push_back({"unlock", "turret" + std::to_string(k), b64((k == 0) - static_cast<long long>(kSaveEncoding.turret) * k)});
  // Here the offset is used as it stands, not multiplied by the index, so even char1 is shifted by
  // its own offset. The first two heroes start unlocked.
  for (int h = 0; h < kHeroCount; ++h)
    want.push_back({"unlock", "char" + std::to_string(h + 1), b64((h < 2) - static_cast<long long>(kSaveEncoding.heroes[h]))});

  // Streaming the section and key into the failure tells which of the many generated entries
  // differs.
  for (const key& k : want) EXPECT_EQ(doc.get(k.section, k.name), k.value) << k.section << "/" << k.name;
  const std::string text = storage.read(kFile).text;
  // Nothing else: one line per key, plus the four section headers.
  EXPECT_EQ(static_cast<std::size_t>(lines_of(text)), want.size() + 4);
  // A position of 0 means the text begins with the marker, and that no blank line separates the
  // sections.
  EXPECT_EQ(text.find("[check]\ninit=1\n[options]\n"), 0u);
}

TEST_F(SaveFile, ASecondLaunchReadsEverythingBack) {
  GameState gs = fresh_state();
  ASSERT_TRUE(save_init(gs, storage, kFile));
  // The state changes after save_init has written the defaults, so matching values on the next
  // launch must come from the two saves below.
  play_a_while(gs);
  ASSERT_TRUE(save_process(gs, storage));
  ASSERT_TRUE(save_score(gs, storage));

  GameState again;
  EXPECT_EQ(relaunch(again), "");
  EXPECT_TRUE(same_options(again, gs));
  EXPECT_EQ(again.money, gs.money);
  EXPECT_TRUE(same_unlocks(again, gs));
  // Each area's own scores and heroes, area index 4 included.
  for (int a = 0; a < kAreaCount; ++a) {
    EXPECT_EQ(again.best_score[a], gs.best_score[a]) << "area " << a;
    EXPECT_EQ(again.score_char[a], gs.score_char[a]) << "area " << a;
  }
}

TEST_F(SaveFile, EachSaveWritesOnlyItsOwnKeys) {
  struct call {
    const char* name;
    // std::function gives the three free functions one type, so a single loop can run them all.
    std::function<bool(const GameState&, eng::storage_service&)> save;
    // Which groups this save is expected to carry to the file; the others must still load as the
    // defaults.
    bool options, money, unlocks, scores;
  };
  const call calls[] = {
      {"save_process", save_process, true, true, true, false},
      {"save_score", save_score, false, false, false, true},
      {"save_money", save_money, false, true, false, false},
  };
  for (const call& c : calls) {
    SCOPED_TRACE(c.name);
    // Starts each round with empty storage, otherwise keys written by the previous save would be
    // mistaken for this one's.
    storage = eng::memory_storage{};
    GameState gs = fresh_state();
    ASSERT_TRUE(save_init(gs, storage, kFile));
    // Changes all the groups in memory, so a save that writes too much is caught as well as one
    // that writes too little.
    play_a_while(gs);
    ASSERT_TRUE(c.save(gs, storage));

    GameState loaded;
    relaunch(loaded);
    const GameState defaults = fresh_state();
    // For save_money, for example, money must load as 4321 while options, unlocks and scores load
    // as save_init first wrote them.
    EXPECT_TRUE(same_options(loaded, c.options ? gs : defaults));
    EXPECT_EQ(loaded.money, (c.money ? gs : defaults).money);
    EXPECT_TRUE(same_unlocks(loaded, c.unlocks ? gs : defaults));
    EXPECT_TRUE(same_scores(loaded, c.scores ? gs : defaults));
  }
}

TEST_F(SaveFile, KeysTheGameDoesNotKnowSurviveEverySave) {
  GameState gs = fresh_state();
  ASSERT_TRUE(save_init(gs, storage, kFile));
  eng::ini_document doc = file();
  // An unknown key inside a section the game does use, which a save that rebuilt the section from
  // its own keys would drop.
  doc.set("score", "speedrun_best", "41.5");
  // Appended as raw text rather than through set, so the comment and the spaces around the equals
  // sign are exactly what the saves must preserve.
  std::string text = doc.write() + "; a note from a modder\n[mods]\nturbo = on\n";
  storage.write(kFile, text);

  play_a_while(gs);
  ASSERT_TRUE(save_process(gs, storage));
  ASSERT_TRUE(save_score(gs, storage));
  ASSERT_TRUE(save_money(gs, storage));
  const std::string after = storage.read(kFile).text;
  EXPECT_NE(after.find("speedrun_best=41.5\n"), std::string::npos);
  EXPECT_NE(after.find("; a note from a modder\n[mods]\nturbo = on\n"), std::string::npos);
  GameState loaded;
  EXPECT_EQ(relaunch(loaded), "");
  EXPECT_EQ(loaded.money, gs.money);
}

// Nothing of this game's in it: a first launch, whose keys join whatever else is there.
TEST_F(SaveFile, AFileWithoutAnyOfTheGamesKeysIsAFirstLaunch) {
  // The score section exists but holds no key of the game's, so a section name alone must not
  // count as a saved game.
  storage.write(kFile, "[mods]\nkeep=1\n[score]\nspeedrun=" + b64(5) + "\n");
  GameState gs;
  EXPECT_EQ(relaunch(gs), "");
  EXPECT_EQ(gs.money, 1000);
  EXPECT_EQ(file().get("check", "init"), "1");
  EXPECT_EQ(file().get("score", "money"), "MTAwMA==");
  EXPECT_EQ(file().get("mods", "keep"), "1");
  EXPECT_EQ(file().get("score", "speedrun"), b64(5));
}

// Only the marker: every other key takes its fallback text through the ordinary decoding. A text
// that is not Base64 reads as the number it spells plus the key's offset; where that leaves the
// key's domain (the hero flags), the spelled number itself is used.
TEST_F(SaveFile, MissingKeysTakeTheirFallbacks) {
  storage.write(kFile, "[check]\ninit=1\n");
  GameState gs;
  const std::string err = relaunch(gs);
  // Nearly every key is missing, yet the load reports them together in one line.
  EXPECT_EQ(lines_of(err), 1) << err;
  expect_sane(gs);
  // The fallback for a missing key is 500, not the 1000 of a first launch, so this value shows
  // that the marker was recognised.
  EXPECT_EQ(gs.money, 500);
  EXPECT_EQ(gs.global_characters, (std::array<int, 5>{1, 1, 0, 0, 0}));
  // Empty braces mean all zeros: unlike on a first launch, even the first area flag is off.
  EXPECT_EQ(gs.global_available_level, (std::array<int, 6>{}));
  EXPECT_EQ(gs.global_turret, (std::array<int, 8>{}));
  for (const auto& hero : gs.global_unlocked_weapons) EXPECT_EQ(hero, (std::array<int, 8>{}));
  EXPECT_TRUE(gs.music_on && gs.sfx_on && gs.global_buttons && gs.right);
  for (int a = 0; a < kAreaCount; ++a)
    for (int r = 0; r < kRankCount; ++r) {
      // What remains is the offset added to 0: nothing for area 0 or rank 0, and four times the
      // score offset for area 2, rank 2.
      EXPECT_EQ(gs.best_score[a][r], kSaveEncoding.score * a * r);
      EXPECT_EQ(gs.score_char[a][r], 0);
    }
}

TEST_F(SaveFile, ADamagedFileLoadsSaneValuesAndSaysSoOnce) {
  GameState first = fresh_state();
  ASSERT_TRUE(save_init(first, storage, kFile));
  const std::string good = storage.read(kFile).text;
  // Parses the good text anew on each call, so each case carries its own single change and none
  // from the cases before it.
  const auto with = [&](const char* section, const char* key, const std::string& value) {
    eng::ini_document d = eng::ini_document::parse(good);
    d.set(section, key, value);
    return d.write();
  };
  // The marker keeps the junk from being taken for a first launch, which is why its case expects
  // money 500 rather than 1000.
  std::string junk = "[check]\ninit=1\n";
  // As 37 is odd, the sequence passes through all 256 byte values before repeating, zero bytes and
  // line breaks included, and it is the same on every run.
  for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 37 + 11) % 256);

  struct damage {
    const char* what;
    std::string text;
    bool reported;
    std::function<void(const GameState&)> check;
  };
  // The good file holds money 1000, so 500 proves the fallback was used. Text that yields no
  // finite number falls back, while a finite number is brought into range: -50 becomes 0 and 12.6
  // rounds to 13. The megabyte of 'A' is well-formed Base64 that decodes to zero bytes, not
  // digits, so it falls back too. The score "12abc" must not be read as 12; it ends as 0 plus 16
  // times the offset. Cases marked false are valid values that must load silently.
  const damage cases[] = {
      {"money not Base64", with("score", "money", "!!!"), true, [](const GameState& g) { EXPECT_EQ(g.money, 500); }},
      {"money bad padding", with("score", "money", "MTAwMA="), true, [](const GameState& g) { EXPECT_EQ(g.money, 500); }},
      {"money overflows", with("score", "money", b64("1e400")), true, [](const GameState& g) { EXPECT_EQ(g.money, 500); }},
      {"money nan", with("score", "money", b64("nan")), true, [](const GameState& g) { EXPECT_EQ(g.money, 500); }},
      {"money inf", with("score", "money", b64("-inf")), true, [](const GameState& g) { EXPECT_EQ(g.money, 500); }},
      {"money huge", with("score", "money", b64("99999999999999999999")), true,
       [](const GameState& g) { EXPECT_EQ(g.money, kMaxSavedAmount); }},
      {"money negative", with("score", "money", b64(-50)), true, [](const GameState& g) { EXPECT_EQ(g.money, 0); }},
      {"money fraction", with("score", "money", b64("12.6")), true, [](const GameState& g) { EXPECT_EQ(g.money, 13); }},
      {"money plain number", with("score", "money", "700"), true, [](const GameState& g) { EXPECT_EQ(g.money, 700); }},
      {"money megabyte", with("score", "money", std::string(1 << 20, 'A')), true,
       [](const GameState& g) { EXPECT_EQ(g.money, 500); }},
      {"money fine", with("score", "money", b64(123)), false, [](const GameState& g) { EXPECT_EQ(g.money, 123); }},
      {"hero flag out of range", with("unlock", "char3", b64(5)), true,
       [](const GameState& g) { EXPECT_EQ(g.global_characters[2], 0); }},
      {"hero flag garbage bytes", with("unlock", "char1", b64("\xff\x01")), true,
       [](const GameState& g) { EXPECT_EQ(g.global_characters[0], 1); }},
      {"area flag decodes to 8", with("unlock", "level1", b64(1)), true,
       [](const GameState& g) { EXPECT_EQ(g.global_available_level[1], 0); }},
      {"score not a number", with("score", "level4n4", b64("12abc")), true,
       [](const GameState& g) { EXPECT_EQ(g.best_score[4][4], kSaveEncoding.score * 16); }},
      {"score hero too big", with("score", "char11", "7"), true, [](const GameState& g) { EXPECT_EQ(g.score_char[0][0], 0); }},
      {"score hero negative", with("score", "char55", "-1"), true, [](const GameState& g) { EXPECT_EQ(g.score_char[4][4], 0); }},
      {"score hero fraction", with("score", "char23", "2.5"), true, [](const GameState& g) { EXPECT_EQ(g.score_char[1][2], 0); }},
      {"score hero fine", with("score", "char23", "4"), false, [](const GameState& g) { EXPECT_EQ(g.score_char[1][2], 4); }},
      {"music garbage", with("options", "music", "loud"), true, [](const GameState& g) { EXPECT_EQ(g.music_on, 1); }},
      {"music off with decimals", with("options", "music", "0.000000"), false,
       [](const GameState& g) { EXPECT_EQ(g.music_on, 0); }},
      {"marker garbage", with("check", "init", "yes"), true, [](const GameState& g) { EXPECT_EQ(g.money, 1000); }},
      {"truncated", good.substr(0, good.size() / 2), true, [](const GameState&) {}},
      {"binary junk", junk, true, [](const GameState& g) { EXPECT_EQ(g.money, 500); }},
  };
  for (const damage& c : cases) {
    SCOPED_TRACE(c.what);
    storage.write(kFile, c.text);
    GameState gs;
    const std::string err = relaunch(gs);
    // Runs for every case, including the truncated one, whose own check is empty because where the
    // cut falls depends on the file's length.
    expect_sane(gs);
    c.check(gs);
    if (c.reported) {
      // One line is due however many keys are damaged, and it must name the file.
      EXPECT_EQ(lines_of(err), 1) << err;
      EXPECT_NE(err.find(kFile), std::string::npos) << err;
    } else {
      EXPECT_EQ(err, "");
    }
  }
}

// Reads nothing, keeps nothing.
class broken_storage : public eng::storage_service {
 public:
  // Returns a value-initialised stored_file, so the caller gets no content to load.
  eng::stored_file read(const std::string&) override { return {}; }
  bool write(const std::string&, std::string_view) override { return false; }
};

TEST_F(SaveFile, AnUnwritableFolderLetsTheGameRunOn) {
  broken_storage broken;
  GameState gs = fresh_state();
  ::testing::internal::CaptureStderr();
  // The result reports the failed write, but the state must keep its startup values, as the money
  // check below shows.
  EXPECT_FALSE(save_init(gs, broken, kFile));
  EXPECT_EQ(lines_of(::testing::internal::GetCapturedStderr()), 1);
  EXPECT_EQ(gs.money, 1000);

  // A value other than the default, so the last check can tell that failed saves left the state
  // alone.
  gs.money = 5;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(save_money(gs, broken));
  EXPECT_FALSE(save_score(gs, broken));
  EXPECT_FALSE(save_process(gs, broken));
  // Each of the three failed saves reports once; an earlier failure does not silence the next.
  EXPECT_EQ(lines_of(::testing::internal::GetCapturedStderr()), 3);
  EXPECT_EQ(gs.money, 5);
}

// ---- the file on disk ----------------------------------------------------------------------

namespace fs = std::filesystem;

// What is at a path, to tell whether anything touched it: a file's bytes, a link's target, or
// the kind of thing otherwise.
std::string snapshot(const fs::path& p) {
  struct stat st {};
  // lstat describes the link itself instead of following it, so a link to a device or to itself
  // can still be examined.
  if (::lstat(p.c_str(), &st) != 0) return "nothing";
  if (S_ISLNK(st.st_mode)) return "link to " + fs::read_symlink(p).string();
  // Returns before opening anything: opening a pipe for reading would block until a writer came,
  // and a device might never end.
  if (!S_ISREG(st.st_mode)) return "not a file, mode " + std::to_string(st.st_mode & S_IFMT);
  std::ifstream f(p, std::ios::binary);
  std::ostringstream bytes;
  // If the file cannot be opened or is empty, nothing is copied and the result is an empty string.
  bytes << f.rdbuf();
  return bytes.str();
}

class SaveFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and the
    // string then holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "kelvane-save-XXXXXX").string();
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs without its
    // folder.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // With an error code, a file system error during removal does not throw. remove_all deletes
    // links themselves and does not follow them.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

// A player's file, with credits the defaults do not have.
std::string a_saved_game(double money) {
  // save_init first writes every key, then save_money replaces the money, so the returned text is
  // a complete file and not just one entry.
  eng::memory_storage m;
  GameState gs = fresh_state();
  save_init(gs, m, kFile);
  gs.money = money;
  save_money(gs, m);
  return m.read(kFile).text;
}

// Each case: what the start of the game says (one line, or none), what it leaves on disk, and
// what a later save does with it.
TEST_F(SaveFileOnDisk, HostileFilesCostOneLineAndNeverTheProgress) {
  // Three amounts tell the sources apart: 1000 comes from the defaults, 4321 from the prepared
  // file and 77 from the later save.
  constexpr double kSaved = 4321, kLater = 77;
  const std::string saved = a_saved_game(kSaved);
  const std::string marker = "[check]\ninit=1\n";
  // The cut below removes the first marker.size() characters, which is only right if the marker
  // opens the file.
  ASSERT_EQ(saved.find(marker), 0u);
  const std::string no_marker = saved.substr(marker.size());
  std::string cr_only = saved;
  std::replace(cr_only.begin(), cr_only.end(), '\n', '\r');

  const auto text = [](std::string t) {
    // Captures the text by value, because the returned function outlives the parameter it was
    // built from.
    return [t](const fs::path& p) { std::ofstream(p, std::ios::binary) << t; };
  };
  struct hostile {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* says;         // in the one line on stderr; null: nothing to say
    bool refused;             // never read, never written
    std::string after_start;  // the file once the game has started; empty: as it was
    double money;             // what the game runs on
    // Set for the case that relies on permission bits, which do not stop root; the other cases
    // leave it false.
    bool root_reads_it = false;
  };
  // The first case writes 2 << 20 newlines, which is 2 MiB and above the limit. The self-link uses
  // a relative target, so it resolves to itself within its own folder. With the marker lost, the
  // other keys still prove a saved game: the progress loads and the marker is added at the end of
  // the file. Line ends of CR alone are accepted without a word.
  const hostile cases[] = {
      {"larger than any save", text(std::string(2 << 20, '\n')), "larger than 1 MB", true, "", 1000},
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file", true,
       "", 1000},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "not a regular file", true, "", 1000},
      {"a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file", true, "", 1000},
      {"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, "cannot read", true, "",
       1000},
      {"no read permission",
       [&](const fs::path& p) {
         text(saved)(p);
         fs::permissions(p, fs::perms::none);
       },
       "cannot read", true, "", 1000, true},
      {"the check marker lost", text(no_marker), "[check] marker was lost", false, no_marker + marker, kSaved},
      {"lines that end in CR alone", text(cr_only), nullptr, false, "", kSaved},
  };
  for (const hostile& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.root_reads_it && ::geteuid() == 0) continue;  // root reads every file
    // Each case gets a folder named after it, so the file name can stay the same and no case sees
    // another's leftovers.
    const fs::path path = dir_ / c.what / kFile;
    fs::create_directories(path.parent_path());
    c.make(path);
    // Taken before storage touches the path, as the reference for both the start and the later
    // save.
    const std::string before = snapshot(path);

    plat::file_storage storage(path.parent_path());
    GameState gs = fresh_state();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(save_init(gs, storage, kFile), !c.refused);
    EXPECT_EQ(gs.money, c.money);
    EXPECT_EQ(snapshot(path), c.after_start.empty() ? before : c.after_start);
    gs.money = kLater;
    // A file refused at the start must also be refused here, so a save cannot replace something
    // that was never read.
    EXPECT_EQ(save_money(gs, storage), !c.refused);
    // The capture covers both the start and the save, so the single line allowed below is for the
    // two together: after a refusal, the save fails silently.
    const std::string err = ::testing::internal::GetCapturedStderr();

    if (c.says) {
      EXPECT_EQ(lines_of(err), 1) << err;
      EXPECT_NE(err.find(c.says), std::string::npos) << err;
      EXPECT_NE(err.find(kFile), std::string::npos) << err;
    } else {
      EXPECT_EQ(err, "");
    }
    if (c.refused) {
      // Checked again after the save, since the earlier comparison only covered the start.
      EXPECT_EQ(snapshot(path), before);
      continue;
    }
    // The file's own line endings stay.
    EXPECT_EQ(snapshot(path).find('\n') == std::string::npos, before.find('\n') == std::string::npos);
    GameState again = fresh_state();
    // A new storage object, so the 77 has to come from the disk and not from anything the first
    // one might hold.
    plat::file_storage fresh(path.parent_path());
    EXPECT_TRUE(save_init(again, fresh, kFile));
    EXPECT_EQ(again.money, kLater);
  }
}

}  // namespace
}  // namespace game
