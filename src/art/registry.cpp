/*
 * Stores pictures, sounds, music and fonts under names and hands out integer ids, which are
 * positions in vectors. Registration checks an entry, appends its data and maps its name to the
 * new position; later calls turn a name into an id once and then index by it. Pictures fill two
 * vectors in step, and so do sounds, where effects and music share one run of ids and one set of
 * names. The free functions at the end forward to a single catalogue that the first call builds.
 * Fonts refer to pictures, so their sheets have to be registered before them.
 */
#include "art/registry.hpp"

#include <stdexcept>

namespace art {
namespace {

// Arguments are evaluated before the call, so a check that must not run after an earlier failure
// belongs in a later statement, not in the message.
void require(bool ok, std::string_view kind, std::string_view name, std::string_view why) {
  if (!ok) throw std::invalid_argument(std::string(kind) + " " + std::string(name) + ": " + std::string(why));
}

// All four sides must be -1. A box with only some sides at -1 counts as explicit and then fails
// the range check in picture().
bool whole_picture(const pixel_box& b) { return b.l == -1 && b.t == -1 && b.r == -1 && b.b == -1; }

}  // namespace

int registry::find(const names& n, std::string_view name) {
  const auto it = n.find(name);
  return it == n.end() ? -1 : it->second;
}

void registry::picture(const picture_row& p) {
  const std::string_view name = p.name;
  require(!name.empty(), "picture", name, "needs a name");
  require(!picture_names_.contains(name), "picture", name, "is registered twice");
  require(p.w >= 1 && p.h >= 1, "picture", name, "needs a size of at least 1 x 1");
  require(p.frames >= 1, "picture", name, "needs at least one frame");
  require(p.paint != nullptr, "picture", name, "needs a paint function");
  // The ends are inclusive, so a 32 x 32 picture without a box gets 0, 0, 31, 31.
  const pixel_box b = whole_picture(p.box) ? pixel_box{.l = 0, .t = 0, .r = p.w - 1, .b = p.h - 1} : p.box;
  require(b.l >= 0 && b.t >= 0 && b.l <= b.r && b.t <= b.b && b.r < p.w && b.b < p.h, "picture", name,
          "collision box must lie inside the picture");
  const eng::sprite_meta meta{std::string(name), p.w, p.h, p.ox, p.oy, p.frames, b.l, b.t, b.r, b.b};
  // The size is read before the push, so it is the index the new entry is about to take. Both
  // vectors below must grow together to keep that index valid in each.
  picture_names_.emplace(std::string(name), static_cast<int>(pictures_.size()));
  pictures_.push_back({meta, p.paint});
  sprites_.push_back(meta);
}

void registry::sound(std::string name, const sound_recipe& r) {
  require(!name.empty(), "sound", name, "needs a name");
  require(!sound_names_.contains(name), "sound", name, "is registered twice");
  // The name is copied here because the map takes it by move two lines down. The false marks an
  // effect; music() stores true.
  sounds_.push_back({name, length_frames(r), false});
  recipes_.emplace_back(r);
  sound_names_.emplace(std::move(name), static_cast<int>(sounds_.size() - 1));
}

void registry::music(std::string name, const track& t) {
  require(!name.empty(), "music", name, "needs a name");
  require(!sound_names_.contains(name), "music", name, "is registered twice");
  // Rethrows the track's own complaint with the song's name in front. Nothing has been stored yet,
  // so a rejected track leaves the registry as it was.
  try {
    check_track(t);
  } catch (const std::invalid_argument& e) {
    require(false, "music", name, e.what());
  }
  sounds_.push_back({name, length_frames(t), true});
  recipes_.emplace_back(t);
  sound_names_.emplace(std::move(name), static_cast<int>(sounds_.size() - 1));
}

void registry::font(std::string name, font_def f) {
  require(!name.empty(), "font", name, "needs a name");
  require(!font_names_.contains(name), "font", name, "is registered twice");
  // Resolved once here, so the stored font carries the sheet's picture id; -1 means the sheet was
  // not registered earlier.
  f.sheet_id = find_picture(f.sheet);
  require(f.sheet_id >= 0, "font", name, "its glyph sheet picture \"" + f.sheet + "\" is not registered");
  require(f.line_height > 0, "font", name, "needs a line height");
  fonts_.push_back(std::move(f));
  font_names_.emplace(std::move(name), static_cast<int>(fonts_.size() - 1));
}

// Adds a name but no font: both names give the same id and font_count() stays the same. The target
// may itself be an alias.
void registry::font_alias(std::string alias, std::string_view name) {
  const int id = find_font(name);
  require(id >= 0, "font", name, "is not registered, so it cannot have an alias");
  require(!font_names_.contains(alias), "font", alias, "is registered twice");
  font_names_.emplace(std::move(alias), id);
}

eng::sprite_id registry::find_picture(std::string_view name) const { return find(picture_names_, name); }
eng::sound_id registry::find_sound(std::string_view name) const { return find(sound_names_, name); }
int registry::find_font(std::string_view name) const { return find(font_names_, name); }

void registry::paint(eng::sprite_id id, int frame, canvas& out) const {
  const picture_def& p = picture_at(id);
  // Frames count from 0, so a gauge registered with 11 frames accepts 0 to 10.
  if (frame < 0 || frame >= p.meta.frames)
    throw std::out_of_range("picture " + p.meta.name + " has no frame " + std::to_string(frame));
  // Painters may take their centre from the canvas size, as the explosions do, so another size
  // would shift the drawing.
  if (out.w() != p.meta.w || out.h() != p.meta.h)
    throw std::invalid_argument("picture " + p.meta.name + " is painted on a canvas of another size");
  p.paint(out, frame);
}

std::vector<std::int16_t> registry::render(eng::sound_id id, int sample_rate) const {
  return to_pcm(samples(id, sample_rate));
}

std::vector<float> registry::samples(eng::sound_id id, int sample_rate) const {
  // A negative id becomes a huge index in the cast, so at() throws std::out_of_range for it as
  // well.
  const auto& r = recipes_.at(static_cast<std::size_t>(id));
  if (const auto* effect = std::get_if<sound_recipe>(&r)) return effect_samples(*effect, sample_rate);
  return track_samples(std::get<track>(r), sample_rate);
}

const registry& catalog() {
  // The language runs this initialiser once even when threads race to it; if it throws, the next
  // call tries again. Code run by build_catalog must use the registry it is given, since calling
  // pic() or snd() there would re-enter this unfinished initialisation.
  static const registry whole = [] {
    registry r;
    build_catalog(r);
    return r;
  }();
  return whole;
}

const eng::sprite_table& sprites() { return catalog().sprites(); }

// Unlike find_picture, a missing name throws here, so callers need not test for -1.
eng::sprite_id pic(std::string_view name) {
  const eng::sprite_id id = catalog().find_picture(name);
  if (id < 0) throw std::out_of_range("unknown picture: " + std::string(name));
  return id;
}

void paint(eng::sprite_id id, int frame, canvas& out) { catalog().paint(id, frame, out); }

const eng::sound_table& sounds() { return catalog().sounds(); }

eng::sound_id snd(std::string_view name) {
  const eng::sound_id id = catalog().find_sound(name);
  if (id < 0) throw std::out_of_range("unknown sound: " + std::string(name));
  return id;
}

std::vector<std::int16_t> render(eng::sound_id id, int sample_rate) { return catalog().render(id, sample_rate); }
std::vector<float> samples(eng::sound_id id, int sample_rate) { return catalog().samples(id, sample_rate); }

int font_id(std::string_view name) {
  const int id = catalog().find_font(name);
  if (id < 0) throw std::out_of_range("unknown font: " + std::string(name));
  return id;
}

const font_def& font(int id) { return catalog().font_at(id); }

}  // namespace art
