#!/usr/bin/env python3
"""Brings a sound to a loudness: measures it with sox, then writes it with one gain so that its RMS
level meets the target without its peak passing the ceiling. Sounds of one kind thus come out equally
loud, and none clips.

    level.py IN OUT --peak -1 [--rms -18] [--quality 5]
"""
import argparse
import subprocess
import sys


def measure(path):
    """(peak dB, RMS dB) of the whole file, all channels together."""
    report = subprocess.run(["sox", path, "-n", "stats"], check=True, capture_output=True, text=True).stderr
    levels = {}
    for line in report.splitlines():
        for key in ("Pk lev dB", "RMS lev dB"):
            if line.startswith(key):
                levels[key] = float(line[len(key):].split()[0])
    if len(levels) != 2:
        raise SystemExit(f"{path}: sox stats gave no levels")
    return levels["Pk lev dB"], levels["RMS lev dB"]


def gain_for(peak, rms, peak_ceiling, rms_target):
    gain = peak_ceiling - peak
    if rms_target is not None:
        gain = min(gain, rms_target - rms)
    return gain


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("target")
    parser.add_argument("--peak", type=float, required=True, help="ceiling for the peak, dBFS")
    parser.add_argument("--rms", type=float, help="target RMS level, dBFS")
    parser.add_argument("--quality", type=float, help="compression quality of the written file")
    args = parser.parse_args(argv)
    peak, rms = measure(args.source)
    if peak == float("-inf"):
        # A tool that quietly produced nothing must fail the build, not ship a silent sound.
        raise SystemExit(f"{args.source}: the sound is silent")
    gain = gain_for(peak, rms, args.peak, args.rms)
    quality = ["-C", str(args.quality)] if args.quality is not None else []
    subprocess.run(["sox", args.source] + quality + [args.target, "gain", f"{gain:.2f}"], check=True)


if __name__ == "__main__":
    main(sys.argv[1:])
