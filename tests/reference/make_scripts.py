#!/usr/bin/env python3
"""Plays the reference runs once and writes their scripts.

Each run is played by a small greedy player that reads the game's dumps
through `--script -`; what it did is taken from `--record`, and dump lines
are added at fixed frames. The scripts are the fixed input of the reference
test; `update.sh` writes what the game answers to them.

    tests/reference/make_scripts.py build/release/sweet-rings
"""
import json
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DUMP_EVERY = 60

# name, scene, seed, frames, player options
RUNS = [
    ("splash", "splash_screen", 1, 900, dict(front=True)),
    ("splash_sim_ads", "splash_screen", 2, 1400, dict(front=True, ads="simulated")),
    ("main_menu", "main_menu", 3, 600, dict(front=True, sound_switch=True)),
    ("map_drag", "map_menu", 4, 700, dict(front=True, drag=True)),
    ("map_back", "map_menu", 5, 300, dict(front=True, back_at=120)),
] + [
    (f"level{w}{s}_seed{seed}", f"level{w}{s}", seed, 1800,
     dict(boosts=(seed % 2 == 0), pause=(seed % 3 == 0), back=(seed == 7), background=(seed == 9),
          careless=(s == 1 and seed == 11)))
    for w in (1, 2, 3) for s in (1, 2, 3, 4, 5) for seed in ((w * 5 + s) % 13 + 1, 20 - s)
] + [
    ("level15_ice_boosts", "level15", 6, 2400, dict(boosts=True)),
    ("level24_thaw", "level24", 8, 2400, dict(boosts=True)),
    ("level33_hand_long", "level33", 10, 3000, dict()),
    ("level12_menus", "level12", 12, 1500, dict(pause=True, back=True, end_menus=True)),
    ("level31_sim_ads", "level31", 14, 2000, dict(boosts=True, ads="simulated")),
    ("level11_careless", "level11", 16, 1500, dict(careless=True, end_menus=True)),
] + [
    (f"level{code}_skilled_seed{seed}", f"level{code}", seed, 3000, dict(skilled=True, end_menus=True, boosts=True))
    for code, seed in ((11, 21), (11, 22), (13, 23), (21, 24), (22, 25), (31, 26), (35, 27))
]


def active(d, kind):
    return [e for e in d["entities"] if e["kind"] == kind and e["active"]]


def on_screen(e, cam):
    return -50 < e["x"] - cam["x"] < 770 and -50 < e["y"] - cam["y"] < 1330


