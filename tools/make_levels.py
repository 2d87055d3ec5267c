#!/usr/bin/env python3
"""Writes the five area layouts, assets/levels/Elita_screen0N.tmj, as Tiled maps.

Each area is drawn below as a 36 x 20 grid of 16 px cells, so the geometry can be read at a
glance, plus a list of the objects it places. Run it after editing a layout:

    python3 tools/make_levels.py

Grid legend:
    #   solid ground (Block); runs of cells are merged into as few rectangles as possible
    =   one-way platform (block_fake), a plank along the top of the cell
    -   the same plank half a cell lower (its top at the cell's middle)
    >   solid ground carrying a right-running conveyor strip (follow_line_right) on its top
    <   the same with a left-running strip (follow_line_left)
    .   empty

The hero starts at (96, 216) on every area. The tests in tests/game/stage/ check every map
against what a stage needs (ground under the start, every cell spot within reach, walkers from
both spawn points reaching the reactor), so keep them passing when a layout changes.

Layout rules the tests cannot see, learnt from playing the maps:
  - The on-screen buttons cover the bottom corners of the screen (the arrows the left quarter,
    the action buttons the right quarter, mirrored for the other hand). A pit under them kills
    out of sight, so every gap in the bottom row lies between the corners (checked below).
  - The first seconds of running right from the start must be safe: a pit near the start is
    crossed overhead by a plank, or spanned by the crumbling slab, which holds a running hero.
  - A conveyor hands the hero on to open ground, never into a pit or a wall (checked below).
  - Walkers must not need the lift or the slab: both move away, and the tests' walker model sees
    their decks only where the layout places them.
  - The view cannot follow the hero above the room's top: no place the hero can reach lets it
    stand with its head above it (checked below with the hero's own movement, which takes a
    while). A wall or lip that high up is in reach of every plank within a jump of the top.
"""

import json
import os

TILE = 16
COLS, ROWS = 36, 20
PLANK_H = 8  # a one-way platform is a plank, not a full cell
BELT_H = 8   # a conveyor strip lies over the ground's surface
BUTTON_CORNER = 0.26  # share of the screen's width each bottom corner's buttons cover

def obj(kind, x, y, **props):
    """A point object: the instance's origin goes to (x, y)."""
    return {"type": kind, "x": x, "y": y, "props": props}


def lift(x, y, first, last, first_at, last_at):
    """A moving platform at (x, y) steered by two arrow markers: `first` under its start, which
    sets it going, and `last` at the far turning point. Markers are 16 px cells at their
    top-left; the lift's probe is at the deck's top-left."""
    return [obj("follower", x, y), obj(first, *first_at), obj(last, *last_at)]


def runs(grid, chars):
    """Horizontal runs of cells whose character is in chars: (row, first col, last col)."""
    out = []
    for r, line in enumerate(grid):
        c = 0
        while c < COLS:
            if line[c] in chars:
                start = c
                while c + 1 < COLS and line[c + 1] in chars:
                    c += 1
                out.append((r, start, c))
            c += 1
    return out


def merge_rects(row_runs):
    """Stacks equal runs of consecutive rows into single rectangles (col, row, w, h in cells)."""
    rects = []
    open_ = {}
    for r, c0, c1 in sorted(row_runs):
        key = (c0, c1)
        if key in open_ and open_[key][1] + open_[key][3] == r:
            open_[key][3] += 1
        else:
            if key in open_:
                rects.append(tuple(open_[key]))
            open_[key] = [c0, r, c1 - c0 + 1, 1]
    rects.extend(tuple(v) for v in open_.values())
    return sorted(rects, key=lambda t: (t[1], t[0]))


