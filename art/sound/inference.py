"""Runs the neural models. models.py starts it in their own environment, never the system's:

    python3 inference.py fetch REPOSITORY REVISION FILE...  prints where each file is cached
    python3 inference.py speak VOICE SEED LENGTH NOISE WIDTH PAUSE WAVE [aligned]  reads the text
        on stdin
    python3 inference.py hear REPOSITORY REVISION FILE...  prints what is said in each file

It imports nothing of art/, so that it needs only what models.py installed.
"""

import json
import os
import sys
import wave

import numpy as np


def lost(failure: BaseException) -> bool:
    """Whether a connection could not be made or broke off. The hub's HTTP client has errors of
    its own for that, which are no ConnectionError, under a name that its versions share."""
    names = {kind.__name__ for kind in type(failure).__mro__}
    return isinstance(failure, (ConnectionError, TimeoutError)) or "TransportError" in names


def status(failure: BaseException) -> int | None:
    response = getattr(failure, "response", None)
    return getattr(response, "status_code", None)


def causes(failure: BaseException):
    while failure is not None:
        yield failure
        failure = failure.__cause__ or failure.__context__


def diagnosis(repository: str, revision: str, ask, failure: BaseException) -> str:
    """What stopped a model from loading. Hub clients report any failure as a lost connection
    when nothing is cached, so the hub is asked again, one question at a time: whether it can be
    reached and serves the repository at all, then whether it has the revision. `ask(repository,
    revision)` raises as the hub's client does; a revision of None asks for the main branch."""
    for revision_asked in (None, revision):
        try:
            ask(repository, revision_asked)
        except Exception as refused:
            code = status(refused)
            if lost(refused):
                return f"no connection to the model hub: {refused}"
            if revision_asked is None:
                return f"{repository} is not served by the model hub" + (
                    f" ({code})" if code else ""
                )
            if code in (400, 404) or "Revision" in type(refused).__name__:
                return f"{repository} has no revision {revision}"
            return f"{repository} at {revision}: {type(refused).__name__}: {refused}".split("\n")[0]
    # The repository and its revision are there, so something in them is missing or broken.
    if any(status(cause) == 404 for cause in causes(failure)):
        return f"not found in {repository} at {revision}"
    deepest = list(causes(failure))[-1]
    return f"{type(deepest).__name__}: {deepest}".split("\n")[0]


def hub_question(repository: str, revision: str | None) -> None:
    from huggingface_hub import HfApi

    HfApi().model_info(repository, revision=revision)


def explained(repository: str, revision: str, failure: BaseException) -> str:
    return f"cannot load {repository}: {diagnosis(repository, revision, hub_question, failure)}"


def fetch(repository: str, revision: str, *files: str) -> None:
    from huggingface_hub import hf_hub_download

    for file in files:
        try:
            print(hf_hub_download(repository, file, revision=revision))
        except Exception as failure:
            sys.exit(f"{file}: {diagnosis(repository, revision, hub_question, failure)}")


def speak(
    voice: str,
    seed: str,
    length: str,
    noise: str,
    width: str,
    pause: str,
    path: str,
    aligned: str = "",
) -> None:
    """Voices each sentence, with `pause` seconds of silence between sentences. Given "aligned",
    it also prints each phoneme and how many samples it lasts, the pauses between sentences as
    "|"; the text may give a sentence's phonemes in [[ ]]."""
    import onnxruntime
    from piper import PiperConfig, PiperVoice, SynthesisConfig

    # The voice's randomness is drawn from the seed given when the session opens, so that a line
    # sounds the same each time it is baked.
    onnxruntime.set_seed(int(seed))
    # The lines are baked side by side, so one line needs no more than one core.
    single = onnxruntime.SessionOptions()
    single.intra_op_num_threads = single.inter_op_num_threads = 1
    network: str | bytes = voice
    if aligned:  # The length of each phoneme is inside the network; this brings it out.
        import onnx
        from piper.patch_voice_with_alignment import add_alignment_output

        patched = onnx.load(voice)
        add_alignment_output(patched)
        network = patched.SerializeToString()
    session = onnxruntime.InferenceSession(network, single, providers=["CPUExecutionProvider"])
    with open(f"{voice}.json", encoding="utf-8") as config:
        model = PiperVoice(session, PiperConfig.from_dict(json.load(config)))
    options = SynthesisConfig(
        length_scale=float(length), noise_scale=float(noise), noise_w_scale=float(width)
    )
    rate = model.config.sample_rate
    chunks = list(model.synthesize(sys.stdin.read(), options, include_alignments=bool(aligned)))
    silence = np.zeros(round(float(pause) * rate), np.int16)
    parts = [part for chunk in chunks for part in (silence, chunk.audio_int16_array)][1:]
    with wave.open(path, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(rate)
        file.writeframes(np.concatenate(parts).tobytes())
    if aligned:
        for number, chunk in enumerate(chunks):
            if number:
                print(f"|\t{len(silence)}")
            if not chunk.phoneme_alignments:
                sys.exit("the voice gives no lengths of its phonemes")
            for phoneme in chunk.phoneme_alignments:
                print(f"{phoneme.phoneme}\t{phoneme.num_samples}")


def hear(repository: str, revision: str, *files: str) -> None:
    """Transcribes 16 kHz mono files of 16-bit samples, a line of text for each."""
    import torch
    from transformers import AutoProcessor

    # The machines that bake are shared, so the listeners keep to the background and a few cores.
    os.nice(10)
    torch.set_num_threads(min(3, os.cpu_count() or 1))
    if "whisper" in repository:
        from transformers import WhisperForConditionalGeneration as Recogniser
    else:
        from transformers import Wav2Vec2ForCTC as Recogniser
    try:
        processor = AutoProcessor.from_pretrained(repository, revision=revision)
        recogniser = Recogniser.from_pretrained(repository, revision=revision).eval()
    except OSError as failure:  # What the loaders raise for anything that cannot be had.
        sys.exit(explained(repository, revision, failure))
    for start in range(0, len(files), 8):
        sounds = [np.fromfile(file, "<i2") / 32768 for file in files[start : start + 8]]
        with torch.inference_mode():
            if "whisper" in repository:
                features = processor(sounds, sampling_rate=16000, return_tensors="pt")
                # Greedy, so that a line is heard the same way each time.
                tokens = recogniser.generate(
                    features.input_features,
                    language="en",
                    task="transcribe",
                    num_beams=1,
                    max_new_tokens=64,
                )
                heard = processor.batch_decode(tokens, skip_special_tokens=True)
            else:  # One at a time, so that no padding is heard.
                heard = []
                for sound in sounds:
                    values = processor(sound, sampling_rate=16000, return_tensors="pt").input_values
                    tokens = recogniser(values).logits.argmax(dim=-1)
                    heard += processor.batch_decode(tokens)
        for words in heard:
            print(" ".join(words.split()))


if __name__ == "__main__":
    command, *arguments = sys.argv[1:]
    {"fetch": fetch, "speak": speak, "hear": hear}[command](*arguments)
