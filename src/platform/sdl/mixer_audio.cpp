#include "platform/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "art/registry.hpp"

namespace plat {
namespace {

constexpr int kRequestedRate = 44100;
// Every sound is mono: one channel mixes half the samples, and SDL spreads it over the speakers.
// Only the rate may differ from what is asked for, so the mixer stays mono and in floats.
constexpr int kRequestedChannels = 1;
constexpr int kChunkSamples = 1024;  // about 23 ms of latency at 44.1 kHz
constexpr char kDummyDriver[] = "dummy";
// Each channel plays at 1/16 of full scale, so sixteen full-scale sounds sum to full scale at
// most and SDL's mixer never saturates; the limiter's stage turns the sum back up.
constexpr int kChannelVolume = MIX_MAX_VOLUME / mixer_audio::channel_count;
constexpr float kBusGain = static_cast<float>(MIX_MAX_VOLUME) / kChannelVolume;
static_assert(kChannelVolume * mixer_audio::channel_count == MIX_MAX_VOLUME);

}  // namespace

mixer_audio::mixer_audio(pcm_source source, music_test is_music)
    : source_(std::move(source)), is_music_(std::move(is_music)) {
  if (!source_) source_ = [](int sound, int rate) { return art::samples(sound, rate); };
  if (!is_music_)
    is_music_ = [](int sound) {
      const eng::sound_table& t = art::sounds();
      return sound >= 0 && static_cast<std::size_t>(sound) < t.size() && t[static_cast<std::size_t>(sound)].music;
    };
  if (open_device()) {
    open_ = true;
  } else {
    // No sound card (or no driver): the dummy driver keeps the mixer running, silently. An
    // overriding hint beats SDL_AUDIODRIVER in the environment; the environment itself is left
    // alone, since the device may be opened on a worker thread while others read it.
    const std::string why = SDL_GetError();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kDummyDriver, SDL_HINT_OVERRIDE);
    open_ = fell_back_ = open_device();
    if (open_)
      std::fprintf(stderr, "kelvane: no sound device (%s); playing silently\n", why.c_str());
    else
      std::fprintf(stderr, "kelvane: sound could not start (%s); playing silently\n", SDL_GetError());
  }
  if (!open_) return;
  Mix_AllocateChannels(channel_count);
  Mix_Volume(-1, kChannelVolume);
  Uint16 format = 0;
  Mix_QuerySpec(&rate_, &format, &channels_);
  limiter_ = std::make_unique<limiter>(rate_);
  Mix_SetPostMix(&mixer_audio::finish, this);
}

// On SDL's audio thread, after the channels are summed: the bus gain back, then the limiter.
void mixer_audio::finish(void* self, std::uint8_t* stream, int bytes) {
  auto* m = static_cast<mixer_audio*>(self);
  float* samples = reinterpret_cast<float*>(stream);
  m->limiter_->process({samples, static_cast<std::size_t>(bytes) / sizeof(float)}, m->channels_, kBusGain);
}

mixer_audio::~mixer_audio() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
  }
  for (auto& c : chunks_)
    if (c && c->mix) Mix_FreeChunk(c->mix);
  // The dummy driver was asked for whenever the real one failed: the next device tries it again.
  if (!open_ || fell_back_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!open_) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool mixer_audio::open_device() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Float samples, summed without rounding; SDL converts to whatever the device takes, and only
  // the rate may differ from the one asked for.
  if (Mix_OpenAudioDevice(kRequestedRate, AUDIO_F32SYS, kRequestedChannels, kChunkSamples, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0)
    return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

Mix_Chunk* mixer_audio::chunk_for(int sound) {
  if (sound < 0) return nullptr;
  const auto at = static_cast<std::size_t>(sound);
  if (at >= chunks_.size()) chunks_.resize(at + 1);
  if (!chunks_[at]) {
    auto c = std::make_unique<chunk>();
    // The device is mono, so the samples are the chunk as they come: a tune is seconds long and
    // is not copied. Never past full scale, or sixteen channels could saturate the sum after all.
    c->pcm = source_(sound, rate_);
    const float gain = is_music_(sound) ? music_gain : 1.0f;
    for (float& s : c->pcm) s = std::clamp(s, -1.0f, 1.0f) * gain;
    if (!c->pcm.empty())
      c->mix = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm.data()), static_cast<Uint32>(c->pcm.size() * sizeof(float)));
    chunks_[at] = std::move(c);
  }
  return chunks_[at]->mix;
}

// A channel that plays nothing, else the lowest-priority one if the new sound ranks at least as
// high (it is stopped to make room); -1 when every channel plays something more important.
int mixer_audio::free_channel(int priority) {
  int lowest = -1;
  for (int ch = 0; ch < channel_count; ++ch) {
    if (!Mix_Playing(ch)) return ch;
    if (lowest < 0 || slots_[ch].priority < slots_[lowest].priority) lowest = ch;
  }
  if (slots_[lowest].priority > priority) return -1;
  Mix_HaltChannel(lowest);
  return lowest;
}

template <class F>
void mixer_audio::each_channel_of(int sound, F&& f) {
  if (!open_) return;
  for (int ch = 0; ch < channel_count; ++ch)
    if (slots_[ch].sound == sound && Mix_Playing(ch)) f(ch);
}

void mixer_audio::play(int sound, int priority, bool loop) {
  if (!open_) return;
  Mix_Chunk* c = chunk_for(sound);
  if (!c) return;
  const int ch = free_channel(priority);
  if (ch < 0) return;
  if (Mix_PlayChannel(ch, c, loop ? -1 : 0) >= 0) slots_[ch] = {sound, priority};
}

void mixer_audio::stop(int sound) {
  each_channel_of(sound, [this](int ch) {
    Mix_HaltChannel(ch);
    slots_[ch] = {};
  });
}

void mixer_audio::stop_all() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  slots_.fill({});
}

void mixer_audio::pause(int sound) {
  each_channel_of(sound, [](int ch) { Mix_Pause(ch); });
}

void mixer_audio::resume(int sound) {
  each_channel_of(sound, [](int ch) { Mix_Resume(ch); });
}

int mixer_audio::channels_of(int sound) const {
  if (!open_) return 0;
  int n = 0;
  for (int ch = 0; ch < channel_count; ++ch) n += slots_[ch].sound == sound && Mix_Playing(ch);
  return n;
}

}  // namespace plat
