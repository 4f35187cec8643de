#!/usr/bin/env python3
"""Cuts seconds FROM to TO out of a 16-bit stereo WAV and mixes it down to mono: a small
sound for the README.
    scripts/cut-sound.py IN.wav FROM TO OUT.wav"""
import array
import sys
import wave


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__)
    source, start, end, target = argv[1], float(argv[2]), float(argv[3]), argv[4]
    with wave.open(source) as wav:
        if wav.getnchannels() != 2 or wav.getsampwidth() != 2:
            sys.exit(f"{source}: not 16-bit stereo")
        rate = wav.getframerate()
        first = int(start * rate)
        wav.setpos(min(first, wav.getnframes()))
        frames = array.array("h", wav.readframes(max(0, int(end * rate) - first)))
    mono = array.array("h", ((frames[i] + frames[i + 1]) // 2 for i in range(0, len(frames), 2)))
    with wave.open(target, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(mono.tobytes())


if __name__ == "__main__":
    main(sys.argv)
