#!/usr/bin/env python3
"""Plays the driver through each measured part of the game and prints the figures beside their targets.

Only touches and reading commands are sent. scripts/benchmark builds the program and runs this.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

TICK_MEAN_MS, TICK_P99_MS, FRAME_MS, BUILD_MS, LAUNCH_MS, RESIDENT_MB = 0.25, 1.0, 16.0, 8.0, 600.0, 250.0


class Drive:
    """One run of the driver, answering one command at a time."""

    def __init__(self, program, *options):
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([program, *options], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.log, text=True, bufsize=1)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"the driver quit at: {command}")
        return json.loads(line)

    def must(self, command):
        answer = self(command)
        if not answer["ok"]:
            raise RuntimeError(answer["error"])
        return answer

    def play(self, script):
        for command in script.split(";"):
            self.must(command.strip())

    def buttons(self):
        return [button["name"] for button in self("state")["buttons"] if button["enabled"]]

    def profile(self, seconds=1):
        return self.must(f"profile {seconds}")

    def close(self):
        self.process.stdin.close()
        self.process.wait()
        self.log.close()


def verdict(value, most):
    return "ok" if value <= most else "MISS"


def row(name, figures):
    tick, draw = figures["tickMs"], figures["drawMs"]
    print(f"{name:<30} {tick['mean']:>8.3f} {tick['p99']:>8.3f} {draw['mean']:>8.2f} {draw['p99']:>8.2f} {draw['max']:>8.2f}  "
          f"{verdict(tick['mean'], TICK_MEAN_MS)}/{verdict(tick['p99'], TICK_P99_MS)}/{verdict(draw['mean'], FRAME_MS)}",
          flush=True)


def header(title):
    print(f"\n== {title}")
    print(f"{'':<30} {'tick ms':>8} {'p99':>8} {'frame ms':>8} {'p99':>8} {'max':>8}  tick/p99/frame", flush=True)


def launch(program, runs):
    print(f"\n== Launch to the first drawn frame, and resident memory (targets {LAUNCH_MS:.0f} ms, {RESIDENT_MB:.0f} MB)")
    for run in range(1, runs + 1):
        drive = Drive(program)
        drive.profile(0.02)
        usage = drive.must("usage")
        drive.close()
        print(f"run {run}: {usage['launchMs']:.0f} ms {verdict(usage['launchMs'], LAUNCH_MS)}, "
              f"{usage['residentMb']:.0f} MB {verdict(usage['residentMb'], RESIDENT_MB)}", flush=True)


def stages(program, names):
    header("Each stage with its first plug in play (a stage may refuse the drag)")
    heaviest = None
    for name in names:
        drive = Drive(program, "--stage", name)
        drive.must("advance")
        drive("drag 0 0")
        figures = drive.profile()
        drive.close()
        row(name, figures)
        if heaviest is None or figures["drawMs"]["mean"] > heaviest[1]["drawMs"]["mean"]:
            heaviest = (name, figures)
    if heaviest:
        row("heaviest: " + heaviest[0], heaviest[1])


def wait_for_any(drive, names, seconds):
    """Taps through what is up until one of the buttons can be pressed."""
    for _ in range(seconds):
        found = [name for name in names if name in drive.buttons()]
        if found:
            return found[0]
        drive.must("wait 1")
    return None


def finish_level(drive):
    """Clears the standing stage and taps through the level's screens to its Next."""
    drive.must("solve")
    for _ in range(60):
        buttons = drive.buttons()
        if "Next" in buttons:
            break
        for button in ("Decline", "Claim", "Spin"):
            if button in buttons:
                drive.must("press " + button)
                break
        drive.must("wait 1")
    drive.play("press Next; wait 5")


def build_up_island(drive):
    """Builds every plot and its bonus to the top, by the sheet's buttons; answers how many were bought."""
    bought = 0
    for _ in range(2000):
        buttons = drive.buttons()
        if "Build" in buttons:
            drive.play("press Build; wait 2.5")
        elif "Decorate" in buttons:
            drive.play("press Decorate; wait 2.2")
            if "CloseAd" in drive.buttons():
                drive.play("press CloseAd; wait 3")
        elif "CanUpgrade" in buttons:
            drive.play("press CanUpgrade; wait 0.6")
            if not {"Build", "Decorate"} & set(drive.buttons()):
                break
            continue
        else:
            break
        bought += 1
    return bought


