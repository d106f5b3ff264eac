"""Spoken cues: espeak-ng speech turned into 8000 Hz mono 8-bit WAVE files of
fixed length. sox runs without dither (-D) and the header is rewritten to a
plain 44-byte RIFF header, so reruns give identical bytes."""

import os
import struct
import subprocess
import tempfile
import wave

from common import ASSETS

RATE = 8000
LEAD = 0.12      # seconds of silence before the words

# name, words, length in seconds, espeak-ng speed (words per minute)
CUES = [
    ("RC_plswait", "Please wait.", 1.84, 130),
    ("RC_qv_ready", "Quorvel ready.", 1.83, 130),
    ("RC_qv_now_dis", "Quorvel now disconnecting.", 2.64, 135),
    ("RC_minim", "Minimising the calculator.", 2.68, 135),
    ("RC_diagno", "Diagnostics complete. The stack is cleared.", 4.12, 140),
]


def _speak(words, speed, path):
    subprocess.run(["espeak-ng", "-v", "en-gb", "-s", str(speed), "-p", "45",
                    "-w", path, words], check=True, capture_output=True)


def _duration(path):
    with wave.open(path) as w:
        return w.getnframes() / float(w.getframerate())


def _plain_wav(pcm):
    """RIFF/WAVE header for 8000 Hz mono unsigned 8-bit, then the samples."""
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE, 1, 8)
    data = b"data" + struct.pack("<I", len(pcm)) + pcm
    if len(pcm) % 2:
        data += b"\x80"
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def make_cue(words, seconds, speed, out_path):
    samples = int(round(seconds * RATE))
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "speech.wav")
        _speak(words, speed, raw)
        spoken = _duration(raw)
        room = seconds - LEAD - 0.08
        effects = []
        if spoken > room:
            effects += ["tempo", "-s", "%.4f" % (spoken / room)]
        pcm_path = os.path.join(tmp, "cue.raw")
        subprocess.run(["sox", "-D", raw, "-r", str(RATE), "-c", "1", "-b", "8",
                        "-e", "unsigned-integer", "-t", "raw", pcm_path] + effects +
                       ["rate", "-h", str(RATE), "pad", "%.3f" % LEAD, "6", "trim", "0", "%ds" % samples],
                       check=True, capture_output=True)
        with open(pcm_path, "rb") as f:
            pcm = f.read()
    assert len(pcm) == samples, (out_path, len(pcm), samples)
    with open(out_path, "wb") as f:
        f.write(_plain_wav(pcm))


def build():
    out_dir = os.path.join(ASSETS, "cues")
    os.makedirs(out_dir, exist_ok=True)
    for name, words, seconds, speed in CUES:
        make_cue(words, seconds, speed, os.path.join(out_dir, name.lower() + ".wav"))
    return len(CUES)
