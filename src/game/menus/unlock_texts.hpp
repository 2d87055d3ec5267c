/*
 * Constant tables read in two ways. Turret texts are indexed by turret kind, so their order is
 * their key; weapon, hero and area texts carry their keys in each row and are found by searching.
 * The # sign parts the fields within a text. All strings are literals, so a view of one stays
 * valid for the whole run. The prices written here are wording only: unlock_price reads
 * kUnlockKinds, and nothing compares the two, so a changed price has to be changed in both places.
 */
#pragma once
// Every text of the hero selection's information panel and of the unlock dialog, as the player
// reads them. The two sets differ in places (the dialog adds the price, and a few figures are not
// the same); each is kept exactly as written, misspellings included, since players know them so.
#include <array>
#include <string_view>

#include "game/core/game_state.hpp"

namespace game::menus {

// A weapon's text for one hero's slot.
struct weapon_text {
  // The hero is 0 to 4 or kAnyHero, and the slot is the item number of that hero's weapon kind:
  // kind 6 belongs to hero 3, so its item 3 finds hero 3, slot 3, the HEAT SABER at 7000. A search
  // that takes the first fitting row, as weapon_line does, needs a hero's own row above the shared
  // row of the same slot. In the panel table, hero 0 has its own slot 6 text ending in "Mid" while
  // the others share one ending in "Medium"; with the two rows swapped, such a search would give
  // hero 0 the shared text.
  int hero, slot;
  std::string_view text;
};

// Slots every hero carries alike; hero -1 stands for all heroes without a row of their own.
inline constexpr int kAnyHero = -1;

// The panel of a weapon icon: rows of one hero before the row for all heroes.
inline constexpr std::array kPanelWeaponTexts{
    weapon_text{.hero = kAnyHero, .slot = 1,
                .text = "MACHINEGUN#Damage = Low#Fire rate = High#Special = Rapid fire#Energy Consume = Low"},
    weapon_text{.hero = kAnyHero, .slot = 2,
                .text = "CANNON GUN#Damage = Mid#Fire rate = Low#Special = Explosion#Energy Consume = Mid"},
    weapon_text{.hero = kAnyHero, .slot = 5,
                .text = "FLANK GUN#Damage = High#Fire rate = Low#Special = Piercing,Spread#Energy Consume = High"},
    weapon_text{.hero = 0, .slot = 6,
                .text = "FLAME THROWER#Damage = Mid#Fire rate = High#Special = Piercing,Can't Move#Energy Consume = Mid"},
    weapon_text{.hero = kAnyHero, .slot = 6,
                .text = "FLAME THROWER#Damage = Mid#Fire rate = High#Special = Piercing,Can't Move#Energy Consume = Medium"},
    weapon_text{.hero = 0, .slot = 0,
                .text = "PULSE GUN#Damage = Mid#Fire rate = Mid#Special = N/A#Energy Consume = None"},
    weapon_text{.hero = 0, .slot = 3,
                .text = "GATLING GUN#Damage = Low#Fire rate = Very High#Special = Can't Move,Rapid Fire#Energy Consume = Low"},
    weapon_text{.hero = 0, .slot = 4,
                .text = "ROCKET PUNCH#Damage = High#Fire rate = Low#Special = Piercing,Homing#Energy Consume = High"},
    weapon_text{.hero = 0, .slot = 7,
                .text = "RAIL GUN#Damage = High#Fire rate = Low#Special = Piercing #Energy Consume = High"},
    weapon_text{.hero = 1, .slot = 0,
                .text = "SPITTER PISTOL#Damage= Low#Fire rate = Low#Special = Triple Attack#Energy Consume = None"},
    weapon_text{.hero = 1, .slot = 3,
                .text = "SPREAD GUN#Damage= Mid#Fire rate = Mid#Special = Spread,piercing,Return#Energy Consume = Medium"},
    weapon_text{.hero = 1, .slot = 4,
                .text = "THUNDER GUN#Damage = High#Attack speed = Mid#Special = Piercing#Energy Consume = High"},
    weapon_text{.hero = 1, .slot = 7,
                .text = "CLUSTER LAUNCHER#Damage = Mid#Attack speed = Mid#Special = Explosion,Bouncing#Energy Consume = Mid"},
    weapon_text{.hero = 2, .slot = 0,
                .text = "QUENCH PISTOL#Damage= Low#Fire rate = Mid#Special = Piercing#Energy Consume = None"},
    weapon_text{.hero = 2, .slot = 3,
                .text = "RIPPER GUN#Damage= Mid#Fire rate = Mid#Special = Bouncing,Piercing#Energy Consume = Mid"},
    weapon_text{.hero = 2, .slot = 4,
                .text = "NAPALM LAUNCHER#Damage= High#Fire rate = Low#Special = Piercing,Explosion#Energy Consume = High"},
    weapon_text{.hero = 2, .slot = 7,
                .text = "ICE CANNON#Damage= Low#Fire rate = High#Special = Freezing,Can't Move#Energy Consume = Low"},
    weapon_text{.hero = 3, .slot = 0,
                .text = "SHURIKEN#Damage= Low#Fire rate = High#Special = Back shoot#Energy Consume = None"},
    weapon_text{.hero = 3, .slot = 3,
                .text = "HEAT SABER#Damage= Mid#Fire rate = High#Special = Parry#Energy Consume = none"},
    weapon_text{.hero = 3, .slot = 4,
                .text = "KUSARIGAMA#Damage= High#Fire rate = Low#Special = Piercing,spread#Energy Consume = High"},
    weapon_text{.hero = 3, .slot = 7,
                .text = "MISSILE LAUNCHER#Damage= Very High#Fire rate = Low#Special = Explosion damage#Energy Consume = High"},
    weapon_text{.hero = 4, .slot = 0,
                .text = "BURSTER#Damage= Low#Fire rate = High#Special = Triple shoot#Energy Consume = None#Price =N/A"},
    weapon_text{.hero = 4, .slot = 3,
                .text = "DRILL MISSILE#Damage= High#Fire rate = Low#Special = Pierce shield#Energy Consume = High"},
    weapon_text{.hero = 4, .slot = 4,
                .text = "MINE LAUNCHER#Damage= High#Fire rate = Low#Special = Explosion#Energy Consume = High"},
    weapon_text{.hero = 4, .slot = 7,
                .text = "IRON STORM#Damage= Mid#Fire rate = High#Special = Spread#Energy Consume = Mid"},
};

// The panel of a turret icon, by turret kind.
inline constexpr std::array kPanelTurretTexts{
    "PULSE TURRET#Damage= Mid#Fire rate = Mid#Special = N/A#CR Used = 5",
    "TRIPLE FIRE TURRET#Damage= Low#Fire rate = Low#Special = Tripple Attack#CR Used = 5",
    "CANNON TURRET#Damage= Mid#Fire rate = Low#Special = Explosion#CR Used = 10",
    "MISSLE TURRET#Damage= mid#Fire rate = mid#Special = Long range #CR Used = 10",
    "GATLING TURRET#Damage= Low#Fire rate = High#Special = Rapid Fire#CR Used = 10",
    "RAILGUN TURRET#Damage= High#Fire rate = Low#Special = Piercing#CR Used = 20",
    "BLADE TURRET#Damage= Mid#Fire rate = Low#Special = Returning#CR Used = 15",
    "POPUP TURRET#Damage= Low#Fire rate = Mid#Special = Piercing,Two Way Fire#CR Used = 5",
};

// The dialog offering a weapon, by the hero it is for.
inline constexpr std::array kDialogWeaponTexts{
    weapon_text{.hero = kAnyHero, .slot = 1,
                .text = "MACHINEGUN#Damage = Low#Fire rate = High#Special = Rapid fire#Energy Consume = Low#Price = 900"},
    weapon_text{.hero = kAnyHero, .slot = 2,
                .text = "CANNON GUN#Damage = Mid#Fire rate = Low#Special = Explosion#Energy Consume = Mid#Price = 1200"},
    weapon_text{.hero = kAnyHero, .slot = 5,
                .text = "FLANK GUN#Damage = High#Fire rate = Low#Special = Piercing,Spread#Energy Consume = High#Price =2000"},
    weapon_text{.hero = kAnyHero, .slot = 6,
                .text = "FLAME THROWER#Damage = Mid#Fire rate = High#Special = Piercing,Can't Move#Energy Consume = Medium#Price =2000"},
    weapon_text{.hero = 0, .slot = 0,
                .text = "PULSE GUN#Damage = Mid#Fire rate = Mid#Special = N/A#Energy Consume = None#Price =N/A"},
    weapon_text{.hero = 0, .slot = 3,
                .text = "GATLING GUN#Damage = Low#Fire rate = Very High#Special = Can't Move,Rapid Fire#Energy Consume = Low#Price =4500"},
    weapon_text{.hero = 0, .slot = 4,
                .text = "ROCKET PUNCH#Damage = High#Fire rate = Low#Special = Piercing,Homing#Energy Consume = High#Price =3000"},
    weapon_text{.hero = 0, .slot = 7,
                .text = "RAIL GUN#Damage = High#Fire rate = Low#Special = Piercing #Energy Consume = High#Price =6500"},
    weapon_text{.hero = 1, .slot = 0,
                .text = "SPITTER PISTOL#Damage= Low#Fire rate = Low#Special = Triple Attack#Energy Consume = None#Price =N/A"},
    weapon_text{.hero = 1, .slot = 3,
                .text = "SPREAD GUN#Damage= Mid#Fire rate = Mid#Special = Spread,piercing,Return#Energy Consume = Medium#Price =2500"},
    weapon_text{.hero = 1, .slot = 4,
                .text = "THUNDER GUN#Damage = High#Attack speed = Mid#Special = Piercing#Energy Consume = High#Price =7000"},
    weapon_text{.hero = 1, .slot = 7,
                .text = "CLUSTER LAUNCHER#Damage = Mid#Attack speed = Mid#Special = Explosion,Bouncing#Energy Consume = Mid#Price =3500"},
    weapon_text{.hero = 2, .slot = 0,
                .text = "QUENCH PISTOL#Damage= Low#Fire rate = Mid#Special = Piercing#Energy Consume = None#Price =N/A"},
    weapon_text{.hero = 2, .slot = 3,
                .text = "RIPPER GUN#Damage= Mid#Fire rate = Mid#Special = Bouncing,Piercing#Energy Consume = Mid#Price =4000"},
    weapon_text{.hero = 2, .slot = 4,
                .text = "NAPALM LAUNCHER#Damage= High#Fire rate = Low#Special = Piercing,Explosion#Energy Consume = High#Price =3500"},
    weapon_text{.hero = 2, .slot = 7,
                .text = "ICE CANNON#Damage= Low#Fire rate = High#Special = Freezing,Can't Move#Energy Consume = Low#Price =6000"},
    weapon_text{.hero = 3, .slot = 0,
                .text = "SHURIKEN#Damage= Low#Fire rate = High#Special = Back shoot#Energy Consume = None#Price =N/A"},
    weapon_text{.hero = 3, .slot = 3,
                .text = "HEAT SABER#Damage= High#Fire rate = High#Special = Parry#Energy Consume = none#Price =7000"},
    weapon_text{.hero = 3, .slot = 4,
                .text = "KUSARIGAMA#Damage= Mid#Fire rate = Low#Special = Piercing,spread#Energy Consume = High#Price =4000"},
    weapon_text{.hero = 3, .slot = 7,
                .text = "MISSILE LAUNCHER#Damage= Very High#Fire rate = Low#Special = Explosion damage#Energy Consume = High#Price =8500"},
    weapon_text{.hero = 4, .slot = 0,
                .text = "BURSTER#Damage= Low#Fire rate = High#Special = Triple shoot#Energy Consume = None#Price =N/A"},
    weapon_text{.hero = 4, .slot = 3,
                .text = "DRILL MISSILE#Damage= High#Fire rate = Low#Special = Pierce shield#Energy Consume = High#Price =3000"},
    weapon_text{.hero = 4, .slot = 4,
                .text = "MINE LAUNCHER#Damage= High#Fire rate = Low#Special = Explosion#Energy Consume = High#Price =4500"},
    weapon_text{.hero = 4, .slot = 7,
                .text = "IRON STORM#Damage= Mid#Fire rate = High#Special = Spread#Energy Consume = Mid#Price =6500"},
};

// The dialog offering a turret, by turret kind.
inline constexpr std::array kDialogTurretTexts{
    "PULSE TURRET#Damage= Mid#Fire rate = Mid#Special = N/A#CR Used = 5#Price = N/A",
    "TRIPLE FIRE TURRET#Damage= Low#Fire rate = Low#Special = Tripple Attack#CR Used = 5#Price =600",
    "CANNON TURRET#Damage= Mid#Fire rate = Low#Special = Explosion#CR Used = 10#Price =1600",
    "MISSLE TURRET#Damage= mid#Fire rate = mid#Special = Long range #CR Used = 10#Price =2200",
    "GATLING TURRET#Damage= Low#Fire rate = High#Special = Rapid Fire#CR Used = 10#Price =2000",
    "RAILGUN TURRET#Damage= High#Fire rate = Low#Special = Piercing#CR Used = 20#Price =7000",
    "BLADE TURRET#Damage= Mid#Fire rate = Low#Special = Returning#CR Used = 15#Price =3000",
    "POPUP TURRET#Damage= Low#Fire rate = Mid#Special = Piercing,Two Way Fire#CR Used = 5#Price =900",
};

// The dialog offering a hero (kinds 4 and 8) or an area (kind 5).
struct item_text {
  // Both numbers are the ones used in kUnlockKinds, and unlock_text wants both to match exactly;
  // no value stands for all kinds or all items, unlike kAnyHero in the weapon rows. The item alone
  // is not enough, since kind 4, item 1 is a hero and kind 5, item 1 is an area. The rows write
  // the kinds as plain numbers, so renumbering kHeroKind, kAreaKind or kNickKind means changing
  // them here too; otherwise the search finds nothing, or finds the text of another kind, and the
  // compiler does not notice.
  int kind, item;
  std::string_view text;
};
// Items count from 0 but the area names count from 1: kind 5, item 3 reads AREA 4 and costs 4000,
// the same as price[3] in its kUnlockKinds row. Hero 0 and area 0 have price 0 and no row, so
// their text is empty. Kind 4 has no row for item 4 either, because Nick's text is keyed as kind
// 8, item 0. Each pair occurs once, so the order of the rows does not matter. The array takes its
// size from the rows, so a new one needs no count changed.
inline constexpr std::array kDialogItemTexts{
    item_text{.kind = 4, .item = 1, .text = "ZETA#Electric Kelvane#with tactical and#spark weapons#price 10000 CR#"},
    item_text{.kind = 4, .item = 2,
                .text = "NEVA#Kelvane with many#piercing weapons#& palsma cannon#price 10000 CR#"},
    item_text{.kind = 4, .item = 3, .text = "ONI#Ninja kelvane#with kifes and#melee weapons#price 10000 CR#"},
    item_text{.kind = 8, .item = 0,
                .text = "NICOLAS#Heavy weapon kelvane with#shield and several#explosion weapons#price 10000 CR#"},
    item_text{.kind = 5, .item = 1, .text = "AREA 2##ARCTIC BASE## Difficulty = normal # cost = 1000"},
    item_text{.kind = 5, .item = 2, .text = "AREA 3##TECHNO RUIN## Difficulty = normal # cost = 2000"},
    item_text{.kind = 5, .item = 3, .text = "AREA 4##TOXIC SEWER## Difficulty = hard # cost = 4000"},
    item_text{.kind = 5, .item = 4, .text = "AREA 5##SPACE LAB## Difficulty = hard # cost = 5000"},
};

// The turret arrays also take their size from their rows, so without this check a forgotten text
// would still compile. unlock_text indexes the dialog array with any item below kTurretKindCount,
// and a short array would then be read past its end. Only the number of rows is checked, not their
// order: two swapped rows pass, and each turret shows the other's text. Item 5 has to stay the
// RAILGUN TURRET, whose 7000 agrees with price[5]. The searched tables need no such check for
// memory's sake, since a missing row there only gives an empty text.
static_assert(kPanelTurretTexts.size() == kTurretKindCount && kDialogTurretTexts.size() == kTurretKindCount);

}  // namespace game::menus