def screens(program, shots):
    header("Every screen, drawn for a second")

    def measure(name, options, script, seconds=1):
        drive = Drive(program, *options)
        try:
            script(drive) if callable(script) else drive.play(script)
            row(name, drive.profile(seconds))
            if shots:
                drive.must(f"shot {os.path.join(shots, name.replace(' ', '-').replace('/', '-') + '.png')}")
        except RuntimeError as error:
            print(f"{name:<30} not reached: {error}", flush=True)
        finally:
            drive.close()

    measure("consent", [], "wait 0.5")
    measure("title", ["--level", "21"], "advance; wait 1")
    measure("in game", ["--level", "21"], "advance; drag 0 0")
    measure("clear, build and pan", ["--level", "21"], "advance; solve", 3)
    measure("stage clear and reward", ["--level", "4"], "advance; solve", 4)
    measure("game over", ["--level", "21"], "advance; drop 0 -40 8; until gameState GameOver; wait 1")
    measure("skins viewer", ["--level", "5", "--coins", "5000"], "advance; wait 1; press Skins; wait 0.5")
    measure("skins store", ["--level", "5", "--coins", "5000"],
            "advance; wait 1; press Skins; wait 0.5; press Tab2; wait 0.5")

    def roulette(drive):
        drive.must("advance")
        for _ in range(40):
            drive.must("solve")
            if wait_for_any(drive, ["Spin", "WatchForSpin"], 8):
                return
            drive.must("advance")
        raise RuntimeError("no wheel came up in forty stages")

    measure("roulette", [], roulette)
    measure("collection", ["--level", "21"], "advance; wait 1; press Puzzles; wait 0.5")

    def race(drive):
        drive.must("advance")
        finish_level(drive)
        drive.play("advance; press RaceGauge; wait 1")

    measure("race", ["--level", "12"], race)
    measure("challenges", ["--level", "21"], "advance; wait 3; press Challenges; wait 1")
    # A challenge begins after a video.
    measure("challenge stage", ["--level", "21"],
            "advance; wait 3; press Challenges; wait 1; press Challenge1; wait 2.1; press CloseAd; wait 0.5; advance")
    island = "advance; wait 8; press Island; until scene Zarodiva; wait 0.6"
    measure("island, nothing built", ["--level", "6"], island)
    measure("island upgrade sheet", ["--level", "6", "--coins", "100000"], island + "; press CanUpgrade; wait 0.6")

    def full_island(drive):
        # The next plot opens once the island is entered again after the last one was finished.
        drive.play(island)
        bought = 0
        for _ in range(20):
            more = build_up_island(drive)
            bought += more
            if more == 0:
                break
            drive.play("press Back; until scene Main; wait 3; press Island; until scene Zarodiva; wait 0.6")
        print(f"{'':<30} (bought {bought} buildings and bonuses)", flush=True)

    measure("island, every plot built up", ["--level", "6", "--coins", "100000000"], full_island)


def frames(drive, *commands):
    """Plays the commands with every tick drawn as a window draws it; answers the syncs of the disk that they caused and
    the longest drawn frame, in wall time."""
    syncs, longest = 0, 0.0
    for command in commands:
        answer = drive.must("frames " + command)
        syncs += answer["syncs"]
        longest = max(longest, answer["frameMs"]["max"])
    return syncs, longest


# Each first lets ten seconds of play go by: the ads that a launch loads save as each starts to load, 4 and 9 s in.
def stage_moments(drive):
    # Two plugs, so that the first touch is not yet the clear; the level's fourth stage ends with its Next.
    drive.play("advance; wait 10; frames wait 0.5")
    yield "first touch of a stage", frames(drive, "drag 0 0")
    yield "plain play", frames(drive, "wait 1")
    yield "stage clear", frames(drive, "drag 1 1", "until gameState StageClear", "wait 1")
    drive.play("wait 5; frames wait 0.5")
    yield "Next", frames(drive, "press Next", "wait 3")


def skins_moment(drive):
    drive.play("advance; wait 10; frames wait 0.5")
    yield "open Skins", frames(drive, "press Skins", "wait 1")


def island_moment(drive):
    drive.play("advance; wait 10; press Island; until scene Zarodiva; wait 0.6; press CanUpgrade; wait 0.6; "
               "frames wait 0.5")
    yield "island Build", frames(drive, "press Build", "wait 2.5")


def wheel_moment(drive):
    drive.play("advance; wait 10")
    for _ in range(40):
        drive.must("solve")
        if wait_for_any(drive, ["Spin"], 8):
            drive.must("frames wait 0.5")
            yield "wheel spin", frames(drive, "press Spin", "wait 1")
            return
        drive.must("advance")
    raise RuntimeError("no wheel came up in forty stages")


def launch_moment(drive):
    _, longest = frames(drive, "wait 0.02")
    usage = drive.must("usage")
    yield "launch to the first frame", (usage["syncs"], usage["launchMs"])
    yield "  the first frame itself", (0, longest)


