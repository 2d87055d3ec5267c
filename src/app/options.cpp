/*
 * Turns the command line into an options value, or into the text and exit code to leave with. The
 * option library splits the arguments; most values with a format of their own are first taken as
 * plain strings and then converted by the helpers here, which report in their own words. A helper
 * refuses a value by throwing usage_error through bad, and parse_options turns that and the
 * library's exceptions into a parse_result. Nothing is printed here: the caller does that and runs
 * the game only if opts is set.
 */
#include "app/options.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <string_view>
#include <stdexcept>

#include "engine/printable.hpp"

namespace app {
namespace {

// The exit code for a command line that cannot be accepted, distinct from the 1 main returns when
// a run fails.
constexpr int kBadUsage = 2;
// The position is the hero number, so reordering the names changes what a numeric --hero means.
constexpr std::array<const char*, 5> kHeroNames{"elita", "zeta", "neva", "oni", "nick"};
constexpr int kLoadoutMin = -1, kLoadoutMax = 7;
constexpr int kTurretMax = 7;
// The message in size_of spells this limit out as text, so change both together.
constexpr int kMaxDevice = 16384;

// The whole string has to be one number: "5x", "+5" and a value beyond long long are all refused.
// Negative numbers pass and are left to the caller's range check.
bool whole(const std::string& s, long long& out) {
  const char* b = s.data();
  const char* e = b + s.size();
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e && !s.empty();
}

// A type of its own, so parse_options catches just these refusals as usage mistakes and lets other
// runtime errors through.
struct usage_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The noreturn mark lets hero_of end in a call to this without a return value.
[[noreturn]] void bad(const std::string& option, const std::string& why) { throw usage_error(option + ": " + why); }

// A bad token as the message shows it: a few tens of characters at most, nothing unprintable.
std::string token_text(std::string_view token) { return "'" + eng::printable(token) + "'"; }

// A longer message of the option library; it may hold tokens of any length and bytes.
constexpr std::size_t kQuotedLibraryMessage = 160;

// An option given with nothing after its "=" or as an empty word is an error, never "not given":
// `--frames ''` would otherwise run for ever, `--save-dir ''` use the player's real folder.
void refuse_empty_values(const CLI::App& cli) {
  for (const CLI::Option* opt : cli.get_options()) {
    // Flags take no value and have a type size of 0; options that were not given have nothing to
    // check.
    if (opt->get_type_size() == 0 || opt->count() == 0) continue;
    for (const std::string& v : opt->results())
      if (v.empty()) bad(opt->get_name(), "an empty value is not a value");
  }
}

// Splits at the first colon only, so the file name may contain more: "12:C:/a.png" gives frame 12
// and "C:/a.png". A missing frame, a negative one or nothing after the colon is refused.
frame_file frame_and_file(const std::string& option, const std::string& v) {
  const auto colon = v.find(':');
  long long n = 0;
  if (colon == std::string::npos || !whole(v.substr(0, colon), n) || n < 0 || colon + 1 >= v.size())
    bad(option, "expected FRAME:FILE, got " + token_text(v));
  return {static_cast<long>(n), v.substr(colon + 1)};
}

// Splits at the first x, so "1152x640" gives 1152 and 640, while "1x2x3" fails because "2x3" is
// not a number. The outputs are set only after both sides pass.
void size_of(const std::string& v, int& w, int& h) {
  const auto x = v.find('x');
  long long a = 0, b = 0;
  if (x == std::string::npos || !whole(v.substr(0, x), a) || !whole(v.substr(x + 1), b) || a < 1 || b < 1 ||
      a > kMaxDevice || b > kMaxDevice)
    bad("--size", "expected WxH with sides from 1 to 16384, got " + token_text(v));
  w = static_cast<int>(a);
  h = static_cast<int>(b);
}

// Names are tried before numbers, so "neva" and "2" both give 2. Names must match exactly, in
// lower case.
int hero_of(const std::string& v) {
  for (std::size_t i = 0; i < kHeroNames.size(); ++i)
    if (v == kHeroNames[i]) return static_cast<int>(i);
  long long n = 0;
  if (whole(v, n) && n >= 0 && n < static_cast<long long>(kHeroNames.size())) return static_cast<int>(n);
  bad("--hero", "expected elita, zeta, neva, oni, nick or 0..4, got " + token_text(v));
}

// Cuts the text at its commas: "3,-1,0" gives 3, -1 and 0, where -1 leaves the slot empty. An
// empty slot such as in "3,,0" is refused because it holds no number.
std::array<int, 3> loadout_of(const std::string& v) {
  std::array<int, 3> out{-1, -1, -1};
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const auto comma = v.find(',', start);
    const std::string part = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    long long n = 0;
    if (!whole(part, n) || n < kLoadoutMin || n > kLoadoutMax)
      bad("--loadout", "expected three slots A,B,C from -1 to 7, got " + token_text(v));
    out[static_cast<std::size_t>(i)] = static_cast<int>(n);
    // A comma must follow the first two slots and must not follow the third. "1,2" fails at the
    // second slot, where the comma is missing, and "1,2,3,4" at the third, where there is one too
    // many.
    if ((i < 2) == (comma == std::string::npos)) bad("--loadout", "expected three slots A,B,C, got " + token_text(v));
    start = comma + 1;
  }
  return out;
}

}  // namespace

