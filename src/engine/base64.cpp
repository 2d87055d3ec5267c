/*
 * Converts between bytes and text by regrouping bits. Encoding packs three bytes into a 24-bit
 * group and cuts it into four 6-bit digits; decoding shifts digits into an accumulator and takes
 * out a byte once eight bits are waiting. Both use one alphabet, which the decoder reads through a
 * reverse table built at compile time.
 */
#include "engine/base64.hpp"

#include <array>
#include <cstdint>

namespace eng {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr int kInvalid = -1;
constexpr std::size_t kGroup = 4;  // characters per 3 bytes
constexpr int kBitsPerChar = 6;
constexpr std::uint32_t kSixBits = 0x3F;
constexpr std::uint32_t kByte = 0xFF;

constexpr std::array<int, 256> make_reverse() {
  std::array<int, 256> r{};
  r.fill(kInvalid);
  // The cast keeps the index from going negative where char is signed.
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) r[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return r;
}
constexpr std::array<int, 256> kReverse = make_reverse();

char digit(std::uint32_t group, int shift) { return kAlphabet[(group >> shift) & kSixBits]; }

}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * kGroup);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t g = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                            static_cast<unsigned char>(bytes[i + 2]);
    out += {digit(g, 18), digit(g, 12), digit(g, 6), digit(g, 0)};
  }
  const std::size_t rest = bytes.size() - i;
  // One byte fills 8 of the 12 bits in two digits and the low four stay zero: "M" gives "TQ==".
  if (rest == 1) {
    const std::uint32_t g = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    out += {digit(g, 18), digit(g, 12), kPad, kPad};
  } else if (rest == 2) {
    const std::uint32_t g = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    out += {digit(g, 18), digit(g, 12), digit(g, 6), kPad};
  }
  return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
  if (text.size() % kGroup != 0) return std::nullopt;
  // At most two are counted, so a third "=" stays among the data characters and fails the table
  // lookup.
  std::size_t pad = 0;
  while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == kPad) ++pad;
  const std::size_t data_chars = text.size() - pad;
  std::string out;
  out.reserve(text.size() / kGroup * 3);
  // Bytes already taken out are not cleared: they shift off the top, and only the low `bits` bits
  // are still pending. For "TR==" those are 0001 at the end, so it is refused, while "TQ==" leaves
  // 0000.
  std::uint32_t acc = 0;
  int bits = 0;
  for (std::size_t i = 0; i < data_chars; ++i) {
    const int v = kReverse[static_cast<unsigned char>(text[i])];
    if (v == kInvalid) return std::nullopt;  // also a "=" before the last two places
    acc = (acc << kBitsPerChar) | static_cast<std::uint32_t>(v);
    bits += kBitsPerChar;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & kByte);
    }
  }
  // Left-over bits must be zero, or two texts would decode to the same bytes.
  if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) return std::nullopt;
  return out;
}

}  // namespace eng
