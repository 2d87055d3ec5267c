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


def build_map(area):
    grid = area["grid"]
    assert len(grid) == ROWS, f"{area['file']}: {len(grid)} rows"
    for i, line in enumerate(grid):
        assert len(line) == COLS, f"{area['file']}: row {i} has {len(line)} cells"
        assert set(line) <= set("#=-<>."), f"{area['file']}: row {i} has an unknown cell"
    check_pits_in_view(area)
    check_belts_end_on_ground(area)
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

# Area 2, a rainy harbour. Walkers drop onto the crane shelves at the top corners, turn at the
# posts, and leave each shelf towards the middle, so they fall into the dock on both sides of the
# reactor. The quays run out to the walls; two flooded basins in the dock floor are the pits, each
# under a gangway at quay level, so the run from the start crosses the first one overhead and a
# crumbling slab spans the second.
AREA2 = {
    "file": "Elita_screen01.tmj",
    "grid": [
        "#.#..............................#.#",
        "#.#..............................#.#",
        "#.#..............................#.#",
        "#.#..............................#.#",
        "#.#..............................#.#",
        "#.#========..............========#.#",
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
        obj("lv2_light", 56, 80), obj("lv2_light", 520, 80),
        obj("eng_anim", 328, 288), obj("brush", 128, 240), obj("wheel", 40, 108),
    ],
}

# Area 3, the data core. Walkers land on the catch bridge under the spawn points, turn at the
# lip on its left end and leave it to the right, so they fall into the server hall and come back
# along the floor to the reactor. The start bay's plank runs on over the pit west of the reactor,
# where walkers never go; a crumbling slab lies across the pit at floor level.
AREA3 = {
    "file": "Elita_screen02.tmj",
    "grid": [
        "#..................................#",
        "#..................................#",
        "#..........#.......................#",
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
        obj("energy_generator_lv2", 24, 24),
        obj("wave_generator_st3", 40, 24),
        obj("falling_platform", 176, 288),
        *lift(384, 272, "arw_up", "arw_down", (384, 272), (384, 112)),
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
        "#......................#...........#",
        "#......................#...........#",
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
        "#...........---.....---............#",
        "#..................................#",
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
        obj("energy_generator_lv2", 24, 24),
        obj("wave_generator_st5", 40, 24),
        obj("falling_platform", 256, 56),
        *lift(496, 272, "arw_up", "arw_down", (496, 272), (496, 80)),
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
