"""The neural models' own Python environment, in the user's cache and apart from the system's.

It is made, or topped up with pinned packages, the first time something asks for what it lacks.
Models are fetched by name from Hugging Face into the hub's usual cache, so that the HF_HOME and
HF_HUB_* settings work as they do for any other program that uses the hub.
"""

import os
import subprocess
import sys
import threading
from pathlib import Path

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "glimmerwick"
ENVIRONMENT = CACHE / "models"
PYTHON = ENVIRONMENT / "bin" / "python3"
INSTALLED = ENVIRONMENT / "installed.txt"  # The pinned packages already in it.
INFERENCE = Path(__file__).with_name("inference.py")
HUB = "huggingface-hub==2.8.0"

_setting_up = threading.Lock()


class Unavailable(Exception):
    """Something a model needs cannot be had. The message says what, in one line."""


def last_line(output: bytes) -> str:
    lines = output.decode(errors="replace").strip().splitlines()
    return lines[-1].strip() if lines else "no reason given"


def succeed(done: subprocess.CompletedProcess, failure: str) -> None:
    if done.returncode != 0:
        raise Unavailable(f"{failure}: {last_line(done.stderr)}")


def provide(packages: tuple[str, ...]) -> None:
    """Installs whichever of these pinned packages the environment lacks."""
    with _setting_up:
        installed = set(INSTALLED.read_text().split()) if INSTALLED.exists() else set()
        missing = [package for package in (HUB, *packages) if package not in installed]
        if not missing:
            return
        print(f"Installing {', '.join(missing)} into {ENVIRONMENT}", flush=True)
        if not PYTHON.exists():
            made = subprocess.run([sys.executable, "-m", "venv", ENVIRONMENT], capture_output=True)
            succeed(made, f"cannot make {ENVIRONMENT}")
        pip = [PYTHON, "-m", "pip", "install", "--quiet", "--disable-pip-version-check", *missing]
        succeed(subprocess.run(pip, capture_output=True), f"cannot install {', '.join(missing)}")
        INSTALLED.write_text("".join(f"{package}\n" for package in sorted({*installed, *missing})))


def run(command: str, *arguments: object, text: str = "") -> list[str]:
    """Runs a command of inference.py in the environment and returns the lines it printed."""
    words = [str(argument) for argument in arguments]
    done = subprocess.run(
        [PYTHON, INFERENCE, command, *words], input=text.encode(), capture_output=True
    )
    if done.returncode != 0:
        raise RuntimeError(last_line(done.stderr))
    return done.stdout.decode().splitlines()


def fetch(repository: str, revision: str, *files: str) -> list[Path]:
    """Where each file of a model repository is cached, downloading what is not there yet."""
    try:
        return [Path(line) for line in run("fetch", repository, revision, *files)]
    except RuntimeError as failure:
        raise Unavailable(f"cannot fetch {repository}: {failure}") from None
