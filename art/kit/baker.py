"""Bakes each module's assets into its folder under assets/ (or elsewhere, for the few that are not
the game's), skipping what has not changed."""

import argparse
import fnmatch
import hashlib
import importlib
import os
import pkgutil
import sys
import tempfile
import traceback
from collections import Counter
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

from art.kit.sheet import write_sheet

ART = Path(__file__).resolve().parent.parent
ASSETS = ART.parent / "assets"
CACHE = ART / ".cache"
# Modules whose files are not the game's, by where they go instead of assets/.
ELSEWHERE = {"desktop": Path("host/desktop/icons")}

# A change to how pictures are cut or encoded makes every one of them out of date.
PICTURE_PIPELINE = b"".join((ART / "kit" / f).read_bytes() for f in ("assets.py", "render.py"))


def find_modules():
    """Import paths by the name of the folder that each module bakes into."""
    scenes = pkgutil.iter_modules([str(ART / "scenes")])
    modules = {found.name: f"art.scenes.{found.name}" for found in scenes}
    for found in pkgutil.iter_modules([str(ART)]):
        if found.name in ("particles", "sound", "desktop"):
            modules[found.name] = f"art.{found.name}"
    return modules


def stamp_of(asset, content):
    pipeline = PICTURE_PIPELINE if asset.name.endswith(".png") else b""
    return hashlib.sha256(pipeline + asset.fingerprint.encode() + content).hexdigest()


def destination(folder):
    return ART.parent / ELSEWHERE[folder] if folder in ELSEWHERE else ASSETS / folder


def is_fresh(folder, asset):
    file, stamp = destination(folder) / asset.name, CACHE / folder / asset.name
    if not (file.exists() and stamp.exists()):
        return False
    return stamp.read_text() == stamp_of(asset, file.read_bytes())


def bake(folder, asset):
    with tempfile.TemporaryDirectory() as scratch:
        made = Path(scratch) / asset.name
        asset.make(made)
        content = made.read_bytes()
    file = destination(folder) / asset.name
    if not file.exists() or file.read_bytes() != content:
        file.write_bytes(content)
    (CACHE / folder / asset.name).write_text(stamp_of(asset, content))


def load_assets(import_path):
    assets = list(importlib.import_module(import_path).assets())
    repeated = [name for name, n in Counter(asset.name for asset in assets).items() if n > 1]
    if repeated:
        raise ValueError("made more than once: " + ", ".join(repeated))
    return assets


def remove_leftovers(folder, assets):
    names = {asset.name for asset in assets}
    for file in sorted(destination(folder).iterdir()):
        if file.name not in names:
            print(f"{folder}: removing {file.name}, which nothing makes any more")
            file.unlink()


def bake_all(folder, assets, jobs):
    """Bakes in parallel and returns whether everything was made."""
    succeeded = True
    with ThreadPoolExecutor(jobs) as pool:
        names = {pool.submit(bake, folder, asset): asset.name for asset in assets}
        for done, job in enumerate(as_completed(names), 1):
            if job.exception():
                succeeded = False
                print(f"{folder}/{names[job]} FAILED: {job.exception()!r}", file=sys.stderr)
            elif sys.stdout.isatty():
                print(f"{folder} [{done}/{len(assets)}] {names[job]}\033[K", end="\r", flush=True)
            elif done % 25 == 0:
                print(f"{folder} [{done}/{len(assets)}]", flush=True)
    return succeeded


def bake_module(folder, import_path, options):
    assets = load_assets(import_path)
    for made in (destination(folder), CACHE / folder):
        made.mkdir(parents=True, exist_ok=True)
    if options.only:
        assets = [a for a in assets if any(fnmatch.fnmatch(a.name, g) for g in options.only)]
    else:
        remove_leftovers(folder, assets)
    kept = [asset for asset in assets if asset.make is None]
    made = [asset for asset in assets if asset.make is not None]
    stale = [asset for asset in made if options.force or not is_fresh(folder, asset)]
    succeeded = bake_all(folder, stale, options.jobs)
    summary = f"{folder}: {len(stale)} to bake, {len(made) - len(stale)} up to date"
    summary += f", {len(kept)} kept as they are" if kept else ""
    print(f"{summary}: {'done' if succeeded else 'FAILED'}".ljust(72))

    pictures = [destination(folder) / a.name for a in assets if a.name.endswith(".png")]
    if options.sheet and pictures and succeeded:
        options.sheet.mkdir(parents=True, exist_ok=True)
        write_sheet(pictures, options.sheet / f"{folder}.png")
    return succeeded


def parse_options(modules):
    parser = argparse.ArgumentParser(prog="art/bake", description=__doc__)
    parser.add_argument("modules", nargs="*", help=f"any of {', '.join(modules)}; default all")
    parser.add_argument("--only", action="append", metavar="GLOB", help="only these file names")
    parser.add_argument("--sheet", type=Path, metavar="FOLDER", help="write contact sheets here")
    parser.add_argument("--force", action="store_true", help="bake what is up to date too")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count(), help="files at a time")
    options = parser.parse_args()
    for name in options.modules:
        if name not in modules:
            parser.error(f"no module {name}; choose from {', '.join(modules)}")
    if options.sheet and options.sheet.resolve().is_relative_to(ASSETS):
        parser.error("contact sheets do not belong in assets/")
    return options


def main():
    modules = find_modules()
    options = parse_options(modules)
    failed = []
    for folder in options.modules or modules:
        try:
            if not bake_module(folder, modules[folder], options):
                failed.append(folder)
        except Exception:  # One broken module must not keep the others from baking.
            traceback.print_exc()
            failed.append(folder)
    if failed:
        print("Failed:", ", ".join(failed), file=sys.stderr)
    return 1 if failed else 0
