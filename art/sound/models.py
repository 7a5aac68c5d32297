"""The neural models and the Python environments they run in, apart from the system's.

Every pin is here: each model at a revision of its repository, and the packages of each
environment. `python3 -m art.sound.models lock [NAME]...` resolves those packages into locks/NAME.txt, with
an exact version and hashes for everything installed; it needs pip-tools. An environment is made
in the user's cache, or brought up to its lock file, the first time something needs it.

Models are fetched by name from Hugging Face into the hub's usual cache, so that the HF_HOME and
HF_HUB_* settings work as they do for any other program that uses the hub.
"""

import os
import subprocess
import sys
import threading
from dataclasses import dataclass
from pathlib import Path

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "glimmerwick"
LOCKS = Path(__file__).with_name("locks")
INFERENCE = Path(__file__).with_name("inference.py")


@dataclass(frozen=True)
class Model:
    repository: str
    revision: str  # A commit of the repository, so that a model cannot change under us.


VOICE = Model("rhasspy/piper-voices", "787e2bde51f316fdd6727dbe37b765f37c766413")

# Listeners that know nothing of the lines. wav2vec2 has no language model, so it hears sounds
# where Whisper may hear the likeliest words.
LISTENERS = {
    "whisper-tiny": Model("openai/whisper-tiny", "169d4a4341b33bc18d8881c4b69c2e104e1cc0af"),
    "whisper-base": Model("openai/whisper-base", "e37978b90ca9030d5170a5c07aadb050351a65bb"),
    "whisper-small": Model("openai/whisper-small", "973afd24965f72e36ca33b3055d56a652f456b4d"),
    "wav2vec2": Model("facebook/wav2vec2-base-960h", "22aad52d435eb6dbaf354bdad9b0da84ce7d6156"),
}

HUB = "huggingface-hub==2.8.0"
NUMPY = "numpy==2.4.6"
ENVIRONMENTS = {
    "speech": ("piper-tts==1.8.0", "onnxruntime==1.32.0", "onnx==1.24.0", NUMPY, HUB),
    "check": ("transformers==5.27.1", "torch==2.16.0", NUMPY, HUB),
}

_setting_up = threading.Lock()


class Unavailable(Exception):
    """Something a model needs cannot be had. The message says what, in one line."""


def last_line(output: bytes) -> str:
    lines = output.decode(errors="replace").strip().splitlines()
    return lines[-1].strip() if lines else "no reason given"


def succeed(done: subprocess.CompletedProcess, failure: str) -> None:
    if done.returncode != 0:
        raise Unavailable(f"{failure}: {last_line(done.stderr)}")


def folder(environment: str) -> Path:
    return CACHE / "environments" / environment


def python(environment: str) -> Path:
    return folder(environment) / "bin" / "python3"


def provide(environment: str) -> None:
    """Makes the environment, or installs its lock file into it if that has changed."""
    lock = LOCKS / f"{environment}.txt"
    installed = folder(environment) / "installed.txt"  # A copy of the lock file last installed.
    with _setting_up:
        if installed.exists() and installed.read_bytes() == lock.read_bytes():
            return
        print(f"Installing {lock.name} into {folder(environment)}", flush=True)
        if not python(environment).exists():
            made = subprocess.run(
                [sys.executable, "-m", "venv", folder(environment)], capture_output=True
            )
            succeed(made, f"cannot make {folder(environment)}")
        # Everything is in the lock file, so pip resolves nothing itself.
        pip = [
            python(environment),
            "-m",
            "pip",
            "install",
            "--quiet",
            "--disable-pip-version-check",
        ]
        pip += ["--require-hashes", "--no-deps", "--requirement", lock]
        succeed(subprocess.run(pip, capture_output=True), f"cannot install {lock.name}")
        installed.write_bytes(lock.read_bytes())


def run(environment: str, command: str, *arguments: object, text: str = "") -> list[str]:
    """Runs a command of inference.py in an environment and returns the lines it printed."""
    words = [str(argument) for argument in arguments]
    done = subprocess.run(
        [python(environment), INFERENCE, command, *words], input=text.encode(), capture_output=True
    )
    if done.returncode != 0:
        raise RuntimeError(last_line(done.stderr))
    return done.stdout.decode().splitlines()


def fetch(environment: str, model: Model, *files: str) -> list[Path]:
    """Where each file of a model repository is cached, downloading what is not there yet."""
    try:
        return [Path(line) for line in run(environment, "fetch", *vars(model).values(), *files)]
    except RuntimeError as failure:
        raise Unavailable(f"cannot fetch {model.repository}: {failure}") from None


def lock(environments: list[str]) -> None:
    """Resolves each environment's packages for this platform and Python into its lock file."""
    for environment in environments:
        packages = ENVIRONMENTS[environment]
        target = LOCKS / f"{environment}.txt"
        print(f"Resolving {target.name}", flush=True)
        command = ["pip-compile", "--quiet", "--generate-hashes", "--allow-unsafe"]
        command += [
            "--strip-extras",
            "--no-header",
            "--no-emit-find-links",
            "--output-file",
            target,
            "-",
        ]
        subprocess.run(command, input="".join(f"{p}\n" for p in packages).encode(), check=True)
        body = target.read_text()
        target.write_text(f"# Made by python3 -m art.sound.models lock; do not edit.\n{body}")


if __name__ == "__main__":
    command, *names = sys.argv[1:] or [""]
    if command != "lock" or not set(names) <= ENVIRONMENTS.keys():
        sys.exit(f"usage: python3 -m art.sound.models lock [{'|'.join(ENVIRONMENTS)}]...")
    lock(names or list(ENVIRONMENTS))