class Player:
    def __init__(self, seed, opts):
        self.rng = random.Random(seed * 7919)
        self.o = opts
        self.lines = []
        self.next_action = 5
        self.boost_wait = None

    def say(self, frame, text):
        self.lines.append(f"{frame} {text}")

    def tap(self, frame, x, y):
        self.say(frame, f"tap {round(x)} {round(y)}")

    def decide(self, f, d):
        """Lines for frames after f; returns the frame of the next dump."""
        g, cam = d["globals"], d["camera"]
        kinds = {}
        for e in d["entities"]:
            if e["active"]:
                kinds.setdefault(e["kind"], []).append(e)
        if f == 1 and not self.o.get("ads"):
            self.say(2, "ad interstitial-loaded")
            self.say(3, "ad rewarded-loaded")
            self.say(4, "ad banner-loaded")
        if self.boost_wait is not None:
            step, frame = self.boost_wait
            if f >= frame and not self.o.get("ads"):
                names = ["rewarded-opened", "rewarded-started", "reward", "rewarded-closed"]
                for i, n in enumerate(names):
                    self.say(f + 1 + i, f"ad {n}")
                self.say(f + 30, "ad rewarded-loaded")
                self.boost_wait = None
                return f + 40
            if not self.o.get("ads"):
                return f + 5
        if f < self.next_action:
            return self.next_action
        scene = d["scene"]
        if scene == "splash_screen":
            return 151
        if scene == "main_menu":
            if self.o.get("sound_switch") and self.rng.random() < 0.5:
                self.tap(f + 1, 500, 1010)
                self.next_action = f + 40
                return f + 40
            self.tap(f + 1, 360, 888)
            return f + 60
        if scene == "map_menu":
            if self.o.get("back_at") and f >= self.o["back_at"]:
                self.say(f + 1, "back")
                self.o["back_at"] = None
                return f + 60
            if self.o.get("drag") and self.rng.random() < 0.6:
                y0 = self.rng.randint(300, 1000)
                dy = self.rng.choice([-1, 1]) * self.rng.randint(60, 400)
                self.say(f + 1, f"press 360 {y0}")
                for i in range(1, 6):
                    self.say(f + 1 + i, f"move 360 {y0 + dy * i // 5}")
                self.say(f + 7, f"release 360 {y0 + dy}")
                return f + 40
            buttons = [e for k, es in kinds.items() if k.endswith("Button") and k.startswith("level")
                       for e in es if on_screen(e, cam)]
            if buttons:
                b = self.rng.choice(buttons)
                self.tap(f + 1, b["x"] - cam["x"], b["y"] - cam["y"])
                return f + 60
            return f + 20
        return self.play_level(f, d, g, kinds)

    def play_level(self, f, d, g, kinds):
        o = self.o
        for menu in ("levelCompletedMenu", "gameOverMenu"):
            if menu in kinds:
                choices = [k for k in ("inGameNextLevelButton", "inGameRestartButton", "inGameHomeButton")
                           if k in kinds and kinds[k][0]["x"] < 720]
                if choices and (o.get("end_menus") or self.rng.random() < 0.5):
                    b = kinds[self.rng.choice(choices)][0]
                    self.tap(f + 1, b["x"], b["y"])
                    return f + 90
                return f + 30
        if g["gamePaused"] == 2:
            choices = [k for k in ("inGameResumeButton", "inGameRestartButton", "inGameHomeButton")
                       if k in kinds]
            if self.rng.random() < 0.25:
                self.say(f + 1, "back")
                return f + 20
            weights = [6, 1, 1][: len(choices)]
            b = kinds[self.rng.choices(choices, weights)[0]][0]
            self.tap(f + 1, b["x"], b["y"])
            return f + 30
        if g["gamePaused"] != 0:
            return f + 10
        r = self.rng.random()
        if o.get("pause") and r < 0.02:
            self.tap(f + 1, 84, 85)
            return f + 30
        if o.get("back") and r < 0.04:
            self.say(f + 1, "back")
            return f + 30
        if o.get("background") and r < 0.05:
            self.say(f + 1, "background")
            return f + 30
        pieces = [e for k in [f"part{i}" for i in range(1, 7)] + ["bonusDonut"]
                  for e in kinds.get(k, []) if e["speed"] == 0
                  and abs(e["x"] - g["CircleMainx"]) < 1 and abs(e["y"] - g["CircleMainy"]) < 1]
        if not pieces or "star" in kinds or "star2" in kinds:
            return f + 3
        piece_kinds = {int(e["kind"][4]) for e in pieces if e["kind"].startswith("part")}
        fits, frozen = [], g["iceNow"] == 4
        for c in range(1, 7):
            cx, cy = g[f"Circle{c}x"], g[f"Circle{c}y"]
            held = {int(e["kind"][4]) for k in [f"part{i}Passive" for i in range(1, 7)]
                    for e in kinds.get(k, []) if e["x"] == cx and e["y"] == cy}
            if not (held & piece_kinds):
                fits.append((len(held) + len(piece_kinds), c))
        if o.get("boosts") and self.rng.random() < (0.03 if o.get("skilled") else 0.15):
            button = self.rng.choice(["extraLifeButton", "skipButton"])
            if button in kinds and kinds[button][0]["x"] < 720:
                b = kinds[button][0]
                self.tap(f + 1, b["x"], b["y"])
                self.boost_wait = (button, f + 10)
                return f + 10
        if o.get("careless") or not fits or (not o.get("skilled") and self.rng.random() < 0.1):
            c = self.rng.randint(1, 6)
        else:
            best = max(n for n, _ in fits)
            c = self.rng.choice([c for n, c in fits if n == best])
        del frozen
        self.tap(f + 1, g[f"Circle{c}x"] + self.rng.randint(-30, 30), g[f"Circle{c}y"] + self.rng.randint(-30, 30))
        return f + self.rng.randint(4, 20)


def play(binary, name, scene, seed, frames, opts):
    with tempfile.TemporaryDirectory() as tmp:
        record = os.path.join(tmp, "record.txt")
        args = [binary, "--headless", "--scene", scene, "--seed", str(seed), "--script", "-",
                "--record", record, "--save-dir", tmp]
        if opts.get("ads"):
            args += ["--ads", opts["ads"]]
        p = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        player = Player(seed, opts)
        f = 1
        while f < frames:
            p.stdin.write(f"{f} dump\n")
            p.stdin.flush()
            d = json.loads(p.stdout.readline())
            nxt = player.decide(f, d)
            for line in player.lines:
                p.stdin.write(line + "\n")
            player.lines = []
            f = max(nxt, f + 1)
        p.stdin.close()
        p.wait()
        recorded = [l for l in open(record).read().splitlines() if l and not l.startswith("#")]
    if opts.get("ads"):  # the simulated service makes its own events again
        recorded = [l for l in recorded if l.split()[1] != "ad"]
    header = f"# args: --scene {scene} --seed {seed}" + (f" --ads {opts['ads']}" if opts.get("ads") else "")
    dumps = [f"{n} dump" for n in range(1, frames + 1) if n % DUMP_EVERY == 0 or n in (1, 2, frames)]
    merged = sorted(recorded + dumps, key=lambda l: (int(l.split()[0]), l.split()[1] == "dump"))
    with open(os.path.join(HERE, name + ".script"), "w") as out:
        out.write(header + "\n" + "\n".join(merged) + "\n")


def main():
    binary = sys.argv[1]
    for run in RUNS:
        play(binary, *run)
        print(run[0])


if __name__ == "__main__":
    main()
