#!/usr/bin/env python3
"""Synthesises the game's sounds into content/Sounds/ and writes their cues.

Pure Python 3 (standard library only): every effect is a few sine partials, filtered noise and
envelopes, written as 16-bit PCM WAV (effects 22050 Hz mono, the theme 22050 Hz stereo). The output is
deterministic: running the script again writes the same bytes.

    python3 tools/make_sounds.py            # writes every sound, cue and the sound theme
    python3 tools/make_sounds.py Theme      # only the sounds whose name contains "Theme"

Writes content/Sounds/SW_<Name>.wav, content/Sounds/Cues/SC_<Name>.json and
content/Data/DA_SoundTheme.json (the cue of every sound-theme slot).
"""

import json
import math
import os
import random
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUNDS = os.path.join(ROOT, "content", "Sounds")
CUES = os.path.join(SOUNDS, "Cues")
THEME = os.path.join(ROOT, "content", "Data", "DA_SoundTheme.json")
RATE = 22050
TAU = 2.0 * math.pi

SOUND_CLASS = "/Game/Sounds/Classes/SCL_Sound.SCL_Sound"
MUSIC_CLASS = "/Game/Sounds/Classes/SCL_Music.SCL_Music"


def midi(note):
    """Frequency of a MIDI note number (69 is A4, 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(buffer, samples, start_seconds, gain=1.0, wrap=False):
    """Adds samples at a time; with wrap, what runs past the end continues at the start (seamless loops)."""
    start = int(start_seconds * RATE)
    length = len(buffer)
    for index, value in enumerate(samples):
        position = start + index
        if wrap:
            position %= length
        elif position >= length:
            break
        buffer[position] += value * gain


def envelope(count, attack, decay):
    """A fast rise over attack seconds, then an exponential fall with time constant decay."""
    rise = max(1, int(attack * RATE))
    out = []
    for index in range(count):
        if index < rise:
            out.append(index / rise)
        else:
            out.append(math.exp(-(index - rise) / (decay * RATE)))
    return out


def tone(freq, seconds, partials=((1, 1.0),), attack=0.005, decay=0.3, vibrato=0.0, glide=0.0):
    """Sine partials (multiple, amplitude) of freq; glide bends the pitch by that many octaves over the note."""
    count = int(seconds * RATE)
    env = envelope(count, attack, decay)
    out = []
    phase = 0.0
    for index in range(count):
        t = index / RATE
        f = freq * 2.0 ** (glide * t / seconds)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * 5.0 * t)
        phase += TAU * f / RATE
        value = 0.0
        for multiple, amplitude in partials:
            value += amplitude * math.sin(phase * multiple)
        out.append(value * env[index])
    # A short fade at the very end so that no note stops with a click.
    tail = min(count, int(0.004 * RATE))
    for index in range(tail):
        out[count - 1 - index] *= index / tail
    return out


def noise(seconds, seed, smooth=0.5, attack=0.002, decay=0.1, rise_to=None):
    """Low-passed white noise: smooth near 1 is dull, near 0 bright. rise_to sweeps the smoothing over time."""
    rng = random.Random(seed)
    count = int(seconds * RATE)
    env = envelope(count, attack, decay)
    out = []
    state = 0.0
    for index in range(count):
        k = smooth if rise_to is None else smooth + (rise_to - smooth) * index / count
        state = k * state + (1.0 - k) * rng.uniform(-1.0, 1.0)
        out.append(state * env[index])
    return out


def bell(note, seconds=0.5, decay=0.25, gain=1.0):
    """A clear chime: a fundamental with slightly inharmonic upper partials."""
    return [v * gain for v in tone(midi(note), seconds, ((1, 1.0), (2.01, 0.35), (3.03, 0.12), (4.2, 0.05)),
                                   attack=0.003, decay=decay)]


def brass(note, seconds, gain=1.0):
    """A soft horn: odd and even harmonics with a slower attack."""
    partials = tuple((n, 0.6 / n) for n in range(1, 7))
    return [v * gain for v in tone(midi(note), seconds, partials, attack=0.03, decay=seconds * 0.8,
                                   vibrato=0.003)]


def normalize(samples, peak):
    top = max(1e-9, max(abs(v) for v in samples))
    return [v * peak / top for v in samples]


def sequence(notes, voice, seconds):
    """notes: (start seconds, note, length seconds, gain)."""
    out = silence(seconds)
    for start, note, length, gain in notes:
        mix_into(out, voice(note, length), start, gain)
    return out


# --- The effects -------------------------------------------------------------------------------------

def match():
    return normalize(sequence([(0.0, 76, 0.35, 1.0), (0.08, 79, 0.4, 0.9)], bell, 0.5), 0.6)


def match_better():
    return normalize(sequence([(0.0, 76, 0.35, 1.0), (0.08, 79, 0.35, 0.9), (0.16, 84, 0.5, 0.9)], bell, 0.7),
                     0.65)


def match_combo():
    notes = [(0.0, 72, 0.4, 1.0), (0.07, 76, 0.4, 0.9), (0.14, 79, 0.4, 0.9), (0.21, 84, 0.6, 1.0),
             (0.28, 88, 0.6, 0.6)]
    return normalize(sequence(notes, bell, 0.95), 0.7)


def match_block():
    # A muted wooden pair: the match broke something hard.
    def wood(note, length):
        return tone(midi(note), length, ((1, 1.0), (2.7, 0.3)), attack=0.002, decay=0.06)
    out = sequence([(0.0, 67, 0.2, 1.0), (0.07, 62, 0.2, 0.8)], wood, 0.3)
    mix_into(out, noise(0.05, 11, smooth=0.6, decay=0.015), 0.0, 0.4)
    return normalize(out, 0.6)


def match_fail():
    out = tone(110.0, 0.35, ((1, 1.0), (2, 0.25)), attack=0.004, decay=0.09, glide=-0.6)
    mix_into(out, noise(0.2, 12, smooth=0.93, decay=0.05), 0.0, 1.5)
    return normalize(out, 0.65)


def select():
    out = tone(1800.0, 0.05, ((1, 1.0), (2.5, 0.2)), attack=0.001, decay=0.012)
    mix_into(out, noise(0.02, 13, smooth=0.3, decay=0.004), 0.0, 0.3)
    return normalize(out, 0.45)


def deselect():
    # A short breath of air, swept from bright to dull.
    count = int(0.28 * RATE)
    rng = random.Random(14)
    out = []
    state = 0.0
    for index in range(count):
        x = index / count
        k = 0.55 + 0.4 * x
        state = k * state + (1.0 - k) * rng.uniform(-1.0, 1.0)
        out.append(state * math.sin(math.pi * x) ** 1.5)
    return normalize(out, 0.4)


def sparkle(seed, count, seconds, low, high, gain_tail):
    rng = random.Random(seed)
    pentatonic = [0, 2, 4, 7, 9]
    notes = []
    for index in range(count):
        start = seconds * 0.7 * index / count + rng.uniform(0.0, 0.02)
        step = low + int((high - low) * index / max(1, count - 1))
        note = 12 * (step // 5) + pentatonic[step % 5] + 60
        notes.append((start, note, 0.3, 1.0 - gain_tail * index / count))
    return sequence(notes, lambda n, l: bell(n, l, decay=0.08), seconds)


def combo_increased():
    return normalize(sparkle(15, 6, 0.5, 8, 13, 0.3), 0.55)


def combo_max():
    out = sparkle(16, 14, 1.1, 5, 17, 0.2)
    mix_into(out, bell(84, 1.0, decay=0.4), 0.6, 0.8)
    mix_into(out, bell(91, 1.0, decay=0.4), 0.62, 0.5)
    return normalize(out, 0.7)


def boom(seconds, depth, seed, crackles):
    out = tone(depth * 2.5, seconds, ((1, 1.0), (1.5, 0.3)), attack=0.003, decay=seconds * 0.25, glide=-1.6)
    mix_into(out, noise(seconds, seed, smooth=0.9, decay=seconds * 0.22), 0.0, 2.0)
    mix_into(out, noise(0.06, seed + 1, smooth=0.4, decay=0.02), 0.0, 0.6)
    rng = random.Random(seed + 2)
    for _ in range(crackles):
        mix_into(out, noise(0.03, rng.randint(0, 999), smooth=0.2, decay=0.006),
                 rng.uniform(0.05, seconds * 0.6), rng.uniform(0.1, 0.3))
    return out


def explode():
    return normalize(boom(0.7, 48.0, 17, 4), 0.75)


def explode_max():
    out = boom(1.4, 36.0, 20, 14)
    mix_into(out, boom(0.9, 44.0, 30, 6), 0.12, 0.6)
    return normalize(out, 0.85)


def figure_land():
    out = tone(520.0, 0.09, ((1, 1.0), (2.3, 0.2)), attack=0.001, decay=0.02, glide=-0.3)
    mix_into(out, noise(0.02, 18, smooth=0.7, decay=0.005), 0.0, 0.3)
    return normalize(out, 0.35)


def timer_tick():
    out = tone(2400.0, 0.05, ((1, 1.0), (1.5, 0.3)), attack=0.0005, decay=0.008)
    mix_into(out, noise(0.01, 19, smooth=0.2, decay=0.002), 0.0, 0.3)
    return normalize(out, 0.4)


def timer_tick_final():
    out = sequence([(0.0, 93, 0.3, 1.0), (0.0, 81, 0.3, 0.6)], lambda n, l: bell(n, l, decay=0.1), 0.32)
    return normalize(out, 0.6)


def fanfare(notes, seconds, peak):
    out = sequence(notes, lambda n, l: brass(n, l), seconds)
    return normalize(out, peak)


def victory():
    notes = [(0.0, 60, 0.18, 0.9), (0.15, 64, 0.18, 0.9), (0.3, 67, 0.18, 0.9), (0.45, 72, 1.2, 1.0),
             (0.45, 64, 1.2, 0.6), (0.45, 67, 1.2, 0.6)]
    return fanfare(notes, 1.8, 0.7)


def defeat():
    notes = [(0.0, 67, 0.35, 0.9), (0.35, 66, 0.35, 0.85), (0.7, 65, 0.35, 0.8), (1.05, 64, 0.9, 0.8),
             (1.05, 60, 0.9, 0.5)]
    return fanfare(notes, 2.0, 0.6)


def first_place():
    notes = [(0.0, 67, 0.15, 0.8), (0.12, 67, 0.15, 0.8), (0.24, 67, 0.15, 0.8), (0.36, 72, 0.45, 1.0),
             (0.8, 71, 0.15, 0.8), (0.95, 72, 0.15, 0.8), (1.1, 76, 1.3, 1.0), (1.1, 72, 1.3, 0.6),
             (1.1, 67, 1.3, 0.6), (1.1, 60, 1.3, 0.5)]
    out = fanfare(notes, 2.5, 0.7)
    mix_into(out, combo_max(), 1.1, 0.35)
    return normalize(out, 0.75)


def second_place():
    notes = [(0.0, 65, 0.15, 0.8), (0.13, 69, 0.15, 0.8), (0.26, 72, 0.4, 0.9), (0.7, 74, 0.15, 0.8),
             (0.85, 72, 1.0, 1.0), (0.85, 65, 1.0, 0.6), (0.85, 69, 1.0, 0.6)]
    return fanfare(notes, 2.0, 0.7)


def third_place():
    notes = [(0.0, 67, 0.15, 0.8), (0.13, 72, 0.15, 0.8), (0.26, 76, 0.9, 1.0), (0.26, 67, 0.9, 0.6)]
    return fanfare(notes, 1.4, 0.65)


def booster_hammer():
    def knock(start, gain):
        part = tone(180.0, 0.18, ((1, 1.0), (2.4, 0.4), (3.9, 0.15)), attack=0.001, decay=0.04, glide=-0.4)
        mix_into(part, noise(0.04, int(start * 100) + 21, smooth=0.5, decay=0.01), 0.0, 0.7)
        mix_into(out, part, start, gain)
    out = silence(0.45)
    knock(0.0, 0.8)
    knock(0.18, 1.0)
    return normalize(out, 0.7)


def booster_crystal():
    notes = [(0.0, 88, 1.0, 1.0), (0.04, 93, 1.0, 0.7), (0.09, 96, 1.0, 0.5), (0.15, 100, 0.9, 0.4)]
    out = sequence(notes, lambda n, l: bell(n, l, decay=0.35), 1.2)
    mix_into(out, noise(0.4, 22, smooth=0.1, attack=0.05, decay=0.1), 0.0, 0.05)
    return normalize(out, 0.6)


# --- The theme ---------------------------------------------------------------------------------------

BPM = 100.0
BEAT = 60.0 / BPM
BARS = 12
CHORDS = [
    (60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62),  # C Am F G
    (60, 64, 67), (52, 55, 59), (53, 57, 60), (55, 59, 62),  # C Em F G
    (57, 60, 64), (53, 57, 60), (50, 53, 57), (55, 59, 62),  # Am F Dm G, which leads back to C
]
# (bar, beat, beats, note) of the soft lead.
MELODY = [
    (0, 0, 2, 76), (0, 2, 1, 79), (0, 3, 1, 76),
    (1, 0, 2, 72), (1, 2, 2, 76),
    (2, 0, 1.5, 77), (2, 1.5, 0.5, 76), (2, 2, 2, 72),
    (3, 0, 3, 74),
    (4, 0, 1, 79), (4, 1, 1, 76), (4, 2, 1, 79), (4, 3, 1, 84),
    (5, 0, 2, 83), (5, 2, 2, 79),
    (6, 0, 1, 81), (6, 1, 1, 79), (6, 2, 1, 77), (6, 3, 1, 81),
    (7, 0, 4, 79),
    (8, 0, 2, 81), (8, 2, 1, 76), (8, 3, 1, 72),
    (9, 0, 2, 77), (9, 2, 2, 81),
    (10, 0, 1, 74), (10, 1, 1, 77), (10, 2, 2, 81),
    (11, 0, 1.5, 79), (11, 1.5, 0.5, 77), (11, 2, 1, 74), (11, 3, 1, 71),
]
ARPEGGIO = [0, 1, 2, 3, 2, 1, 3, 2]  # chord steps of the eighth notes; 3 is the root an octave up


def pad_note(note, seconds):
    count = int(seconds * RATE)
    f = midi(note)
    out = []
    attack = 0.5 * RATE
    release = 0.8 * RATE
    for index in range(count):
        t = index / RATE
        if index < attack:
            level = index / attack
        elif index > count - release:
            level = max(0.0, (count - index) / release)
        else:
            level = 1.0
        value = math.sin(TAU * f * t) + math.sin(TAU * f * 1.003 * t) + 0.2 * math.sin(TAU * 2 * f * t)
        out.append(value * level)
    return out


def theme():
    seconds = BARS * 4 * BEAT
    left = silence(seconds)
    right = silence(seconds)

    def both(samples, start, gain, pan=0.0):
        mix_into(left, samples, start, gain * (1.0 - pan) * 0.5 + gain * 0.5, wrap=True)
        mix_into(right, samples, start, gain * (1.0 + pan) * 0.5 + gain * 0.5, wrap=True)

    for bar, chord in enumerate(CHORDS):
        start = bar * 4 * BEAT
        for note in chord:
            both(pad_note(note, 4 * BEAT + 0.8), start, 0.045)
        # The root between E2 and D#3: low enough to carry, high enough for small speakers.
        root = 40 + (chord[0] - 40) % 12
        for half in range(2):
            bass = tone(midi(root), 2 * BEAT, ((1, 1.0), (2, 0.3), (3, 0.08)), attack=0.01, decay=0.6)
            both(bass, start + half * 2 * BEAT, 0.16)
        steps = list(chord) + [chord[0] + 12]
        for eighth, step in enumerate(ARPEGGIO):
            pluck = tone(midi(steps[step] + 12), 0.7, ((1, 1.0), (2, 0.15)), attack=0.004, decay=0.22)
            both(pluck, start + eighth * BEAT / 2, 0.055, pan=0.5 if eighth % 2 else -0.5)
    for bar, beat, beats, note in MELODY:
        length = beats * BEAT + 0.3
        lead = tone(midi(note), length, ((1, 1.0), (2, 0.25), (3, 0.08)), attack=0.04, decay=beats * BEAT * 0.9,
                    vibrato=0.004)
        both(lead, (bar * 4 + beat) * BEAT, 0.14, pan=0.1)
    top = max(max(abs(v) for v in left), max(abs(v) for v in right))
    scale = 0.5 / top
    return [v * scale for v in left], [v * scale for v in right]


# --- Files -------------------------------------------------------------------------------------------

def write_wav(path, channels):
    frames = len(channels[0])
    data = bytearray()
    for index in range(frames):
        for channel in channels:
            value = max(-1.0, min(1.0, channel[index]))
            data += struct.pack("<h", int(round(value * 32767)))
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, len(channels),
                         RATE, RATE * 2 * len(channels), 2 * len(channels), 16, b"data", len(data))
    with open(path, "wb") as out:
        out.write(header)
        out.write(data)


def fade_out(samples, seconds=0.01):
    """Ends a one-shot at silence: a tail cut off by the sound's length would click."""
    tail = min(len(samples), int(seconds * RATE))
    out = list(samples)
    for index in range(tail):
        out[len(out) - 1 - index] *= index / tail
    return out