def saves(program, delays, repeats):
    print(f"\n== The longest drawn frame in wall time, ms, at each moment that saves, with every sync of the disk "
          f"taking {', '.join(map(str, delays))} ms; and the syncs it caused")
    flows = [
        (launch_moment, []),
        (stage_moments, ["--level", "4", "--stage", "002-two-phones"]),
        (skins_moment, ["--level", "5", "--coins", "5000"]),
        (island_moment, ["--level", "6", "--coins", "100000"]),
        (wheel_moment, []),
    ]
    print(f"{'':<30} {'syncs':>6} " + " ".join(f"{f'{delay} ms':>13}" for delay in delays), flush=True)
    for flow, options in flows:
        found = {}  # moment: [syncs, {delay: [ms...]}]
        try:
            for delay in delays:
                for _ in range(repeats):
                    drive = Drive(program, "--sync-delay", str(delay), *options)
                    try:
                        for moment, (syncs, ms) in flow(drive):
                            entry = found.setdefault(moment, [set(), {}])
                            entry[0].add(syncs)
                            entry[1].setdefault(delay, []).append(ms)
                    finally:
                        drive.close()
        except RuntimeError as error:
            print(f"{flow.__name__:<30} not reached: {error}", flush=True)
            continue
        for moment, (syncs, times) in found.items():
            counts = "-".join(str(count) for count in sorted(syncs)) if len(syncs) <= 2 else "various"
            cells = []
            for delay in delays:
                low, high = min(times[delay]), max(times[delay])
                cells.append(f"{low:>13.1f}" if len(times[delay]) == 1 else f"{f'{low:.0f}-{high:.0f}':>13}")
            print(f"{moment:<30} {counts:>6} " + " ".join(cells), flush=True)


def long_run(program, count, shots):
    print(f"\n== {count} stages in one run")
    print(f"{'stage':>6} {'resident MB':>12} {'objects':>8} {'build ms':>9} {'tick ms':>8} {'p99':>8} {'frame ms':>9}  camera",
          flush=True)
    drive = Drive(program)
    drive.must("advance")
    builds = []
    for stage in range(1, count + 1):
        if stage == 1 or stage % 50 == 0:
            figures = drive.profile(0.5)
            usage = drive.must("usage")
            camera = drive("where Camera")
            where = ",".join(f"{value:.0f}" for value in camera.get("world", []))
            print(f"{stage:>6} {usage['residentMb']:>12.0f} {usage['objects']:>8} {usage['stageBuildMs'] or 0:>9.2f} "
                  f"{figures['tickMs']['mean']:>8.3f} {figures['tickMs']['p99']:>8.3f} {figures['drawMs']['mean']:>9.2f}  "
                  f"{where}", flush=True)
            if shots and stage in (1, count):
                drive.must(f"shot {os.path.join(shots, f'stage-{stage}.png')}")
        if stage == count:
            break
        drive.must("solve")
        drive.must("advance")
        usage = drive.must("usage")
        if usage["stageBuildMs"] is not None:
            builds.append((usage["stageBuildMs"], stage + 1, drive("state")["stage"]))
    drive.close()
    if builds:
        times = sorted(build[0] for build in builds)
        most = times[-1]
        print(f"stage builds at a clear: {len(builds)}, mean {statistics.mean(times):.2f} ms, "
              f"p99 {times[(len(times) - 1) * 99 // 100]:.2f} ms, most {most:.2f} ms (target {BUILD_MS:.0f}) "
              f"{verdict(most, BUILD_MS)}", flush=True)
        slowest = ", ".join(f"{name} as stage {stage} {ms:.2f} ms" for ms, stage, name in sorted(builds)[-3:])
        print(f"slowest: {slowest}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program")
    parser.add_argument("--stages", nargs="*", default=[])
    parser.add_argument("--parts", default="launch,stages,screens,saves,run")
    parser.add_argument("--launches", type=int, default=5)
    parser.add_argument("--run", type=int, default=500)
    parser.add_argument("--shots", default="")
    parser.add_argument("--sync-delays", default="0,20", help="for the saves: the milliseconds that each sync takes")
    parser.add_argument("--repeats", type=int, default=1, help="for the saves: the runs of each moment at each delay")
    arguments = parser.parse_args()
    parts = arguments.parts.split(",")
    if arguments.shots:
        os.makedirs(arguments.shots, exist_ok=True)
    started = time.monotonic()
    if "launch" in parts:
        launch(arguments.program, arguments.launches)
    if "stages" in parts:
        stages(arguments.program, arguments.stages)
    if "screens" in parts:
        screens(arguments.program, arguments.shots)
    if "saves" in parts:
        saves(arguments.program, [int(delay) for delay in arguments.sync_delays.split(",")], arguments.repeats)
    if "run" in parts:
        long_run(arguments.program, arguments.run, arguments.shots)
    print(f"\n({time.monotonic() - started:.0f} s)")


if __name__ == "__main__":
    sys.exit(main())