def ground_objects(grid):
    objs = []
    for c, r, w, h in merge_rects(runs(grid, "#<>")):
        objs.append(("Block", c * TILE, r * TILE, w * TILE, h * TILE))
    for ch, drop in (("=", 0), ("-", TILE // 2)):
        for r, c0, c1 in runs(grid, ch):
            objs.append(("block_fake", c0 * TILE, r * TILE + drop, (c1 - c0 + 1) * TILE, PLANK_H))
    for ch, kind in (("<", "follow_line_left"), (">", "follow_line_right")):
        for r, c0, c1 in runs(grid, ch):
            objs.append((kind, c0 * TILE, r * TILE - BELT_H, (c1 - c0 + 1) * TILE, BELT_H))
    return objs


def tiled_properties(props):
    out = []
    for name, value in sorted(props.items()):
        kind = "bool" if isinstance(value, bool) else "int" if isinstance(value, int) else \
            "float" if isinstance(value, float) else "string"
        out.append({"name": name, "type": kind, "value": value})
    return out


def check_pits_in_view(area):
    """Every way out of the bottom of the area lies between the buttons' corners."""
    width = COLS * TILE
    left, right = BUTTON_CORNER * width, (1 - BUTTON_CORNER) * width
    for c, cell in enumerate(area["grid"][-1]):
        if cell not in "#<>":
            assert left <= c * TILE and (c + 1) * TILE <= right, \
                f"{area['file']}: the pit at x {c * TILE} lies under the on-screen buttons"


def check_belts_end_on_ground(area):
    """A conveyor hands the hero on to open ground: past its far end lies more ground with room
    above it, never a pit the belt would feed or a wall it would press the hero into."""
    grid = area["grid"]
    for ch, step in ((">", 1), ("<", -1)):
        for r, c0, c1 in runs(grid, ch):
            past = (c1 if step > 0 else c0) + step
            floor_ok = 0 <= past < COLS and grid[r][past] in "#<>"
            clear = all(grid[r - k][past] not in "#<>" for k in (1, 2)) if floor_ok else False
            assert floor_ok and clear, f"{area['file']}: the belt on row {r} runs into a pit or a wall"


# ---- the hero's movement ---------------------------------------------------------------------
# A frame-exact copy of the hero's walk, jump and drop through planks (its controller's order of
# tests), searched over every way of holding the keys, so the script can refuse a layout by what
# the hero can reach. The body is the standing picture's collision box, relative to the hero's
# origin (tests/game/stage/reach.cpp reads the same box from the art and checks the maps again).
HERO_BOX = (-10, -18, 10, 22)  # left, top, right, bottom
FOOT_OFFSET = 21               # a plank holds the hero only while its y is at most top - this
WALK, JUMP, GRAV = 4, -12, 1.1
DROP_FRAMES = 3                # down and jump held together long enough to sink through a plank
DECK_W, DECK_H = 48, 8         # the one-way deck that a lift or a crumbling slab carries
START = (96, 216)
EPS = 1e-9


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class Ground:
    def __init__(self, area):
        self.solid, self.planks = [], []
        for kind, x, y, w, h in ground_objects(area["grid"]):
            (self.solid if kind == "Block" else self.planks).append((x, y, x + w, y + h))
        for o in area["objects"]:
            # A deck where the map puts it, and a lift's at every arrow marker too: the hero may
            # ride it to either end of its run, which turns just short of the far marker.
            if o["type"] in ("follower", "falling_platform") or o["type"].startswith("arw_"):
                self.planks.append((o["x"], o["y"], o["x"] + DECK_W, o["y"] + DECK_H))

    @staticmethod
    def box(x, y):
        return (x + HERO_BOX[0], y + HERO_BOX[1], x + HERO_BOX[2], y + HERO_BOX[3])

    def solid_at(self, x, y):
        b = self.box(x, y)
        return any(overlaps(b, s) for s in self.solid)

    def active(self, hero_y):
        return [p for p in self.planks if hero_y <= p[1] - FOOT_OFFSET + EPS]

    def plank_at(self, x, y, planks):
        b = self.box(x, y)
        return any(overlaps(b, p) for p in planks)


def nudge_limit(speed):
    return int(-(-abs(speed) // 1)) + 2


def hero_frame(g, state, direction, jump, drop):
    """One frame; returns the new (x, y, vsp) and whether the hero ended it grounded."""
    x, y, vsp = state
    planks = g.active(y)  # the planks switch before the hero moves
    top = lambda px, py: g.plank_at(px, py, planks)
    hsp = WALK * direction
    if g.solid_at(x + hsp, y):
        for _ in range(nudge_limit(hsp) if hsp else 0):
            if g.solid_at(x + direction, y):
                break
            x += direction
        hsp = 0
    x += hsp
    grounded = g.solid_at(x, y + 1) or (not drop and top(x, y + 1))
    if vsp < 0 and g.solid_at(x, y + vsp):
        for _ in range(nudge_limit(vsp)):
            if g.solid_at(x, y - 2):
                break
            y -= 1
        y = settle_up(g, x, y)
        vsp = 0
    if vsp > 0 and g.solid_at(x, y + vsp):
        for _ in range(nudge_limit(vsp)):
            if g.solid_at(x, y + 1):
                break
            y += 1
        y = settle(g, x, y, g.solid)
        grounded, vsp = True, 0
    if not drop and top(x, y + vsp):
        for _ in range(nudge_limit(vsp)):
            if top(x, y + 1):
                break
            y += 1
        y = settle(g, x, y, planks)
        grounded, vsp = True, 0
    y += vsp
    if grounded:
        if jump:
            vsp = JUMP
    else:
        vsp += GRAV
    return (x, y, vsp), grounded


def settle(g, x, y, ground):
    """The whole-pixel steps stop up to a pixel short; the last fraction is closed, so the feet
    rest on the ground."""
    me = g.box(x, y)
    for b in ground:
        if overlaps(b, (me[0], me[1] + 1, me[2], me[3] + 1)):
            gap = b[1] - me[3]
            blocked = any(overlaps((me[0], me[1] + gap, me[2], me[3] + gap), o) for o in ground)
            return y + gap if 0 < gap < 1 and not blocked else y
    return y


def settle_up(g, x, y):
    """The same under a ceiling: the head ends one pixel below it exactly."""
    me = g.box(x, y)
    for b in g.solid:
        if overlaps(b, (me[0], me[1] - 2, me[2], me[3] - 2)):
            gap = me[1] - 1 - b[3]
            return y - gap if 0 < gap < 1 and not g.solid_at(x, y - gap - 1) else y
    return y


def hero_reach(area):
    """Every place the hero can stand still in, from the start, and whether it can fall out."""
    g = Ground(area)
    room_h = ROWS * TILE
    state = (START[0], START[1], 0)
    for _ in range(300):
        state, grounded = hero_frame(g, state, 0, False, False)
        if grounded and state[2] == 0:
            break
    else:
        raise AssertionError(f"{area['file']}: the hero does not come to rest at the start")
    key = lambda s: (round(s[0] * 8), round(s[1] * 8), round(s[2] * 100))
    seen, todo, standing, fell_out = {key(state)}, [state], {state[:2]}, False
    while todo:
        s = todo.pop()
        nexts = []
        for direction in (-1, 0, 1):
            for jump in ((False, True) if s[2] == 0 else (False,)):
                n, grounded = hero_frame(g, s, direction, jump, False)
                nexts.append((n, grounded and n[2] == 0))
        if s[2] == 0:
            below = g.box(s[0], s[1] + 1)
            if not any(overlaps(below, b) for b in g.solid) and any(overlaps(below, p) for p in g.active(s[1])):
                n = s
                for _ in range(DROP_FRAMES):
                    n, _ = hero_frame(g, n, 0, True, True)
                nexts.append((n, False))
        for n, rests in nexts:
            if g.box(*n[:2])[1] >= room_h:
                fell_out = True
                continue
            k = key(n)
            if k in seen:
                continue
            seen.add(k)
            todo.append(n)
            if rests:
                standing.add(n[:2])
    return standing, fell_out


def check_no_ledge_above_the_top(area):
    """The view cannot follow the hero above the room's top, and high up its side keys are
    cleared: no place the hero can reach lets it stand with its head above the top."""
    standing, _ = hero_reach(area)
    x, y = min(standing, key=lambda p: p[1])
    assert y + HERO_BOX[1] >= 0, \
        f"{area['file']}: the hero can stand at ({x:g}, {y:g}) with its head above the room's top"


def build_map(area):
    grid = area["grid"]
    assert len(grid) == ROWS, f"{area['file']}: {len(grid)} rows"
    for i, line in enumerate(grid):
        assert len(line) == COLS, f"{area['file']}: row {i} has {len(line)} cells"
        assert set(line) <= set("#=-<>."), f"{area['file']}: row {i} has an unknown cell"
    check_pits_in_view(area)
    check_belts_end_on_ground(area)
    check_no_ledge_above_the_top(area)
    next_id = 1
    ground_layer, things_layer, decor_layer = [], [], []
    for kind, x, y, w, h in ground_objects(grid):
        ground_layer.append({"id": next_id, "name": "", "type": kind, "x": x, "y": y, "width": w,
                             "height": h, "rotation": 0, "visible": True})
        next_id += 1
    for layer, items in ((things_layer, area["objects"]), (decor_layer, area["decor"])):
        for o in items:
            entry = {"id": next_id, "name": o.get("name", ""), "type": o["type"], "x": o["x"],
                     "y": o["y"], "width": 0, "height": 0, "rotation": 0, "visible": True,
                     "point": True}
            if o["props"]:
                entry["properties"] = tiled_properties(o["props"])
            layer.append(entry)
            next_id += 1
    layers = []
    for i, (name, objs) in enumerate((("ground", ground_layer), ("play", things_layer),
                                      ("decorations", decor_layer)), start=1):
        layers.append({"id": i, "name": name, "type": "objectgroup", "draworder": "topdown",
                       "opacity": 1, "visible": True, "x": 0, "y": 0, "objects": objs})
    return {
        "compressionlevel": -1, "type": "map", "version": "1.10", "tiledversion": "1.10.2",
        "orientation": "orthogonal", "renderorder": "right-down", "infinite": False,
        "width": COLS, "height": ROWS, "tilewidth": TILE, "tileheight": TILE,
        "nextlayerid": len(layers) + 1, "nextobjectid": next_id, "layers": layers, "tilesets": [],
    }


# ---- the areas -------------------------------------------------------------------------------

# Area 1, a rooftop district at dusk. Walkers drop from the top plank into the basin, where the
# reactor stands between its walls; the hero climbs planks to the cells on both sides and on top.
# The one pit is the shaft west of the basin, under the start plank and spanned by a crumbling
# slab; the east lift stands on the roof.
AREA1 = {
    "file": "Elita_screen00.tmj",
    "grid": [
        "#..................................#",
        "#..................................#",
        "#..................................#",
        "#..................................#",
        "#...............====...............#",
        "#..................................#",
        "#..........===.....................#",
        "#..................................#",
        "#...=====................=====.....#",
        "#..................................#",
        "#..................................#",
        "#..........---..............----...#",
        "#..................................#",
        "#..................................#",
        "#..................................#",
        "#..==========............====......#",
        "#..................................#",
        "##########...#...........#<<<#######",
        "##########...#...........###########",
        "##########...#>>>####<<<############",
    ],
    "objects": [
        obj("engine", 288, 272),
        obj("energy_generator_lv1", 24, 24),
        obj("wave_generator_st1", 40, 24),
        obj("falling_platform", 160, 272),
        *lift(512, 256, "arw_up", "arw_down", (512, 256), (512, 96)),
    ],
    "decor": [
        obj("brush", 40, 272), obj("brush", 440, 272), obj("brush", 548, 272),
        obj("eng_anim", 242, 304), obj("lv2_light", 216, 272), obj("lv2_light", 408, 272),
        obj("wheel", 352, 288), obj("fighter", 120, 40), obj("fighter", 430, 70),
    ],
}

# Area 2, a rainy harbour. Walkers drop onto the crane shelves high in the corners and fall from
# them, over the planks and quays, into the dock on both sides of the reactor. The shelves stand
# clear of the outer walls: a jump from so high up would carry the hero over a wall's top. The
# quays run out to the walls; two flooded basins in the dock floor are the pits, each under a
# gangway at quay level, so the run from the start crosses the first one overhead and a crumbling
# slab spans the second.
AREA2 = {
    "file": "Elita_screen01.tmj",
    "grid": [
        "#..................................#",
        "#..................................#",
        "#..................................#",
        "#..................................#",
        "#..................................#",
        "#......====..............====......#",
        "#..................................#",
        "#..................................#",
        "#......---................---......#",
        "#...............====...............#",
        "#..................................#",
        "#..................................#",
        "#.....===.......----.......===.....#",
        "#..................................#",
        "#..................................#",
        "#########=====........=====#########",
        "#########..................#########",
        "#########..................#########",
        "###########...>>####<<...###########",
        "###########...########...###########",
    ],
    "objects": [
        obj("engine", 288, 256),
        obj("energy_generator_lv2", 24, 24),
        obj("wave_generator_st2", 40, 24),
        obj("falling_platform", 352, 288),
        *lift(208, 48, "arw_right", "arw_left", (208, 48), (336, 48)),
    ],
    "decor": [
        obj("rain", 80, 240), obj("rain", 432, 240), obj("rain", 232, 288),
        obj("lv2_light", 120, 80), obj("lv2_light", 444, 80),
        obj("eng_anim", 328, 288), obj("brush", 128, 240), obj("wheel", 40, 108),
    ],
}

# Area 3, the data core. Walkers land on the catch bridge under the spawn points, turn at the
# low lip on its left end and leave it to the right, so they fall into the server hall and come back
# along the floor to the reactor. The start bay's plank runs on over the pit west of the reactor,
# where walkers never go; a crumbling slab lies across the pit at floor level.
AREA3 = {
    "file": "Elita_screen02.tmj",
    "grid": [
        "#..................................#",
        "#..................................#",
        "#..................................#",
        "#..........#----------.............#",
        "#..................................#",
        "#.......===............====........#",
        "#..................................#",
        "#..........===.....................#",
        "#................====..............#",
        "#....====..........................#",
        "#..................................#",
        "#..........................====....#",
        "#.........====.....................#",
        "#..............====................#",
        "#..................................#",
        "#..===========.....................#",
        "#..................................#",
        "#..................................#",
        "#####<<<###...######>>>>############",
        "###########...######################",
    ],
    "objects": [
        obj("engine", 288, 256),
        obj("energy_generator_lv5", 24, 24),
        obj("wave_generator_st3", 40, 24),
        obj("falling_platform", 176, 288),
        *lift(512, 272, "arw_up", "arw_down", (512, 272), (512, 112)),
    ],
    "decor": [
        obj("lv2_light", 184, 32), obj("lv2_light", 552, 288), obj("eng_anim", 112, 288),
        obj("eng_anim", 480, 288), obj("wheel", 536, 272), obj("brush", 240, 288),
        obj("brush", 80, 240),
    ],
}

# Area 4, the desert refinery. A sunken yard between two quays holds the reactor; the planks over
# it carry lips on their outer ends, so walkers that land on them always leave them westwards and
# reach the reactor from the west. East of it, where none comes, a crumbling slab spans the pit
# and a plank crosses over it at quay level to the east wall.
AREA4 = {
    "file": "Elita_screen03.tmj",
    "grid": [
        "#..................................#",
        "#..................................#",
        "#..................................#",
        "#..................................#",
        "#.................=====............#",
        "#..................................#",
        "#.............--...................#",
        "#.......#..................#.......#",
        "#.......#---...---.......--#.......#",
        "#..................................#",
        "#..................................#",
        "#.....................#............#",
        "#..........===....===.#............#",
        "#..................................#",
        "#..................................#",
        "#######...............=====#.......#",
        "#######....................#.......#",
        "##########>>>######<<<...###########",
        "######################...###########",
        "######################...###########",
    ],
    "objects": [
        obj("engine", 272, 240),
        obj("energy_generator_lv4", 24, 24),
        obj("wave_generator_st4", 40, 24),
        obj("falling_platform", 352, 272),
        *lift(480, 240, "arw_up", "arw_down", (480, 240), (480, 96)),
    ],
    "decor": [
        obj("fighter", 60, 40), obj("fighter", 380, 30), obj("wheel", 552, 256),
        obj("eng_anim", 200, 272), obj("eng_anim", 456, 272), obj("brush", 328, 272),
        obj("brush", 548, 272), obj("lv2_light", 136, 112), obj("lv2_light", 440, 112),
    ],
}

# Area 5, the orbital reactor hall. Walkers reach the hall floor from the high bridge, the
# planks or the west gallery, whose plank runs on over the pit west of the reactor, so they cross
# it overhead as the hero does from the start; the coolant shaft beyond the east pillar holds the
# hero's lift.
AREA5 = {
    "file": "Elita_screen05.tmj",
    "grid": [
        "#..................................#",
        "#..................................#",
        "#..................................#",
        "#...........---....................#",
        "#...................===............#",
        "#........--...........----.........#",
        "#..................................#",
        "#..................................#",
        "#........................--........#",
        "#.........===....---...............#",
        "#.............................#....#",
        "#..........................===#....#",
        "#......===....................#....#",
        "#...............===......--...#....#",
        "#.............................#....#",
        "#######========........===....#....#",
        "#######.......................#....#",
        "#######.......................#...##",
        "###########...>>>####<<<<###########",
        "###########...######################",
    ],
    "objects": [
        obj("engine", 288, 256),
        obj("energy_generator_lv5", 24, 24),
        obj("wave_generator_st5", 40, 24),
        obj("falling_platform", 256, 56),
        *lift(496, 272, "arw_up", "arw_down", (496, 272), (496, 96)),
    ],
    "decor": [
        obj("rain", 32, 240), obj("rain", 400, 288), obj("eng_anim", 160, 288),
        obj("eng_anim", 448, 288), obj("lv2_light", 488, 160), obj("wheel", 344, 272),
        obj("brush", 96, 240),
    ],
}

AREAS = [AREA1, AREA2, AREA3, AREA4, AREA5]


def main():
    out_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "levels")
    os.makedirs(out_dir, exist_ok=True)
    for area in AREAS:
        path = os.path.join(out_dir, area["file"])
        with open(path, "w", encoding="utf-8") as f:
            json.dump(build_map(area), f, indent=1)
            f.write("\n")
        print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
