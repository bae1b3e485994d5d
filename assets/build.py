#!/usr/bin/env python3
"""Turns the art and sound sources into the files the game loads, and writes the sprite and sound
catalogues that the C++ code compiles in.

Each module in art/ exposes sprites() -> [Sprite]; each module in sound/ exposes sounds() -> [Sound].
Work is incremental: a picture is rasterised again only when its SVG text changed, a sound made again
only when its recipe changed.
"""
import argparse
import concurrent.futures
import hashlib
import importlib
import os
import pathlib
import shutil
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from lib.model import Sprite, Sound  # noqa: E402


def load(package, attribute):
    items = []
    for path in sorted((HERE / package).glob("*.py")):
        if path.name.startswith("_"):
            continue
        module = importlib.import_module(f"{package}.{path.stem}")
        items.extend(getattr(module, attribute)())
    names = [i.name for i in items]
    dupes = {n for n in names if names.count(n) > 1}
    if dupes:
        raise SystemExit(f"{package}: names defined twice: {sorted(dupes)}")
    return sorted(items, key=lambda i: i.name)


def changed(stamp: pathlib.Path, digest: str, product: pathlib.Path) -> bool:
    return not product.exists() or not stamp.exists() or stamp.read_text() != digest


def rasterise(job):
    svg_text, png, stamp, width, height = job
    digest = hashlib.sha256(f"{width}x{height}".encode() + svg_text.encode()).hexdigest()
    if not changed(stamp, digest, png):
        return
    svg = png.with_suffix(".svg")
    svg.write_text(svg_text)
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(png), str(svg)], check=True)
    svg.unlink()
    stamp.write_text(digest)


def make_sound(job):
    sound, out, stamp = job
    digest = hashlib.sha256(sound.recipe().encode()).hexdigest()
    if changed(stamp, digest, out):
        sound.make(out)
        stamp.write_text(digest)
    seconds = float(subprocess.run(["soxi", "-D", str(out)], check=True, capture_output=True, text=True).stdout)
    return sound.name, seconds


def cpp_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True, help="data folder the game loads from")
    parser.add_argument("--catalog", required=True, help="folder for the generated C++ catalogues")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    catalog = pathlib.Path(args.catalog)
    for d in (out / "sprites", out / "sounds", out / "fonts", out / ".stamps", catalog):
        d.mkdir(parents=True, exist_ok=True)

    sprites = load("art", "sprites")
    sounds = load("sound", "sounds")

    jobs = []
    for s in sprites:
        for i, frame in enumerate(s.frames):
            png = out / "sprites" / f"{s.name}_{i}.png"
            jobs.append((frame, png, out / ".stamps" / f"{s.name}_{i}.png", s.width * s.supersample, s.height * s.supersample))
    sound_jobs = [(s, out / "sounds" / s.file_name(), out / ".stamps" / s.file_name()) for s in sounds]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        list(pool.map(rasterise, jobs))
        lengths = dict(pool.map(make_sound, sound_jobs))

    from lib import fonts
    for name, source in fonts.FONTS.items():
        target = out / "fonts" / f"{name}{pathlib.Path(source).suffix}"
        if not target.exists() or target.stat().st_size != pathlib.Path(source).stat().st_size:
            shutil.copyfile(source, target)

    rows = [
        "{%s, %d, %d, %d, %d, %d, %d, %d, %d, %d}," % ((cpp_string(s.name), len(s.frames), s.width, s.height) + s.origin + s.bbox)
        for s in sprites
    ]
    write_if_changed(catalog / "sprite_catalog.inc", "\n".join(rows) + "\n")
    rows = [
        "{%s, %s, %.4f, %s}," % (cpp_string(s.name), cpp_string(s.file_name()), lengths[s.name], "true" if s.music else "false")
        for s in sounds
    ]
    write_if_changed(catalog / "sound_catalog.inc", "\n".join(rows) + "\n")


def write_if_changed(path: pathlib.Path, text: str):
    # Keeps the C++ build from recompiling when nothing changed.
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


if __name__ == "__main__":
    main()