parse_result parse_options(int argc, const char* const* argv) {
  CLI::App cli{"Kelvane Core Warden: defend the reactor through five waves."};
  cli.set_version_flag("--version", std::string("kelvane ") + KELVANE_VERSION);
  options o;
  // Plain strings at first, so that a bad value gets a message from the helpers here. After
  // parsing, an empty string means the option was not given.
  std::string seed, size, hero, loadout, turret;
  std::vector<std::string> shots, dumps;
  std::string frames;
  cli.add_flag("--headless", o.headless, "no window and no sound device; frames run unpaced");
  cli.add_option("--frames", frames, "stop after N logic frames (frames 0 to N-1), exit 0");
  cli.add_option("--seed", seed, "seed of the random generator (default: the clock)");
  cli.add_option("--save-dir", o.save_dir, "folder of kelvanecw.ini (default: the per-user data folder)");
  cli.add_option("--size", size, "device size WxH in pixels (window size; headless canvas size)");
  cli.add_option("--start", o.start, "start in a screen by name or index, after start-up and the title's resets");
  cli.add_option("--hero", hero, "the hero for --start: elita, zeta, neva, oni, nick or 0..4");
  cli.add_option("--loadout", loadout, "loadout slots A,B,C for --start (-1 empty)");
  cli.add_option("--turret", turret, "turret kind 0..7 for --start");
  cli.add_option("--level", o.level, "a Tiled map used in place of the started area's layout");
  cli.add_option("--input", o.input, "scripted input file: 'FRAME key NAME down|up', 'FRAME touch ID down|move|up X Y', "
                                     "'FRAME app suspend|resume'");
  cli.add_flag("--autoplay", o.autoplay, "a built-in player drives the hero (demo mode and soak tests)");
  cli.add_option("--platform", o.platform, "desktop (default), android or ios");
  cli.add_option("--service-log", o.service_log, "one line per service call: FRAME service call args");
  cli.add_option("--trace", o.trace, "CSV trace, one row per frame");
  cli.add_option("--screenshot", shots, "write frame N as PNG: N:FILE (repeatable)");
  cli.add_option("--dump", dumps, "write the state at the end of frame N as JSON: N:FILE (repeatable)");

  parse_result r;
  try {
    // Help, version and bad syntax leave from here as exceptions, so none of the checks below run
    // for them.
    cli.parse(argc, argv);
    // Must come before the conversions, which take an empty string as "not given" and would skip
    // it silently.
    refuse_empty_values(cli);
    if (!frames.empty()) {
      long long n = 0;
      if (!whole(frames, n) || n < 0) bad("--frames", "expected a whole number of frames, 0 or more, got " + token_text(frames));
      o.frames = static_cast<long>(n);
    }
    // Without the option the seed stays unset, which is different from a seed of 0.
    if (!seed.empty()) {
      long long n = 0;
      if (!whole(seed, n) || n < 0) bad("--seed", "expected a whole number 0 or more, got " + token_text(seed));
      o.seed = static_cast<std::uint64_t>(n);
    }
    if (!size.empty()) size_of(size, o.width, o.height);
    if (!hero.empty()) o.hero = hero_of(hero);
    if (!loadout.empty()) o.loadout = loadout_of(loadout);
    if (!turret.empty()) {
      long long n = 0;
      if (!whole(turret, n) || n < 0 || n > kTurretMax) bad("--turret", "expected a turret kind 0..7, got " + token_text(turret));
      o.turret = static_cast<int>(n);
    }
    // Needs no test for being given, as the default "desktop" passes.
    if (o.platform != "desktop" && o.platform != "android" && o.platform != "ios")
      bad("--platform", "expected desktop, android or ios, got " + token_text(o.platform));
    for (const auto& s : shots) o.screenshots.push_back(frame_and_file("--screenshot", s));
    for (const auto& d : dumps) o.dumps.push_back(frame_and_file("--dump", d));
    // The optionals are tested for being set, not for their value, so "--hero elita", which is
    // hero 0, still requires --start.
    if ((!o.level.empty() || o.hero || o.loadout || o.turret) && o.start.empty())
      bad("--start", "--hero, --loadout, --turret and --level need --start");
  } catch (const CLI::CallForHelp&) {
    // The code stays 0 and opts stays empty, so the program prints the text and exits with
    // success.
    r.out = cli.help();
    return r;
  } catch (const CLI::CallForVersion&) {
    r.out = std::string("kelvane ") + KELVANE_VERSION + "\n";
    return r;
  } catch (const CLI::ExtrasError&) {
    // This exception is also a ParseError, so its handler has to stand before the general one. The
    // first stray word is quoted and the others counted: three of them end in "(and 2 more)".
    const std::vector<std::string> extra = cli.remaining();
    r.code = kBadUsage;
    r.err = "kelvane: unknown option or argument " + token_text(extra.empty() ? "" : extra.front());
    if (extra.size() > 1) r.err += " (and " + std::to_string(extra.size() - 1) + " more)";
    return r;
  } catch (const CLI::ParseError& e) {
    r.code = kBadUsage;
    // The library's text can repeat what the user typed, so it is made printable and held to the
    // length limit.
    r.err = "kelvane: " + eng::printable(e.what(), kQuotedLibraryMessage);
    return r;
  } catch (const usage_error& e) {
    r.code = kBadUsage;
    // Needs no further cleaning, since bad is given user text already passed through token_text.
    r.err = std::string("kelvane: ") + e.what();
    return r;
  }
  // Reached only when no check has thrown, so a result with opts set has passed them all.
  r.opts = std::move(o);
  return r;
}

}  // namespace app
