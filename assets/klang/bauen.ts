/**
 * Makes the short jingle that plays when Mumpel grows into his next stage:
 *
 *   npx tsx assets/klang/bauen.ts
 *
 * Four bright notes rising through a major chord, each a soft bell (a sine with a quiet
 * octave above it, struck and ringing out), the last one held. Synthesised with sox, at
 * the loudness of the voice recordings so neither drowns the other, and encoded with lame
 * like them. Needs sox and lame (and mpg123 for the check); the result is committed.
 */
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

const HIER = import.meta.dirname;
const ZIEL = resolve(HIER, "../public/klang");

/** The sample rate of the voice recordings. */
const RATE = "22050";
/** The notes: pitch in Hz, start and length in seconds. C5, E5, G5 and a held C6. */
const NOTEN: readonly { hz: number; beginn: number; dauer: number }[] = [
  { hz: 523.25, beginn: 0, dauer: 0.26 },
  { hz: 659.26, beginn: 0.11, dauer: 0.26 },
  { hz: 783.99, beginn: 0.22, dauer: 0.3 },
  { hz: 1046.5, beginn: 0.36, dauer: 0.52 },
];
/** Loudness (RMS, dBFS) and highest peak: the figures every voice recording is brought to. */
const ZIEL_RMS = -20;
const HOECHSTER_PEGEL = -1.5;
/** Music needs a little more than speech; still mono and at most 64 kbit/s. */
const LAME = ["--quiet", "-m", "m", "-V", "6", "-B", "64", "--noreplaygain"];

/** sox in its repeatable mode, so the same script gives the same bytes. */
function sox(...args: string[]): void {
  execFileSync("sox", ["-R", ...args]);
}

/** One figure of sox's `stats` report. */
function stat(datei: string, name: string): number {
  const aus = execFileSync("sh", ["-c", 'sox -R "$1" -n stats 2>&1', "sh", datei], { encoding: "utf8" });
  const zeile = aus.split("\n").find((z) => z.startsWith(name));
  const wert = Number(zeile?.slice(name.length).trim().split(/\s+/)[0]);
  if (!Number.isFinite(wert)) throw new Error(`sox nennt kein ${name}`);
  return wert;
}

function main(): void {
  const arbeit = mkdtempSync(join(tmpdir(), "mumpel-klang-"));
  try {
    const spuren = NOTEN.map(({ hz, beginn, dauer }, i) => {
      const datei = join(arbeit, `note-${i}.wav`);
      // The octave rings a third as loud; a 4 ms attack avoids a click, then the note
      // fades out logarithmically over its whole length, like a struck bell.
      sox("-n", "-r", RATE, "-c", "1", "-b", "16", datei, "synth", String(dauer), "sine", String(hz), "sine", String(hz * 2),
        "remix", "1v0.75,2v0.25", "fade", "l", "0.004", String(dauer), String(dauer - 0.004), "pad", String(beginn));
      return datei;
    });
    const gemischt = join(arbeit, "gemischt.wav");
    sox("-m", ...spuren, gemischt);
    const rms = stat(gemischt, "RMS lev dB");
    const laut = join(arbeit, "laut.wav");
    sox(gemischt, laut, "gain", (ZIEL_RMS - rms).toFixed(2));
    const spitze = stat(laut, "Pk lev dB");
    const fertig = join(arbeit, "fertig.wav");
    sox(laut, "-b", "16", fertig, "gain", Math.min(0, HOECHSTER_PEGEL - spitze).toFixed(2));
    const mp3 = join(arbeit, "stufe.mp3");
    execFileSync("lame", [...LAME, fertig, mp3]);
    const zurueck = join(arbeit, "zurueck.wav");
    execFileSync("mpg123", ["-q", "-w", zurueck, mp3]);
    const dauer = Number(execFileSync("soxi", ["-D", zurueck], { encoding: "utf8" }));
    console.log(`stufe.mp3: ${dauer.toFixed(2)} s, RMS ${stat(zurueck, "RMS lev dB").toFixed(1)} dB, Spitze ${stat(zurueck, "Pk lev dB").toFixed(1)} dB`);
    mkdirSync(ZIEL, { recursive: true });
    copyFileSync(mp3, join(ZIEL, "stufe.mp3"));
  } finally {
    rmSync(arbeit, { recursive: true, force: true });
  }
}

main();
