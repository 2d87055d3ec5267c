#pragma once
// Facts of play that several subsystems read: one home each, so they never drift apart.
namespace game {

// A hero's health when it appears; the health gauge has one segment per point, and a spent
// battery deals all of it at once.
inline constexpr int kFullHealth = 24;

}  // namespace game