def write_json(path, value):
    with open(path, "w") as out:
        json.dump(value, out, indent=2)
        out.write("\n")


# (sound-theme slot or None, file name, maker, volume, looping, sound class)
SOUNDS_TABLE = [
    ("MatchSound", "Match", match, 0.8, False, SOUND_CLASS),
    ("MatchSoundBetter", "MatchBetter", match_better, 0.8, False, SOUND_CLASS),
    ("MatchSoundCombo", "MatchCombo", match_combo, 0.85, False, SOUND_CLASS),
    ("MatchBlockSound", "MatchBlock", match_block, 0.8, False, SOUND_CLASS),
    ("MatchFailSound", "MatchFail", match_fail, 0.8, False, SOUND_CLASS),
    ("SelectSound", "Select", select, 0.7, False, SOUND_CLASS),
    ("DeselectSound", "Deselect", deselect, 0.7, False, SOUND_CLASS),
    ("ComboIncreasedSound", "ComboIncreased", combo_increased, 0.8, False, SOUND_CLASS),
    ("ComboMaxSound", "ComboMax", combo_max, 0.85, False, SOUND_CLASS),
    ("ExplodeSound", "Explode", explode, 0.85, False, SOUND_CLASS),
    ("ExplodeMaxSound", "ExplodeMax", explode_max, 0.9, False, SOUND_CLASS),
    ("FigureLandSound", "FigureLand", figure_land, 0.6, False, SOUND_CLASS),
    ("TimerTickSound", "TimerTick", timer_tick, 0.7, False, SOUND_CLASS),
    ("TimerTickFinalSound", "TimerTickFinal", timer_tick_final, 0.8, False, SOUND_CLASS),
    ("VictorySound", "Victory", victory, 0.9, False, SOUND_CLASS),
    ("DefeatSound", "Defeat", defeat, 0.9, False, SOUND_CLASS),
    ("Victory_FirstPlace", "FirstPlace", first_place, 0.9, False, SOUND_CLASS),
    ("Victory_SecondPlace", "SecondPlace", second_place, 0.9, False, SOUND_CLASS),
    ("Victory_ThirdPlace", "ThirdPlace", third_place, 0.9, False, SOUND_CLASS),
    ("BoosterHammerSound", "BoosterHammer", booster_hammer, 0.85, False, SOUND_CLASS),
    ("BoosterCrystalSound", "BoosterCrystal", booster_crystal, 0.85, False, SOUND_CLASS),
    (None, "ThemeMusic", theme, 0.6, True, MUSIC_CLASS),
]


def main():
    only = sys.argv[1] if len(sys.argv) > 1 else ""
    os.makedirs(CUES, exist_ok=True)
    slots = {}
    for slot, name, maker, volume, looping, sound_class in SOUNDS_TABLE:
        cue = f"/Game/Sounds/Cues/SC_{name}.SC_{name}"
        if slot is not None:
            slots[slot] = cue
        if only not in name:
            continue
        samples = maker()
        if not looping:
            samples = fade_out(samples)
        write_wav(os.path.join(SOUNDS, f"SW_{name}.wav"), samples if isinstance(samples, tuple) else (samples,))
        write_json(os.path.join(CUES, f"SC_{name}.json"), {
            "Class": "/Script/Engine.SoundCue",
            "Properties": {
                "Wave": f"/Game/Sounds/SW_{name}.SW_{name}",
                "SoundClassObject": sound_class,
                "VolumeMultiplier": volume,
                "bLooping": looping,
            },
        })
        print(f"SW_{name}.wav")
    write_json(THEME, {"Class": "/Script/Vantor.SoundThemeData", "Properties": slots})


if __name__ == "__main__":
    main()
